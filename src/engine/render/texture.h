#pragma once
// A loaded picture as drawing code sees it: an id known to the renderer, its size in texels, and
// where it sits in that texture. Most pictures share the atlas (one array texture) and sit at an
// offset in one of its layers; a picture with a texture of its own sits at (0, 0) of layer 0.
#include <cstdint>

#include "engine/core/math.h"

namespace eng {

struct Texture {
    uint32_t id = 0;     /**< renderer texture id; 0 is no texture */
    int width = 0;       /**< texels of the picture */
    int height = 0;      /**< texels of the picture */
    int layer = 0;       /**< layer of the array texture */
    int x = 0, y = 0;    /**< texel offset of the picture in its layer */
    int page_width = 0;  /**< texels of the layer; 0: the picture fills its texture */
    int page_height = 0;

    constexpr bool valid() const { return id != 0 && width > 0 && height > 0; }
    constexpr Vec2 size() const { return {float(width), float(height)}; }
    /** Normalised coordinates in the texture of a point given in texels of the picture. */
    constexpr Vec2 uv(Vec2 texel) const {
        float pw = page_width > 0 ? float(page_width) : float(width);
        float ph = page_height > 0 ? float(page_height) : float(height);
        return {(float(x) + texel.x) / pw, (float(y) + texel.y) / ph};
    }
    constexpr bool operator==(const Texture&) const = default;
};

}  // namespace eng
