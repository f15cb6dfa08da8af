// The glows that travel or fall: sword-qi crescents, the saber slam, the arrow rain, the serpent
// dragon and the spinning blades.
#include <array>
#include <cmath>

#include "game/fx/quil_fx_glows.h"
#include "game/fx/quil_fx_math.h"
#include "game/fx/quil_fx_toolkit.h"

namespace quil_fx {

namespace {

using eng::Antialias;
using eng::Color;
using eng::Vec2;

// Paints five moving glows, each from the progress k and its arguments alone. A painter first
// takes the envelope a, which scales its alphas, then works out positions for this instant and
// draws faint trailing copies before the solid shape so that the latter stays on top. Where
// several pieces fly in turn, each gets its own clamped progress from a staggered start. The
// dragon is built in stages: its spine must be filled before the body and head read it.
constexpr float PI = eng::PI;
constexpr float TAU = eng::TAU;
constexpr Color WHITE{1, 1, 1};

// A quarter turn that keeps the length: (1, 0) becomes (0, 1), which points down the screen.
Vec2 perp(Vec2 v) { return {-v.y, v.x}; }

// ---- dragon -----------------------------------------------------------------------------------

/** The 31 spine points, tail (0) to head (30), shared by the body, its marks, the fin and the head. */
using Spine = std::array<Vec2, 31>;

/** Step 1: the head leads along the flight, the tail follows; a travelling wave that vanishes at
 *  both ends, arched upward along the flight. */
void dragon_spine(const fx_record& r, Vec2 end, Vec2 n, double k, float s, Spine& spine) {
    // The tail stays at the start until the head has covered 62 % of the flight, then follows at
    // that distance: a head at 0.8 puts the tail at 0.18.
    const double hp = _ease_out(k / 0.72), tp = std::max(0.0, hp - 0.62);
    for (int i = 0; i <= 30; ++i) {
        const double u = tp + (hp - tp) * i / 30.0;
        // The second sine pins the wave to zero at tail and head. The max guards the division when
        // both are at the same place, as in a flight that has not yet begun.
        const double wave =
            34 * s * std::sin(10.5 * u - 11 * k) * std::sin(PI * clamp01((u - tp) / std::max(hp - tp, 0.01)));
        spine[size_t(i)] = r.from.lerp(end, float(u)) + n * float(wave) + Vec2{0, float(-26 * s * std::sin(PI * u))};
    }
}

/** Step 2: the body in three widths, thickest at 45 % of its length, and the scale marks. */
void dragon_body(eng::Canvas& c, const Spine& spine, Color colour, float s, double a) {
    constexpr Color gold{1.0f, 0.82f, 0.36f};
    const Color outer = _ca(colour, 0.16 * a), mid = _ca(colour, 0.55 * a),
                core = _ca(colour.lightened(0.55f), 0.9 * a);
    const Color mark = _ca(gold, 0.55 * a);
    for (size_t i = 0; i < 30; ++i) {
        // The clamp holds the sine at zero from u of about 0.89 onward, so the neck keeps the
        // minimum width of 3 px times s. The peak is 18 px times s.
        const float u = float(i) / 30.0f, w = (3 + 15 * std::sin(PI * float(clamp01(1.12 * u)))) * s;
        const Vec2 p = spine[i], q = spine[i + 1];
        // Three strokes of shrinking width and rising alpha on the same segment build a soft glow
        // around a bright core.
        c.line(p, q, outer, 2.6f * w, Antialias::Yes);
        c.line(p, q, mid, 1.35f * w, Antialias::Yes);
        c.line(p, q, core, 0.62f * w, Antialias::Yes);
        if (i >= 3 && i % 3 == 0) {
            // The marks take their direction from the local segment and their length from w, so
            // they stay across the body and inside its outer glow as it bends.
            const Vec2 side = perp((q - p).normalized()) * (0.55f * w);
            c.line(p - side, p + side, mark, 2 * s, Antialias::Yes);
        }
    }
}

/** Steps 3–4: the tail fin, the head with its horns and whiskers, and the eye. */
void dragon_head(eng::Canvas& c, const Spine& spine, Color colour, float s, double a) {
    constexpr Color gold{1.0f, 0.82f, 0.36f};
    // The angle runs from spine[2] to spine[0], away from the body, so the fin continues the tail.
    _draw_petal(c, spine[0], safe_angle(spine[0] - spine[2]), 52 * s, 22 * s, colour, gold, 0.9 * a);
    // The direction is taken over two segments instead of one, which steadies the head against the
    // wave's bend at the last point.
    const Vec2 head = spine[30], d = (spine[30] - spine[28]).normalized(), m = perp(d);
    _fill_quad(c, head + d * (46 * s), head + m * (17 * s) - d * (10 * s), head - d * (22 * s),
               head - m * (17 * s) - d * (10 * s), _ca(colour.lightened(0.45f), 0.95 * a));
    // Every sideways offset is multiplied by side, so one set of numbers gives both horns and both
    // whiskers, mirrored about the head's axis.
    for (float side : {1.0f, -1.0f}) {
        const Vec2 base = head - d * (8 * s) + m * (12 * s * side);
        const Vec2 horn[] = {base, base - d * (30 * s) + m * (16 * s * side),
                             base - d * (52 * s) + m * (10 * s * side)};
        _glow_line(c, horn, gold, 3.4f * s, a);
        Points<9> whisker;
        for (int j = 0; j <= 8; ++j) {
            const float u = float(j) / 8.0f;
            // The whisker runs from 34 ahead of the head point to 38 behind it, 10 off the axis at
            // both ends and 40 off in the middle. The nine points from j = 0 to 8 fill whisker.
            whisker.push(head + d * (eng::lerp(34, -38, u) * s) + m * ((10 + 30 * std::sin(PI * u)) * s * side));
        }
        _glow_line(c, whisker.view(), WHITE, 1.8f * s, 0.8 * a);
    }
    _glow_dot(c, head + d * (12 * s) + m * (7 * s), 4.2f * s, {1.0f, 0.8f, 0.3f}, a);
}

}  // namespace

Vec2 _flight_end(Vec2 from, Vec2 to, int dir, float reach, float rise) {
    // A distance of exactly 30 px still counts as a real flight. Otherwise from (500, 300) with
    // dir -1, reach 190 and rise 20 the flight ends at (310, 280). A nonzero rise keeps the end
    // apart from the start even when dir is 0, which callers need to normalize the direction.
    if (from.distance_to(to) >= 30.0f) return to;
    return from + Vec2{reach * _dir_factor(dir), -rise};
}

void _fx_kiem_khi(eng::Canvas& c, const fx_record& r, double k, Color colour, float s, int dir) {
    const double a = _env(k, 0.06, 0.8);
    // Within 8 px the two points give no dependable direction, so the caster's facing decides.
    const float heading = r.from.distance_to(r.to) > 8.0f ? safe_angle(r.to - r.from) : dir >= 0 ? 0.0f : PI;
    const Vec2 u = Vec2::from_angle(heading), n = perp(u);
    for (int i = 0; i < 3; ++i) {  // launched 0.14 of the life apart
        // The three crescents start at 0, 0.14 and 0.28 and arrive at 0.72, 0.86 and 1.0, so the
        // last lands just as the life ends.
        const double lk = clamp01((k - 0.14 * i) / 0.72);
        if (lk <= 0) continue;
        const float travel = float(_ease_out(lk));
        // The crescents fly side by side, 40 px times s apart at first, and close to 45 % of that
        // on arrival.
        const Vec2 ctr = r.from.lerp(r.to, travel) + n * (float(i - 1) * 40 * s * (1 - 0.55f * travel)) +
                         Vec2{0, -18 * s * std::sin(PI * travel)};
        const float radius = float(92 - 15 * i) * s * float(0.65 + 0.5 * lk);
        // The sine swells and sinks over the flight but is about 0.12 at the start and 0.13 at the
        // end, so an arrived crescent lingers faintly until the envelope removes it.
        const double ba = a * std::sin(0.92 * PI * lk + 0.12);
        for (int g = 2; g >= 1; --g)
            _draw_crescent(c, ctr - u * (30 * s * float(g)), heading, radius * (1 - 0.07f * float(g)), 30 * s, colour,
                           ba * (0.3 - 0.09 * g));
        _draw_crescent(c, ctr, heading, radius, 34 * s, colour, ba);
    }
    if (k > 0.62) {
        const float ik = float((k - 0.62) / 0.38);
        _glow_ellipse(c, r.to, eng::lerp(30, 120, ik) * s, eng::lerp(14, 46, ik) * s, 44, colour, 3 * s, a * (1 - ik));
    }
}

void _fx_dao_slam(eng::Canvas& c, Vec2 feet, double k, Color colour, float s, int dir, double seed) {
    constexpr Color gold{1.0f, 0.76f, 0.28f};
    const double a = _env(k, 0.06, 0.74);
    const float facing = dir >= 0 ? 0.0f : PI, drop = float(clamp01(k / 0.42));
    // Squaring drop makes the fall accelerate: at k = 0.21, drop is 0.5 and the height is -210 +
    // 36 = -174. From k = 0.42 on the centre hangs 66 px times s above the feet.
    const Vec2 C =
        feet + Vec2{26 * _dir_factor(dir) * s, eng::lerp(-210, -66, drop * drop) * s};  // falls faster and faster
    _fill_quad(c, feet + Vec2{-70, 0} * s, feet + Vec2{-26, -280} * s, feet + Vec2{26, -280} * s,
               feet + Vec2{70, 0} * s, _ca(gold, 0.07 * a));
    for (int g = 3; g >= 1; --g)
        _draw_crescent(c, C + Vec2{0, -34 * s * float(g)}, facing, 138 * s, 52 * s, gold, a * (0.34 - 0.08 * g));
    _draw_crescent(c, C, facing, 146 * s, 58 * s, gold.lerp(colour, 0.25f), a);
    for (int i = 0; i < 5; ++i) {
        // The angles stay negative even after the drift of up to 0.5 rad, so the five runes keep
        // to the upper arc.
        const float angle = eng::lerp(-2.5f, -0.65f, float(i) / 4.0f) + float(0.5 * k);
        _rune(c, feet + Vec2{150 * std::cos(angle), 120 * std::sin(angle) - 60} * s, 14 * s, angle + PI / 2, gold,
              0.9 * a, i);
    }
    if (k > 0.4) {  // the impact
        const double ik = clamp01((k - 0.4) / 0.6);
        for (int ring = 0; ring < 2; ++ring) {
            // The inner clamp holds the second ring at radius 50 until ik is about 0.14, then it
            // follows the first and stops at 150 instead of 205.
            const float radius =
                eng::lerp(50.0f, 205.0f - 55.0f * float(ring), float(_ease_out(clamp01(1.25 * ik - 0.18 * ring)))) * s;
            _glow_ellipse(c, feet, radius, 0.36f * radius, 52, gold, 3.4f * s, a * (1 - 0.75 * ik));
        }
        for (int i = 0; i < 10; ++i) {
            const float angle = float(0.8 * k) + TAU * float(i) / 10.0f;
            // These runes brighten with ik while the rings and debris fade, so the ground circle
            // takes over from the shock.
            _rune(c, feet + Vec2{150 * std::cos(angle), 54 * std::sin(angle)} * s, 13 * s, angle + PI / 2, gold, a * ik,
                  i + 2);
        }
        const Color debris = _ca(gold, 0.7 * a * (1 - ik));
        for (int i = 0; i < 12; ++i) {
            const double h = _hash01(seed + 7.7 * i);
            const float angle = float(TAU * h);
            const Vec2 p1 = feet + Vec2{40 * std::cos(angle), 14 * std::sin(angle)} * s;
            // p1 stays fixed and only p2 moves out and up, so each streak grows from nothing.
            const Vec2 p2 = p1 + Vec2{95 * std::cos(angle), float(-70 - 80 * h)} * (s * float(_ease_out(ik)));
            c.line(p1, p2, debris, 3 * s, Antialias::Yes);
        }
    }
    _motes(c, feet, k, gold, 20, 130 * s, 150 * s, seed, 0.85 * a);
}

void _fx_arrow_rain(eng::Canvas& c, Vec2 feet, double k, Color colour, float s, int dir, double seed) {
    constexpr Color gold{1.0f, 0.82f, 0.36f};
    const double a = _env(k, 0.05, 0.82);
    const int count = s >= 1.0f ? 20 : 11;
    const Vec2 v = Vec2{0.48f * _dir_factor(dir), 1.0f}.normalized(), n = perp(v);
    const Color shaft = gold.lerp(colour, 0.3f), head_colour = _ca(WHITE, 0.95 * a);
    for (int i = 0; i < count; ++i) {
        // h2 sets both the depth of the spot and the launch time, so spots lower on the screen are
        // struck later. With h2 = 0.5 an arrow starts at k = 0.21 and lands at 0.59.
        const double h1 = _hash01(seed + 3.1 * i), h2 = _hash01(seed + 8.9 * i);
        const Vec2 L = feet + Vec2{float((h1 - 0.5) * 330), float((h2 - 0.5) * 105)} * s;
        const double p = clamp01((k - 0.42 * h2) / 0.38);
        if (p <= 0) continue;
        if (p < 1) {  // falling, faster and faster
            // The head is placed backward from its landing spot, so it arrives exactly there at p
            // = 1. At p = 0.5 it is still 322.5 px times s away.
            const Vec2 head = L - v * (float(1 - p * p) * 430 * s), tail = head - v * (86 * s);
            const Vec2 line[] = {tail, head};
            _glow_line(c, line, shaft, 3.2f * s, a);
            _fill_quad(c, head + v * (20 * s), head + n * (8 * s), head - v * (8 * s), head - n * (8 * s), head_colour);
            _glow_dot(c, head, 4 * s, gold, a);
            continue;
        }
        // Begins at the very k where p reaches 1, so the landing ring follows the arrow without an
        // empty moment.
        const float ik = float(clamp01((k - 0.42 * h2 - 0.38) / 0.34));  // landed
        if (ik >= 1) continue;
        _glow_ellipse(c, L, eng::lerp(8, 44, ik) * s, eng::lerp(4, 16, ik) * s, 28, gold, 2.2f * s, a * (1 - ik));
        _glow_dot(c, L, 5 * s * (1 - ik), gold, a);
    }
    _motes(c, feet, k, gold.lerp(colour, 0.4f), 18, 150 * s, 170 * s, seed + 9, 0.85 * a);
}

void _fx_dragon(eng::Canvas& c, const fx_record& r, double k, Color colour, float s, int dir) {
    const double a = _env(k, 0.06, 0.8);
    const Vec2 end = _flight_end(r.from, r.to, dir, 190, 20), n = perp((end - r.from).normalized());
    Spine spine;
    dragon_spine(r, end, n, k, s, spine);
    dragon_body(c, spine, colour, s, a);
    dragon_head(c, spine, colour, s, a);
    _motes(c, end, k, colour, 16, 95 * s, 150 * s, 77, 0.8 * a);  // one pattern for every dragon
}

void _fx_afterimage(eng::Canvas& c, const fx_record& r, double k, Color colour, float s, int dir) {
    const double a = _env(k, 0.06, 0.8);
    const Vec2 end = _flight_end(r.from, r.to, dir, 210, 30), axis = (end - r.from).normalized(), n = perp(axis);
    for (int i = 0; i < 4; ++i) {  // launched 0.11 of the life apart
        // The four blades arrive at 0.66, 0.77, 0.88 and 0.99, so even the last one completes its
        // flight within the life.
        const double lk = clamp01((k - 0.11 * i) / 0.66);
        if (lk <= 0) continue;
        // The offset of 1.7 rad per blade puts them at different points of the weave; the sway
        // shrinks to half by arrival.
        const float travel = float(_ease_out(lk)), weave = 1.6f * PI * travel + 1.7f * float(i);
        const Vec2 ctr = r.from.lerp(end, travel) + n * (44 * s * std::sin(weave) * (1 - 0.5f * travel));
        const float spin = float(12 * k) + 1.9f * float(i);
        const double ba = a * std::sin(0.92 * PI * lk + 0.12);
        for (int g = 4; g >= 1; --g) {
            // Each ghost lies farther back along the axis, and its sway uses an earlier weave
            // phase, so the trail bends behind the blade instead of standing in a straight row.
            const Vec2 at = ctr - axis * (26 * s * float(g)) + n * (10 * s * std::sin(weave - 0.35f * float(g)));
            _draw_crescent(c, at, spin - 0.55f * float(g), 44 * s, 17 * s, colour, ba * (0.34 - 0.065 * g));
        }
        _draw_crescent(c, ctr, spin, 50 * s, 20 * s, colour, ba);
        // The second crescent, half a turn from the first about the same centre, completes the
        // double blade.
        _draw_crescent(c, ctr, spin + PI, 50 * s, 20 * s, colour, 0.85 * ba);
        _glow_dot(c, ctr, 5 * s, {1.0f, 0.85f, 0.45f}, ba);
    }
    if (k > 0.58) {
        const double ik = (k - 0.58) / 0.42;
        for (int j = 0; j < 3; ++j) {
            // The arcs start about 2.09 rad apart and span 1.9 each, leaving gaps of about 0.19
            // rad that show the ring turning. Eighteen steps need the 19 points of arc, both ends
            // included.
            const float b = float(6 * k) + TAU * float(j) / 3.0f;
            Points<19> arc;
            _ellipse_pts(end + Vec2{0, -30 * s}, 74 * s, 30 * s, 0.0f, b, b + 1.9f, 18, arc);
            _glow_line(c, arc.view(), colour, 3 * s, a * (1 - ik));
        }
    }
}

}  // namespace quil_fx
