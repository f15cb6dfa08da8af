// "kiem_ha": the path helpers, the ground pass (pool, shadow, target rings, the forming sword's
// shadow, impact) and the main pass (light, river swords, head sword, strikes, giant sword, motes).
#include "game/fx/quil_fx_sword_river.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "game/fx/quil_fx_math.h"
#include "game/fx/quil_fx_toolkit.h"

namespace quil_fx {

namespace {

using eng::Antialias;
using eng::Color;
using eng::Vec2;

constexpr Color JADE{0.2f, 0.85f, 0.58f};
constexpr Color GOLD{0.96f, 0.76f, 0.34f};
constexpr Color PALE_CORE{0.85f, 1.0f, 0.92f};
constexpr Color POOL_SHADE{0.02f, 0.05f, 0.04f};
constexpr Color BAND_SHADE{0.01f, 0.04f, 0.03f};
constexpr Color KNOT_SHADE{0.0f, 0.02f, 0.02f};
constexpr Color TARGET_DUST{0.6f, 0.54f, 0.42f};
constexpr Color IMPACT_DUST{0.62f, 0.55f, 0.42f};
constexpr Color STONE{0.48f, 0.43f, 0.34f};

// _kh_head holds the head at its start point up to and including this age, so the first leg, which
// arrives at 1.05 s, lasts 0.3 s. ground_shadow and river_light also use it as the earliest age
// they sample.
constexpr double START_T = 0.75;   /**< s, the head leaves the caster */
constexpr double KNOT_T = 3.1;     /**< s, the head reaches the knot */
// Must agree with giant_at, whose plunge runs from 3.72 s for 0.23 s and so ends at this same age.
// River swords stop at it and both impact drawings start from it.
constexpr double IMPACT_T = 3.95;  /**< s, the giant sword strikes */

/** Everything both passes read from the record at one age. */
struct River {
    double t = 0;
    float s = 1;                   /**< σ */
    Vec2 feet;
    // A view that owns nothing: a River is built, read and dropped within one call, while the
    // record is still alive.
    std::span<const Vec2> T;       /**< the targets, or [`to`] */
    Vec2 c;                        /**< centroid */
    Vec2 conv;                     /**< the knot, 392σ above the centroid */
    double F = 1;                  /**< the closing fade */
    double seed = 0;

    Vec2 head(double at) const { return _kh_head(at, feet, T, s); }
    float angle(double at) const { return _kh_angle(at, feet, T, s); }
};

// Turns progress into an age and gathers what the drawing functions read. Nothing is kept between
// calls, so both passes and kiem_ha_swords get the same river for the same record and k, in
// whatever order they run.
River river_of(const fx_record& e, double k) {
    River r;
    r.t = k * KIEM_HA_DUR;
    r.s = e.scale;
    r.feet = e.pos;
    r.T = target_list(e);
    r.c = _kh_centroid(r.feet, r.T);
    // Screen y grows downward, so minus is up. The same 392σ ends the rise in _kh_head and is the
    // hover height in giant_at; all three must match for the swords to gather where the giant one
    // stands.
    r.conv = r.c + Vec2{0, -392 * r.s};
    // Full strength until 4.2 s, 0.5 at 4.5 s, nothing at 4.8 s.
    r.F = clamp01((KIEM_HA_DUR - r.t) / 0.6);
    r.seed = e.seed;
    return r;
}

/** The closed outline of an ellipse in n segments. */
void outline(eng::Canvas& c, Vec2 centre, float rx, float ry, int n, Color col, float width) {
    // Room for the largest outline asked for here, the impact rings with 56 segments, plus the
    // point that closes it. A caller with a larger n needs a larger capacity.
    Points<57> pts;
    _ellipse_pts(centre, rx, ry, 0, 0, eng::TAU, n, pts);
    c.polyline(pts.view(), col, width, Antialias::Yes);
}

/** 1 before `from`, then falling to 0 over `span` s. */
double fade_from(double t, double from, double span) { return t < from ? 1.0 : clamp01(1 - (t - from) / span); }

void fill4(eng::Canvas& c, Vec2 a, Vec2 b, Vec2 d, Vec2 e, Color col) {
    // The corners must come in order round the edge, since they go to a convex fill as given; two
    // swapped corners would make the sides cross.
    const Vec2 pts[] = {a, b, d, e};
    c.convex_polygon(pts, col, Antialias::No);
}

// ---- ground pass --------------------------------------------------------------------------

void ground_pool(eng::Canvas& c, const River& r) {
    // Opening, closing fade and the pool's own fade multiplied: the last holds 1 until 1.6 s, is
    // 0.5 at 2.05 s and 0 from 2.5 s, which ends the pool long before the record does.
    const double g = _ease_out(r.t / 0.6), P = g * r.F * fade_from(r.t, 1.6, 0.9);
    // The negated test also returns for a strength that is not a number, which a plain P <= 0
    // would let through.
    if (!(P > 0)) return;
    const Vec2 at = r.feet + Vec2{0, 4 * r.s};
    const float fg = float(g), s = r.s;
    _filled_ellipse(c, at, eng::lerp(40, 128, fg) * s, eng::lerp(12, 38, fg) * s, _ca(POOL_SHADE, 0.36 * P));
    _filled_ellipse(c, at, 84 * s, 25 * s, _ca(JADE, 0.12 * P));
    outline(c, at, eng::lerp(40, 140, fg) * s, eng::lerp(12, 42, fg) * s, 48, _ca(GOLD, 0.55 * P), 2.6f);
}

void ground_shadow(eng::Canvas& c, const River& r) {
    if (!(r.t > 0.7 && r.t < 3.35)) return;
    const double B = r.F * clamp01((r.t - 0.7) / 0.35) * fade_from(r.t, 2.95, 0.4);
    // The shadow covers the last 1.6 s of the head's path. At 3.0 s it samples ages 1.4 to 3.0; at
    // 2.0 s it starts at 0.75 instead of 0.4. Between 0.7 and 0.75 s the range runs backwards,
    // which does no harm because the head is still at rest and the 27 points coincide.
    const double t0 = std::max(START_T, r.t - 1.6), t1 = std::min(r.t, 3.05);
    Points<27> pts;
    // The path itself is in the air. Adding 58σ brings it down to the ground: a head 48σ above a
    // target casts its shadow 10σ below the target's point.
    for (int j = 0; j <= 26; ++j) pts.push(r.head(t0 + (t1 - t0) * j / 26) + Vec2{14 * r.s, 58 * r.s});
    struct Stroke {
        float width;
        Color col;
        double alpha;
    };
    for (const Stroke& st : {Stroke{66, BAND_SHADE, 0.2}, Stroke{46, JADE, 0.1}, Stroke{16, GOLD, 0.1}}) {
        const Color col = _ca(st.col, st.alpha * B);
        const float w = st.width * r.s;
        c.polyline(pts.view(), col, w, Antialias::Yes);
        for (Vec2 p : pts.view()) c.circle(p, w / 2, col);  // round joints and ends
    }
}

void ground_target_rings(eng::Canvas& c, const River& r) {
    const float s = r.s;
    for (size_t i = 0; i < r.T.size(); ++i) {
        // Each target has its own clock, started by the head's arrival. Target 3 is reached at
        // 1.44 s and its rings run until 1.99 s, overlapping those of its neighbours, which start
        // 0.13 s apart.
        const double u = clamp01((r.t - _kh_arrival(int(i))) / 0.55);
        if (!(u > 0 && u < 1)) continue;
        const double A = (1 - u) * r.F;
        const float e = float(_ease_out(u));
        const Vec2 tp = r.T[i];
        _filled_ellipse(c, tp + Vec2{8 * s, 6 * s}, eng::lerp(30, 96, e) * s, eng::lerp(9, 29, e) * s,
                        _ca(TARGET_DUST, 0.22 * A));
        outline(c, tp, eng::lerp(24, 118, e) * s, eng::lerp(7, 36, e) * s, 44, _ca(JADE, 0.7 * A), 3);
        outline(c, tp, eng::lerp(14, 76, e) * s, eng::lerp(4, 23, e) * s, 40, _ca(GOLD, 0.6 * A), 2.2f);
    }
}

void ground_knot_shadow(eng::Canvas& c, const River& r) {
    if (!(r.t > KNOT_T && r.t < IMPACT_T)) return;
    // 0.85 s is the gap between KNOT_T and IMPACT_T, so the shadow is at its widest and darkest
    // just as the sword lands. Halfway, at 3.525 s, its half-width is 140σ and its strength 0.3.
    const double q = clamp01((r.t - KNOT_T) / 0.85);
    const float fq = float(q), s = r.s;
    _filled_ellipse(c, r.c + Vec2{18 * s, 8 * s}, eng::lerp(50, 230, fq) * s, eng::lerp(15, 68, fq) * s,
                    _ca(KNOT_SHADE, (0.14 + 0.32 * q) * r.F));
    _filled_ellipse(c, r.c, eng::lerp(40, 170, fq) * s, eng::lerp(12, 50, fq) * s, _ca(GOLD, 0.1 * q * r.F));
}

void ground_impact(eng::Canvas& c, const River& r) {
    if (r.t < IMPACT_T) return;
    // Two fades overlap here: at 4.35 s u is 0.5 and the closing fade 0.75, which leaves A at
    // 0.375. The early return ends the ground impact at 4.75 s.
    const double u = clamp01((r.t - IMPACT_T) / 0.8), A = (1 - u) * r.F;
    if (!(A > 0)) return;
    const float s = r.s, eu = float(_ease_out(u));
    _filled_ellipse(c, r.c, eng::lerp(150, 500, eu) * s, eng::lerp(44, 148, eu) * s, _ca(IMPACT_DUST, 0.24 * A));
    _filled_ellipse(c, r.c, 200 * s, 58 * s, _ca(GOLD, 0.15 * A));
    for (int k = 0; k < 3; ++k) {
        // The factor 1.25 makes room for the stagger. Ring 0 is done at u = 0.8, while ring 2 only
        // appears at u = 0.224 and has reached 0.97 when u gets to 1.
        const double v = clamp01(1.25 * u - 0.14 * k);
        if (!(v > 0 && v < 1)) continue;
        const float ev = float(_ease_out(v));
        outline(c, r.c, eng::lerp(90, 490, ev) * s, eng::lerp(27, 145, ev) * s, 56,
                _ca(k == 1 ? GOLD : JADE, 0.65 * (1 - v) * r.F), 3.6f - float(k));
    }
    for (int j = 0; j < 7; ++j) {
        // The hash input holds the seed and the index but no age, so a crack keeps its direction,
        // reach and bend from frame to frame and only its strength changes.
        const double h = _hash01(r.seed + 9.1 * j);
        const float a = float(eng::TAU * h), reach = float(90 + 150 * h) * s;
        const Vec2 tip = r.c + Vec2{std::cos(a), 0.42f * std::sin(a)} * reach;
        const Vec2 bend = r.c.lerp(tip, 0.55f) +
                          Vec2{float(_hash01(61 * h) - 0.5) * 26 * s, float(_hash01(37 * h) - 0.5) * 12 * s};
        c.line(r.c, bend, _ca(BAND_SHADE, 0.55 * A), 3.4f, Antialias::Yes);
        c.line(bend, tip, _ca(JADE, 0.55 * A), 2, Antialias::Yes);
    }
}

// ---- main pass: the river -----------------------------------------------------------------

void river_light(eng::Canvas& c, const River& r) {
    if (!(r.t > 0.7 && r.t < 3.2)) return;
    const double C = r.F * clamp01((r.t - 0.7) / 0.3) * fade_from(r.t, 2.9, 0.3);
    // Samples the same path as the shadow over a shorter stretch, 1.35 s. The end at 3.05 s keeps
    // the tail of the light on the path while the 0.3 s fade from 2.9 s runs out at 3.2 s.
    const double t0 = std::max(START_T, r.t - 1.35), t1 = std::min(r.t, 3.05);
    Points<25> pts;
    for (int j = 0; j <= 24; ++j) pts.push(r.head(t0 + (t1 - t0) * j / 24));
    c.polyline(pts.view(), _ca(JADE, 0.3 * C), 26 * r.s, Antialias::Yes);
    c.polyline(pts.view(), _ca(PALE_CORE, 0.45 * C), 9 * r.s, Antialias::Yes);
}

// Works out three places for sword j, in the whirl, in the river and on the orbit round the knot,
// and blends from one to the next by age. It depends on nothing but the river and j, so swords can
// be computed in any order.
KhSword river_sword(const River& r, int j) {
    const double t = r.t, h1 = _hash01(r.seed + 3.17 * j), h2 = _hash01(r.seed + 7.71 * j);
    const float s = r.s;
    // Sword j follows the head's path late by lag: 0 for sword 0, about 0.64 s for sword 30, 1.6 s
    // for sword 59. The power above 1 packs the swords closer near the head. 59 is KH_SWORDS − 1
    // and has to follow that count.
    const double lag = 1.6 * std::pow(j / 59.0, 1.35), tau = t - lag;
    const Vec2 hp = r.head(tau);
    const float a = r.angle(tau);
    // In the river: wider toward the tail; the vertical offset ignores the heading.
    const double w = (10 + 50 * lag) * s, l = (2 * h1 - 1) * w + 11 * s * std::sin(6.5 * t + 1.7 * j);
    const Vec2 river = hp + Vec2{float(0.38 * l * -std::sin(a)), float(0.6 * l + 8 * s * std::sin(9 * t + 2.3 * j))};
    // In the whirl round the caster.
    const double g = 2.399 * j + 5.5 * t, rho = (38 + 31 * (j % 6)) * s;
    // Six radii from 38σ to 193σ and five heights 17σ apart, chosen by remainders of j, spread the
    // whirl into a column instead of a single ring.
    const Vec2 whirl =
        r.feet + Vec2{float(rho * std::cos(g)), float(-74 * s + 0.38 * rho * std::sin(g) - 17 * s * (j % 5))};
    // 0 until 0.55 s and 1 from 1.0 s. A sword near the tail then still waits by the start point,
    // since its own tau has not passed 0.75 s; sword 59 sets off at 2.35 s.
    const float b = float(smoothstep((t - 0.55) / 0.45));
    KhSword sw;
    sw.place = whirl.lerp(river, b);
    sw.angle = eng::lerp(float(g + eng::PI / 2), a, b);  // no wrapping: they spin as they leave
    sw.alpha = r.F * clamp01(t / 0.35) * (0.78 + 0.22 * h2);
    sw.length = eng::lerp(158, 258, float(h2)) * s;
    if (t > 2.95) {  // into the knot, the tail a little later
        // Sword 0 is drawn in from 2.95 to 3.57 s, sword 59 from about 3.21 to 3.83 s, so the
        // whole river is in the knot before IMPACT_T stops its drawing.
        const float q = float(smoothstep((t - 2.95 - 0.16 * lag) / 0.62));
        const double o = 2.4 * j + 9 * t;
        // The orbit's radii shrink with 1 − q, so at q = 1 the sword is exactly at the knot,
        // pointing straight down like the giant sword, with 12% of its alpha and 65% of its
        // length.
        const Vec2 orbit = r.conv + Vec2{float(200 * s * (1 - q) * std::cos(o)), float(76 * s * (1 - q) * std::sin(o))};
        sw.place = sw.place.lerp(orbit, q);
        sw.angle = eng::lerp(sw.angle, eng::PI / 2, q);
        sw.alpha *= 1 - 0.88 * q;
        sw.length *= 1 - 0.35f * q;
    }
    return sw;
}

/** y order with a non-finite y after every number, ties by index: a strict weak order always. */
bool drawn_before(const std::array<KhSword, KH_SWORDS>& sw, int a, int b) {
    // std::sort has undefined behaviour when its comparison is inconsistent. With a plain ya < yb,
    // a y that is not a number would tie with both 1 and 2 although 1 < 2. The index tie-break
    // also fixes the order of swords at equal height, as std::sort is not stable.
    const float ya = sw[size_t(a)].place.y, yb = sw[size_t(b)].place.y;
    const bool fa = std::isfinite(ya), fb = std::isfinite(yb);
    if (fa != fb) return fa;
    if (fa && ya != yb) return ya < yb;
    return a < b;
}

void river_swords(eng::Canvas& c, const River& r) {
    if (r.t >= IMPACT_T) return;
    std::array<KhSword, KH_SWORDS> swords;
    std::array<int, KH_SWORDS> order;
    for (int j = 0; j < KH_SWORDS; ++j) {
        swords[size_t(j)] = river_sword(r, j);
        order[size_t(j)] = j;
    }
    std::sort(order.begin(), order.end(), [&](int a, int b) { return drawn_before(swords, a, b); });
    for (int j : order) {  // farthest first
        const KhSword& sw = swords[size_t(j)];
        // Matters just in the first hundredth of a second, while the swords fade in; even inside
        // the knot they keep an alpha of about 0.09 or more.
        if (!(sw.alpha > 0.02)) continue;
        _draw_sword_sprite(c, sw.place, sw.angle, sw.length, sw.alpha, j % 5 == 0 ? GOLD : JADE, 0.55f);
    }
}

void head_sword(eng::Canvas& c, const River& r) {
    if (!(r.t > 0.6 && r.t < 3.15)) return;
    const Vec2 hp = r.head(r.t);
    const float a = r.angle(r.t), s = r.s;
    const Vec2 u = Vec2::from_angle(a);
    const double A = r.F * clamp01((r.t - 0.6) / 0.25) * fade_from(r.t, 2.85, 0.3);
    _slash_lens(c, hp - u * (90 * s), a, 340 * s, 17 * s, JADE, 0.75 * A);
    _draw_sword_sprite(c, hp, a, 368 * s, A, GOLD, 1.2f);
    _glow_dot(c, hp + u * (130 * s), 7 * s, GOLD, A);
}

void strikes(eng::Canvas& c, const River& r) {
    const float s = r.s;
    for (size_t i = 0; i < r.T.size(); ++i) {
        // Runs on the same arrival clock as the ground rings but ends 0.07 s sooner, so the rings
        // outlast the slashes.
        const double u = clamp01((r.t - _kh_arrival(int(i))) / 0.48);
        if (!(u > 0 && u < 1)) continue;
        const double A = (1 - u) * r.F;
        const Vec2 p = r.T[i] + Vec2{0, -52 * s};
        const float e = float(_ease_out(u));
        _slash_lens(c, p, -0.55f, eng::lerp(90, 240, e) * s, 15 * s, JADE, A);
        _slash_lens(c, p, 0.62f, eng::lerp(70, 190, e) * s, 11 * s, GOLD, 0.85 * A);
        for (int j = 0; j < 10; ++j) {  // an upward fan of sparks falling back
            // The factor 19 exceeds the ten sparks of a target, so targets never share a hash
            // input: target 0 uses 0 to 9, target 1 uses 19 to 28.
            const double h = _hash01(r.seed + 5.9 * (19 * double(i) + j));
            const double beta = -eng::PI / 2 + 2.6 * (h - 0.5), rho = e * (50 + 105 * h) * s;
            const Vec2 z = p + Vec2{float(rho * std::cos(beta)), float(0.8 * rho * std::sin(beta) + 46 * s * u * u)};
            c.circle(z, eng::lerp(4.6f, 1.8f, float(h)) * s, _ca(j % 2 == 0 ? JADE : GOLD, 0.9 * A));
            c.line(p, z, _ca(GOLD, 0.45 * A), 1.8f, Antialias::Yes);
        }
    }
}

// ---- main pass: the giant sword -----------------------------------------------------------

/** The giant sword at one age: its centre height below the centroid, length and alpha. */
struct Giant {
    float y = 0, L = 0;
    double A = 0;
};

Giant giant_at(const River& r) {
    // f forms the sword until 3.72 s, then d drives it down. Squaring makes the plunge speed up:
    // halfway through its time, at 3.835 s, d is just 0.25.
    const double t = r.t, f = _ease_out((t - KNOT_T) / 0.62), d = std::pow(clamp01((t - 3.72) / 0.23), 2);
    Giant g;
    g.L = eng::lerp(340, 690, float(f)) * r.s;
    // The point lies 0.47 L below the centre. At full length, 690σ, that is 324.3σ, so a sword
    // hovering at −392σ has its point 67.7σ above the ground, and at d = 1 the point touches the
    // centroid exactly.
    g.y = eng::lerp(eng::lerp(-600, -392, float(f)) * r.s, -0.47f * g.L, float(d));
    g.A = r.F * f;
    if (t >= IMPACT_T) {  // it sinks a little and fades
        g.y += 26 * r.s * float(clamp01((t - IMPACT_T) / 0.45));
        g.A *= clamp01(1 - (t - IMPACT_T) / 0.5);
    }
    return g;
}

void giant_sword(eng::Canvas& c, const River& r) {
    if (r.t < KNOT_T) return;
    const Giant g = giant_at(r);
    if (!(g.A > 0)) return;
    const float s = r.s;
    const Vec2 m = r.c + Vec2{0, g.y};
    if (r.t < 3.98) {  // the beam
        fill4(c, r.c + Vec2{-120 * s, 0}, m + Vec2{-34 * s, 60 * s}, m + Vec2{34 * s, 60 * s}, r.c + Vec2{120 * s, 0},
              _ca(JADE, 0.13 * g.A));
        fill4(c, r.c + Vec2{-52 * s, 0}, m + Vec2{-14 * s, 60 * s}, m + Vec2{14 * s, 60 * s}, r.c + Vec2{52 * s, 0},
              _ca(GOLD, 0.16 * g.A));
    }
    if (r.t < 3.8) {
        for (int j = 0; j < 10; ++j) {
            const float th = float(2.6 * r.t + eng::TAU * j / 10);
            // The ring of ten is centred on the moving sword, so it starts down with it before
            // vanishing at 3.8 s. Adding a quarter turn to the position angle lays each sword
            // along the circle.
            _draw_sword_sprite(c, m + Vec2{215 * s * std::cos(th), 74 * s * std::sin(th) + 30 * s}, th + eng::PI / 2,
                               168 * s, 0.85 * g.A, j % 2 == 0 ? GOLD : JADE, 0.9f);
        }
    }
    _draw_sword_sprite(c, m, eng::PI / 2, g.L, g.A, GOLD, 2.0f);
    // 0.47 is the same share of the length as in giant_at; changed in one place alone, the glow
    // would leave the point of the sword.
    _glow_dot(c, r.c + Vec2{0, g.y + 0.47f * g.L}, 8 * s, GOLD, g.A);
}

void giant_impact(eng::Canvas& c, const River& r) {
    if (r.t < IMPACT_T) return;
    const double u = clamp01((r.t - IMPACT_T) / 0.7), A2 = (1 - u) * r.F;
    if (!(A2 > 0)) return;
    const float s = r.s, eu = float(_ease_out(u));
    _slash_lens(c, r.c + Vec2{0, -44 * s}, -0.04f, eng::lerp(400, 1300, eu) * s, 96 * s, GOLD, A2);
    _glow_dot(c, r.c + Vec2{0, -50 * s}, eng::lerp(60, 26, float(u)) * s, GOLD, A2);
    fill4(c, r.c + Vec2{-70 * s, 0}, r.c + Vec2{-22 * s, -460 * s}, r.c + Vec2{22 * s, -460 * s}, r.c + Vec2{70 * s, 0},
          _ca(JADE, 0.2 * A2));
    _slash_lens(c, r.c + Vec2{0, -18 * s}, 0.05f, eng::lerp(240, 840, eu) * s, 27 * s, JADE, 0.85 * A2);
    for (int j = 0; j < 26; ++j) {  // swords and stone chips flung out
        // One hash sets direction, reach and height, so pieces thrown farther also rise higher.
        // The sine lifts them from the ground at u = 0 and sets them down at u = 1; with h = 0.5
        // the peak is 145σ.
        const double h = _hash01(r.seed + 6.7 * j), beta = eng::TAU * h, rho = eu * (130 + 340 * h) * s;
        const Vec2 at = r.c + Vec2{float(rho * std::cos(beta)),
                                   float(0.38 * rho * std::sin(beta) - std::sin(eng::PI * u) * (70 + 150 * h) * s)};
        if (j % 2 == 0) {
            _draw_sword_sprite(c, at, float(beta), 150 * s, 0.9 * A2, j % 4 == 0 ? GOLD : JADE, 0.8f);
        } else {
            c.circle(at, eng::lerp(6.5f, 2.5f, float(h)) * s, _ca(STONE, A2));
        }
    }
}

}  // namespace

// ---- the path -----------------------------------------------------------------------------

Vec2 _kh_centroid(Vec2 feet, std::span<const Vec2> targets) {
    return targets.empty() ? feet : mean_point(targets);
}

Vec2 _kh_head(double t, Vec2 feet, std::span<const Vec2> targets, float scale) {
    const Vec2 start = feet + Vec2{0, -84 * scale};
    if (!(t > START_T)) return start;  // also a t that is not a number
    const auto aim = [&](size_t i) { return targets[i] + Vec2{0, -48 * scale}; };
    const size_t n = targets.size();
    // With no targets this equals START_T. As t is already past it, the branch below is skipped
    // and targets is never indexed while empty.
    const double last = n == 0 ? START_T : _kh_arrival(int(n - 1));
    // With three targets the arrivals are 1.05, 1.18 and 1.31 s. At 1.25 s the division gives
    // 1.54, cut to 1, plus 1 is leg 2: from target 1 to target 2. The two loops then correct a
    // result that rounding left one leg off.
    if (t < last) {
        // The leg in flight: the first whose arrival is still ahead (t < last bounds the index).
        size_t i = t < _kh_arrival(0) ? 0 : std::min(size_t((t - _kh_arrival(0)) / 0.13) + 1, n - 1);
        while (i > 0 && t < _kh_arrival(int(i - 1))) --i;  // rounding of the division
        while (i + 1 < n && t >= _kh_arrival(int(i))) ++i;
        const double t0 = i == 0 ? START_T : _kh_arrival(int(i - 1));
        const Vec2 from = i == 0 ? start : aim(i - 1);
        const float f = float(smoothstep((t - t0) / std::max(_kh_arrival(int(i)) - t0, 0.01)));
        // The hop's 34σ arch is zero at both ends of a leg, so consecutive legs meet without a
        // jump.
        return from.lerp(aim(i), f) + Vec2{0, -34 * scale * std::sin(eng::PI * f)};
    }
    const Vec2 from = n == 0 ? start : aim(n - 1);
    const Vec2 conv = _kh_centroid(feet, targets) + Vec2{0, -392 * scale};
    // Sixteen targets put the last arrival at 3.0 s and leave 0.1 s for the rise. A seventeenth
    // arrives at 3.13 s, after KNOT_T, and the floor of 0.01 keeps the divisor positive.
    const double x = 1 - clamp01((t - last) / std::max(KNOT_T - last, 0.01));
    const float f = float(1 - x * x * x);
    // Both sway terms vanish at f = 0 and f = 1: the rise leaves from the last aim point and ends
    // exactly on the knot.
    return from.lerp(conv, f) +
           Vec2{46 * scale * (1 - f) * std::sin(eng::TAU * f), -56 * scale * std::sin(eng::PI * f)};
}

float _kh_angle(double t, Vec2 feet, std::span<const Vec2> targets, float scale) {
    const Vec2 a = _kh_head(std::max(t - 0.06, 0.0), feet, targets, scale);
    const Vec2 b = _kh_head(t + 0.02, feet, targets, scale);
    const Vec2 d = b - a;
    return d.length_squared() < 4 ? 0.0f : std::atan2(d.y, d.x);
}

void kiem_ha_swords(const fx_record& e, double k, std::array<KhSword, KH_SWORDS>& out) {
    const River r = river_of(e, k);
    // Gives the raw swords in index order at whatever age is asked. The cut at IMPACT_T, the 0.02
    // alpha limit and the sorting by height belong to river_swords and are not applied here.
    for (int j = 0; j < KH_SWORDS; ++j) out[size_t(j)] = river_sword(r, j);
}

// ---- the passes ---------------------------------------------------------------------------

void _fx_kiem_ha_ground(eng::Canvas& c, const fx_record& e, double k) {
    const River r = river_of(e, k);
    ground_pool(c, r);
    ground_shadow(c, r);
    ground_target_rings(c, r);
    ground_knot_shadow(c, r);
    ground_impact(c, r);
}

void _fx_kiem_ha(eng::Canvas& c, const fx_record& e, double k) {
    const River r = river_of(e, k);
    // Call order is paint order, so the light lies under the swords and the giant sword over the
    // strikes. Each part checks its own time window, which is why none is guarded here.
    river_light(c, r);
    river_swords(c, r);
    head_sword(c, r);
    strikes(c, r);
    giant_sword(c, r);
    giant_impact(c, r);
    _motes(c, r.c, k, JADE, 22, 320 * r.s, 260 * r.s, r.seed, 0.65 * r.F);
    // The shifted seed keeps these motes from repeating the pattern of the cloud at the centroid.
    _motes(c, r.feet, k, GOLD, 12, 160 * r.s, 200 * r.s, r.seed + 39, 0.6 * r.F);
}

}  // namespace quil_fx
