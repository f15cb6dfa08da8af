#pragma once
// How a character looks, for the interface as much as for the world view: the outfit and the
// mount a player's state shows, and a character's picture for avatars and previews. Static and
// stateless; pictures come from the strip cache and the style kit's texture cache.
#include <string>
#include <string_view>

#include "engine/io/json.h"
#include "engine/ui/texture_region.h"

class QuilWorldLooks {
public:
    QuilWorldLooks() = delete;

    /** The look's "skin" when the look has that key (even empty), else the state's own "skin". */
    static std::string skin_of(const eng::Json& state);
    /** "sword" when the look or the state names any mount, or the state is flying; else "". */
    static std::string mount_of(const eng::Json& state);
    /**
     * The picture of a character of a sect (0: none) and gender ("f", else male) wearing skin: the
     * first frame of its "down" idle strip, else a packaged portrait; invalid when none exists.
     * The robe tier and the branch do not change it.
     */
    static eng::TextureRegion char_tex(int sect, std::string_view gender, int robe_tier = -1,
                                       std::string_view skin = {}, int branch = 0);
};
