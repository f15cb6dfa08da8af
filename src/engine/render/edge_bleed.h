#pragma once
// Straight-alpha pictures keep arbitrary colour (usually black) in their fully transparent
// texels, and bilinear filtering and mipmaps mix that colour into the visible edge: a dark
// halo round every sprite drawn scaled. Giving transparent texels the colour of their
// visible neighbours (alpha stays 0) removes the halo without changing what is drawn at 1:1.
#include <vector>

#include "engine/render/image.h"

namespace eng {

class EdgeBleed {
public:
    /** Rings of transparent texels filled outward from the visible ones. */
    static constexpr int Passes = 4;

    static void apply(Image& img);
};

}  // namespace eng
