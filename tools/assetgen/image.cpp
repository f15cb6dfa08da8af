/*
 * A small software rasteriser for 8-bit RGBA pictures with antialiased edges. Each shape method
 * supplies a bounding box and a signed distance function, negative inside the shape, to paint.
 * That turns distance into coverage and passes each touched pixel to blend, which lays it over
 * what is already there. Copying one picture onto another uses the same blending, while fill_with
 * and mirrored write pixels directly. Colours are stored without being multiplied by their alpha.
 */
#include "image.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
float len(float x, float y) { return std::sqrt(x * x + y * y); }

float seg_dist(float px, float py, P2 a, P2 b) {
    const float bx = b.x - a.x, by = b.y - a.y;
    const float l2 = bx * bx + by * by;
    // Projects the point onto the line and clamps to the segment's ends. When both ends coincide t
    // is 0, which avoids dividing by zero and gives the distance to that point.
    const float t = l2 > 0 ? clamp01(((px - a.x) * bx + (py - a.y) * by) / l2) : 0.0f;
    return len(px - a.x - t * bx, py - a.y - t * by);
}

}  // namespace

Rgba Rgba::shade(float f) const {
    // Positive f darkens towards black, negative f lightens towards white, and alpha is kept: 0.7
    // shaded by 0.3 gives 0.49, 0.45 shaded by -0.6 gives 0.78.
    if (f >= 0) return {r * (1 - f), g * (1 - f), b * (1 - f), a};
    const float k = -f;
    return {r + (1 - r) * k, g + (1 - g) * k, b + (1 - b) * k, a};
}

// A size below 1 is raised to 1. The buffer is sized from w_ and h_, so these must be declared
// before px_. All zeros means fully transparent.
Image::Image(int w, int h) : w_(std::max(w, 1)), h_(std::max(h, 1)), px_(size_t(w_) * h_ * 4, 0) {}

void Image::blend(int x, int y, Rgba c) {
    // Dropping outside pixels here lets shapes and copied pictures hang over the edge.
    if (x < 0 || y < 0 || x >= w_ || y >= h_ || c.a <= 0) return;
    uint8_t* p = &px_[(size_t(y) * w_ + x) * 4];
    const float da = p[3] / 255.0f, sa = clamp01(c.a);
    // Dividing by the combined alpha keeps the colour pure: half-transparent red over an empty
    // pixel stays full red with alpha 128, not dark red.
    const float oa = sa + da * (1 - sa);
    if (oa <= 0) return;
    auto mix = [&](uint8_t d, float s) {
        return uint8_t(std::lround(clamp01((s * sa + d / 255.0f * da * (1 - sa)) / oa) * 255));
    };
    p[0] = mix(p[0], c.r);
    p[1] = mix(p[1], c.g);
    p[2] = mix(p[2], c.b);
    p[3] = uint8_t(std::lround(oa * 255));
}

void Image::paint(float x0, float y0, float x1, float y1, const Sdf& sdf, const Ink& ink) {
    // The box grows by the outline, which lies outside the shape, plus 2 px for the soft edge.
    const float pad = ink.width + 2;
    const int ix0 = std::max(0, int(std::floor(x0 - pad))), iy0 = std::max(0, int(std::floor(y0 - pad)));
    const int ix1 = std::min(w_ - 1, int(std::ceil(x1 + pad))), iy1 = std::min(h_ - 1, int(std::ceil(y1 + pad)));
    for (int y = iy0; y <= iy1; ++y)
        for (int x = ix0; x <= ix1; ++x) {
            // Samples at the pixel's centre.
            const float d = sdf(x + 0.5f, y + 0.5f);
            // Coverage falls from 1 to 0 over one pixel around the edge. With a 2 px outline, d =
            // 2 gives outer 0.5, the soft rim; d = 0 gives inner 0.5, halfway between line and
            // fill; d = -1 is pure fill.
            const float outer = clamp01(0.5f - (d - ink.width));  // coverage of shape + outline
            if (outer <= 0) continue;
            const float inner = ink.width > 0 ? clamp01(0.5f - d) : 1.0f;
            Rgba c = ink.width > 0 ? ink.line : ink.fill;
            if (ink.width > 0) {
                c = {ink.line.r + (ink.fill.r - ink.line.r) * inner, ink.line.g + (ink.fill.g - ink.line.g) * inner,
                     ink.line.b + (ink.fill.b - ink.line.b) * inner,
                     ink.line.a + (ink.fill.a - ink.line.a) * inner};
            }
            blend(x, y, c.with_alpha(c.a * outer));
        }
}

void Image::circle(P2 c, float r, const Ink& ink) {
    paint(c.x - r, c.y - r, c.x + r, c.y + r, [=](float x, float y) { return len(x - c.x, y - c.y) - r; }, ink);
}

void Image::ellipse(P2 c, float rx, float ry, const Ink& ink) {
    // The minimum radius prevents a division by zero in the distance function.
    rx = std::max(rx, 0.5f);
    ry = std::max(ry, 0.5f);
    const float m = std::min(rx, ry);
    paint(c.x - rx, c.y - ry, c.x + rx, c.y + ry,
          [=](float x, float y) { return (len((x - c.x) / rx, (y - c.y) / ry) - 1) * m; }, ink);
}

void Image::capsule(P2 a, P2 b, float r, const Ink& ink) {
    paint(std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r, std::max(a.y, b.y) + r,
          [=](float x, float y) { return seg_dist(x, y, a, b) - r; }, ink);
}

void Image::rect(float x, float y, float w, float h, float radius, const Ink& ink) {
    const float cx = x + w / 2, cy = y + h / 2, hx = w / 2, hy = h / 2;
    // A radius above half the shorter side is cut down, turning the rectangle into a pill.
    const float rr = std::min({radius, hx, hy});
    paint(x, y, x + w, y + h, [=](float px, float py) {
        const float qx = std::fabs(px - cx) - hx + rr, qy = std::fabs(py - cy) - hy + rr;
        // The first term measures outside the inner corner points and rounds the corners; the
        // second is negative inside and gives the depth there.
        return len(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - rr;
    }, ink);
}

void Image::polygon(const std::vector<P2>& pts, const Ink& ink) {
    if (pts.size() < 3) return;
    float x0 = pts[0].x, y0 = pts[0].y, x1 = x0, y1 = y0;
    for (const auto& p : pts) {
        x0 = std::min(x0, p.x); y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x); y1 = std::max(y1, p.y);
    }
    paint(x0, y0, x1, y1, [&pts](float x, float y) {
        float d = 1e9f;
        bool inside = false;
        // j trails i and starts at the last point, so the closing edge is included.
        for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            d = std::min(d, seg_dist(x, y, pts[j], pts[i]));
            // Counts the edges crossed by a ray to the right; an odd number means inside. An edge
            // counts if its ends lie on different sides of y, so the division below never meets a
            // zero height.
            if ((pts[i].y > y) != (pts[j].y > y) &&
                x < (pts[j].x - pts[i].x) * (y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x)
                inside = !inside;
        }
        return inside ? -d : d;
    }, ink);
}

void Image::arc(P2 c, float r, float t, float a0, float a1, const Ink& ink) {
    const float mid = (a0 + a1) / 2, half = std::fabs(a1 - a0) / 2;
    paint(c.x - r - t, c.y - r - t, c.x + r + t, c.y + r + t, [=](float x, float y) {
        const float dx = x - c.x, dy = y - c.y;
        float da = std::atan2(dy, dx) - mid;
        // Wraps the angle to within half a turn of the arc's middle, so arcs may cross the jump of
        // atan2. For an arc from 3 to 4, a point at -2.5 is -6 from the middle, wraps to 0.28 and
        // counts as inside.
        da = std::remainder(da, 6.2831853f);
        if (std::fabs(da) <= half) return std::fabs(len(dx, dy) - r) - t;
        // Beyond the ends: distance to the nearer end cap.
        const float ea = mid + (da > 0 ? half : -half);
        // The ends are round, with t as their radius; t is half the stroke's thickness.
        return len(dx - r * std::cos(ea), dy - r * std::sin(ea)) - t;
    }, ink);
}

void Image::fill_with(const std::function<Rgba(float, float)>& f) {
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            // Replaces the pixel including its alpha, unlike the shape methods; values outside
            // 0..1 are clamped.
            const Rgba c = f(x + 0.5f, y + 0.5f);
            uint8_t* p = &px_[(size_t(y) * w_ + x) * 4];
            p[0] = uint8_t(std::lround(clamp01(c.r) * 255));
            p[1] = uint8_t(std::lround(clamp01(c.g) * 255));
            p[2] = uint8_t(std::lround(clamp01(c.b) * 255));
            p[3] = uint8_t(std::lround(clamp01(c.a) * 255));
        }
}

void Image::blit(const Image& src, int dx, int dy) {
    for (int y = 0; y < src.h_; ++y)
        for (int x = 0; x < src.w_; ++x) {
            const uint8_t* s = &src.px_[(size_t(y) * src.w_ + x) * 4];
            // Transparent source pixels leave the target as it was, and parts beyond its edges are
            // cut off.
            blend(x + dx, y + dy, {s[0] / 255.0f, s[1] / 255.0f, s[2] / 255.0f, s[3] / 255.0f});
        }
}

Image Image::mirrored() const {
    Image out(w_, h_);
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x)
            for (int k = 0; k < 4; ++k)
                out.px_[(size_t(y) * w_ + x) * 4 + k] = px_[(size_t(y) * w_ + (w_ - 1 - x)) * 4 + k];
    return out;
}

}  // namespace assetgen
