#pragma once
// A loaded picture as drawing code sees it: an id known to the renderer and its size in texels.
#include <cstdint>

#include "engine/core/math.h"

namespace eng {

struct Texture {
    uint32_t id = 0;  /**< renderer texture id; 0 is no texture */
    int width = 0;    /**< texels */
    int height = 0;   /**< texels */

    constexpr bool valid() const { return id != 0 && width > 0 && height > 0; }
    constexpr Vec2 size() const { return {float(width), float(height)}; }
    constexpr bool operator==(const Texture&) const = default;
};

}  // namespace eng
