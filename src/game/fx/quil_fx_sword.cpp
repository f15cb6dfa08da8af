// "kinh_hong", the jade sword that darts through its target, and "van_kiem", the fourteen
// circling swords with their orbit.
#include "game/fx/quil_fx_sword.h"

#include <cmath>

#include "game/fx/quil_fx_glows.h"
#include "game/fx/quil_fx_math.h"
#include "game/fx/quil_fx_toolkit.h"

namespace quil_fx {

namespace {

using eng::Antialias;
using eng::Color;
using eng::Vec2;

constexpr float PI = eng::PI;
constexpr float TAU = eng::TAU;

// ---- kinh_hong ----------------------------------------------------------------------------------

constexpr Color JADE{0.05f, 0.92f, 0.62f}, KH_GOLD{1.0f, 0.82f, 0.34f};

/** The flight's set-up: its heading φ, u along it, p across it. */
struct Heading {
    // p is u turned a quarter turn: a rightward flight has u = (1, 0) and p = (0, 1), which points
    // down the screen because y grows downward.
    float phi;
    Vec2 u, p;
};

// A flight of 8 px or less takes the fixed rightward heading, so normalized() never sees a zero
// vector.
Heading heading_of(Vec2 from, Vec2 to) {
    const Vec2 d = to - from;
    if (d.length() <= 8.0f) return {0.0f, {1, 0}, {0, 1}};
    const Vec2 u = d.normalized();
    return {safe_angle(d), u, {-u.y, u.x}};
}

/** Phase 1, k < 0.2: the sword gathers at `from` among converging streaks. */
void kh_gather(eng::Canvas& c, Vec2 from, const Heading& h, double k) {
    const float g = float(_ease_out(k / 0.2));
    _glow_dot(c, from, eng::lerp(4, 13, g), JADE, g);
    const Color streak = _ca(JADE, 0.55 * g);
    // The streaks fan out behind the sword, up to 1.15 rad either side of the reversed heading; i
    // = 3 lies exactly opposite the flight.
    for (int i = 0; i < 7; ++i) {
        const float angle = h.phi + PI + eng::lerp(-1.15f, 1.15f, float(i) / 6.0f);
        c.line(from + Vec2::from_angle(angle) * eng::lerp(92, 18, g), from, streak, 2.2f, Antialias::Yes);
    }
    _draw_sword_sprite(c, from + h.u * 26.0f, h.phi, eng::lerp(54, 104, g), g, JADE);
}

/** Phase 2, 0.14 ≤ k < 0.52: it flies over the target to 150 px beyond it, 46 px up. */
void kh_flight(eng::Canvas& c, Vec2 from, Vec2 target, const Heading& h, double k) {
    // The travel's input reaches 1 at k = 0.34, while the opacity is a half sine that peaks at k =
    // 0.33 and is back to 0 at 0.52, so the sword fades out at the end of its path.
    const float travel = float(_ease_out((k - 0.14) / 0.2));
    const double a = std::sin(PI * clamp01((k - 0.14) / 0.38));
    const Vec2 head = from.lerp(target + h.u * 150.0f + Vec2{0, -46}, travel);
    const float length = eng::lerp(90, 300, travel);
    const Vec2 tail = head - h.u * length;
    _slash_lens(c, (tail + head) * 0.5f, h.phi, length, 8, JADE, 0.8 * a);
    for (float side : {-26.0f, 26.0f})
        c.line(tail + h.p * side, head + h.p * (0.25f * side), _ca(JADE, 0.38 * a), 2.4f, Antialias::Yes);
    _draw_sword_sprite(c, head, h.phi, 118, a, JADE);
    _glow_dot(c, head, 10, JADE, a);
}

/** Phase 3, from k = 0.3: the cut over the main target, one on every struck target, motes. */
void kh_cut(eng::Canvas& c, const fx_record& r, double k) {
    const float gamma = _kinh_hong_cut_angle(r.from, r.to);
    const float o = float(_ease_out((k - 0.3) / 0.2));
    const double fade = clamp01((0.95 - k) / 0.33);  // 1 until k = 0.62, 0 from 0.95
    const Vec2 C = r.to + Vec2{0, -46}, along = Vec2::from_angle(gamma);
    // The fade also thins the lens, down to 35 % of its width, so the cut closes as it dims.
    _slash_lens(c, C, gamma, eng::lerp(120, 350, o), eng::lerp(2, 8.5f, o) * float(0.35 + 0.65 * fade), JADE,
                0.88 * fade);
    _slash_lens(c, C + along * 10.0f, gamma, eng::lerp(90, 300, o), 2.2f, KH_GOLD, 0.28 * fade);
    // The streak lies on the ground at r.to, 46 px under the cut; y is flattened to 0.36 to match.
    const Vec2 v{along.x, 0.36f * along.y};
    const Vec2 streak[] = {r.to - v * (165 * o), r.to + v * (165 * o)};
    _glow_line(c, streak, JADE, 3, 0.8 * fade);
    for (size_t i = 0; i < r.targets.size(); ++i) {
        // Target i starts at k = 0.32 + 0.035·i and runs for 0.18: the third (i = 2) from 0.39 to
        // 0.57. The half sine in la brings its cut back to 0 by then.
        const double l = clamp01((k - 0.32 - 0.035 * double(i)) / 0.18);  // each target a little later
        if (l <= 0) continue;
        const double la = std::sin(PI * l) * fade;
        const Vec2 P = r.targets[i] + Vec2{0, -48};
        _slash_lens(c, P, gamma, eng::lerp(44, 112, float(_ease_out(l))), 5.5f, JADE, 0.75 * la);
        for (int j = 0; j < 6; ++j) {
            // One hash of seed, target and spark sets both angle and reach, so a spark keeps its
            // path from frame to frame with nothing stored.
            const double h = _hash01(r.seed + 13.7 * double(i) + 3.1 * j);
            const Vec2 d = Vec2::from_angle(gamma + float(2.4 * (h - 0.5)));
            const Vec2 q = P + d * float(l * (46 + 60 * h));
            c.line(q, q + d * 17.0f, _ca(JADE, 0.8 * la), 2.6f, Antialias::Yes);
        }
    }
    _motes(c, r.to, k, JADE, 16, 130, 150, r.seed + 77, 0.85 * fade);
}

// ---- van_kiem -----------------------------------------------------------------------------------

/** Step 1: the ground ring and motes, fading by 1.55 s. */
void vk_ground(eng::Canvas& c, const fx_record& r, double t) {
    const double ga = _env(clamp01(t / 1.55), 0.12, 0.78);
    // The negated test also leaves on a NaN opacity.
    if (!(ga > 0.01)) return;
    const float rx = 118 * r.scale * float(_ease_out(t / 0.45));
    _outline(c, r.pos, 0.8f * rx, 0.34f * rx, 48, _ca(r.color, 0.65 * ga), 2);
    _motes(c, r.pos, clamp01(t / 1.6), r.color, 22, 105 * r.scale, 190 * r.scale, r.seed, 0.9 * ga);
}

/** Step 2.1: sword i circling the caster as it comes in. */
void vk_circling(eng::Canvas& c, const fx_record& r, int i, double t, double appear, float length) {
    const float s = r.scale;
    // The orbit is a pure function of time, so trail and heading come from evaluating it at
    // earlier and later moments instead of remembering positions.
    auto at = [&](double when) { return _vk_orbit(r.pos, i, when, appear, s, r.seed); };
    const float bank = float(0.16 * std::sin(t * (2.1 + 1.3 * _hash01(r.seed + i)) + 1.7 * i));
    const float heading = safe_angle(at(t + 0.035) - at(t - 0.035)) + bank;
    for (int j = 1; j <= 6; ++j)
        _glow_dot(c, at(t - 0.038 * j), 3 - 0.36f * float(j), r.color, appear * (0.5 - 0.07 * j));
    // The peak falls at e = −2.4/6.6 ≈ −0.36, or appear ≈ 0.64, where the sword is drawn at about
    // 1.024 of its length; it starts at 0.55.
    const double e = appear - 1;
    const double overshoot = 1 + 2.2 * e * e * e + 1.2 * e * e;  // 0 → about 1.053 → 1
    _draw_sword_sprite(c, at(t), heading, length * float(0.55 + 0.45 * overshoot), smoothstep(appear), r.color);
}

/** The shorter turn from angle a toward b, by the weight w. */
float turn_toward(float a, float b, float w) {
    // Without the wrap, angles either side of ±π would spin the long way: from 3.0 to −3.0 the
    // plain difference is −6.0, the remainder about +0.28.
    const float d = std::remainder(b - a, TAU);  // into −π..π
    return a + d * w;
}

/** Step 2.2: sword i on its arc from where it left the orbit onto its target. */
void vk_flying(eng::Canvas& c, const fx_record& r, int i, double launch, float length, Vec2 target) {
    const float s = r.scale;
    // This repeats the launch time 1.05 + 0.028·i from _fx_van_kiem, with appear at 1, a value
    // even sword 13 has reached by then. If the two times differ, the sword jumps as it leaves the
    // orbit.
    const Vec2 P0 = _vk_orbit(r.pos, i, 1.05 + 0.028 * i, 1.0, s, r.seed);
    const Vec2 P2 = target + Vec2{float(_hash01(r.seed + 7.3 * i) - 0.5) * 76 * s, float(-64 + 17 * (i % 5)) * s};
    const Vec2 P1 = (P0 + P2) * 0.5f + Vec2{0, -float(140 + 34 * (i % 4)) * s};
    const float u = float(smootherstep(launch));
    for (int j = 1; j <= 6; ++j)
        _glow_dot(c, quad_point(P0, P1, P2, float(clamp01(u - 0.045 * j))), 3.4f - 0.42f * float(j), r.color,
                  0.75 - 0.1 * j);
    // Mixing in a slightly earlier tangent makes the sword lag behind its curve; at u = 1 the
    // weight is 1 and it lines up exactly.
    const float before = safe_angle(quad_tangent(P0, P1, P2, float(clamp01(u - 0.1))));
    const float now = safe_angle(quad_tangent(P0, P1, P2, u));
    _draw_sword_sprite(c, quad_point(P0, P1, P2, u), turn_toward(before, now, 0.35f + 0.65f * u), 0.84f * length, 1.0,
                       r.color);
}

/** Step 3, from 1.62 s: crossed lenses and drooping sparks on every target. */
void vk_impact(eng::Canvas& c, const fx_record& r, double t, std::span<const Vec2> targets) {
    const float s = r.scale, z = targets.size() == 1 ? 1.0f : 0.62f;
    const double ik = clamp01((t - 1.62) / 0.5), ia = clamp01((2.4 - t) / 0.38);  // ia falls from 2.02 s
    const float reach = 210 * s * z * float(_ease_out(ik));
    const Color spark = _ca(r.color.lightened(0.5f), 0.85 * ia);
    for (size_t ti = 0; ti < targets.size(); ++ti) {
        const Vec2 M = targets[ti] + Vec2{0, -62 * s};
        _slash_lens(c, M, -0.72f, reach, 15 * s * z, r.color, ia);
        _slash_lens(c, M, 0.62f, 0.88f * reach, 13 * s * z, r.color, ia);
        _slash_lens(c, M, -0.06f, 0.7f * reach, 10 * s * z, r.color, 0.85 * ia);
        for (int j = 0; j < 16; ++j) {
            // The stride of 31 per target exceeds the 16 sparks, so no two sparks share a hash
            // input.
            const double h = _hash01(r.seed + 90 + 5.9 * double(31 * ti + size_t(j)));
            const Vec2 d{float(std::cos(TAU * h)), float(0.75 * std::sin(TAU * h))};
            const float dist = float(_ease_out(ik) * (60 + 105 * h)) * s * z;
            const Vec2 outer = M + d * dist + Vec2{0, float(34 * s * ik * ik)};  // the outer ends droop
            c.line(M + d * (0.45f * dist), outer, spark, 2.6f, Antialias::Yes);
            _glow_dot(c, outer, 2.4f, r.color, 0.9 * ia);
        }
    }
}

}  // namespace

// With y growing downward both angles rise: −0.62 points along about (0.81, −0.58), π + 0.62 along
// (−0.81, −0.58).
float _kinh_hong_cut_angle(Vec2 from, Vec2 to) {
    // Straight up or down (u_x = 0) still rises to the right.
    return heading_of(from, to).u.x >= 0.0f ? -0.62f : PI + 0.62f;
}

// The windows overlap, with the later phase on top: at k = 0.16 gathering and flight are both
// drawn, at k = 0.4 flight and cut.
void _fx_kinh_hong(eng::Canvas& c, const fx_record& r, double k) {
    const Heading h = heading_of(r.from, r.to);
    if (k < 0.2) kh_gather(c, r.from, h, k);
    if (k >= 0.14 && k < 0.52) kh_flight(c, r.from, r.to, h, k);
    if (k >= 0.3) kh_cut(c, r, k);
}

// h1 and h2 take the same hash inputs as in _vk_orbit; keep the two in step, since the orbit's y
// is built on this height.
float _vk_height(int i, double t, float s, double seed) {
    const double h1 = _hash01(seed + 7.7 * i), h2 = _hash01(seed + 13.3 * i);
    return float((13 * i + 30 * h1) * s + 7 * s * std::sin(t * (2.8 + 2 * h2) + 2.6 * i));
}

// The result must depend on the arguments alone: vk_circling samples other times and vk_flying
// recomputes the launch point.
Vec2 _vk_orbit(Vec2 feet, int i, double t, double appear, float s, double seed) {
    const double h1 = _hash01(seed + 7.7 * i), h2 = _hash01(seed + 13.3 * i);
    const double theta = 0.82 * i + t * (2.65 + 1.35 * h1) + 0.2 * std::sin(t * (1.6 + h2) + 2.1 * i);
    const double r = (50 + 6.2 * i + 26 * h2) * s * (0.5 + 0.5 * _ease_out(appear)) *
                     (1 + 0.09 * std::sin(t * (2.3 + 1.6 * h1) + 1.3 * i));  // comes in at half, breathes ±9 %
    const double y = -_vk_height(i, t, s, seed) + (15 + 9 * h2) * s * std::sin(theta) - 6 * s;
    return feet + Vec2{float(r * std::cos(theta)), float(y)};
}

void _fx_van_kiem(eng::Canvas& c, const fx_record& r, double k) {
    const double t = 2.4 * k;
    // The list must not be empty, as its size is the divisor that deals swords to targets below.
    const std::span<const Vec2> targets = target_list(r);
    vk_ground(c, r, t);
    for (int i = 0; i < 14; ++i) {
        // Sword 0 starts to appear at 0 s, launches at 1.05 s and lands at 1.60 s; sword 13 does
        // so at 0.455, 1.414 and about 1.96 s.
        const double appear = clamp01((t - 0.035 * i) / 0.42);
        const double launch = clamp01((t - (1.05 + 0.028 * i)) / 0.55);
        if (appear <= 0 || launch >= 1) continue;  // not in yet, or landed
        const float length = float(66 + 20 * _hash01(r.seed + 3.1 * i)) * r.scale;
        if (launch <= 0)
            vk_circling(c, r, i, t, appear, length);
        else
            vk_flying(c, r, i, launch, length, targets[size_t(i) % targets.size()]);
    }
    // The impact begins just after sword 0 lands, while later swords are still in the air, and is
    // drawn over them.
    if (t >= 1.62) vk_impact(c, r, t, targets);
}

}  // namespace quil_fx
