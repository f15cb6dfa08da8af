#include "engine/ui/style_box.h"

#include <array>
#include <span>

#include "engine/render/canvas.h"

namespace eng {

namespace {

constexpr float FRINGE = 1.0f;  // px of the antialiased edge
constexpr int MAX_CORNER_POINTS = 24;

/** A clockwise outline held in place, so drawing a box allocates nothing. */
struct Outline {
    std::array<Vec2, 4 * MAX_CORNER_POINTS> points;
    size_t count = 0;
    std::span<const Vec2> view() const { return {points.data(), count}; }
};

float nonneg(float v) { return positive_or(v, 0.0f); }

/** Points per corner: enough for a smooth arc at the largest radius. */
int corner_points(const float radii[4]) {
    float r = std::max(std::max(radii[0], radii[1]), std::max(radii[2], radii[3]));
    if (r <= 0.0f) return 1;
    return std::clamp(int(r * 0.5f) + 3, 3, MAX_CORNER_POINTS);
}

/** Clockwise outline, n points per corner, each corner with its own radius (0: sharp). */
void outline(Rect2 r, const float radii[4], int n, Outline& out) {
    out.count = 0;
    const Vec2 inner[4] = {{r.x + radii[0], r.y + radii[0]},
                           {r.x + r.w - radii[1], r.y + radii[1]},
                           {r.x + r.w - radii[2], r.y + r.h - radii[2]},
                           {r.x + radii[3], r.y + r.h - radii[3]}};
    for (int k = 0; k < 4; ++k) {
        float a0 = PI + float(k) * PI * 0.5f;
        for (int i = 0; i < n; ++i) {
            float a = n == 1 ? a0 + PI * 0.25f : a0 + float(i) / float(n - 1) * PI * 0.5f;
            Vec2 dir = n == 1 ? Vec2{std::cos(a) * 1.41421356f, std::sin(a) * 1.41421356f} : Vec2::from_angle(a);
            out.points[out.count++] = inner[k] + dir * radii[k];
        }
    }
}

/** Fills the ring between two matched outlines, one quarter (a corner and its next edge) at a time. */
void band(Canvas& c, const Outline& outer, const Outline& inner, Color co, Color ci, int n) {
    std::array<Vec2, 2 * (MAX_CORNER_POINTS + 1)> pts;
    std::array<Color, 2 * (MAX_CORNER_POINTS + 1)> cols;
    const size_t total = outer.count;
    for (int k = 0; k < 4; ++k) {
        size_t m = 0;
        for (int i = 0; i <= n; ++i, ++m) {
            pts[m] = outer.points[(size_t(k * n + i)) % total];
            cols[m] = co;
        }
        for (int i = n; i >= 0; --i, ++m) {
            pts[m] = inner.points[(size_t(k * n + i)) % total];
            cols[m] = ci;
        }
        c.polygon(std::span<const Vec2>(pts.data(), m), std::span<const Color>(cols.data(), m));
    }
}

Rect2 inset(Rect2 r, float l, float t, float rt, float b) {
    return {r.x + l, r.y + t, std::max(0.0f, r.w - l - rt), std::max(0.0f, r.h - t - b)};
}

void grow_radii(const float in[4], float by, float out[4]) {
    for (int i = 0; i < 4; ++i) out[i] = std::max(0.0f, in[i] + by);
}

}  // namespace

StyleBox& StyleBox::set_border(float width, Color color) {
    for (float& b : border) b = nonneg(width);
    border_color = color;
    return *this;
}

StyleBox& StyleBox::set_radius(float r) {
    for (float& x : radius) x = nonneg(r);
    return *this;
}

StyleBox& StyleBox::set_margins(float left, float top, float right, float bottom) {
    margin[0] = nonneg(left), margin[1] = nonneg(top), margin[2] = nonneg(right), margin[3] = nonneg(bottom);
    return *this;
}

StyleBox& StyleBox::set_shadow(Color color, float size, Vec2 offset) {
    shadow_color = color;
    shadow_size = nonneg(size);
    shadow_offset = offset;
    return *this;
}

Rect2 StyleBox::content_rect(Rect2 r) const {
    if (!visible) return r;
    return inset(r, nonneg(margin[0]), nonneg(margin[1]), nonneg(margin[2]), nonneg(margin[3]));
}

Vec2 StyleBox::minimum_size() const {
    if (!visible) return {};
    return {nonneg(margin[0]) + nonneg(margin[2]), nonneg(margin[1]) + nonneg(margin[3])};
}

void StyleBox::fitted_radii(Vec2 size, float out[4]) const {
    for (int i = 0; i < 4; ++i) out[i] = nonneg(radius[i]);
    float k = 1.0f;
    auto fit = [&](float span, float a, float b) {
        if (a + b > span && a + b > 0.0f) k = std::min(k, std::max(0.0f, span) / (a + b));
    };
    fit(size.x, out[0], out[1]);
    fit(size.x, out[3], out[2]);
    fit(size.y, out[0], out[3]);
    fit(size.y, out[1], out[2]);
    for (int i = 0; i < 4; ++i) out[i] *= k;
}

void StyleBox::draw(Canvas& c, Rect2 r) const {
    if (!visible || !(r.w > 0.0f) || !(r.h > 0.0f)) return;
    float radii[4];
    fitted_radii(r.size(), radii);
    int n = corner_points(radii);
    Outline outer, inner;
    float fringe = antialiased ? FRINGE : 0.0f;

    if (shadow_size > 0.0f || shadow_offset != Vec2{}) {
        Rect2 sr{r.position() + shadow_offset, r.size()};
        outline(sr, radii, n, inner);
        c.polygon(inner.view(), shadow_color);
        float grown[4];
        grow_radii(radii, nonneg(shadow_size) + fringe, grown);
        outline(sr.grown(nonneg(shadow_size) + fringe), grown, n, outer);
        band(c, outer, inner, shadow_color.with_alpha(0.0f), shadow_color, n);
    }

    float bl = nonneg(border[0]), bt = nonneg(border[1]), br = nonneg(border[2]), bb = nonneg(border[3]);
    bool bordered = bl + bt + br + bb > 0.0f;
    Rect2 in = inset(r, bl, bt, br, bb);
    float in_radii[4] = {std::max(0.0f, radii[0] - std::max(bl, bt)), std::max(0.0f, radii[1] - std::max(br, bt)),
                         std::max(0.0f, radii[2] - std::max(br, bb)), std::max(0.0f, radii[3] - std::max(bl, bb))};
    if (bg.a > 0.0f && in.w > 0.0f && in.h > 0.0f) {
        outline(bordered ? in : r, bordered ? in_radii : radii, n, inner);
        c.polygon(inner.view(), bg);
    }
    outline(r, radii, n, outer);
    if (bordered) {
        outline(in, in_radii, n, inner);
        band(c, outer, inner, border_color, border_color, n);
    }
    if (fringe > 0.0f) {
        Color edge = bordered ? border_color : bg;
        float grown[4];
        grow_radii(radii, fringe, grown);
        inner = outer;
        outline(r.grown(fringe), grown, n, outer);
        band(c, outer, inner, edge.with_alpha(0.0f), edge, n);
    }
}

}  // namespace eng
