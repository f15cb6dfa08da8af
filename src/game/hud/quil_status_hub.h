#pragma once
// The status hub at the top left: the avatar well (the player's portrait, or the gold glyph "仙"
// while there is none) with the level badge, the name and realm lines, and the hit-point and
// mana bars with their texts. The pointer goes through the hub except over its two bars.
#include "engine/io/json.h"
#include "engine/ui/control.h"
#include "engine/ui/texture_region.h"

namespace eng {
class Label;
class Panel;
class ProgressBar;
class TextureRect;
}  // namespace eng

class QuilStatusHub : public eng::Control {
public:
    static constexpr eng::Rect2 RECT{10, 10, 336, 88};  /**< in the HUD */
    static constexpr eng::Color MP_COL{0.25f, 0.5f, 0.95f};

    QuilStatusHub();
    /** The crop of a whole picture that the well shows (a strip frame is shown as it is). */
    static constexpr eng::Rect2 AVATAR_CROP{34, 16, 92, 92};

    /** Makes the contents; call once the hub is in the tree. */
    void build();
    /** The name, level, realm and both bars of a player state (defaults for missing keys), and
     *  the avatar: a strip frame as it is, a whole picture cropped, "仙" while there is none. */
    void show(const eng::Json& state, eng::TextureRegion avatar);
    /** The part of a picture the well shows. */
    static eng::TextureRegion avatar_region(eng::TextureRegion avatar);

    eng::Panel* _avatar_well = nullptr;
    eng::TextureRect* _avatar = nullptr;
    eng::Label* _glyph = nullptr;     /**< "仙", shown while there is no portrait */
    eng::Label* _level_l = nullptr;
    eng::Label* _name_l = nullptr;
    eng::Label* _realm_l = nullptr;
    eng::ProgressBar* _hp_bar = nullptr;
    eng::Label* _hp_l = nullptr;
    eng::ProgressBar* _mp_bar = nullptr;
    eng::Label* _mp_l = nullptr;
};
