/*
 * Draws a convex polygon as a solid inner fan plus a ring fading to zero alpha, which softens the
 * edges. The winding sign turns the edge normals outward, each corner yields an inner and an outer
 * vertex, and one reserve and commit hands all of it to the builder.
 */
#include "engine/render/convex_filler.h"

namespace eng {

namespace {

// Vertex offsets grow as 1 / cos(half the turn); past this the corner is too sharp to follow.
constexpr float MaxMiterScale = 100.0f;

float signed_area(std::span<const Vec2> p) {
    float a = 0;
    for (size_t i = 0, n = p.size(); i < n; ++i) a += p[i].cross(p[(i + 1) % n]);
    return a * 0.5f;
}

}  // namespace

void ConvexFiller::fill(BatchBuilder& out, std::span<const Vec2> p, Color color, Vec2 white_uv) {
    size_t n = p.size();
    float area = signed_area(p);
    if (n < 3 || !(std::abs(area) > 1e-6f) || !std::isfinite(area)) return;
    float outward = area > 0 ? 1.0f : -1.0f;
    _normals.resize(n);
    for (size_t i = 0; i < n; ++i) {
        Vec2 d = (p[(i + 1) % n] - p[i]).normalized();
        _normals[i] = Vec2{d.y, -d.x} * outward;
    }
    // Four corners give 8 vertices and 6 + 24 = 30 indices.
    uint32_t nv = uint32_t(n * 2), ni = uint32_t((n - 2) * 3 + n * 6);
    BatchBuilder::Reserved r = out.reserve(nv, ni);
    Color clear = color.with_alpha(0.0f);
    for (size_t i = 0; i < n; ++i) {
        Vec2 dm = (_normals[(i + n - 1) % n] + _normals[i]) * 0.5f;
        float len2 = dm.length_squared();
        // Dividing by the squared length restores the full edge offset at corners: normals (1, 0)
        // and (0, 1) average to (0.5, 0.5), scale to (1, 1), then halve.
        if (len2 > 1e-6f) dm *= std::min(1.0f / len2, MaxMiterScale);
        dm *= 0.5f;  // half a pixel each way
        r.vertices[i * 2] = {p[i] - dm, white_uv, color};
        r.vertices[i * 2 + 1] = {p[i] + dm, white_uv, clear};
    }
    uint32_t* t = r.indices;
    // Even slots hold the inner vertices.
    for (uint32_t i = 1; i + 1 < n; ++i) {
        *t++ = r.base, *t++ = r.base + i * 2, *t++ = r.base + (i + 1) * 2;
    }
    for (uint32_t i = 0; i < n; ++i) {
        uint32_t j = uint32_t((i + 1) % n);
        uint32_t in_i = r.base + i * 2, in_j = r.base + j * 2;
        *t++ = in_i, *t++ = in_j, *t++ = in_j + 1;
        *t++ = in_i, *t++ = in_j + 1, *t++ = in_i + 1;
    }
    out.commit(nv, ni);
}

}  // namespace eng
