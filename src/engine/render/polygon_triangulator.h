#pragma once
// Ear clipping for simple polygons, concave included. Duplicate and collinear points are
// dropped first and the winding is normalised by signed area, so callers need not care.
// Input that is not a simple polygon (self-intersecting, no area, non-finite, too many
// points) gives no triangles at all rather than a wrong cover.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace eng {

class PolygonTriangulator {
public:
    /** Most points accepted: the simplicity check is quadratic. */
    static constexpr size_t MaxPoints = 2048;

    /**
     * Appends triangles (indices into points, three per triangle) to out.
     * On failure out is left as it was and false is returned.
     */
    bool triangulate(std::span<const Vec2> points, std::vector<uint32_t>& out);

private:
    void clean(std::span<const Vec2> points);
    bool self_intersects(std::span<const Vec2> points) const;
    bool is_ear(std::span<const Vec2> points, size_t i) const;
    bool clip_ears(std::span<const Vec2> points, std::vector<uint32_t>& out);

    std::vector<uint32_t> _ring;  /**< indices of the points still in the polygon */
};

}  // namespace eng
