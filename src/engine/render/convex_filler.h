#pragma once
// Antialiased fill of a convex polygon in window pixels: an inner ring half a pixel inside
// the edge with the colour, an outer ring half a pixel outside with alpha 0, a fan over the
// inner ring. Winding is taken from the signed area, so mirrored transforms need no care.
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/batch_builder.h"

namespace eng {

class ConvexFiller {
public:
    /** points in window pixels, convex; the batch state must be set. */
    void fill(BatchBuilder& out, std::span<const Vec2> points, Color color, Vec2 white_uv);

private:
    std::vector<Vec2> _normals;  /**< outward unit normal of edge i (from point i) */
};

}  // namespace eng
