// The azure dragon's body and the whole "rirez_long" strike around its flight.
#include "game/fx/quil_fx_dragon.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "game/fx/quil_fx_creature_flight.h"
#include "game/fx/quil_fx_glows.h"
#include "game/fx/quil_fx_math.h"
#include "game/fx/quil_fx_toolkit.h"

namespace quil_fx {

namespace {

using eng::Antialias;
using eng::Color;
using eng::Vec2;

constexpr double PI = 3.14159265358979323846;
constexpr Color WHITE{1, 1, 1}, GOLD{1.0f, 0.8f, 0.35f}, LOCK_RED{1.0f, 0.35f, 0.28f};
// Progress k is multiplied by this to get the age that all the step times below are measured in.
// With five targets the last burst ends at 3.45 + 0.36 + 0.22 + 0.55 = 4.58 s, just inside it.
constexpr double DUR = 4.6;  /**< s, the kind's lifetime */

void triangle(eng::Canvas& c, Vec2 a, Vec2 b, Vec2 d, Color colour) {
    const Vec2 pts[] = {a, b, d};
    c.convex_polygon(pts, colour, Antialias::No);
}

Vec2 unit(float angle) { return Vec2::from_angle(angle); }
/** The normal of a tangent angle: the direction turned a quarter clockwise on screen. */
Vec2 normal(float angle) { return {-std::sin(angle), std::cos(angle)}; }

// ---- the dragon -----------------------------------------------------------------------------------

/** _dragon_radius at every point of a spine of n points (at most MAX_SPINE), worked out once a
 *  frame for all the layers that need it. */
struct Radii {
    std::array<float, MAX_SPINE> r{};

    // Writes n entries without a bounds check, so callers must cut the spine to MAX_SPINE first,
    // as _ribbon and _draw_energy_dragon do. Flooring the divisor at 1 keeps a single point from
    // dividing by zero.
    Radii(size_t n, float s) {
        const double last = double(std::max<size_t>(n, 2) - 1);
        for (size_t j = 0; j < n; ++j) r[j] = _dragon_radius(double(j) / last, s);
    }
};

/** Per segment a line of width r0 + r1 and a disc r0 at its start, then a disc at the head. */
void ribbon(eng::Canvas& c, std::span<const Vec2> spine, const Radii& radii, float head_r, float w, Color colour) {
    // The sum of two neighbouring radii is the segment's mean diameter, and the discs fill the
    // gaps where segments meet at an angle. Testing j + 1 < n rather than j < n − 1 avoids
    // unsigned wrap-around on an empty spine.
    const size_t n = spine.size();
    for (size_t j = 0; j + 1 < n; ++j) {
        c.line(spine[j], spine[j + 1], colour, (radii.r[j] + radii.r[j + 1]) * w, Antialias::Yes);
        c.circle(spine[j], radii.r[j] * w, colour);
    }
    // The loop puts discs only at segment starts, so the head end needs its own.
    if (n > 0) c.circle(spine[n - 1], head_r * w, colour);
}

/** The spine and what every drawing step reads of the dragon. */
struct Dragon {
    // Both spans view the caller's buffers, so a Dragon must not outlive the call that built it.
    std::span<const Vec2> p;
    std::span<const float> th;
    float s;
    Color colour, pale, deep;
    double alpha, t, seed;
    Vec2 centre;
    Radii radii;

    size_t n() const { return p.size(); }
    // Needs at least two points; _draw_energy_dragon guarantees that by turning away spines of
    // fewer than three.
    double u(size_t j) const { return double(j) / double(n() - 1); }
};

void dragon_fins(eng::Canvas& c, const Dragon& d) {
    const Color col = _ca(d.deep.lerp(d.colour, 0.45f), d.alpha * 0.42);
    // On a full 57-point spine this gives twelve fins, at points 4, 8, … 48, leaving the tail tip
    // and the neck bare.
    for (size_t j = 4; j + 6 < d.n(); j += 4) {
        const Vec2 T = unit(d.th[j]);
        const Vec2 back = (d.p[j] - d.centre + Vec2{0, -70 * d.s}).normalized();  // away from the targets, up
        // The flutter swings each fin between half and full length, where full is 1.9 body radii.
        // The 1.7 j phase keeps neighbouring fins out of step.
        const float length = d.radii.r[j] * 1.9f * float(0.75 + 0.25 * std::sin(11 * d.t + 1.7 * j));
        // The tip is pulled 14 px per unit of scale toward the tail, which sweeps the fin
        // backwards.
        triangle(c, d.p[j] + T * (9 * d.s), d.p[j] - T * (9 * d.s), d.p[j] + back * length - T * (14 * d.s), col);
    }
}

void dragon_tail_fan(eng::Canvas& c, const Dragon& d) {
    const Color col = _ca(d.deep.lerp(d.colour, 0.5f), d.alpha * 0.68);
    const Vec2 T0 = unit(d.th[0]);
    for (int f = -2; f <= 2; ++f) {
        // Tangents point toward the head, so adding PI aims the blades out behind the tail. They
        // spread in steps of 0.38 rad up to ±0.76, with a small sway of 0.06 rad.
        const float a = d.th[0] + float(PI + 0.38 * f + 0.06 * std::sin(8 * d.t + f));
        // The middle blade is 44 px long at scale 1, and the outermost two are 30.
        const Vec2 tip = d.p[0] + unit(a) * (float(44 - 7 * std::abs(f)) * d.s);
        triangle(c, d.p[0] + T0 * (6 * d.s), d.p[0] - T0 * (2 * d.s), tip, col);
    }
}

void dragon_body(eng::Canvas& c, const Dragon& d) {
    struct Layer {
        float w;
        Color colour;
        double alpha;
    };
    // Painted from the widest and faintest layer to the narrow, nearly opaque white core; the
    // order matters because later layers cover earlier ones.
    const Layer layers[] = {{2.3f, d.colour, 0.16},
                            {1.55f, d.colour, 0.3},
                            {1.0f, d.deep.lerp(d.colour, 0.55f), 0.62},
                            {0.58f, d.colour.lerp({0.2f, 1.0f, 0.85f}, 0.35f), 0.78},
                            {0.2f, WHITE, 0.92}};
    const float head_r = _dragon_radius(1, d.s);
    for (const Layer& l : layers) ribbon(c, d.p, d.radii, head_r, l.w, _ca(l.colour, d.alpha * l.alpha));
}

/** Bands of light running from tail to head. */
void dragon_pulses(eng::Canvas& c, const Dragon& d) {
    for (size_t j = 0; j + 1 < d.n(); ++j) {
        // The factor 5 repeats the pattern five times along the body, and subtracting time moves
        // it headward at 1.6 / 5 = 0.32 body lengths per second. Only phases under 0.3 are lit, so
        // a band covers 6 % of the body, brightest at its tail-side edge.
        const double ph = fposmod(5 * d.u(j) - 1.6 * d.t, 1);
        if (ph >= 0.3) continue;
        // Width never drops below 2 px, so the bands stay visible where the body is thin.
        c.line(d.p[j], d.p[j + 1], _ca(WHITE, d.alpha * (1 - ph / 0.3) * 0.85),
               std::max(2.0f, d.radii.r[j] * 0.34f), Antialias::Yes);
    }
}

void dragon_motes(eng::Canvas& c, const Dragon& d) {
    for (int i = 0; i < 26; ++i) {
        // The hash depends on the seed and the mote's number but not on time, so a mote keeps its
        // spine point from frame to frame. The same h, scaled differently, also sets its drift
        // phase, sway and sideways offset.
        const double h = _hash01(d.seed + 700 + 13.7 * i);
        const size_t j = std::min(size_t(h * double(d.n() - 1)), d.n() - 1);
        // One rise takes 1 / 0.55 ≈ 1.8 s. The mote shrinks and fades to nothing by the end of it,
        // which hides the jump back to the start.
        const double drift = fposmod(0.55 * d.t + 7 * h, 1);
        const Vec2 at = d.p[j] + Vec2{float(16 * d.s * std::sin(40 * h + 2 * d.t)), float(-64 * d.s * drift)} +
                        normal(d.th[j]) * float((h - 0.5) * 60 * d.s);
        _glow_dot(c, at, eng::lerp(3.6f, 1.2f, float(drift)) * d.s, d.pale, d.alpha * 0.85 * (1 - drift));
    }
}

/** Points in the head's frame: x along the heading, y toward its "down" normal, in units of hs. */
struct HeadFrame {
    Vec2 head, fwd, down;
    float hs;

    Vec2 at(float x, float y) const { return head + fwd * (x * hs) + down * (y * hs); }
};

// Everything is placed through the head frame, so it turns with the heading. Five mane locks share
// one base edge and fan out backwards, 52 units long in the middle and 36 at the edges.
void dragon_mane_and_horns(eng::Canvas& c, const Dragon& d, const HeadFrame& h, float theta) {
    const Color mane = _ca(d.colour, d.alpha * 0.4);
    for (int f = 0; f <= 4; ++f) {
        const float a = theta + float(PI + 0.34 * (f - 2) + 0.08 * std::sin(12 * d.t + 2.1 * f));
        const Vec2 tip = h.at(-16, 6) + unit(a) * (float(52 - 8 * std::abs(f - 2)) * h.hs);
        triangle(c, h.at(-8, 16), h.at(-20, -8), tip, mane);
    }
    const Color horn{1.0f, 0.78f, 0.28f};
    for (int side : {-1, 1}) {
        Points<9> pts;
        for (int q = 0; q <= 8; ++q) {
            // As v goes from 0 to 1 a horn sweeps 54 units back while the sine lifts it, from y =
            // −14 at the root to about −21 at the tip. The side only shifts it by 4 units along
            // the heading, so the pair appears as two nearly parallel curves.
            const float v = float(q) / 8.0f;
            pts.push(h.at(6 + 4.0f * side - 54 * v, -14 - 20 * std::sin(0.6f * float(PI) * v) + 12 * v));
        }
        c.polyline(pts.view(), _ca(horn, d.alpha), 4.2f * d.s, Antialias::Yes);
        // The short branch leaves the horn at its middle point, index 4 of 9.
        c.line(pts[4], pts[4] - h.down * (13 * h.hs) - h.fwd * (6 * h.hs), _ca(horn, d.alpha * 0.95), 2.6f * d.s,
               Antialias::Yes);
    }
}

void dragon_whiskers(eng::Canvas& c, const Dragon& d, const HeadFrame& h) {
    const Color col = _ca({1.0f, 0.85f, 0.42f}, d.alpha * 0.95);
    for (int side : {-1, 1}) {
        Points<13> pts;
        for (int q = 0; q <= 12; ++q) {
            const float v = float(q) / 12.0f;
            // The pair starts 3 units either side of y = 2 and spreads to 19 at the ends. The
            // ripple is scaled by v, so the roots stay fixed on the head while the tips swing
            // most.
            pts.push(h.at(44 - 86 * v, float(2 + side * (3 + 16 * v) + 6 * v * std::sin(7 * v - 9 * d.t + side))));
        }
        c.polyline(pts.view(), col, 3.0f * d.s, Antialias::Yes);
    }
}

void dragon_skull(eng::Canvas& c, const Dragon& d, const HeadFrame& h) {
    // Corners in head-frame units, in order round the outline. The point (30, 4) cuts a notch
    // between the two front tips, making the shape concave, hence the general polygon call below.
    // The Points<14> buffer must grow with this list.
    static constexpr Vec2 SHAPE[] = {{58, 3},   {40, -8}, {22, -15}, {4, -24}, {-18, -22}, {-34, -10}, {-38, 6},
                                     {-26, 18}, {-6, 15}, {14, 9},   {34, 15}, {48, 11},   {30, 4},    {46, -1}};
    struct Fill {
        float shrink;
        Color colour;
        double alpha;
    };
    // Each fill shrinks the outline toward the frame's origin, which is the spine's last point,
    // and the smaller ones go on top to brighten the middle.
    const Fill fills[] = {{1.0f, d.deep.lerp(d.colour, 0.4f), 0.55}, {0.78f, d.colour, 0.72}, {0.4f, WHITE, 0.8}};
    for (const Fill& f : fills) {
        Points<14> pts;
        for (Vec2 q : SHAPE) pts.push(h.at(q.x * f.shrink, q.y * f.shrink));
        c.polygon(pts.view(), _ca(f.colour, d.alpha * f.alpha));
    }
    _glow_dot(c, h.at(16, -7), 5 * d.s, {1.0f, 0.92f, 0.6f}, d.alpha);
    _glow_dot(c, h.at(50, 0), 3 * d.s, d.pale, d.alpha * 0.9);
}

void dragon_head(eng::Canvas& c, const Dragon& d) {
    const float theta = d.th[d.n() - 1];
    // The head is drawn 1.45 times larger than the record's scale. Its heading is the last
    // tangent, which wave_spine took before moving the last point sideways.
    const HeadFrame h{d.p[d.n() - 1], unit(theta), normal(theta), 1.45f * d.s};
    dragon_mane_and_horns(c, d, h, theta);
    dragon_whiskers(c, d, h);
    dragon_skull(c, d, h);
}

// ---- the strike -----------------------------------------------------------------------------------

void gather(eng::Canvas& c, const fx_record& r, double t) {
    // Progress over the first second; since the flight starts at 0.35 s, the rings are still
    // fading as the dragon appears.
    const double g = clamp01(t / 1.0), ga = (1 - g) * 0.8;
    if (!(ga > 0)) return;  // gone from 1.0 s
    const float s = r.scale, e = float(_ease_out(g));
    _outline(c, r.pos, eng::lerp(30, 240, e) * s, eng::lerp(10, 82, e) * s, 56, _ca(r.color, ga), 3.0f);
    _outline(c, r.pos, eng::lerp(20, 165, e) * s, eng::lerp(7, 56, e) * s, 48, _ca(GOLD, ga * 0.7), 2.0f);
    _motes(c, r.pos, g, r.color, 26, 150 * s, 190 * s, r.seed, ga);
}

/** Target i flashes gold for 0.32 s as the dragon passes it. */
void hit_flash(eng::Canvas& c, Vec2 target, size_t i, double t, float s) {
    // These times must match the target waypoints set in waypoints_of, or the flash would miss the
    // dragon's arrival. Target 2 flashes from 1.3 to 1.62 s.
    const double hk = (t - (0.9 + 0.2 * double(i))) / 0.32;
    if (!(hk >= 0 && hk < 1)) return;
    const double fa = 1 - hk;
    const float e = float(_ease_out(hk));
    _outline(c, target + Vec2{0, -52 * s}, eng::lerp(18, 74, e) * s, eng::lerp(8, 30, e) * s, 40, _ca(GOLD, fa * 0.95),
            4.0f);
    _glow_dot(c, target + Vec2{0, -58 * s}, float(13 * (1 - hk) + 3), GOLD, fa);
}

void flight(eng::Canvas& c, const fx_record& r, double t, std::span<const Vec2> targets) {
    CreatureSpine spine;
    // Leaving here outside the flight also skips the hit flashes, so a flash still running at 3.5
    // s is cut off with the dragon.
    if (!creature_spine(r, t, RIREZ_LONG_FLIGHT, spine)) return;
    _draw_energy_dragon(c, spine.point_view(), spine.tangent_view(), r.scale, r.color, spine.alpha, t, r.seed,
                        spine.centre);
    for (size_t i = 0; i < targets.size(); ++i) hit_flash(c, targets[i], i, t, r.scale);
}

// All rings appear together at 3.15 s and narrow from 52 to 24 over 0.35 s. Each then holds until
// 0.1 s after its own sword starts, so later targets stay locked longer: the fourth, with st =
// 3.72, until 3.82 s.
void lock_ring(eng::Canvas& c, Vec2 target, double t, double st, float s) {
    if (!(t > 3.15 && t < st + 0.1)) return;
    const double lk = clamp01((t - 3.15) / 0.35);
    const float rx = eng::lerp(52, 24, float(lk)) * s;
    _outline(c, target + Vec2{0, -14 * s}, rx, 0.36f * rx, 40, _ca(LOCK_RED, 0.85 * lk), 3.0f);
}

void falling_sword(eng::Canvas& c, const fx_record& r, Vec2 target, double t, double st) {
    const double fk = clamp01((t - st) / 0.22);
    // The clamp makes fk 0 before the start as well, so the age must be tested separately. At fk =
    // 1 the sword passes to impact.
    if (!(t >= st && fk < 1)) return;
    // Squaring fk makes the fall accelerate: halfway through its time the sword has covered only a
    // quarter of the way, from −360 to −291.5. The end height of −86 must equal the one impact
    // uses, or the sword would jump.
    const float s = r.scale, y = eng::lerp(-360, -86, float(fk * fk)) * s;
    _draw_sword_sprite(c, target + Vec2{0, y}, float(PI / 2), 260 * s, 1.0, r.color);
    c.line(target + Vec2{0, y - 150 * s}, target + Vec2{0, y - 40 * s}, _ca(r.color, 0.45), 5.0f, Antialias::Yes);
}

void impact_sparks(eng::Canvas& c, const fx_record& r, Vec2 centre, size_t i, double ik, double ia) {
    const float s = r.scale;
    const Color line = _ca(r.color.lerp(GOLD, 0.5f), ia * 0.9);
    for (int q = 0; q < 16; ++q) {
        // Multiplying the target index by 31, more than the 16 sparks, gives every spark of every
        // target its own hash input.
        const double h = _hash01(r.seed + 300 + double(31 * i + size_t(q)) * 5.9);
        const Vec2 v{float(std::cos(2 * PI * h)), float(0.75 * std::sin(2 * PI * h))};  // flattened, then drooping
        // The hash that picks the direction also sets the reach, so a spark's length follows from
        // its angle.
        const float reach = float(_ease_out(ik) * (55 + 95 * h)) * s;
        // The droop grows with the square of progress, so sparks leave almost straight and bend
        // downward late.
        const Vec2 end = centre + v * reach + Vec2{0, float(36 * s * ik * ik)};
        c.line(centre + v * (reach * 0.45f), end, line, 2.6f, Antialias::Yes);
        _glow_dot(c, end, 2.4f, GOLD, ia * 0.9);
    }
}

void impact(eng::Canvas& c, const fx_record& r, Vec2 target, size_t i, double t, double st) {
    // The 0.22 is the fall time in falling_sword, and the two must change together. For the first
    // target the burst runs from 3.67 to 4.22 s.
    const double ik = clamp01((t - st - 0.22) / 0.55);
    if (!(ik > 0 && ik < 1)) return;
    const double ia = 1 - ik;
    const float s = r.scale, e = float(_ease_out(ik));
    const Vec2 centre = target + Vec2{0, -62 * s};
    // The landed sword stays where the fall ended and fades out under the slashes, which are drawn
    // after it.
    _draw_sword_sprite(c, target + Vec2{0, -86 * s}, float(PI / 2), 260 * s, ia, r.color);
    _slash_lens(c, centre, -0.72f, 190 * s * e, 15 * s, r.color, ia);
    _slash_lens(c, centre, 0.62f, 170 * s * e, 13 * s, GOLD, ia);
    _outline(c, target, eng::lerp(16, 105, e) * s, eng::lerp(6, 38, e) * s, 44, _ca(GOLD, ia * 0.9), 3.5f);
    _glow_dot(c, centre, float(12 * (1 - ik) + 3), GOLD, ia);
    impact_sparks(c, r, centre, i, ik, ia);
}

}  // namespace

float _dragon_radius(double u, float s) {
    // The sine's argument runs from 0.06 to 0.92 of a half turn, so neither end tapers to nothing:
    // at scale 1 the tail is about 4.4 px and the head about 5.5. The floor at 0 keeps pow from
    // receiving a negative base, which would give NaN.
    return s * 15.5f * float(std::pow(std::max(0.0, std::sin(PI * clamp01(0.06 + 0.86 * u))), 0.75));
}

void _ribbon(eng::Canvas& c, std::span<const Vec2> spine, float s, float w, Color colour) {
    // Must come before Radii is built, since its array holds MAX_SPINE entries. The taper then
    // runs over the points that are kept.
    spine = spine.first(std::min<size_t>(spine.size(), MAX_SPINE));
    ribbon(c, spine, Radii(spine.size(), s), _dragon_radius(1, s), w, colour);
}

void _draw_energy_dragon(eng::Canvas& c, std::span<const Vec2> spine, std::span<const float> tangents, float s,
                         Color colour, double alpha, double t, double seed, Vec2 centre) {
    const size_t n = std::min({spine.size(), tangents.size(), size_t(MAX_SPINE)});
    // The negated comparison also turns away a NaN alpha.
    if (!(alpha > 0.01) || n < 3) return;
    // Fields are filled by position and must follow Dragon's declaration order. The radii are
    // computed here once and shared by the fins, the body and the pulses.
    const Dragon d{spine.first(n),
                   tangents.first(n),
                   s,
                   colour,
                   colour.lerp(WHITE, 0.22f),
                   Color{0.0f, 0.36f, 0.28f}.lerp(colour, 0.25f),
                   alpha,
                   t,
                   seed,
                   centre,
                   Radii(n, s)};
    // Back to front: fins and tail fan lie under the body, pulses and motes over it, and the head
    // covers the end of the neck.
    dragon_fins(c, d);
    dragon_tail_fan(c, d);
    dragon_body(c, d);
    dragon_pulses(c, d);
    dragon_motes(c, d);
    dragon_head(c, d);
}

void _fx_rirez_long(eng::Canvas& c, const fx_record& r, double k) {
    const double t = DUR * k;
    const std::span<const Vec2> targets = target_list(r);
    gather(c, r, t);
    flight(c, r, t, targets);
    for (size_t i = 0; i < targets.size(); ++i) {
        // Swords start 0.09 s apart. The first one falls at 3.45 s, while the dragon is still
        // fading out, and the three steps below all time themselves from st.
        const double st = 3.45 + 0.09 * double(i);  // when its sword starts to fall
        lock_ring(c, targets[i], t, st, r.scale);
        falling_sword(c, r, targets[i], t, st);
        impact(c, r, targets[i], i, t, st);
    }
}

}  // namespace quil_fx
