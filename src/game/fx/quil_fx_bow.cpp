// The shared bow painters, the speed streaks and the impact star.
#include "game/fx/quil_fx_bow.h"

#include <cmath>

namespace quil_fx {

namespace {

using eng::Antialias;
using eng::Color;
using eng::Vec2;

constexpr Color SHAFT{0.42f, 0.24f, 0.1f};
constexpr Color SHAFT_LIGHT{0.78f, 0.55f, 0.28f};
constexpr Color HEAD{0.88f, 0.94f, 1.0f};
constexpr Color VANE{0.55f, 0.85f, 0.75f};
constexpr Color QUILL{0.65f, 0.88f, 0.8f};
constexpr Color GIANT_INNER{1.0f, 0.9f, 0.62f};
constexpr Color GIANT_SHAFT{0.72f, 0.52f, 0.22f};
constexpr Color BARB{0.62f, 0.88f, 0.8f};

/** A plain convex fill through the canvas's fan. */
void fan4(eng::Canvas& c, Vec2 a, Vec2 b, Vec2 d, Vec2 e, Color colour) {
    // The corners must run in order around a convex outline, because the fan joins them all to one
    // corner.
    const Vec2 pts[] = {a, b, d, e};
    c.convex_polygon(pts, colour, Antialias::No);
}

}  // namespace

void _draw_real_arrow(eng::Canvas& c, Vec2 center, float angle, float length, double alpha, float width_scale) {
    const float ws = width_scale;
    const Vec2 u = Vec2::from_angle(angle), p{-u.y, u.x};
    // center is slightly behind the arrow's middle: length 100 puts the tip 52 px ahead and the
    // tail 48 px behind.
    const Vec2 tip = center + u * (0.52f * length), tail = center - u * (0.48f * length);
    // Painted from the back forward: the wide halo, the dark shaft, then a thinner light line that
    // makes the shaft look round.
    c.line(tail, tip, _ca(BOW_GOLD, 0.28 * alpha), 9 * ws, Antialias::Yes);
    // The shaft ends near the head's notch, 15 px behind the tip at scale 1, so its square end
    // does not show at the point.
    c.line(tail, tip - u * 16, _ca(SHAFT, alpha), 4.2f * ws, Antialias::Yes);
    c.line(tail, tip - u * 16, _ca(SHAFT_LIGHT, alpha), 1.8f * ws, Antialias::Yes);
    // The head is a dart (its back corner points in), so it is ear-clipped, not fanned.
    const Vec2 head[] = {tip, tip - u * (22 * ws) + p * (7 * ws), tip - u * (15 * ws), tip - u * (22 * ws) - p * (7 * ws)};
    c.polygon(head, _ca(HEAD, alpha));
    // s mirrors the same fletching to either side of the shaft.
    for (float s : {-1.0f, 1.0f}) {
        fan4(c, tail + u * 4, tail + u * (30 * ws) + p * (13 * ws * s), tail + u * (38 * ws) + p * (3 * ws * s),
             tail + u * 16, _ca(BOW_WHITE, 0.95 * alpha));
        c.line(tail + u * 8, tail + u * 34 + p * (10 * s), _ca(VANE, 0.8 * alpha), 1.6f, Antialias::Yes);
    }
    _glow_dot(c, tip, 7, BOW_GOLD, alpha);
}

void _draw_feather(eng::Canvas& c, Vec2 pos, float angle, float size, double alpha) {
    const Vec2 u = Vec2::from_angle(angle), p{-u.y, u.x};
    // A diamond with its corners taken in turn around pos; at size 18 it is 36 px long and about
    // 15 px wide. The quill goes over it at full alpha to keep the axis readable.
    fan4(c, pos - u * size, pos + p * (0.42f * size), pos + u * size, pos - p * (0.42f * size), _ca(BOW_WHITE, 0.58 * alpha));
    c.line(pos - u * size, pos + u * size, _ca(QUILL, alpha), 1.4f, Antialias::Yes);
}

void _draw_giant_feather(eng::Canvas& c, Vec2 base, float height, float lean, double alpha) {
    if (!(alpha > 0.01) || !(height > 4.0f)) return;
    // y grows downward, so the tip takes −height. The widest point lies 55% of the way up the
    // leaning axis.
    const Vec2 tip = base + Vec2{lean, -height}, mid = base + (tip - base) * 0.55f;
    // Half the vane's width: a feather 80 px high reaches 10 px to each side, and its inner layer
    // 4.5 px.
    const float w = 0.125f * height;
    fan4(c, base, mid - Vec2{w, 0}, tip, mid + Vec2{w, 0}, _ca(BOW_WHITE, 0.58 * alpha));
    fan4(c, base, mid - Vec2{0.45f * w, 0}, tip, mid + Vec2{0.45f * w, 0}, _ca(GIANT_INNER, 0.55 * alpha));
    c.line(base, tip, _ca(GIANT_SHAFT, alpha), 3, Antialias::Yes);
    const Color barb = _ca(BARB, 0.65 * alpha);
    // Dividing by 7 keeps the six pairs of barbs off the base and the tip, where the sine would
    // shrink them to no width. Each barb rises outward by a tenth of the height.
    for (int i = 1; i <= 6; ++i) {
        const float f = float(i) / 7.0f, b = w * std::sin(eng::PI * f);
        const Vec2 q = base + (tip - base) * f;
        c.line(q, q + Vec2{-b, -0.1f * height}, barb, 1.8f, Antialias::Yes);
        c.line(q, q + Vec2{b, -0.1f * height}, barb, 1.8f, Antialias::Yes);
    }
}

void _ellipse_arc(eng::Canvas& c, Vec2 center, float rx, float ry, Color col, float width, float phase) {
    Points<49> pts;
    // 48 distinct points; the 49th slot is for the closing copy of the first.
    for (int i = 0; i < 48; ++i) {
        const float a = eng::TAU * float(i) / 48.0f + phase;
        pts.push(center + Vec2{rx * std::cos(a), ry * std::sin(a)});
    }
    pts.push(pts[0]);  // exactly closed, whatever the rounding of 2π
    c.polyline(pts.view(), col, width, Antialias::Yes);
}

void bow_streaks(eng::Canvas& c, Vec2 h, Vec2 u, Vec2 p, float O, float L1, float L2, float taper, Color outer,
                 Color middle, float width) {
    for (int i = -1; i <= 1; ++i) {
        const float o = float(i) * O;
        // With O 13, L1 84, L2 24 and taper 0.4 the outer lines start 13 px aside, 84 px back, and
        // close in to 5.2 px aside, 24 px back.
        c.line(h - u * L1 + p * o, h - u * L2 + p * (taper * o), i == 0 ? middle : outer, width, Antialias::Yes);
    }
}

void bow_impact_star(eng::Canvas& c, Vec2 h, double q, const BowStar& star, int index) {
    // Zero at q = 0 and 1 and full at 0.5, so the star swells and dies without a jump.
    const double b = std::sin(eng::PI * q);
    const float fq = float(q);
    _glow_dot(c, h, eng::lerp(star.r0, star.r1, fq), star.dot, star.dot_alpha * b);
    for (int j = 0; j < star.rays; ++j) {
        // Rays are evenly spaced; the index turns the whole star so that successive hits do not
        // look identical.
        const float a = eng::TAU * float(j) / float(star.rays) + star.phase_step * float(index);
        const Vec2 d{std::cos(a), 0.72f * std::sin(a)};
        // Both ends move outward, the outer one faster. For BOW_STAR_TRUY_PHONG a ray spans 0 to
        // 12 at q = 0, 9 to 41 at 0.5 and 18 to 70 at 1, before the flattening in y.
        c.line(h + d * (fq * star.g0), h + d * (fq * star.g1 + star.g2),
               _ca(bow_even_odd(j, star.ray_even, star.ray_odd), star.ray_alpha * b), star.width, Antialias::Yes);
    }
}

}  // namespace quil_fx
