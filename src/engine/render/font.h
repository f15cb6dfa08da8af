#pragma once
// A font as drawing code names it: a role (filled by the style kit) and a size.
#include <cstdint>

namespace eng {

/** Font role id; role 0 has no packaged font and uses the fallback chain alone. */
using FontRole = uint16_t;

struct Font {
    FontRole role = 0;
    float size = 16.0f;  /**< em size in local units (pixels at scale 1) */
};

}  // namespace eng
