// The spirit clone's weapon types other than the sword: the weapon the rising copy holds, the
// blow on a target and the burst of its mark, one small painter per type behind a switch on wt.
// A type without a painter holds the sword picture, strikes with the white flash alone and bursts
// with the gold ground ring alone.
#include <algorithm>
#include <cmath>

#include "game/fx/quil_fx_math.h"
#include "game/fx/quil_fx_spirit_clone.h"
#include "game/fx/quil_fx_toolkit.h"

namespace quil_fx {

namespace {

using eng::Antialias;
using eng::Color;
using eng::Vec2;

constexpr double PI = 3.14159265358979323846;
constexpr Color WHITE{1, 1, 1};
constexpr Color PINK{1.0f, 0.72f, 0.84f};  /**< the fan's second crescent */

// vec and lerpf, like PI above, are repeated in the unnamed namespace of quil_fx_spirit_clone.cpp;
// a change here does not reach the sword's drawing.
Vec2 vec(double x, double y) { return {float(x), float(y)}; }
float lerpf(double a, double b, double t) { return float(a + (b - a) * t); }

void triangle(eng::Canvas& c, Vec2 a, Vec2 b, Vec2 d, Color colour) {
    const Vec2 pts[3] = {a, b, d};
    c.convex_polygon(pts, colour, Antialias::No);
}

void glow_segment(eng::Canvas& c, Vec2 a, Vec2 b, Color colour, float width, double alpha) {
    const Vec2 pts[2] = {a, b};
    _glow_line(c, pts, colour, width, alpha);
}

/** An open antialiased arc of `steps` segments from a0 to a1 about centre. */
void arc(eng::Canvas& c, Vec2 centre, float rx, float ry, float a0, float a1, int steps, Color colour, float width) {
    // Room for 20 segments plus the closing end point, so steps must stay at or below 20; both
    // callers pass exactly 20.
    Points<21> pts;
    _ellipse_pts(centre, rx, ry, 0.0f, a0, a1, steps, pts);
    c.polyline(pts.view(), colour, width, Antialias::Yes);
}

// ---- held weapons: W is the hand, 26·s right of and 36·s above the copy's feet -----------------

void hold_saber(eng::Canvas& c, Vec2 w, float s, double e, Color col) {
    // Four corners in order round the blade, starting at the hand; they have to stay convex for
    // convex_polygon when the shape is altered.
    const Vec2 blade[4] = {w, w + vec(52, -34) * s, w + vec(66, -18) * s, w + vec(18, 8) * s};
    c.convex_polygon(blade, _ca(col, 0.9 * e), Antialias::No);
    // Offsets are multiplied by s but the line widths here and in the other held weapons are not,
    // so strokes keep their thickness at every scale.
    c.line(w, w + vec(-14, 12) * s, _ca({0.35f, 0.2f, 0.1f}, e), 5.0f, Antialias::Yes);
}

void hold_spear(eng::Canvas& c, Vec2 w, float s, double e, Color col) {
    c.line(w + vec(-30, 26) * s, w + vec(58, -44) * s, _ca(col, e), 4.0f, Antialias::Yes);
    triangle(c, w + vec(58, -44) * s, w + vec(78, -58) * s, w + vec(52, -30) * s, _ca(WHITE, 0.9 * e));
}

void hold_bow(eng::Canvas& c, Vec2 w, float s, double e, Color col) {
    // The right half of a tall ellipse. Its ends fall at x = 10 + 18·cos 1.35 ≈ 14 and y = −8 ±
    // 46·sin 1.35 ≈ −53 and 37, which is where the string below is strung; change the radii or the
    // angle and the string has to move too.
    arc(c, w + vec(10, -8) * s, 18 * s, 46 * s, -1.35f, 1.35f, 20, _ca(col, e), 4.0f);
    c.line(w + vec(14, -52) * s, w + vec(14, 36) * s, _ca(WHITE, 0.7 * e), 1.6f, Antialias::Yes);
}

void hold_knives(eng::Canvas& c, Vec2 w, float s, double e, Color col) {
    const Vec2 ring = w + vec(24, -18) * s;
    _na_outline(c, ring, 24 * s, 10 * s, 28, _ca(col, e), 4.0f, -0.5f);
    _glow_dot(c, ring, 3.0f, col, e);
}

void hold_fan(eng::Canvas& c, Vec2 w, float s, double e, Color col) {
    for (int j = 0; j < 5; ++j)
        c.line(w, w + Vec2::from_angle(float(-1.15 + 0.32 * j)) * (54 * s), _ca(col, 0.85 * e), 3.0f, Antialias::Yes);
    // The rim joins the tips of the ribs: it has their length, 54·s, and ends at the last rib's
    // angle, −1.15 + 0.32·4 = 0.13. Another rib count or spacing needs another end angle.
    arc(c, w, 54 * s, 54 * s, -1.15f, 0.13f, 20, _ca({1.0f, 0.75f, 0.85f}, 0.8 * e), 3.0f);
}

// ---- blows: K is where the copy stands, M the target's body centre, T its feet ----------------

void saber_blow(eng::Canvas& c, Vec2 t, Vec2 k, double d, double u, Color col, Color gold, float s,
                double seed, int i) {
    // The blows in this file dim only to 1 − 0.65 = 0.35 at u = 1; strikes() stops calling them
    // after 0.34 s, so they vanish from there while the copy lingers on.
    const double a = 1 - 0.65 * u, eu = _ease_out(u);
    const double mid = _na_sweep(-1.3, 0.9, u, d);
    // Swings about a point 42·s above the copy's feet. Since mid is already mirrored by _na_sweep
    // for d < 0, the same ±0.95 rad span serves both sides.
    _slash_crescent(c, k + Vec2{0, -42 * s}, float(58 + 52 * eu) * s, float(mid - 0.95), float(mid + 0.95), 30 * s,
                    col, a);
    for (int j = 0; j < 5; ++j) {
        // The hash depends only on seed, target and ray, so a ray keeps its direction from frame
        // to frame. The factor 71 exceeds the ray count, which keeps the inputs of different
        // targets apart.
        const double h = _hash01(seed + 4.3 * (71 * i + j));
        // A fan about the blow's direction: h = 0.5 points straight along it, and adding PI turns
        // the fan to the left for d < 0. The same h sets the length, 80·eu·s in that case.
        const double ang = (h - 0.5) * 1.6 + (d < 0 ? PI : 0.0);
        const double len = (40 + 80 * h) * eu * s;
        const Vec2 end = t + vec(len * std::cos(ang), 0.32 * len * std::sin(ang));
        c.line(t, end, _ca(col.lerp(gold, 0.4f), 0.8 * a), 3.0f, Antialias::Yes);
        _glow_dot(c, end, 2.2f, gold, 0.7 * a);
    }
}

void spear_blow(eng::Canvas& c, Vec2 m, Vec2 k, double d, double u, Color col, float s) {
    const double a = 1 - 0.65 * u;
    const Vec2 b0 = k + Vec2{0, -52 * s};
    // The thrust is added to the target's centre, not to the hand, so the shaft spans the gap from
    // the first frame and u only drives the point further.
    const Vec2 q = m + vec(86 * d, 10) * (s * float(_ease_out(u)));  // through the target and out beyond
    glow_segment(c, b0, q, col, 7.0f, a);
    triangle(c, q, q + vec(30 * d, 2) * s, q + vec(4 * d, 12) * s, _ca(WHITE, 0.9 * a));
    for (int j = 0; j < 9; ++j) {
        // Dividing by 8.0 keeps the fraction from being cut to an integer; the nine beads run from
        // 0 at the hand to exactly 1 at the point.
        const double f = j / 8.0;
        // About 1.6 waves lie along the shaft, and the 9·u phase makes them run back toward the
        // copy as the blow goes on.
        const Vec2 p = b0.lerp(q, float(f)) + vec(0, 16 * s * std::sin(2 * PI * 1.6 * f + 9 * u));
        _glow_dot(c, p, 3.6f, col, a * (0.5 + 0.6 * f));
    }
}

void bow_blow(eng::Canvas& c, Vec2 m, Vec2 t, Vec2 k, double side, double u, Color gold, float s) {
    const double a = 1 - 0.65 * u, eu = _ease_out(u);
    for (int j = 0; j < 3; ++j) {
        // Arrows leave one after another and all land before the blow ends: the first arrives at u
        // = 1/1.5 ≈ 0.67, the second leaves at 0.15 and arrives at 0.81, the third leaves at 0.29
        // and arrives at 0.96.
        const double ju = clamp01(1.5 * u - 0.22 * j);
        if (ju <= 0) continue;
        const Vec2 from = k + vec(10 * side, -96 - 26 * j) * s, to = m + vec((j - 1) * 20, (j - 1) * 12) * s;
        const double ej = _ease_out(ju);
        // The tail waits at the start until the head has covered 0.55 of the way, then follows, so
        // a landed arrow still shows as a streak over the last 0.55 of its path.
        const Vec2 head = from.lerp(to, float(ej)), tail = from.lerp(to, float(std::max(ej - 0.55, 0.0)));
        glow_segment(c, tail, head, gold, 5.0f, a);
        _glow_dot(c, head, 3.0f, WHITE, a);
    }
    _na_outline(c, t, float(44 * eu) * s, float(15 * eu) * s, 32, _ca(gold, 0.6 * a), 2.0f);
}

void knives_blow(eng::Canvas& c, Vec2 m, double u, Color col, float s, int i) {
    const double a = 1 - 0.65 * u;
    const float r = lerpf(96, 30, _ease_out(u)) * s;
    for (int j = 0; j < 3; ++j) {  // spiralling in
        // The three rings stay a third of a turn apart while circling 11 rad, about 1¾ turns;
        // adding i sets each target's rings 1 rad on from the previous one's.
        const double th = 11 * u + 2 * PI * j / 3 + i;
        const Vec2 p = m + vec(r * std::cos(th), 0.62 * r * std::sin(th));
        _na_outline(c, p, 32 * s, 12 * s, 24, _ca(col, a), 5.0f, float(th));
        _glow_dot(c, p, 2.4f, WHITE, 0.8 * a);
    }
}

void fan_blow(eng::Canvas& c, Vec2 m, Vec2 k, double d, double u, Color col, float s, double seed, int i) {
    const double a = 1 - 0.65 * u, eu = _ease_out(u);
    const Vec2 at = k + Vec2{0, -42 * s};
    // The second crescent runs 2.4 rad ahead in the turning direction. With half-widths of 0.9 and
    // 0.7 this leaves a gap of 0.8 rad; the factor d keeps it ahead in the mirrored blow as well.
    const double mid = _na_sweep(-1.2, 0.8, u, d), back = mid + 2.4 * d;
    _slash_crescent(c, at, float(52 + 48 * eu) * s, float(mid - 0.9), float(mid + 0.9), 17 * s, col, a);
    _slash_crescent(c, at, float(40 + 40 * eu) * s, float(back - 0.7), float(back + 0.7), 12 * s, PINK, 0.85 * a);
    const Color petal = _ca({1.0f, 0.78f, 0.88f}, 0.85 * a);
    for (int j = 0; j < 10; ++j) {  // drifting down as the blow goes on
        const double h = _hash01(seed + 5.1 * (97 * i + j));
        c.circle(m + vec((h - 0.5) * 150, -70 + 130 * u + 30 * h) * s, 3.4f * s, petal);
    }
}

// ---- bursts ---------------------------------------------------------------------------------

void saber_burst(eng::Canvas& c, Vec2 m, Vec2 t, double bk, double ba, Color col, Color gold, float s, double seed,
                 int i) {
    const double ek = _ease_out(bk);
    const float y = float(190 * ek) * s;
    triangle(c, t + Vec2{-26 * s, 0}, t + Vec2{0, -y}, t + Vec2{26 * s, 0}, _ca(col, 0.55 * ba));  // a blade of light
    _slash_lens(c, m, float(-PI / 2), 1.15f * y, 20 * s, col, ba);
    for (int j = 0; j < 12; ++j) {  // a fan to the right
        const double h = _hash01(seed + 6.7 * (61 * i + j)), ang = (h - 0.5) * 2.4;
        const double len = (50 + 95 * h) * ek * s;
        const Vec2 end = t + vec(len * std::cos(ang), 0.3 * len * std::sin(ang));
        c.line(t, end, _ca(gold, 0.85 * ba), 3.0f, Antialias::Yes);
        // Each spark starts on its ray's end and lifts off with the square of bk, slowly at first,
        // up to 46·s above it.
        c.circle(end + vec(0, -46 * s * bk * bk), 3 * s, _ca(col, ba));
    }
}

void spear_burst(eng::Canvas& c, Vec2 m, Vec2 t, double bk, double ba, Color col, float s, double seed, int i) {
    const double ek = _ease_out(bk);
    for (int j = 0; j < 5; ++j) {  // spikes out of the ground
        // o already contains s, so the lean below must not be scaled again. Spikes stand at −68 to
        // 68·s and lean outward by 0.14 of that, the middle one upright.
        const float o = float(j - 2) * 34 * s;
        const float y = float((120 + 60 * _hash01(seed + 13 * j + i)) * ek) * s;
        const Vec2 base = t + Vec2{o, 0}, top = base + Vec2{0.14f * o, -y};
        c.line(base, top, _ca(col, 0.85 * ba), 4.5f, Antialias::Yes);
        triangle(c, top, top + Vec2{-7 * s, 26 * s}, top + Vec2{7 * s, 26 * s}, _ca(WHITE, 0.9 * ba));
    }
    _na_outline(c, m, float(86 * ek) * s, float(30 * ek) * s, 40, _ca(col, 0.7 * ba), 3.0f);
}

void bow_burst(eng::Canvas& c, Vec2 m, double bk, double ba, Color gold, float s, double seed, int i) {
    for (int j = 0; j < 11; ++j) {  // falling from the upper left
        const double h = _hash01(seed + 4.9 * (83 * i + j));
        // A larger h starts later, yet every arrow is down before bk reaches 1: for h = 0 at bk =
        // 0.625, for h = 1 it starts at 0.28 and lands at 0.91.
        const double ju = clamp01(1.6 * bk - 0.45 * h);
        if (ju <= 0) continue;
        const Vec2 from = m + vec((h - 0.5) * 240 - 70, -250 - 60 * h) * s;
        const Vec2 head = from.lerp(m, float(_ease_out(ju)));
        // The streak is a fixed offset from the head, so all of them are parallel whatever path
        // their heads follow, and they keep their length after landing.
        glow_segment(c, head + vec(-34, -52) * s, head, gold, 3.0f, ba);
        _glow_dot(c, head, 2.8f, WHITE, ba);
    }
    _glow_dot(c, m, 12 * s, gold, 0.8 * ba);
}

void knives_burst(eng::Canvas& c, Vec2 m, double bk, double ba, Color col, float s, double seed, int i) {
    const double ek = _ease_out(bk);
    for (int j = 0; j < 16; ++j) {  // rings flung outward
        const double h = _hash01(seed + 6.1 * (53 * i + j));
        // One hash sets both the starting angle and the reach, 45 to 145·s; the 3.2·bk term bends
        // the straight flight into a curve.
        const double th = 2 * PI * h + 3.2 * bk, q = ek * (45 + 100 * h) * s;
        const Vec2 p = m + vec(q * std::cos(th), 0.78 * q * std::sin(th));
        _na_outline(c, p, 13 * s, 5 * s, 16, _ca(col, 0.9 * ba), 2.6f, float(th));
    }
    _glow_dot(c, m, 10 * s, col.lightened(0.4f), 0.8 * ba);
}

void fan_burst(eng::Canvas& c, Vec2 t, double bk, double ba, Color col, float s, double seed, int i) {
    const double ek = _ease_out(bk);
    for (int j = 0; j < 22; ++j) {  // petals swirling up
        const double h = _hash01(seed + 5.7 * (67 * i + j));
        // h also decides how far a petal circles, how high it climbs (40 to 190·s) and how large
        // it is, so the outer petals are the highest and biggest.
        const double th = 2 * PI * h + 7 * bk, r = (18 + 86 * h) * ek * s;
        const Vec2 p = t + vec(r * std::cos(th), -bk * (40 + 150 * h) * s + 0.25 * r * std::sin(th));
        c.circle(p, float(2.6 + 2.4 * h) * s, _ca(j % 2 == 0 ? Color(1.0f, 0.76f, 0.86f) : col, 0.9 * ba));
    }
    _slash_crescent(c, t + Vec2{0, -60 * s}, float(86 * ek) * s, float(-2.6 + 2 * bk), float(-0.4 + 2 * bk), 15 * s,
                    PINK, 0.85 * ba);
}

}  // namespace

void _na_weapon(eng::Canvas& c, int wt, Vec2 cpos, float s, double alpha, Color col) {
    const Vec2 w = cpos + Vec2{26 * s, -36 * s};
    switch (wt) {
        case 1: return hold_saber(c, w, s, alpha, col);
        case 2: return hold_spear(c, w, s, alpha, col);
        case 3: return hold_bow(c, w, s, alpha, col);
        case 4: return hold_knives(c, w, s, alpha, col);
        case 6: return hold_fan(c, w, s, alpha, col);
        // Takes the sword, type 5, and every unlisted value; its anchor is slightly off the hand
        // point used by the others.
        default: return _draw_sword_sprite(c, cpos + Vec2{30 * s, -34 * s}, -0.5f, 62 * s, alpha, col);
    }
}

void _na_attack(eng::Canvas& c, int wt, Vec2 centre, Vec2 tgt, Vec2 cpos, double side, double u, Color col,
                Color gold, float s, double seed, int i) {
    const double d = -side;  // the blow goes toward the target
    // The cases break rather than return so that the flash below still follows, drawn over the
    // blow. strikes() sends type 5 to _na_sword_strike, so it does not pass through here.
    switch (wt) {
        case 1: saber_blow(c, tgt, cpos, d, u, col, gold, s, seed, i); break;
        case 2: spear_blow(c, centre, cpos, d, u, col, s); break;
        case 3: bow_blow(c, centre, tgt, cpos, side, u, gold, s); break;
        case 4: knives_blow(c, centre, u, col, s, i); break;
        case 6: fan_blow(c, centre, cpos, d, u, col, s, seed, i); break;
        default: break;
    }
    if (u >= 0.45) return;
    const double f = u / 0.45;
    _glow_dot(c, centre, float(8 + 26 * _ease_out(f)) * s, WHITE, 0.3 * (1 - f));
}

// marks_and_bursts() brings bk to 1 after 0.18 s, while ba holds at 1 until 0.25 s and reaches 0
// at 0.65 s: shapes shoot out to full size, then stand still and fade. At bd = 0.45, bk is 1 and
// ba is 0.5.
void _na_explosion(eng::Canvas& c, int wt, Vec2 centre, Vec2 tgt, double bd, double bk, double ba, Color col,
                   Color gold, float s, double seed, int i) {
    // Has to come before the switch, whose cases return; it also puts the ring beneath the burst.
    // It takes bd because it spreads over 0.45 s, well after bk has stopped.
    _na_ground_ring(c, tgt, bd, ba, gold, s);
    switch (wt) {
        case 1: return saber_burst(c, centre, tgt, bk, ba, col, gold, s, seed, i);
        case 2: return spear_burst(c, centre, tgt, bk, ba, col, s, seed, i);
        case 3: return bow_burst(c, centre, bk, ba, gold, s, seed, i);
        case 4: return knives_burst(c, centre, bk, ba, col, s, seed, i);
        case 6: return fan_burst(c, tgt, bk, ba, col, s, seed, i);
        default: return;
    }
}

}  // namespace quil_fx
