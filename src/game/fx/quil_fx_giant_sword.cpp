// "cu_kiem": a giant sword drawn from shapes falls onto one point, drives into the ground and
// leaves a crater with cracks, dust, debris and shock rings before it dissolves into motes.
#include <cmath>

#include "game/fx/quil_fx_glows.h"
#include "game/fx/quil_fx_math.h"
#include "game/fx/quil_fx_sword.h"
#include "game/fx/quil_fx_toolkit.h"

namespace quil_fx {

namespace {

using eng::Antialias;
using eng::Color;
using eng::Vec2;

// Turns the progress k into seconds on a 2.3 s timeline and draws that instant from the record
// alone, with nothing kept between calls. Up to the impact the gathering shadow and sparks are
// drawn, afterwards the crater and its debris; the sword goes on top of either. The impact's steps
// share one Impact value computed per call, and the sword's blade and hilt share one Blade. Within
// each stage the order of calls is the stacking order, since later shapes cover earlier ones.
constexpr float PI = eng::PI;
constexpr float TAU = eng::TAU;
constexpr Color CK_GOLD{1.0f, 0.82f, 0.36f};
constexpr Color EARTH_DARK{0.07f, 0.04f, 0.02f};
// Shared by the switch from gather to impact, the end of the plunge and the start of the settle;
// these must coincide, or the crater would open before or after the sword lands.
constexpr double IMPACT_AT = 0.85; /**< s: the sword's point reaches the ground */

/** What the impact's steps share: the landing point, scale, colour, progress ik and alpha ia. */
struct Impact {
    Vec2 F;
    float s;
    Color c;
    // ik drives growth and movement while ia only fades, so a step can finish moving and still
    // stay visible until the common fade-out.
    double seed, ik, ia;
};

// ---- gather -----------------------------------------------------------------------------------

/** Before the impact: the growing shadow, two outlines and sparks closing in and rising. */
void ck_gather(eng::Canvas& c, const fx_record& r, double t) {
    // g runs evenly with time and m is its eased form: the shadow and outlines follow m, the
    // sparks g.
    const float s = r.scale, g = float(clamp01(t / IMPACT_AT)), m = float(_ease_out(g));
    _filled_ellipse(c, r.pos, eng::lerp(36, 175, m) * s, eng::lerp(13, 62, m) * s, _ca({0, 0, 0}, 0.16 + 0.34 * m));
    _outline(c, r.pos, 175 * s * m, 62 * s * m, 56, _ca(r.color, 0.6 * m), 3);
    _outline(c, r.pos, 120 * s * m, 43 * s * m, 48, _ca(CK_GOLD, 0.45 * m), 2.2f);
    for (int i = 0; i < 26; ++i) {
        const double h = _hash01(r.seed + 4.3 * i);
        // The same h sets a spark's starting angle and its distance factor of 0.7 to 1.3, so it
        // keeps its own path from frame to frame. The distance shrinks from 260 to 30 while the
        // angle turns by 2.6 rad per second, which makes an inward spiral.
        const float angle = float(TAU * h + 2.6 * t), d = eng::lerp(260, 30, g) * s * float(0.7 + 0.6 * h);
        _glow_dot(c, r.pos + Vec2{d * std::cos(angle), 0.38f * d * std::sin(angle) - 90 * s * g}, 3.2f,
                  i % 3 == 0 ? CK_GOLD : r.color, 0.35 + 0.6 * g);
    }
}

// ---- impact, step by step ---------------------------------------------------------------------

/** Steps 1–3: the light pillar, the flash and the ground rays, each over its own first part. */
void ck_pillar(eng::Canvas& c, const Impact& m) {
    // The pillar lives for the first 55 % of ik, about 0.58 s. It widens and grows taller while pa
    // fades it, so it is already at zero alpha when the branch stops being taken.
    const double pk = clamp01(m.ik / 0.55);
    if (pk < 1) {
        const double pa = (1 - pk) * m.ia;
        const float w = eng::lerp(52, 118, float(_ease_out(pk))) * m.s,
                    y = eng::lerp(560, 700, float(_ease_out(pk))) * m.s;
        const Vec2 F = m.F, base{0, 6 * m.s};
        _fill_quad(c, F + base - Vec2{w, 0}, F + Vec2{-0.42f * w, -y}, F + Vec2{0.42f * w, -y}, F + base + Vec2{w, 0},
                   _ca(m.c, 0.12 * pa));
        _fill_quad(c, F + base - Vec2{0.45f * w, 0}, F + Vec2{-0.16f * w, -y}, F + Vec2{0.16f * w, -y},
                   F + base + Vec2{0.45f * w, 0}, _ca(CK_GOLD.lightened(0.4f), 0.16 * pa));
    }
    if (m.ik < 0.26)
        _glow_dot(c, m.F + Vec2{0, -14 * m.s}, eng::lerp(76, 18, float(m.ik / 0.26)) * m.s, CK_GOLD, 0.85 * m.ia);
    if (m.ik < 0.5) {
        // The factor 1 - 2 ik reaches zero exactly at ik = 0.5, where the branch ends, so the rays
        // do not pop out. Changing one limit means changing the other.
        const Color ray = _ca(CK_GOLD, 0.5 * m.ia * (1 - 2 * m.ik));
        for (int i = 0; i < 12; ++i) {
            const double h = _hash01(m.seed + 200 + 7.9 * i);
            const float angle = TAU * float(i) / 12.0f + float(0.3 * h);
            const float reach = float(_ease_out(2.6 * m.ik) * (230 + 90 * h)) * m.s;
            c.line(m.F, m.F + Vec2{reach * std::cos(angle), 0.38f * reach * std::sin(angle)}, ray, 5 * m.s,
                   Antialias::Yes);
        }
    }
}

/** Step 4: the crater, three nested discs. */
void ck_crater(eng::Canvas& c, const Impact& m) {
    // q already holds the scale, so the radii below are in pixels. The discs go from largest to
    // smallest; in the other order the dark one would cover the two bright ones.
    const float q = float(_ease_out(2.4 * m.ik)) * m.s;
    _filled_ellipse(c, m.F, 150 * q, 54 * q, _ca({0.1f, 0.07f, 0.04f}, 0.55 * m.ia));
    _filled_ellipse(c, m.F, 84 * q, 30 * q, _ca(CK_GOLD, 0.3 * m.ia * (1 - 0.55 * m.ik)));
    _filled_ellipse(c, m.F, 40 * q, 15 * q, _ca(m.c.lightened(0.35f), 0.45 * m.ia * (1 - 0.5 * m.ik)));
}

/** Step 5: eleven wobbling cracks, each with one branch from its fourth point. */
void ck_cracks(eng::Canvas& c, const Impact& m) {
    // Rotates (along, across) by angle first and flattens y afterwards, so a crack keeps the
    // ground's perspective in any direction. At a quarter turn, along = 100 and across = 0 land 40
    // px below from.
    auto lying = [&](Vec2 from, float angle, float along, float across) {  // flattened onto the ground
        return from + Vec2{along * std::cos(angle) - across * std::sin(angle),
                           0.4f * (along * std::sin(angle) + across * std::cos(angle))};
    };
    for (int i = 0; i < 11; ++i) {
        const double h = _hash01(m.seed + 80 + 9.7 * i);
        const float a = TAU * float(i) / 11.0f + float(0.45 * h);
        const float R = float((145 + 95 * h) * _ease_out(2.2 * m.ik)) * m.s;
        Points<7> crack;
        for (int j = 0; j <= 6; ++j) {
            const float f = float(j) / 6.0f;
            // The sideways wobble is multiplied by f, so it is zero at the landing point, where
            // all cracks meet, and reaches at most 36 px times the scale at the outer end. Since j
            // stays below 17, the key 17 i + j is different for each point of each crack.
            crack.push(lying(m.F, a, R * f, float(_hash01(m.seed + 3.3 * (17 * i + j)) - 0.5) * 72 * m.s * f));
        }
        // The same path is stroked three times, from wide and dark to thin and bright, so the dark
        // earth remains as a rim on both sides of the glowing core.
        c.polyline(crack.view(), _ca(EARTH_DARK, 0.92 * m.ia), 8 * m.s, Antialias::Yes);
        c.polyline(crack.view(), _ca(CK_GOLD, 0.55 * m.ia), 2.6f * m.s, Antialias::Yes);
        c.polyline(crack.view(), _ca(m.c.lightened(0.45f), 0.7 * m.ia), 1.2f * m.s, Antialias::Yes);
        // Branches fork by 0.55 rad to alternating sides, so neighbouring cracks do not all lean
        // the same way.
        const float b = a + (i % 2 == 0 ? 0.55f : -0.55f);
        Points<4> branch;
        // Starting on the crack's own middle point, at f = 0.5, keeps the branch attached whatever
        // the wobble did. With the three points below this fills the four places of branch.
        branch.push(crack[3]);
        for (int j = 1; j <= 3; ++j) {
            const float f = float(j) / 3.0f;
            branch.push(
                lying(crack[3], b, 0.42f * R * f, float(_hash01(m.seed + 5.1 * (23 * i + j)) - 0.5) * 34 * m.s * f));
        }
        c.polyline(branch.view(), _ca(EARTH_DARK, 0.85 * m.ia), 6 * m.s, Antialias::Yes);
        c.polyline(branch.view(), _ca(CK_GOLD, 0.6 * m.ia), 2.2f * m.s, Antialias::Yes);
    }
}

/** Steps 6–7: dust puffs thrown outward and three shock rings. */
void ck_dust_and_rings(eng::Canvas& c, const Impact& m) {
    const double dust_a = 0.52 * m.ia * (1 - m.ik);
    for (int i = 0; i < 26; ++i) {
        const double h = _hash01(m.seed + 300 + 6.7 * i);
        const float angle = TAU * float(i) / 26.0f + float(0.22 * h);
        const float d = eng::lerp(50, 300, float(_ease_out(m.ik))) * m.s * float(0.88 + 0.24 * h);
        // The 0.38 flattens the outward throw to the ground plane; the lift of up to 16 px is
        // applied after it and so is not flattened.
        const Vec2 P = m.F + Vec2{d * std::cos(angle), 0.38f * d * std::sin(angle) - 16 * m.s * float(m.ik)};
        const float size = eng::lerp(16, 52, float(m.ik)) * m.s * float(0.7 + 0.6 * h);
        _filled_ellipse(c, P, size, 0.55f * size, _ca({0.78f, 0.68f, 0.5f}, dust_a));
        _filled_ellipse(c, P + Vec2{0, -0.3f * size}, 0.62f * size, 0.36f * size, _ca({0.88f, 0.8f, 0.62f}, dust_a));
    }
    for (int ring = 0; ring < 3; ++ring) {
        // The rings start one after another, at ik = 0, about 0.14 and about 0.28. The last one
        // gets to 1.45 - 0.4 = 1.05, clamped to 1, so all three finish their growth before ik
        // ends.
        const double rk = clamp01(1.45 * m.ik - 0.2 * ring);
        if (rk <= 0) continue;
        const float x = eng::lerp(40.0f, 310.0f - 55.0f * float(ring), float(_ease_out(rk))) * m.s;
        _glow_ellipse(c, m.F, x, 0.38f * x, 60, ring == 0 ? CK_GOLD : m.c, float(5 - ring) * m.s,
                      m.ia * (1 - 0.75 * rk));
    }
}

/** Step 8: debris thrown up and falling back once: rocks, sparks and streaks in turn. */
void ck_debris(eng::Canvas& c, const Impact& m) {
    for (int i = 0; i < 36; ++i) {
        const double h = _hash01(m.seed + 120 + 5.3 * i);
        const float a = float(TAU * h), d = float(_ease_out(m.ik) * (80 + 220 * h)) * m.s;
        // The half sine is zero at ik = 0 and at ik = 1 and highest halfway, which throws each
        // piece up once and brings it back to the ground plane. With h = 0.5 the peak is 96 px
        // times the scale.
        const Vec2 P =
            m.F + Vec2{d * std::cos(a), 0.38f * d * std::sin(a) - float(std::sin(PI * m.ik) * (36 + 120 * h)) * m.s};
        if (i % 3 == 0) {  // a rock, its corners at hashed radii: it may be concave
            Points<5> rock;
            for (int j = 0; j < 5; ++j) {
                // The rotation grows with ik at 4 to 9 rad over the whole step, and TAU h gives
                // each rock its own starting pose.
                const float angle = float(m.ik * (4 + 5 * h) + TAU * h) + TAU * float(j) / 5.0f;
                const float rad = float((5 + 8 * h) * (0.65 + 0.55 * _hash01(m.seed + 2.9 * (7 * i + j)))) * m.s;
                rock.push(P + Vec2{rad * std::cos(angle), 0.8f * rad * std::sin(angle)});
            }
            // The uneven corner radii rule out convex_polygon, which the sword's faces use.
            c.polygon(rock.view(), _ca({0.34f, 0.26f, 0.18f}, m.ia));
            c.polyline(rock.view(), _ca({0.55f, 0.44f, 0.3f}, 0.8 * m.ia), 1.6f, Antialias::Yes, eng::PathEnd::Closed);
        } else if (i % 3 == 1) {
            _glow_dot(c, P, 3.4f, m.c, 0.95 * m.ia);
        } else {
            c.line(P, P + Vec2{std::cos(a), 0.4f * std::sin(a)} * (16 * m.s), _ca(CK_GOLD.lightened(0.4f), 0.9 * m.ia),
                   2.6f, Antialias::Yes);
        }
    }
}

/** After the impact: steps 1–9 in order. */
void ck_impact(eng::Canvas& c, const fx_record& r, double t) {
    // The values must follow the field order of Impact. ik runs from 0.85 s to 1.9 s; ia stays at
    // 1 until 1.98 s and reaches 0 at 2.3 s. At t = 1.375 this gives ik = 0.5 and ia = 1.
    const Impact m{r.pos, r.scale, r.color, r.seed, clamp01((t - IMPACT_AT) / 1.05), clamp01((2.3 - t) / 0.32)};
    ck_pillar(c, m);
    ck_crater(c, m);
    ck_cracks(c, m);
    ck_dust_and_rings(c, m);
    ck_debris(c, m);
    // The two mote clouds differ in seed offset as well as colour, so the second does not sit on
    // the first one's spots.
    _motes(c, m.F, m.ik, CK_GOLD, 26, 190 * m.s, 190 * m.s, m.seed + 3, 0.85 * m.ia);
    _motes(c, m.F, m.ik, m.c, 18, 150 * m.s, 150 * m.s, m.seed + 5, 0.8 * m.ia);
}

// ---- the falling sword ------------------------------------------------------------------------

/** The plunge over 0.32–0.85 s with speed lines and after-images, the settle, the dissolve. */
void ck_sword(eng::Canvas& c, const fx_record& r, double t) {
    // The dissolve runs from 1.8 s to 2.28 s, so the sword is gone just before the timeline ends
    // at 2.3 s.
    const double plunge = clamp01((t - 0.32) / (IMPACT_AT - 0.32)), dissolve = clamp01((t - 1.8) / 0.48);
    if (plunge <= 0 || dissolve >= 1) return;
    const float s = r.scale, length = _cu_kiem_length(s);
    const Vec2 tip = r.pos + Vec2{0, _cu_kiem_tip_y(t, s)};
    // The first tenth of the plunge, about 0.05 s, fades the sword in so that it does not appear
    // at once high above the ground.
    const double alpha = (1 - dissolve) * clamp01(plunge / 0.1);
    if (plunge < 1) {
        const Color line = _ca(r.color.lightened(0.5f), 0.34 * plunge);
        for (int i = 0; i < 16; ++i) {
            const double h = _hash01(r.seed + 40 + 6.1 * i);
            // The single h sets the column within 115 px either side, the height above the tip
            // and, below, the line's length. Since y0 is measured from tip.y, the lines fall along
            // with the sword.
            const float x = r.pos.x + float(h - 0.5) * 230 * s, y0 = tip.y - 380 * s * float(h);
            c.line({x, y0}, {x, y0 - float(90 + 130 * h) * s}, line, 2.8f, Antialias::Yes);
        }
        // After-images are drawn farthest first and before the solid sword, which therefore stays
        // on top. They stand above the tip, along the path it has just come down.
        for (int g = 3; g >= 1; --g)
            _draw_giant_sword(c, tip + Vec2{0, -64 * s * float(g)}, length, 0.15 * alpha, r.color);
    }
    _draw_giant_sword(c, tip, length, alpha, r.color);
    if (dissolve > 0) {
        _motes(c, r.pos + Vec2{0, -0.42f * length}, dissolve, r.color, 34, 90 * s, 300 * s, r.seed + 7,
               0.95 * (1 - dissolve));
        _motes(c, r.pos + Vec2{0, -0.2f * length}, dissolve, CK_GOLD, 20, 70 * s, 240 * s, r.seed + 11,
               0.8 * (1 - dissolve));
    }
}

// ---- the giant sword ----------------------------------------------------------------------------

/** The sword's measures: Λ, its half-width w and blade length B, and where its point is. */
struct Blade {
    Vec2 tip;
    // The other two measures are fractions of L, set in _draw_giant_sword, so shapes given in L
    // and w keep their proportions at any length.
    float L, w, B;
    double alpha;
    Color col;
    /** The point (x, y) from the tip, negative y upward. */
    Vec2 at(float x, float y) const { return tip + Vec2{x, y}; }
};

constexpr Color SWORD_GOLD{1.0f, 0.8f, 0.34f};

/** Steps 1–5: the aura, the dark and the light face, the outline, the edge lights, ridge and fullers. */
void giant_blade(eng::Canvas& c, const Blade& b) {
    const float L = b.L, w = b.w, B = b.B;
    const Vec2 aura[] = {b.at(0, 0.03f * L), b.at(1.9f * w, -0.55f * B), b.at(1.5f * w, -1.02f * L),
                         b.at(-1.5f * w, -1.02f * L), b.at(-1.9f * w, -0.55f * B)};
    c.convex_polygon(aura, _ca(b.col, 0.13 * b.alpha), Antialias::No);
    // Both faces run along x = 0 from the tip to the blade's base and so meet without a gap. The
    // ridge line later covers that joint and the outline covers the outer borders.
    const Vec2 left[] = {b.at(0, 0), b.at(-0.88f * w, -0.17f * L), b.at(-w, -0.72f * B), b.at(-0.94f * w, -B),
                         b.at(0, -B)};
    const Vec2 right[] = {b.at(0, 0), b.at(0, -B), b.at(0.94f * w, -B), b.at(w, -0.72f * B),
                          b.at(0.88f * w, -0.17f * L)};
    c.convex_polygon(left, _ca(Color{0.16f, 0.3f, 0.32f}.lerp(b.col, 0.2f), b.alpha), Antialias::No);
    c.convex_polygon(right, _ca(Color{0.52f, 0.76f, 0.74f}.lerp(b.col, 0.15f), b.alpha), Antialias::No);
    // Walks from the left shoulder down to the tip and up to the right shoulder, leaving the base
    // open for the guard to cover. These indices depend on the vertex order of left and right, so
    // reordering either array would cross the outline and the edge lights.
    const Vec2 outline[] = {left[3], left[2], left[1], left[0], right[4], right[3], right[2]};
    c.polyline(outline, _ca({0.05f, 0.14f, 0.14f}, 0.9 * b.alpha), 4.5f, Antialias::Yes);
    const Vec2 edge_l[] = {left[0], left[1], left[2], left[3]}, edge_r[] = {right[0], right[4], right[3], right[2]};
    _glow_line(c, edge_l, b.col, 3.2f, 0.95 * b.alpha);
    _glow_line(c, edge_r, b.col, 3.2f, 0.95 * b.alpha);
    c.line(b.at(0, -0.05f * L), b.at(0, -B), _ca({1, 1, 1}, 0.85 * b.alpha), 3.4f, Antialias::Yes);
    c.line(b.at(-0.34f * w, -0.2f * L), b.at(-0.34f * w, -0.94f * B), _ca({0.16f, 0.34f, 0.32f}, 0.55 * b.alpha), 3,
           Antialias::Yes);
    c.line(b.at(0.34f * w, -0.2f * L), b.at(0.34f * w, -0.94f * B), _ca({0.45f, 0.72f, 0.66f}, 0.5 * b.alpha), 3,
           Antialias::Yes);
}

/** Steps 6–9: four diamonds up the blade, the guard, the wrapped grip and the pommel. */
void giant_hilt(eng::Canvas& c, const Blade& b) {
    const float L = b.L, w = b.w, B = b.B;
    for (int i = 0; i < 4; ++i) {
        // The centres lie at 0.24, 0.38, 0.52 and 0.66 of L. With r about 0.026 L the topmost ends
        // near 0.69 L, short of the blade's end at 0.78 L.
        const Vec2 m = b.at(0, -L * (0.24f + 0.14f * float(i)));
        const float r = 0.3f * w;
        const Vec2 diamond[] = {m + Vec2{0, -r}, m + Vec2{0.62f * r, 0}, m + Vec2{0, r}, m + Vec2{-0.62f * r, 0}};
        c.convex_polygon(diamond, _ca(SWORD_GOLD, 0.92 * b.alpha), Antialias::No);
        _glow_dot(c, m, 2.2f, SWORD_GOLD, 0.8 * b.alpha);
    }
    // The guard spans 0.768 L to 0.842 L and so overlaps the open end of the blade at 0.78 L.
    const Vec2 guard[] = {b.at(-2.7f * w, -B - 0.028f * L), b.at(-1.1f * w, -B + 0.012f * L),
                          b.at(1.1f * w, -B + 0.012f * L),  b.at(2.7f * w, -B - 0.028f * L),
                          b.at(2.2f * w, -B - 0.062f * L),  b.at(-2.2f * w, -B - 0.062f * L)};
    c.convex_polygon(guard, _ca(SWORD_GOLD.darkened(0.12f), b.alpha), Antialias::No);
    c.line(b.at(-2.2f * w, -B - 0.058f * L), b.at(2.2f * w, -B - 0.058f * L), _ca({1, 0.94f, 0.66f}, b.alpha), 3,
           Antialias::Yes);
    _glow_dot(c, b.at(0, -B - 0.03f * L), 0.3f * w, b.col, b.alpha);
    // The grip starts at 0.83 L inside the guard and ends at 0.965 L under the pommel, whose lower
    // rim is near 0.945 L, so neither joint shows a gap.
    _fill_quad(c, b.at(-0.34f * w, -B - 0.05f * L), b.at(0.34f * w, -B - 0.05f * L), b.at(0.34f * w, -0.965f * L),
               b.at(-0.34f * w, -0.965f * L), _ca({0.1f, 0.3f, 0.3f}, b.alpha));
    for (int q = 0; q < 5; ++q) {
        const float y = eng::lerp(-B - 0.07f * L, -0.953f * L, float(q) / 4.0f);
        c.line(b.at(-0.34f * w, y), b.at(0.34f * w, y - 0.016f * L), _ca(SWORD_GOLD, 0.85 * b.alpha), 2.6f,
               Antialias::Yes);
    }
    const Vec2 pommel = b.at(0, -0.985f * L);
    c.circle(pommel, 0.46f * w, _ca(SWORD_GOLD.darkened(0.08f), b.alpha));
    c.circle(pommel, 0.3f * w, _ca(b.col.lightened(0.25f), b.alpha));
    _glow_dot(c, pommel, 0.16f * w, b.col, 0.9 * b.alpha);
}

}  // namespace

void _draw_giant_sword(eng::Canvas& c, Vec2 tip, float length, double alpha, Color col) {
    // Written as a negated test so that a NaN alpha is turned away too. After-images pass 0.15 of
    // the sword's alpha, so they are skipped while that alpha is at about 0.066 or less.
    if (!(alpha > 0.01)) return;
    // A length of 400 gives a half-width of 35.2 and a blade of 312, leaving 88 for the hilt.
    const Blade b{tip, length, 0.088f * length, 0.78f * length, alpha, col};
    giant_blade(c, b);
    giant_hilt(c, b);
}

// Gives the point's offset from the landing point, negative above it. At scale 1 and t = 0.585 the
// plunge is 0.5, its square 0.25, and the offset -820 + 210 = -610. It ends at +20, so the point
// rests below the landing point.
float _cu_kiem_tip_y(double t, float s) {
    const double plunge = clamp01((t - 0.32) / (IMPACT_AT - 0.32));
    // The half sine starts and ends at zero, so the sword sinks up to 7 px deeper, returns within
    // 0.3 s and never jumps at the impact.
    const double settle = t < IMPACT_AT ? 0.0 : 7 * s * std::sin(PI * clamp01((t - IMPACT_AT) / 0.3));
    return float(eng::lerp(-820 * s, 20 * s, float(plunge * plunge)) + settle);  // falls faster and faster
}

void _fx_cu_kiem(eng::Canvas& c, const fx_record& r, double k) {
    const double t = 2.3 * k;
    // The switch falls at k of about 0.37. At exactly IMPACT_AT the impact is drawn, with ik = 0.
    if (t < IMPACT_AT)
        ck_gather(c, r, t);
    else
        ck_impact(c, r, t);
    ck_sword(c, r, t);
}

}  // namespace quil_fx
