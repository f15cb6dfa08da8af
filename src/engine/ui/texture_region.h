#pragma once
// A picture or a part of one: a texture and the texel region used (the whole picture when the
// region is empty). An invalid texture draws nothing.
#include "engine/render/texture.h"

namespace eng {

struct TextureRegion {
    Texture texture;
    Rect2 region;  /**< texels; empty: the whole texture */

    bool valid() const { return texture.valid(); }
    Rect2 source() const { return region.w > 0 && region.h > 0 ? region : Rect2{{0, 0}, texture.size()}; }
    Vec2 size() const { return valid() ? source().size() : Vec2{}; }
};

}  // namespace eng
