// The glows drawn about one point: the formation circle, the yin-yang arms, the lotus, the petal
// whirlwind and the stun stars; and the two shapes every glow shares.
#include <array>
#include <cmath>

#include "game/fx/quil_fx_glows.h"
#include "game/fx/quil_fx_kinds.h"
#include "game/fx/quil_fx_math.h"
#include "game/fx/quil_fx_toolkit.h"

namespace quil_fx {

namespace {

using eng::Antialias;
using eng::Color;
using eng::Vec2;

constexpr float PI = eng::PI;
constexpr float TAU = eng::TAU;

/** The point at angle on the axis-aligned ellipse rx × ry about c. */
Vec2 on_ellipse(Vec2 c, float rx, float ry, float angle) {
    // The angle is the ellipse's parameter, not the direction seen from c: with rx 126 and ry
    // 45.36, 45° gives about (89, 32), only some 20° off the axis. As y points down the screen,
    // -PI / 2 is the far edge and growing angles turn clockwise.
    return c + Vec2{rx * std::cos(angle), ry * std::sin(angle)};
}

// ---- phap_tran --------------------------------------------------------------------------------

/** The formation circle's size and turn at k; both passes open it alike. */
struct Circle {
    Vec2 feet;
    float rx, ry, rot, s;
    double a;
    Color colour;
};
constexpr Color PHAP_GOLD{1.0f, 0.8f, 0.34f};

/** Steps 1–3: the two faint fills, the light column and the three glowing rings. */
void phap_tran_light(eng::Canvas& c, const Circle& f) {
    _filled_ellipse(c, f.feet, f.rx, f.ry, _ca(f.colour, 0.1 * f.a));
    _filled_ellipse(c, f.feet, 0.72f * f.rx, 0.72f * f.ry, _ca(PHAP_GOLD, 0.07 * f.a));
    // The corners run round the edge, as the convex fill needs: bottom left, top left, top right,
    // bottom right. Fully open at scale 1 (rx 126), the column is about 131 wide at the ground, 50
    // at the top and 215 high.
    _fill_quad(c, f.feet + Vec2{-0.52f * f.rx, 0}, f.feet + Vec2{-0.2f * f.rx, -215 * f.s},
               f.feet + Vec2{0.2f * f.rx, -215 * f.s}, f.feet + Vec2{0.52f * f.rx, 0}, _ca(f.colour, 0.055 * f.a));
    struct Ring {
        float size;
        Color colour;
        float width;
    };
    // These sizes are repeated by hand elsewhere: the octagon and the trigrams sit on the 0.83
    // ring and the runes on the 0.6 ring, so a size changed here has to change there too.
    for (const Ring& ring : {Ring{1.0f, f.colour, 3.2f}, Ring{0.83f, PHAP_GOLD, 2.2f}, Ring{0.6f, f.colour, 1.8f}})
        _glow_ellipse(c, f.feet, ring.size * f.rx, ring.size * f.ry, 56, ring.colour, ring.width * f.s, 0.9 * f.a);
}

/** Steps 4–5: the octagon turning against the rings and the 24 ticks turning with them. */
void phap_tran_marks(eng::Canvas& c, const Circle& f) {
    Points<8> octagon;
    // f.rot ends at 0.85, so the octagon turns back by 0.55 × 0.85, about 0.47 radians, over the
    // life. Eight corners are enough, because PathEnd::Closed draws the last side.
    for (int i = 0; i < 8; ++i)
        octagon.push(on_ellipse(f.feet, 0.83f * f.rx, 0.83f * f.ry, -0.55f * f.rot + TAU * float(i) / 8.0f));
    c.polyline(octagon.view(), _ca(PHAP_GOLD, 0.38 * f.a), 1.6f, Antialias::Yes, eng::PathEnd::Closed);
    const Color tick = _ca(f.colour.lightened(0.4f), 0.65 * f.a);
    for (int i = 0; i < 24; ++i) {
        const float angle = f.rot + TAU * float(i) / 24.0f;
        c.line(on_ellipse(f.feet, 0.93f * f.rx, 0.93f * f.ry, angle),
               on_ellipse(f.feet, 1.02f * f.rx, 1.02f * f.ry, angle), tick, 2.0f, Antialias::Yes);
    }
}

/** Steps 6–7: the eight trigrams, larger on the near side; the rune ring and the centre rune. */
void phap_tran_signs(eng::Canvas& c, const Circle& f) {
    for (int i = 0; i < 8; ++i) {
        const float angle = -PI / 2 + f.rot + TAU * float(i) / 8.0f;
        // sin(angle) serves as nearness: 1 at the near edge gives the full 18 × f.s, -1 at the far
        // edge gives 0.56 of that, about 10 × f.s.
        _trigram(c, on_ellipse(f.feet, 0.83f * f.rx, 0.83f * f.ry, angle), angle,
                 18 * f.s * (0.78f + 0.22f * std::sin(angle)), i % 2 == 0 ? PHAP_GOLD : f.colour, 0.98 * f.a,
                 BAGUA_PATTERNS[size_t(i)], 0.36f);
    }
    for (int i = 0; i < 8; ++i) {
        const float angle = -1.35f * f.rot + TAU * float(i) / 8.0f;
        _rune(c, on_ellipse(f.feet, 0.6f * f.rx, 0.6f * f.ry, angle), 8.5f * f.s, angle + PI / 2, f.colour, 0.8 * f.a,
              i + 1);
    }
    _rune(c, f.feet, 15 * f.s, 0.4f * f.rot, PHAP_GOLD, f.a, 0);
}

// ---- thai_cuc ---------------------------------------------------------------------------------

/** One spiral arm: 26 points, each segment a stroke `wide_factor` times wider under a narrow one
 *  (both colours with their alpha). */
void thai_cuc_arm(eng::Canvas& c, Vec2 pos, float R, float rot, int arm, float s, Color wide, float wide_factor,
                  Color narrow) {
    Points<26> pts;
    for (int i = 0; i <= 25; ++i) {
        const float u = float(i) / 25.0f;
        // Arm 1 starts half a turn from arm 0. An arm sweeps 3.6 radians, a little over half a
        // turn, while its distance grows from 0.3 R to 1.62 R; at u = 0.5 it is 0.96 R.
        const float angle = rot + PI * float(arm) + 3.6f * u, dist = eng::lerp(0.3f * R, 1.62f * R, u);
        pts.push(pos + Vec2{dist * std::cos(angle), 0.94f * dist * std::sin(angle)});
    }
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        const float w = eng::lerp(13.0f, 2.5f, float(i) / 25.0f) * s;
        c.line(pts[i], pts[i + 1], wide, wide_factor * w, Antialias::Yes);
        c.line(pts[i], pts[i + 1], narrow, w, Antialias::Yes);
    }
}

// ---- lotus ------------------------------------------------------------------------------------

constexpr Color LOTUS_PINK{1.0f, 0.52f, 0.72f}, LOTUS_PALE{1.0f, 0.78f, 0.86f}, LOTUS_TEAL{0.3f, 0.95f, 0.85f};

/** Step 4: one ring of lying petals opening outward from c; a petal too short to see is skipped. */
void lotus_ring(eng::Canvas& c, Vec2 centre, int n, float rx, float ry, Color colour, float width, float turn, double k,
                float open, float s, double a) {
    for (int i = 0; i < n; ++i) {
        const float angle = float(0.45 * k) + TAU * float(i) / float(n) + turn;
        // Petals pointing sideways are lifted most: 26 where the cosine is ±1, 10.4 where it is 0.
        // Fully open, at scale 1 and angle 0, the outer ring's tip lies at (168, -26) from the
        // centre, a length of 170.
        const float lift = 26 * s * open * (0.4f + 0.6f * std::abs(std::cos(angle)));
        const Vec2 tip = centre + Vec2{rx * s * open * std::cos(angle), ry * s * open * std::sin(angle) - lift};
        const float length = (tip - centre).length();
        if (length < 4.0f) continue;
        _draw_petal(c, centre, safe_angle(tip - centre), length, width * s * std::max(open, 0.25f), colour, LOTUS_TEAL,
                    a, true);
    }
}

}  // namespace

// ---- shared shapes ------------------------------------------------------------------------------

void _glow_ellipse(eng::Canvas& c, Vec2 center, float rx, float ry, int steps, Color colour, float width,
                   double alpha) {
    // 65 places hold a full turn of 64 steps, whose end repeats its start, so steps must not
    // exceed 64; the calls in these painters use 56 and 52.
    Points<65> pts;
    _ellipse_pts(center, rx, ry, 0.0f, 0.0f, TAU, steps, pts);
    _glow_line(c, pts.view(), colour, width, alpha);
}

void _outline(eng::Canvas& c, Vec2 center, float rx, float ry, int segments, Color colour, float width) {
    Points<65> pts;
    _ellipse_pts(center, rx, ry, 0.0f, 0.0f, TAU, segments, pts);
    // The last point lies on the first, so it is left out and the closed path draws that side;
    // keeping both would put a zero-length edge at the seam.
    c.polyline(pts.view().first(pts.size() - 1), colour, width, Antialias::Yes, eng::PathEnd::Closed);
}

void _fill_quad(eng::Canvas& c, Vec2 a, Vec2 b, Vec2 d, Vec2 e, Color colour) {
    const Vec2 pts[] = {a, b, d, e};
    c.convex_polygon(pts, colour, Antialias::No);
}

// ---- the painters -------------------------------------------------------------------------------

void _fx_phap_tran(eng::Canvas& c, Vec2 feet, double k, Color colour, float s, double seed) {
    // k / 0.3 runs on to about 3.3, so the circle staying open relies on the ease holding its end
    // value past 1. The radius goes from 0.55 × 126 = 69.3 to 126, times s.
    const float rx = 126 * s * float(0.55 + 0.45 * _ease_out(k / 0.3));  // opens over the first 30 % of the life
    const Circle f{feet, rx, 0.36f * rx, float(0.85 * k), s, _env(k, 0.08, 0.72), colour};
    phap_tran_light(c, f);
    phap_tran_marks(c, f);
    phap_tran_signs(c, f);
    _motes(c, feet, k, colour.lerp(PHAP_GOLD, 0.35f), 30, 0.92f * rx, 175 * s, seed, 0.95 * f.a);
}

void _fx_thai_cuc(eng::Canvas& c, const fx_record& r, double k) {
    constexpr Color gold{1.0f, 0.82f, 0.36f};
    const double a = _env(k, 0.1, 0.72);
    const float s = r.scale, R = 88 * s * float(0.55 + 0.45 * _ease_out(k / 0.32)), rot = float(1.15 * k);
    thai_cuc_arm(c, r.pos, R, rot, 0, s, _ca(r.color, 0.3 * a), 1.9f, _ca({0.97f, 0.98f, 1.0f}, 0.88 * a));
    // This arm's core is nearly black, which shows because the painter sits in the main slot with
    // its normal blend; in the additive glow pass it would add almost nothing.
    thai_cuc_arm(c, r.pos, R, rot, 1, s, _ca(gold, 0.3 * a), 1.7f, _ca({0.04f, 0.05f, 0.08f}, 0.72 * a));
    for (int i = 0; i < 8; ++i) {
        const float angle = -PI / 2 - 0.62f * rot + TAU * float(i) / 8.0f;  // the ring turns against the arms
        _trigram(c, r.pos + Vec2::from_angle(angle) * (1.3f * R), angle, 19 * s, i % 2 == 0 ? gold : r.color, 0.98 * a,
                 BAGUA_PATTERNS[size_t(i)]);
    }
    Points<65> circle;
    _ellipse_pts(r.pos, 1.3f * R, 1.3f * R, 0.0f, 0.0f, TAU, 64, circle);
    c.polyline(circle.view(), _ca(r.color, 0.3 * a), 2.0f, Antialias::Yes);
}

void _fx_lotus(eng::Canvas& c, Vec2 feet, double k, Color, float s, double seed) {
    const double a = _env(k, 0.07, 0.74);
    const float open = float(_ease_out(k / 0.42));
    const Vec2 ctr = feet + Vec2{0, -8 * s};
    _fill_quad(c, ctr + Vec2{-58, 0} * s, ctr + Vec2{-20, -240} * s, ctr + Vec2{20, -240} * s, ctr + Vec2{58, 0} * s,
               _ca(LOTUS_TEAL, 0.06 * a));
    _filled_ellipse(c, ctr, 168 * s * open, 60 * s * open, _ca(LOTUS_PINK, 0.09 * a));
    _glow_ellipse(c, ctr, 168 * s * open, 60 * s * open, 52, LOTUS_TEAL, 2.4f * s, 0.75 * a);
    // The upright petals start at 0.45 of their size, so a bud is already there while the lying
    // petals are still too short to be drawn.
    const float grown = 0.45f + 0.55f * open;
    for (int i = 0; i < 5; ++i) {
        // Scaling by open starts the five petals together, upright, and fans them out. At the end
        // they lean -1.05, -0.525, 0, 0.525 and 1.05 radians, and the outer ones are shorter: 150
        // - 34 × 1.05 = 114.3 against 150 in the middle.
        const float spread = eng::lerp(-1.05f, 1.05f, float(i) / 4.0f) * open;
        _draw_petal(c, ctr, -PI / 2 + spread, (150 - 34 * std::abs(spread)) * s * grown, 42 * s * grown, LOTUS_PALE,
                    LOTUS_TEAL, 0.92 * a, true);
    }
    // The lotus is painted with normal blend, so order is depth: upright petals at the back, then
    // the wide ring, then the small one, turned by 0.22.
    lotus_ring(c, ctr, 9, 168, 60, LOTUS_PINK, 46, 0.0f, k, open, s, a);
    lotus_ring(c, ctr, 7, 112, 42, LOTUS_PALE, 38, 0.22f, k, open, s, a);
    _glow_dot(c, ctr + Vec2{0, -16 * s}, 13 * s * open, {1.0f, 0.78f, 0.3f}, a);
    const Color stamen = _ca({1.0f, 0.85f, 0.4f}, a * open);
    for (int i = 0; i < 9; ++i) {
        const float angle = eng::lerp(-2.6f, -0.55f, float(i) / 8.0f);
        c.circle(ctr + Vec2{34 * std::cos(angle), 30 * std::sin(angle) - 14} * s, 3 * s, stamen);
    }
    for (int i = 0; i < 8; ++i) {  // petals drifting up, each on its own cycle
        // The hash h shifts where a petal begins its cycle. With h = 0.5, p climbs from 0.5 to 1
        // by k ≈ 0.56, starts again at 0 and ends at 0.4.
        const double h = _hash01(seed + 5.3 * i), p = fposmod(0.9 * k + h, 1.0);
        const Vec2 base = ctr + Vec2{float((h - 0.5) * 300 * s + 26 * std::sin(6 * p + 9 * h)), float(-190 * s * p)};
        // sin(PI × p) is 0 at both ends of the cycle, which hides the petal's jump from the top
        // back to the bottom when p wraps.
        _draw_petal(c, base, float(-PI / 2 + 1.1 * std::sin(7 * p + 8 * h)), 30 * s, 13 * s, LOTUS_PINK, LOTUS_TEAL,
                    0.95 * a * std::sin(PI * p), true);
    }
    _motes(c, ctr, k, LOTUS_TEAL.lerp(LOTUS_PINK, 0.4f), 22, 130 * s, 200 * s, seed + 40, 0.9 * a);
}

void _fx_petal_wind(eng::Canvas& c, Vec2 pos, double k, Color colour, float s, double seed) {
    constexpr Color pink{1.0f, 0.58f, 0.78f};
    const double a = _env(k, 0.07, 0.76);
    const float grow = float(_ease_out(k / 0.35));
    const Vec2 ctr = pos + Vec2{0, -46 * s};
    for (int j = 0; j < 3; ++j) {
        Points<25> arm;
        for (int i = 0; i <= 24; ++i) {
            const float u = float(i) / 24.0f;
            const float angle = TAU * float(j) / 3.0f + float(5.2 * k) + 2.5f * u,
                        r = eng::lerp(16.0f, 148.0f, u) * s * grow;
            arm.push(ctr + Vec2{r * std::cos(angle), 0.7f * r * std::sin(angle)});
        }
        _glow_line(c, arm.view(), j == 1 ? pink : colour, 4.2f * s, 0.85 * a);
    }
    for (int i = 0; i < 15; ++i) {
        const double h = _hash01(seed + 4.3 * i);
        // One hash value sets start angle, speed and distance, so the outer petals are also the
        // faster ones: h near 0 gives 46 out and 3.6 radians over the life, h near 1 gives 158 and
        // 5.8.
        const float angle = float(TAU * h + k * (3.6 + 2.2 * h)), r = float(46 + 112 * h) * s * grow;
        const Vec2 at =
            ctr + Vec2{r * std::cos(angle), 0.7f * r * std::sin(angle) - 14 * s * float(std::sin(6 * k + 9 * h))};
        _draw_petal(c, at, angle + PI / 2, 34 * s, 15 * s, pink, colour, 0.95 * a);
    }
    for (int i = 0; i < 2; ++i) {
        const float angle = float(4.4 * k) + PI * float(i);
        _draw_crescent(c, ctr + Vec2{92 * std::cos(angle), 58 * std::sin(angle)} * s, angle + PI / 2, 66 * s, 20 * s,
                       colour, 0.8 * a);
    }
    _motes(c, pos, k, colour.lerp(pink, 0.45f), 20, 120 * s, 185 * s, seed + 21, 0.9 * a);
}

void _fx_stun_stars(eng::Canvas& c, const fx_record& r, double k) {
    constexpr Color gold{1.0f, 0.82f, 0.3f};
    const double a = _env(k, 0.06, 0.86);
    // 1.8 repeats the lifetime of "stun_stars" in GLOW_KINDS; the product is the age in seconds
    // only while the two agree.
    const float T = float(1.8 * k), s = r.scale;  // the age in seconds
    for (int j = 0; j < 3; ++j) {
        const float angle = 5.2f * T + TAU * float(j) / 3.0f;
        const Vec2 ctr = r.pos + Vec2{42 * s * std::cos(angle), 12 * s * std::sin(angle) - 14 * s};
        Points<8> star;  // four points, spinning at 3 rad/s
        for (int q = 0; q < 8; ++q)
            star.push(ctr + Vec2::from_angle(PI / 4 * float(q) + 3 * T) * (q % 2 == 0 ? 13 * s : 0.38f * 13 * s));
        // The points alternate between 13 × s and 4.94 × s from the centre, so the outline is
        // concave and needs polygon() where the quads use convex_polygon().
        c.polygon(star.view(), _ca(gold, a));
        _glow_dot(c, ctr, 2.6f, gold, 0.8 * a);
    }
}

}  // namespace quil_fx
