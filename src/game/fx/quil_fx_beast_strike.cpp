// The whole "loi_dieu" / "beast45" strike around the creature's flight, and the falling weapons.
#include <algorithm>
#include <cmath>

#include "game/fx/quil_fx_beasts.h"
#include "game/fx/quil_fx_bow.h"
#include "game/fx/quil_fx_creature_flight.h"
#include "game/fx/quil_fx_glows.h"
#include "game/fx/quil_fx_math.h"
#include "game/fx/quil_fx_toolkit.h"

namespace quil_fx {

namespace {

using eng::Antialias;
using eng::Color;
using eng::Vec2;

// Draws a whole strike from the record and its progress, with no state kept between frames. The
// entry point turns progress into seconds and packs what the steps share into one Strike; the
// steps with a time window of their own test it and return outside it, so they can be called on
// every frame. For target i the flash and the mark start at 0.9 + 0.2 i, the weapon falls from
// 3.45 + 0.09 i, and the impact follows 0.22 s later. Flashes and marks of all targets are drawn
// in a first loop, so that the weapons and impacts of the second lie on top.
constexpr double PI = 3.14159265358979323846;
constexpr double DUR = 4.6;  /**< s, the lifetime of both kinds */
constexpr Color STEEL{0.92f, 0.96f, 1.0f};

/** What every step of one strike reads. */
struct Strike {
    // A reference, so the record must outlive the Strike, which lives for a single call of
    // _fx_loi_dieu.
    const fx_record& r;
    double t;
    float s;
    int wt;
    BeastPalette pal;
    // A view, not a copy: the list behind it has to stay alive as long as the Strike is used.
    std::span<const Vec2> targets;
};

void gather(eng::Canvas& c, const Strike& k) {
    // The rings spread while they fade: at 0.475 s, g is 0.5 and ga is 0.425.
    const double g = clamp01(k.t / 0.95), ga = (1 - g) * 0.85;
    if (!(ga > 0)) return;  // gone from 0.95 s
    const Vec2 feet = k.r.pos;
    const float s = k.s, e = float(_ease_out(g));
    _outline(c, feet, eng::lerp(34, 255, e) * s, eng::lerp(11, 88, e) * s, 56, _ca(k.pal.accent, ga), 3.2f);
    _outline(c, feet, eng::lerp(22, 172, e) * s, eng::lerp(7, 58, e) * s, 48, _ca(k.pal.trim, ga * 0.75), 2.2f);
    // The bolts' shape changes 16 times a second and holds in between: roll is 8 from 0.5 s until
    // 0.5625 s. Their feet still turn smoothly, as the angle below uses the unrounded time.
    const double roll = std::floor(16 * k.t);
    for (int q = 0; q < 5; ++q) {
        const double a = 2 * PI * q / 5 + 2.4 * k.t;
        const Vec2 base = feet + Vec2{float(92 * std::cos(a)), float(30 * std::sin(a))} * s;
        _loi_bolt(c, base, base + Vec2{0, -190 * s}, k.r.seed + 7 * roll + 31 * q, ga, 2.8f * s, k.pal.accent);
    }
    _motes(c, feet, g, k.pal.accent, 28, 155 * s, 205 * s, k.r.seed, ga);
}

/** The shadow on the ground under the head, then the creature. */
void flight(eng::Canvas& c, const Strike& k) {
    CreatureSpine spine;
    // On false nothing of the creature is drawn. On true the next lines read the last point, so
    // count must then be at least 1.
    if (!creature_spine(k.r, k.t, beast_flight(k.wt), spine)) return;
    const float R = k.wt == 3 ? 84.0f : 118.0f;
    // The last spine point is the head. The shadow keeps a fixed distance below it, so it rises
    // and sinks with the head.
    const Vec2 under = spine.points[size_t(spine.count - 1)] + Vec2{0, 104 * k.s};
    _filled_ellipse(c, under, R * k.s, 30 * k.s, _ca({0.02f, 0.03f, 0.1f}, 0.3 * spine.alpha));
    _filled_ellipse(c, under, 0.7f * R * k.s, 21 * k.s, _ca(beast_body_palette(k.wt).accent, 0.1 * spine.alpha));
    _draw_energy_beast(c, spine.point_view(), spine.tangent_view(), k.s, spine.alpha, k.t, k.r.seed, k.wt);
}

/** Target i flashes with five bolts for 0.34 s as the creature passes it. */
void hit_flash(eng::Canvas& c, const Strike& k, Vec2 target, size_t i) {
    // Target 0 flashes from 0.9 to 1.24 s and target 1 from 1.1 s, so neighbours overlap by 0.14
    // s. Times before the start give a negative hk, which the next line rejects.
    const double hk = (k.t - (0.9 + 0.2 * double(i))) / 0.34;
    if (!(hk >= 0 && hk < 1)) return;
    const double fa = 1 - hk;
    const float s = k.s, e = float(_ease_out(hk));
    _outline(c, target + Vec2{0, -54 * s}, eng::lerp(18, 82, e) * s, eng::lerp(8, 33, e) * s, 40,
             _ca(k.pal.accent, fa * 0.95), 4.0f);
    const Vec2 from = target + Vec2{0, -62 * s};
    _glow_dot(c, from, float(15 * (1 - hk) + 3), k.pal.trim, fa);
    for (int j = 0; j < 5; ++j) {
        // Adding i radians turns the star of bolts, so neighbouring targets do not show the same
        // figure.
        const double a = 2 * PI * j / 5 + double(i);
        const Vec2 to = target + Vec2{float(86 * std::cos(a)), float(-62 + 48 * std::sin(a))} * s;
        _loi_bolt(c, from, to, k.r.seed + 37 * double(i) + 11 * j, fa, 2.6f * s, k.pal.accent);
    }
}

/** The ring closing on target i and the bobbing feather or ring mark over it. */
void mark(eng::Canvas& c, const Strike& k, Vec2 target, size_t i, double st) {
    const double from = 0.9 + 0.2 * double(i);
    // Starts together with the flash and runs 0.1 s into the weapon's fall: for target 0 from 0.9
    // to 3.55 s.
    if (!(k.t >= from && k.t < st + 0.1)) return;
    const float s = k.s;
    const double mk = clamp01((k.t - from) / 0.3), pulse = 0.72 + 0.28 * std::sin(12 * k.t + 1.7 * double(i));
    const double a = mk * pulse;
    // Closes from 54 to 27 between 3.15 and 3.5 s, at the same time for all targets whatever their
    // st; at 3.325 s it is 40.5, before scaling.
    const float rx = eng::lerp(54, 27, float(clamp01((k.t - 3.15) / 0.35))) * s;
    _outline(c, target + Vec2{0, -14 * s}, rx, 0.36f * rx, 40, _ca(k.pal.accent, 0.85 * a), 3.0f);
    const Vec2 m = target + Vec2{0, float(-112 * s + 6 * s * std::sin(5 * k.t + double(i)))};
    if (k.wt == 3 || k.wt == 6) {
        _draw_feather(c, m, float(-0.5 + 0.25 * std::sin(4 * k.t + double(i))), 24 * s, 0.95 * a);
    } else {
        _outline(c, m, 20 * s, 20 * s, 24, _ca(k.pal.primary, 0.95 * a), 4 * s);
        c.circle(m, 7 * s, _ca(k.pal.accent, 0.95 * a));
    }
    // Stays at the middle height while the mark bobs 6 units up and down about it.
    _glow_dot(c, target + Vec2{0, -112 * s}, 5 * s, k.pal.trim, a);
}

void fall(eng::Canvas& c, const Strike& k, Vec2 target, size_t i, double st) {
    const double fk = clamp01((k.t - st) / 0.22);
    // Both tests are needed: clamp01 turns any time before st into 0, which would pass fk < 1 and
    // show the weapon too early.
    if (!(k.t >= st && fk < 1)) return;
    const float s = k.s;
    // Squaring fk makes the weapon speed up: halfway through the time it has come from -390 only
    // to -315.5. It ends at -92, the height where impact() draws the weapon, so the hand-over has
    // no jump; change both together.
    const Vec2 a = target + Vec2{0, eng::lerp(-390, -92, float(fk * fk)) * s};
    _loi_bolt(c, a + Vec2{0, -190 * s}, a, k.r.seed + 3 * std::floor(20 * k.t) + 41 * double(i), 0.9, 3.4f * s,
              k.pal.accent);
    _draw_beast_weapon(c, a, 1.0, s, k.wt, k.pal, k.t);
    _glow_dot(c, a + Vec2{0, 74 * s}, 13, k.pal.accent, 0.9);
}

void impact_sparks(eng::Canvas& c, const Strike& k, Vec2 centre, size_t i, double ik, double ia) {
    const float s = k.s;
    for (int q = 0; q < 18; ++q) {
        // The factor 31 is larger than the 18 sparks, so no two targets share a hash argument:
        // target 0 uses 0 to 17, target 1 starts at 31.
        const double h = _hash01(k.r.seed + 500 + double(31 * i + size_t(q)) * 5.9);
        const Vec2 v{float(std::cos(2 * PI * h)), float(0.75 * std::sin(2 * PI * h))};  // flattened, then drooping
        const float reach = float(_ease_out(ik) * (58 + 105 * h)) * s;
        // A spark starts at 42% of its reach, so it is a streak that moves outward and grows; only
        // its outer end droops, with the square of ik.
        _loi_bolt(c, centre + v * (reach * 0.42f), centre + v * reach + Vec2{0, float(38 * s * ik * ik)},
                  k.r.seed + 71 * double(i) + 13 * q, ia * 0.9, 2.2f, q % 3 != 0 ? k.pal.accent : k.pal.trim);
    }
}

void impact(eng::Canvas& c, const Strike& k, Vec2 target, size_t i, double st) {
    const double ik = clamp01((k.t - st - 0.22) / 0.58);
    // The bounds are strict because clamp01 pins earlier times to 0 and later ones to 1; with >=
    // or <= the impact would be drawn outside its 0.58 s.
    if (!(ik > 0 && ik < 1)) return;
    const double ia = 1 - ik;
    const float s = k.s, e = float(_ease_out(ik));
    const Vec2 centre = target + Vec2{0, -64 * s};
    _draw_beast_weapon(c, target + Vec2{0, -92 * s}, ia, s, k.wt, k.pal, k.t);
    _loi_bolt(c, centre + Vec2{0, -230 * s}, centre, k.r.seed + 53 * double(i), ia, 4.2f * s, k.pal.accent);
    _slash_lens(c, centre, -0.72f, 205 * s * e, 16 * s, k.pal.accent, ia);
    _slash_lens(c, centre, 0.62f, 185 * s * e, 14 * s, k.pal.primary, ia);
    _outline(c, target, eng::lerp(16, 118, e) * s, eng::lerp(6, 43, e) * s, 44, _ca(k.pal.trim, ia * 0.9), 3.5f);
    _glow_dot(c, centre, float(14 * (1 - ik) + 3), k.pal.trim, ia);
    impact_sparks(c, k, centre, i, ik, ia);
    for (int j = 0; j < 4; ++j) {
        const double w = 22 * std::sin(9 * ik + 1.7 * j + double(i));  // plain px
        _draw_feather(c, centre + Vec2{float(-48 + 32 * j + w), float(-30 + 96 * ik)}, float(5 * ik + j), 19 * s,
                      ia * 0.95);
    }
}

// ---- the weapons ----------------------------------------------------------------------------------

/** Offsets in units of the scale about the weapon's point of reference. */
struct Local {
    Vec2 pos;
    float s;

    // Scales and shifts but never rotates. As y grows downward, the weapons below hang with the
    // point at positive y and the grip at negative y: with s = 2, at(0, -150) lies 300 px above
    // pos.
    Vec2 operator()(float x, float y) const { return pos + Vec2{x, y} * s; }
};

// N comes from the array, so the buffer has room for exactly its points. The shape must be convex,
// since it goes to convex_polygon.
template <size_t N>
void local_fill(eng::Canvas& c, const Local& at, const Vec2 (&shape)[N], Color colour) {
    Points<N> pts;
    for (Vec2 q : shape) pts.push(at(q.x, q.y));
    c.convex_polygon(pts.view(), colour, Antialias::No);
}

void saber(eng::Canvas& c, const Local& at, double alpha, const BeastPalette& pal) {
    static constexpr Vec2 BLADE[] = {{-17, -150}, {15, -150}, {24, 42}, {2, 92}, {-12, 42}};
    local_fill(c, at, BLADE, _ca(STEEL, alpha * 0.96));
    const Vec2 edge[] = {at(13, -146), at(20, 38), at(2, 88)};
    c.polyline(edge, _ca(pal.accent, alpha * 0.9), 4 * at.s, Antialias::Yes);
    c.line(at(-38, -150), at(38, -150), _ca(pal.trim, alpha), 11 * at.s, Antialias::Yes);
    c.line(at(0, -150), at(0, -205), _ca({0.25f, 0.16f, 0.1f}, alpha), 15 * at.s, Antialias::Yes);
    c.circle(at(0, -212), 10 * at.s, _ca(pal.trim, alpha));
}

void spear(eng::Canvas& c, const Local& at, double alpha, const BeastPalette& pal, double t) {
    static constexpr Vec2 HEAD[] = {{-18, 22}, {18, 22}, {7, 72}, {0, 98}, {-7, 72}};
    c.line(at(0, -215), at(0, 28), _ca({0.35f, 0.22f, 0.14f}, alpha), 11 * at.s, Antialias::Yes);
    local_fill(c, at, HEAD, _ca(STEEL, alpha * 0.97));
    c.line(at(0, 28), at(0, 94), _ca(pal.accent, alpha * 0.9), 3.5f * at.s, Antialias::Yes);
    // Seven strands leave one point and end 8 units apart, from -24 to 24, each swaying by up to 8
    // with its own phase.
    for (int q = 0; q <= 6; ++q)
        c.line(at(0, 18), at(float((q - 3) * 8 + 8 * std::sin(9 * t + q)), -42), _ca(pal.primary, alpha * 0.85),
               4 * at.s, Antialias::Yes);
    c.circle(at(0, -222), 9 * at.s, _ca(pal.trim, alpha));
}

/** Four darts about the hub, spinning at 16 rad/s. */
void throwing_star(eng::Canvas& c, const Local& at, double alpha, const BeastPalette& pal, double t) {
    // Cuts the dart along the line from its tip (1) to its inner point (3). A cut from 0 to 2
    // would fill the notch, because point 3 lies on the tip's side of that line.
    static constexpr uint32_t DART[] = {0, 1, 3, 3, 1, 2};  // concave at its inner point
    const float s = at.s;
    for (int q = 0; q < 4; ++q) {
        const float a = float(16 * t + q * PI / 2);
        const Vec2 d = Vec2::from_angle(a), n{-d.y, d.x};
        const Vec2 pts[] = {at.pos + n * (14 * s), at.pos + d * (92 * s), at.pos - n * (14 * s), at.pos + d * (34 * s)};
        c.triangles(pts, DART, _ca(STEEL, alpha * 0.94));
        c.line(at.pos, at.pos + d * (92 * s), _ca(pal.primary, alpha * 0.9), 4 * s, Antialias::Yes);
    }
    c.circle(at.pos, 24 * s, _ca(pal.primary, alpha * 0.9));
    c.circle(at.pos, 11 * s, _ca(pal.trim, alpha));
}

/** Nine ribs opening upward from the pivot, the rim and the handle. */
void fan(eng::Canvas& c, const Local& at, double alpha, const BeastPalette& pal) {
    const float s = at.s;
    const Vec2 pivot = at(0, 54);
    for (int q = 0; q <= 8; ++q) {
        // Angles are negative because y points down: the middle rib, q = 4, gets -1.57, straight
        // up. The rim's arc below repeats these limits and the 150 radius to meet the rib ends.
        const float f = float(q) / 8.0f, a = eng::lerp(-2.55f, -0.59f, f);
        const Vec2 end = pivot + Vec2::from_angle(a) * (150 * s);
        c.line(pivot, end, _ca(pal.primary.lerp(pal.accent, f), alpha * 0.88), 9 * s, Antialias::Yes);
        c.circle(end, 8 * s, _ca(pal.trim, alpha * 0.9));
    }
    c.arc(pivot, 150 * s, -2.55f, -0.59f, 29, _ca(pal.trim, alpha * 0.95), 5 * s, Antialias::Yes);
    c.line(pivot, pivot + Vec2{0, 58 * s}, _ca({0.3f, 0.18f, 0.1f}, alpha), 12 * s, Antialias::Yes);
}

}  // namespace

void _draw_beast_weapon(eng::Canvas& c, Vec2 pos, double alpha, float s, int wt, const BeastPalette& pal, double t) {
    const Local at{pos, s};
    switch (wt) {
        // PI / 2 is straight down here, so the arrow points the same way as the weapons built from
        // Local.
        case 3: _draw_real_arrow(c, pos, float(PI / 2), 285 * s, alpha, 1.45f); break;
        case 1: saber(c, at, alpha, pal); break;
        case 2: spear(c, at, alpha, pal, t); break;
        case 4: throwing_star(c, at, alpha, pal, t); break;
        case 6: fan(c, at, alpha, pal); break;
        // Other kinds get no weapon, while the bolts, glows and rings of the strike are still
        // drawn.
        default: break;
    }
}

void _fx_loi_dieu(eng::Canvas& c, const fx_record& r, double k) {
    // Filled by position, so the order has to follow the members of Strike.
    const Strike st{r, DUR * k, r.scale, r.wt, beast_strike_palette(r.wt), target_list(r)};
    gather(c, st);
    flight(c, st);
    for (size_t i = 0; i < st.targets.size(); ++i) {
        hit_flash(c, st, st.targets[i], i);
        // The same start as stab in the second loop; the two formulas must change together, or the
        // mark no longer ends 0.1 s into the fall.
        mark(c, st, st.targets[i], i, 3.45 + 0.09 * double(i));
    }
    for (size_t i = 0; i < st.targets.size(); ++i) {
        const double stab = 3.45 + 0.09 * double(i);  // when its weapon starts to fall
        fall(c, st, st.targets[i], i, stab);
        impact(c, st, st.targets[i], i, stab);
    }
}

}  // namespace quil_fx
