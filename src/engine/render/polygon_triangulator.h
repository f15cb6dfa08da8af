#pragma once
// Ear clipping for simple polygons, concave included. Duplicate and collinear points are
// dropped first and the winding is normalised by signed area, so callers need not care.
// A convex polygon becomes a fan at once; for the others, only reflex corners are tested
// against a candidate ear, and the search resumes beside the last ear clipped.
// Input that is not a simple polygon (self-intersecting, no area, non-finite, too many
// points) gives no triangles at all rather than a wrong cover. Its buffers are kept, so a
// triangulator that is reused allocates nothing once warm.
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
    /** Every corner turns the same way and the outline goes round once. */
    bool convex() const;
    bool self_intersects();
    bool is_ear(uint32_t i) const;
    /** Writes the ring's n - 2 triangles at t; false when no ear is left to clip. */
    bool clip_ears(uint32_t* t);
    bool reflex(uint32_t i) const;

    struct Box {
        float x0, y0, x1, y1;
    };

    std::vector<uint32_t> _ring;    /**< indices of the points kept, in order */
    std::vector<Vec2> _pts;         /**< the points kept, by ring position */
    std::vector<uint32_t> _next;    /**< ear clipping: ring positions linked while clipped */
    std::vector<uint32_t> _prev;
    std::vector<uint8_t> _reflex;   /**< ring position: corner not strictly convex */
    std::vector<Box> _boxes;        /**< bounds of edge i (from ring position i) */
};

}  // namespace eng
