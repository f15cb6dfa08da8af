// The kit's signs (runes, trigrams, the yin-yang disc), petals and crescents.
#include <array>
#include <cmath>
#include <cstdint>

#include "game/fx/quil_fx_toolkit.h"

namespace quil_fx {

namespace {

using eng::Antialias;
using eng::Color;
using eng::Vec2;

constexpr float PI = eng::PI;

struct Segment {
    Vec2 a, b;
};

// The four rune glyphs in glyph units; variant 0 also has a dot at its centre.
constexpr Segment RUNE_0[] = {{{0, -1}, {0.62f, 0}}, {{0.62f, 0}, {0, 1}}, {{0, 1}, {-0.62f, 0}}, {{-0.62f, 0}, {0, -1}}};
constexpr Segment RUNE_1[] = {{{-0.7f, -0.75f}, {0.7f, -0.75f}}, {{-0.7f, 0}, {-0.18f, 0}}, {{0.18f, 0}, {0.7f, 0}},
                              {{-0.7f, 0.75f}, {0.7f, 0.75f}}};
constexpr Segment RUNE_2[] = {{{0, -1}, {0, 1}}, {{-0.72f, -0.25f}, {0.72f, -0.25f}}, {{-0.72f, 0.45f}, {0.72f, 0.45f}},
                              {{-0.72f, -0.25f}, {-0.72f, 0.1f}}, {{0.72f, -0.25f}, {0.72f, 0.1f}}};
constexpr Segment RUNE_3[] = {{{-0.55f, -0.9f}, {0.55f, -0.9f}}, {{0, -0.9f}, {0, 0.35f}}, {{0, 0.35f}, {-0.6f, 0.95f}},
                              {{0, 0.35f}, {0.6f, 0.95f}}};
// Indexed by _rune's variant modulo 4, so a further glyph also needs that modulus raised. Spans
// let the glyphs differ in stroke count (four or five).
constexpr std::span<const Segment> RUNES[] = {RUNE_0, RUNE_1, RUNE_2, RUNE_3};

/** The crescent's 46 points as a strip of 44 triangles between outer point i and inner point 45 − i. */
constexpr std::array<uint32_t, 132> CRESCENT_TRIANGLES = [] {
    std::array<uint32_t, 132> t{};
    size_t n = 0;
    for (uint32_t i = 0; i < 22; ++i) {
        // Each step fills one quad with two triangles: i = 0 gives 0, 1, 45 and 1, 44, 45. The
        // last step, i = 21, reaches outer point 22 and inner point 23, so every point is used and
        // n ends at exactly 132.
        for (uint32_t v : {i, i + 1, 45 - i, i + 1, 44 - i, 45 - i}) t[n++] = v;
    }
    return t;
}();

/** A segment drawn twice: a wide faint stroke, then a thin whitened one at the full alpha. */
void double_stroke(eng::Canvas& c, Vec2 a, Vec2 b, Color colour, double alpha, float wide, double wide_factor,
                   float thin) {
    c.line(a, b, _ca(colour, alpha * wide_factor), wide, Antialias::Yes);
    c.line(a, b, _ca(colour.lightened(0.45f), alpha), thin, Antialias::Yes);
}

}  // namespace

void _rune(eng::Canvas& c, Vec2 center, float size, float rot, Color colour, double alpha, int variant,
           float squash) {
    // The remainder of a negative variant is negative in C++, so 4 is added and the remainder
    // taken again: −1 gives 3, and the index stays inside RUNES.
    const int v = ((variant % 4) + 4) % 4;
    // These are the glyph's x and y axes on the canvas. With rot 0, squash 0.5 and size 20, the
    // glyph point (0, −1) lands 10 px above center instead of 20.
    const Vec2 u{std::cos(rot), std::sin(rot)}, w{-std::sin(rot), squash * std::cos(rot)};
    auto map = [&](Vec2 g) { return center + (u * g.x + w * g.y) * size; };
    if (v == 0) _glow_dot(c, center, 0.16f * size, colour, alpha);
    for (const Segment& s : RUNES[v])
        double_stroke(c, map(s.a), map(s.b), colour, alpha, 0.42f * size, 0.3, std::max(0.17f * size, 1.2f));
}

void _trigram(eng::Canvas& c, Vec2 center, float ang, float size, Color colour, double alpha, int pattern,
              float squash) {
    // Bars are stacked along r and run along q, its perpendicular. Normalising after the squash
    // keeps r at unit length, so squash changes only the direction the sign faces, not its spacing
    // or bar lengths.
    const Vec2 r = Vec2{std::cos(ang), squash * std::sin(ang)}.normalized(), q{-r.y, r.x};
    const float h = 0.78f * size, gap = 0.2f * size;
    for (int j = 0; j < 3; ++j) {
        // Bar 0 lies on the side opposite r and bar 2 on the side toward it; at size 10 their
        // offsets are −4.6, 0 and 4.6 px. That step is wider than the 4 px faint stroke, so
        // neighbouring bars stay apart.
        const Vec2 mid = center + r * (float(j - 1) * 0.46f * size);
        auto seg = [&](float from, float to) {
            double_stroke(c, mid + q * from, mid + q * to, colour, alpha, 0.4f * size, 0.28, std::max(0.2f * size, 1.6f));
        };
        // A set bit draws bar j whole, a clear one leaves a gap of 0.4 × size in its middle.
        // Pattern 5 (binary 101) gives whole, broken, whole; bits above the third are ignored.
        if (pattern & (1 << j)) {
            seg(-h, h);
        } else {
            seg(-h, -gap);
            seg(gap, h);
        }
    }
}

void _draw_taijitu(eng::Canvas& c, Vec2 center, float radius, float rot, double alpha, float squash) {
    const Color dark{0.05f, 0.06f, 0.09f}, light{0.96f, 0.97f, 0.98f}, gold{1.0f, 0.82f, 0.36f};
    const float R = radius;
    // Turned, then compressed in screen axes, on top of whatever frame the caller drew in.
    const eng::Affine2 outer = c.transform();
    c.set_transform_matrix(outer * eng::Affine2::make(center, rot, {1.0f, squash}));
    c.circle({0, 0}, R, _ca(light, 0.92 * alpha));
    // The dark half covers negative x, closed by the vertical diameter. The two half-radius discs
    // painted next bend that straight edge into the S curve, and the small eyes go on top of them,
    // so this order matters. At R = 40 the discs have radius 20 at y = ±20, and the eyes radius
    // 6.2.
    Points<25> half;
    for (int i = 0; i < 25; ++i) half.push(Vec2::from_angle(PI / 2 + PI * float(i) / 24.0f) * R);
    c.convex_polygon(half.view(), _ca(dark, 0.9 * alpha), Antialias::No);
    c.circle({0, R / 2}, R / 2, _ca(dark, 0.9 * alpha));
    c.circle({0, -R / 2}, R / 2, _ca(light, 0.92 * alpha));
    c.circle({0, -R / 2}, 0.155f * R, _ca(dark, 0.95 * alpha));
    c.circle({0, R / 2}, 0.155f * R, _ca(light, 0.95 * alpha));
    c.arc({0, 0}, R, 0, eng::TAU, 56, _ca(gold, 0.95 * alpha), 3.2f, Antialias::Yes);
    c.arc({0, 0}, 1.045f * R, 0, eng::TAU, 56, _ca(gold, 0.35 * alpha), 5.5f, Antialias::Yes);
    // Without this, whatever the caller draws next would also be turned and squashed about center.
    c.set_transform_matrix(outer);
}

void _draw_petal(eng::Canvas& c, Vec2 base, float angle, float length, float width, Color colour, Color rim,
                 double alpha, bool solid) {
    // One buffer serves three nested petals, so each polygon must be drawn before the next shape
    // is built. They go from largest to smallest, rim, body, then pale heart, since a later one
    // covers the earlier. The solid flag changes only their alphas, for example the body's from
    // 0.33 to 0.88.
    Points<16> pts;
    _petal_pts(base, angle, length * 1.1f, width * 1.28f, pts);
    c.convex_polygon(pts.view(), _ca(rim, alpha * (solid ? 0.55 : 0.13)), Antialias::No);
    _petal_pts(base, angle, length, width, pts);
    c.convex_polygon(pts.view(), _ca(colour, alpha * (solid ? 0.88 : 0.33)), Antialias::No);
    _petal_pts(base, angle, length * 0.72f, width * 0.55f, pts);
    c.convex_polygon(pts.view(), _ca(colour.lightened(0.45f), alpha * (solid ? 0.9 : 0.38)), Antialias::No);
    const Vec2 d = Vec2::from_angle(angle);
    c.line(base + d * (0.1f * length), base + d * (0.94f * length), _ca({1, 1, 1}, alpha * 0.55), 1.6f,
           Antialias::Yes);
}

void _draw_crescent(eng::Canvas& c, Vec2 center, float facing, float radius, float thick, Color colour,
                    double alpha) {
    struct Layer {
        float radius, depth, span, whiten;
        double factor;
    };
    constexpr Layer LAYERS[] = {{1.16f, 1.9f, 1.32f, 0.0f, 0.16}, {1.0f, 1.0f, 1.28f, 0.0f, 0.44},
                                {0.985f, 0.52f, 1.2f, 0.55f, 0.58}};
    // The size must match CRESCENT_TRIANGLES, whose highest index is 45; all three layers share
    // that table. With radius 100 and thick 20, the layers pass 116 and 38, then 100 and 20, then
    // 98.5 and 10.4, from faint and broad to whitened and narrow.
    Points<46> pts;
    for (const Layer& l : LAYERS) {
        _crescent_pts(center, facing, l.radius * radius, l.depth * thick, l.span, pts);
        c.triangles(pts.view(), CRESCENT_TRIANGLES, _ca(colour.lightened(l.whiten), alpha * l.factor));
    }
}

}  // namespace quil_fx
