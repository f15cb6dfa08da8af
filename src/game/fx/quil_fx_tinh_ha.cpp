// "tinh_ha", the burning sun: pool, lock-on marks, the great arrow's climb, the sun with its
// cracks and shatter, and the twelve burning arrows with their landings, in that order.
#include <algorithm>
#include <cmath>

#include "game/fx/quil_fx_bow.h"
#include "game/fx/quil_fx_bow_sky.h"
#include "game/fx/quil_fx_math.h"
#include "game/fx/quil_fx_toolkit.h"

namespace quil_fx {

namespace {

using eng::Antialias;
using eng::Color;
using eng::Vec2;

constexpr Color GOLD{1.0f, 0.8f, 0.3f};
constexpr Color ORANGE{1.0f, 0.48f, 0.12f};
constexpr Color DEEP{0.92f, 0.26f, 0.05f};
constexpr Color WHITE{1.0f, 0.98f, 0.92f};

constexpr double SHATTER_T = 1.95;  /**< s, the sun breaks into the twelve arrows */
// Equals SHATTER_T plus the 0.27 s burst written into arrow_head. Move one without the other and
// the arrows either hang at the end of the burst or jump when the dive takes over.
constexpr double DIVE_T = 2.22;     /**< s, the arrows stop bursting out and dive */
constexpr double LANDING = 0.8;     /**< s each landing burns */

// Landings follow each other by 0.07 s: arrow 0 hits at 2.65 s, arrow 11 at 3.42 s. Each time must
// stay above DIVE_T, since arrow_head divides by the difference.
double impact_time(int i) { return 2.65 + 0.07 * i; }

void fill3(eng::Canvas& c, Vec2 a, Vec2 b, Vec2 d, Color colour) {
    const Vec2 pts[] = {a, b, d};
    c.convex_polygon(pts, colour, Antialias::No);
}

// ---- ground and targets -------------------------------------------------------------------

void pool(eng::Canvas& c, const TinhHaSetup& s, double t) {
    // The pool starts spreading at 0.72 s, the moment the great arrow reaches the sun's place, and
    // fades from 3.3 to 4.2 s, about when the last landing burns out at 4.22 s.
    const double grow = _ease_out(clamp01((t - 0.72) / 0.85));
    const double f = 1 - clamp01((t - 3.3) / 0.9);
    if (!(grow > 0) || !(f > 0)) return;
    const Vec2 at = s.center + Vec2{0, 12};
    for (int r = 0; r < 3; ++r) {
        // Fully grown, the three rings have half-widths of about 470, 357 and 244 px; the 0.4
        // height ratio below lays them flat on the ground.
        const float rx = eng::lerp(60, 470, float(grow)) * (1 - 0.24f * float(r));
        _ellipse_arc(c, at, rx, 0.4f * rx, _ca(r == 1 ? ORANGE : GOLD, f * (0.42 - 0.11 * r)), 3.6f - float(r));
    }
    c.circle(at, 300 * float(grow), _ca(ORANGE, 0.05 * f));
}

// T must be the same target list the setup was built from, because s.n, already capped at 12, is
// the only bound on the index into it.
void marks(eng::Canvas& c, const TinhHaSetup& s, std::span<const Vec2> T, double t) {
    if (t < 1.1) return;
    // The rings close in on the target from 1.1 to 1.6 s, the outer one from 64 by 26 down to 46
    // by 18, then hold that size.
    const float lk = float(clamp01((t - 1.1) / 0.5));
    for (int i = 0; i < s.n; ++i) {
        // A mark outlives its arrow's impact by a quarter of a second, so the landing has already
        // flared up when it vanishes; mark 0 goes after 2.90 s.
        if (t > impact_time(i) + 0.25) continue;
        const double pulse = 0.75 + 0.25 * std::sin(9 * t + i);
        const Vec2 at = T[size_t(i)] + Vec2{0, 6};
        _ellipse_arc(c, at, eng::lerp(64, 46, lk), eng::lerp(26, 18, lk), _ca(GOLD, 0.75 * pulse), 2.8f);
        _ellipse_arc(c, at, eng::lerp(40, 28, lk), eng::lerp(16, 11, lk), _ca(ORANGE, 0.6 * pulse), 2);
    }
}

// ---- charge, the great arrow and the ignition -----------------------------------------------

void charge(eng::Canvas& c, const TinhHaSetup& s, double t, double seed) {
    // launch calls this only before 0.3 s, so g stays below 1 and the motes fade out exactly as
    // the dot reaches full size.
    const double g = t / 0.3;
    _motes(c, s.o + Vec2{0, 52}, g, GOLD, 22, 100, 160, seed, 0.9 * (1 - g));
    _glow_dot(c, s.o, eng::lerp(6, 22, float(g)), GOLD, 0.95 * g);
}

void great_arrow(eng::Canvas& c, const TinhHaSetup& s, double fa) {
    // The control point is the midpoint of the climb, lifted 170 px (y grows downward) and pushed
    // a further tenth of the horizontal distance toward the sun, which bends the path into an arc.
    const Vec2 ctrl = s.o + (s.sun_c - s.o) * 0.5f + Vec2{0.1f * (s.sun_c.x - s.o.x), -170};
    const bow_flight flight{s.o, ctrl, s.sun_c};
    const double e = fa * fa;  // starts slowly, accelerates
    const TrailLayer layers[] = {{ORANGE, 0.45, 22}, {GOLD, 0.7, 11}, {BOW_WHITE, 0.78, 2.8f}};
    flight.trail(c, e, 24, layers, TrailAlpha::GrowsAlong, [&](int j, Vec2 q, double f) {
        if (j % 6 != 0) return;
        _draw_feather(c, q + Vec2{float(16 * std::sin(17 * f)), float(12 + 20 * f)}, float(4 * f), 19, 0.85);
    });
    const BowHead h = flight.head(e, 0.03);
    bow_streaks(c, h.pos, h.u, h.p, 17, 155, 44, 0, _ca(GOLD, 0.45), _ca(ORANGE, 0.45), 2.8f);
    _draw_real_arrow(c, h.pos, h.angle, 340, 1, 2.1f);
    _glow_dot(c, h.pos + h.u * 145, 26, GOLD, 0.98);
}

void launch(eng::Canvas& c, const TinhHaSetup& s, double t, double seed) {
    if (t >= 0.95) return;
    if (t < 0.3) charge(c, s, t, seed);
    // The flight lasts from 0.1 to 0.72 s, so it overlaps the charge until 0.3 s. Once fa reaches
    // 1 the arrow is no longer drawn and the ignition dot replaces it at the same point.
    const double fa = clamp01((t - 0.1) / 0.62);
    if (fa > 0 && fa < 1) great_arrow(c, s, fa);
    if (t >= 0.72) {
        const double q = clamp01((t - 0.72) / 0.23);
        // The sine is zero at q = 0 and q = 1, so the flash appears and dies without a pop; its
        // 0.23 s end at the 0.95 s cut-off above.
        _glow_dot(c, s.sun_c, eng::lerp(16, 46, float(q)), GOLD, 0.95 * std::sin(eng::PI * q));
    }
}

// ---- the sun ------------------------------------------------------------------------------

/** The sun's quantities at one age. */
struct Sun {
    Vec2 sc;            /**< the shaking centre */
    float R = 0;        /**< radius, px */
    double grow = 0, crack = 0, sa = 0;
};

// Computed from t alone, so the layers of one frame share a single centre, radius and opacity and
// stay locked together while the sun shakes.
Sun sun_at(const TinhHaSetup& s, double t) {
    Sun sun;
    // The sun forms from 0.72 to 1.5 s; the cracks begin slightly earlier, at 1.45 s, and are
    // complete at 1.95 s, which is SHATTER_T.
    const double form = clamp01((t - 0.72) / 0.78);
    sun.grow = _ease_out(form);
    sun.crack = clamp01((t - 1.45) / 0.5);
    // Three effects multiply the radius: a slow breathing, a swell of up to 10 % that peaks
    // halfway through forming and is gone at its end, and a fast tremble that grows with the
    // cracks.
    const double pulse = 1 + 0.025 * std::sin(5.2 * t) + 0.1 * std::sin(eng::PI * form) +
                         0.012 * sun.crack * std::sin(46 * t);
    sun.R = eng::lerp(20, 152, float(sun.grow)) * float(pulse);
    sun.sc = s.sun_c + Vec2{float(std::sin(39 * t)), float(std::cos(47 * t))} * float(3.5 * sun.crack);
    // Stays at 1 until the shatter, then falls to 0 by 2.25 s, so the old sun fades beneath the
    // burst instead of vanishing at once.
    sun.sa = 1 - clamp01((t - SHATTER_T) / 0.3);
    return sun;
}

void sun_halo_and_rays(eng::Canvas& c, const Sun& sun, double t) {
    _glow_dot(c, sun.sc, 1.55f * sun.R, ORANGE, 0.34 * sun.grow * sun.sa);
    _glow_dot(c, sun.sc, 1.05f * sun.R, GOLD, 0.4 * sun.grow * sun.sa);
    for (int i = 0; i < 24; ++i) {
        const Vec2 d = Vec2::from_angle(float(eng::TAU * i / 24 + 0.35 * t));
        // Ray tips flicker between 1.45 and 2 radii, each out of step through 1.7 * i; the inner
        // ends start inside the rim, where the wedges painted later cover them.
        const float reach = sun.R * float(1.45 + 0.55 * std::abs(std::sin(3.1 * t + 1.7 * i)));
        const Color col = _ca(bow_even_odd(i, GOLD, ORANGE), 0.34 * sun.grow * sun.sa);
        c.line(sun.sc + d * (0.92f * sun.R), sun.sc + d * reach, col, 5, Antialias::Yes);
    }
}

void sun_tongues(eng::Canvas& c, const Sun& sun, double t) {
    const float R = sun.R;
    for (int i = 0; i < 36; ++i) {
        const Vec2 d = Vec2::from_angle(float(eng::TAU * i / 36 - 0.9 * t)), side{-d.y, d.x};
        const float l = R * float(0.42 + 0.3 * std::abs(std::sin(6 * t + 2.3 * i)));
        // The base sits at 0.94 R, inside the disc, so that no gap shows between a tongue and the
        // rim.
        const Vec2 b = sun.sc + d * (0.94f * R);
        const Vec2 tip = sun.sc + d * (R + l) + side * (0.05f * R * float(std::sin(7 * t + i)));
        const Color col = _ca(i % 3 == 0 ? ORANGE : GOLD, 0.82 * sun.grow * sun.sa);
        fill3(c, b + side * (0.1f * R), b - side * (0.1f * R), tip, col);
    }
}

void sun_wedges(eng::Canvas& c, const Sun& sun, double t) {
    // Squaring delays the split: at crack 0.5 the wedges have moved out only 6.5 px, at crack 1
    // the full 26 px.
    const float sep = float(26 * sun.crack * sun.crack);
    for (int i = 0; i < 12; ++i) {
        // The 0.12 * t turn is shared with the embers and the seams, and arrow_head freezes it at
        // SHATTER_T. Changing it here alone would detach the seams from the wedge edges and the
        // arrows from their wedges.
        const float a0 = float(eng::TAU * i / 12 + 0.12 * t), a1 = float(eng::TAU * (i + 1) / 12 + 0.12 * t);
        const Vec2 wc = sun.sc + Vec2::from_angle(0.5f * (a0 + a1)) * sep;
        const Color col = bow_even_odd(i, GOLD, ORANGE);
        for (const float scale : {1.0f, 0.52f}) {
            Points<8> pts;
            pts.push(wc);
            // Seven arc points and the wedge's own centre fill the eight places of pts exactly; a
            // finer arc needs a larger Points.
            for (int k = 0; k <= 6; ++k)
                pts.push(wc + Vec2::from_angle(eng::lerp(a0, a1, float(k) / 6)) * (scale * sun.R));
            const Color fill = scale == 1.0f ? _ca(col, 0.92 * sun.sa) : _ca(col.lightened(0.45f), 0.95 * sun.sa);
            c.convex_polygon(pts.view(), fill, Antialias::No);
        }
    }
}

void sun_core_and_embers(eng::Canvas& c, const Sun& sun, double t, double seed) {
    c.circle(sun.sc, 0.34f * sun.R, _ca(WHITE, 0.98 * sun.sa));
    _glow_dot(c, sun.sc, 0.3f * sun.R, WHITE, sun.sa);
    for (int i = 0; i < 44; ++i) {
        // Hashing seed and index gives each ember the same spot in every frame, so it turns with
        // the wedges instead of flickering about.
        const double h1 = _hash01(seed + 3.1 * i), h2 = _hash01(seed + 7.9 * i);
        const Vec2 d = Vec2::from_angle(float(eng::TAU * h1 + 0.12 * t));
        _glow_dot(c, sun.sc + d * (sun.R * float(0.45 + 0.45 * h2)), float(4 + 6 * h2), bow_even_odd(i, ORANGE, GOLD),
                  0.78 * sun.grow * sun.sa);
    }
}

void sun_cracks(eng::Canvas& c, const Sun& sun, double t) {
    if (!(sun.crack > 0)) return;
    for (int i = 0; i < 12; ++i) {
        const double a = eng::TAU * i / 12 + 0.12 * t;
        Points<6> seam;
        for (int k = 0; k <= 5; ++k) {
            // The seam is stretched to the current crack depth: at crack 0.5 its six points run
            // from the centre to half the radius, at 1 they reach the rim. The sideways wobble
            // stays within 0.05 rad.
            const double cf = sun.crack * k / 5, w = 0.05 * std::sin(9 * cf + 2.7 * i);
            seam.push(sun.sc + Vec2::from_angle(float(a + w)) * (sun.R * float(cf)));
        }
        _glow_line(c, seam.view(), BOW_WHITE, 3.2f, sun.crack * sun.sa);
    }
    _glow_dot(c, sun.sc, sun.R * float(0.36 + 0.3 * sun.crack), BOW_WHITE, 0.85 * sun.crack * sun.sa);
}

void shatter(eng::Canvas& c, Vec2 sun_c, double t) {
    // Runs from 1.95 to 2.5 s, the same 0.55 s after which sun stops drawing; b is zero at both
    // ends, so the rings and rays fade in and out.
    const double q = clamp01((t - SHATTER_T) / 0.55), b = std::sin(eng::PI * q);
    const float fq = float(q);
    _glow_dot(c, sun_c, eng::lerp(60, 190, fq), GOLD, b);
    _glow_dot(c, sun_c, eng::lerp(34, 110, fq), WHITE, b);
    c.arc(sun_c, eng::lerp(90, 430, fq), 0, eng::TAU, 64, _ca(GOLD, 0.85 * b), 6, Antialias::Yes);
    c.arc(sun_c, eng::lerp(60, 330, fq), 0, eng::TAU, 56, _ca(ORANGE, 0.7 * b), 4, Antialias::Yes);
    for (int j = 0; j < 24; ++j) {
        const Vec2 d = Vec2::from_angle(float(eng::TAU * j / 24));
        c.line(sun_c + d * (120 * fq), sun_c + d * (330 * fq + 40), _ca(bow_even_odd(j, GOLD, ORANGE), 0.8 * b), 3.4f,
               Antialias::Yes);
    }
}

void sun(eng::Canvas& c, const TinhHaSetup& s, double t, double seed) {
    if (t < 0.72 || t >= SHATTER_T + 0.55) return;
    const Sun body = sun_at(s, t);
    // Body and burst overlap until sa reaches 0 at 2.25 s; after that only the burst is drawn,
    // around the steady s.sun_c rather than the shaking centre.
    if (body.sa > 0) {
        sun_halo_and_rays(c, body, t);
        sun_tongues(c, body, t);
        sun_wedges(c, body, t);
        sun_core_and_embers(c, body, t, seed);
        sun_cracks(c, body, t);
    }
    if (t >= SHATTER_T) shatter(c, s.sun_c, t);
}

// ---- the twelve burning arrows ------------------------------------------------------------

void burning_arrow(eng::Canvas& c, const BowHead& h, int i, double t) {
    // Five streaks reach from 30 to 150 px behind the head; the longer ones are thinner, fainter
    // and sway more, which tapers the fire.
    for (int r = 0; r < 5; ++r) {
        const float f = float(r) / 5;
        const Vec2 from = h.pos - h.u * (30 + 150 * f) + h.p * (9 * f * float(std::sin(22 * t + 3 * i + 6 * f)));
        c.line(from, h.pos - h.u * 26, _ca(bow_even_odd(r, ORANGE, GOLD), 0.55 * (1 - f)), 9 - 5 * f, Antialias::Yes);
    }
    constexpr float sl = 118, sw = 30;
    const Vec2 p = h.pos, u = h.u, side = h.p;
    // The forked tail makes the body concave: it is ear-clipped.
    const Vec2 body[] = {p + u * (0.55f * sl),          p + side * sw - u * (0.18f * sl),
                         p - u * (0.55f * sl) + side * (0.35f * sw), p - u * (0.38f * sl),
                         p - u * (0.55f * sl) - side * (0.35f * sw), p - side * sw - u * (0.18f * sl)};
    c.polygon(body, _ca(bow_even_odd(i, ORANGE, GOLD), 0.96));
    const Vec2 inner[] = {p + u * (0.42f * sl), p + side * (0.45f * sw) - u * (0.12f * sl), p - u * (0.4f * sl),
                          p - side * (0.45f * sw) - u * (0.12f * sl)};
    c.convex_polygon(inner, _ca(GOLD.lightened(0.55f), 0.98), Antialias::No);
    _glow_dot(c, p + u * (0.3f * sl), 15, GOLD, 0.95);
}

/** Where arrow i is before its impact: bursting out of its wedge, then diving onto its aim. */
BowHead arrow_head(const TinhHaSetup& s, int i, double t) {
    // The middle of wedge i as it stood at SHATTER_T: half a wedge (PI / 12) past its first edge.
    // For arrow 0 that is 0.234 + 0.262, about 0.5 rad.
    const float wa = float(eng::TAU * i / 12 + 0.12 * SHATTER_T + eng::PI / 12);
    const Vec2 B = s.sun_c + Vec2::from_angle(wa) * 225;
    if (t < DIVE_T) {
        // Easing out brings the arrow to rest at B when q = 1, and the dive starts from that same
        // B, so the position is continuous at DIVE_T.
        const double q = clamp01((t - SHATTER_T) / 0.27), e = 1 - (1 - q) * (1 - q);
        return bow_head_at(s.sun_c + (B - s.sun_c) * float(e), wa);
    }
    const Vec2 D = s.dests[size_t(i)];
    const bow_flight dive{B, B + (D - B) * 0.45f + Vec2{0, -120}, D};
    // All arrows leave together but dive for different times, 0.43 s for arrow 0 and 1.2 s for
    // arrow 11. Squaring dq makes them gather speed.
    const double dq = clamp01((t - DIVE_T) / (impact_time(i) - DIVE_T));
    return dive.head(dq * dq, 0.04);
}

void landing(eng::Canvas& c, Vec2 h, int i, double q, double seed) {
    const double b = std::sin(eng::PI * q);
    const float fq = float(q);
    _glow_dot(c, h, eng::lerp(20, 62, fq), ORANGE, 0.92 * b);
    _glow_dot(c, h, eng::lerp(12, 38, fq), GOLD, 0.95 * b);
    _glow_dot(c, h, eng::lerp(6, 20, fq), WHITE, b);
    _ellipse_arc(c, h, eng::lerp(24, 118, fq), eng::lerp(10, 46, fq), _ca(GOLD, 0.9 * b), 4.2f);
    _ellipse_arc(c, h, eng::lerp(14, 76, fq), eng::lerp(6, 30, fq), _ca(DEEP, 0.75 * b), 3);
    for (int j = 0; j < 12; ++j) {
        const float a = float(eng::TAU * j / 12 + 0.37 * i);
        const Vec2 d{std::cos(a), 0.62f * std::sin(a)};
        const Color col = _ca(bow_even_odd(j, GOLD, ORANGE), 0.9 * b);
        c.line(h + d * (26 * fq), h + d * (118 * fq + 16), col, 3.6f, Antialias::Yes);
    }
    if (q < 0.85) {  // the standing flame, up and a little to the right
        const Vec2 su = Vec2{0.3f, -1}.normalized(), sp{-su.y, su.x};
        // Unlike the glows, the flame starts at full strength on impact; it reaches zero at q =
        // 0.85, where the branch ends.
        const double a = 0.95 * (1 - q / 0.85);
        fill3(c, h + su * 86, h + sp * 17 + su * 18, h - sp * 17 + su * 18, _ca(ORANGE, a));
        fill3(c, h + su * 64, h + sp * 8 + su * 16, h - sp * 8 + su * 16, _ca(GOLD.lightened(0.4f), a));
    }
    _motes(c, h, q, ORANGE, 10, 100, 190, seed + 11 * i, 0.9 * b);
}

void burning_arrows(eng::Canvas& c, const TinhHaSetup& s, double t, double seed) {
    if (t < SHATTER_T) return;
    for (int i = 0; i < 12; ++i) {  // each arrow's flight or landing whole before the next
        const double impact = impact_time(i);
        // Every arrow is tested by its own clock: at 3.02 s arrows 0 to 5 are landing while 6 to
        // 11 still dive, and at 3.5 s arrow 0 has burnt out.
        if (t < impact) {
            burning_arrow(c, arrow_head(s, i, t), i, t);
        } else if (t < impact + LANDING) {
            landing(c, s.dests[size_t(i)] + Vec2{0, 6}, i, clamp01((t - impact) / LANDING), seed);
        }
    }
}

}  // namespace

TinhHaSetup tinh_ha_setup(const fx_record& e) {
    TinhHaSetup s;
    const auto T = target_list(e);
    s.o = e.from + Vec2{0, -18};
    // Targets past the twelfth get no arrow or mark of their own, yet they still pull on the mean
    // that places the pool and the sun.
    s.n = int(std::min<size_t>(T.size(), 12));
    s.center = mean_point(T);
    s.sun_c = s.center + Vec2{0, -400};
    for (int i = 0; i < 12; ++i) {
        if (i < s.n) {
            s.dests[size_t(i)] = T[size_t(i)] + Vec2{0, -46};
            continue;
        }
        // Without a target of its own an arrow lands on a flat band around the centre.
        const double a = eng::TAU * _hash01(e.seed + 17.3 * i), r = 240 + 200 * _hash01(e.seed + 29.7 * i);
        s.dests[size_t(i)] = s.center + Vec2{float(r * std::cos(a)), float(0.42 * r * std::sin(a))};
    }
    return s;
}

void _fx_tinh_ha(eng::Canvas& c, const fx_record& e, double k) {
    // The stages share this one clock in seconds and keep nothing between calls. Their order is
    // the paint order, so the arrows and landings cover the sun, which covers the pool and marks.
    const double t = k * TINH_HA_DUR;
    const TinhHaSetup s = tinh_ha_setup(e);
    pool(c, s, t);
    marks(c, s, target_list(e), t);
    launch(c, s, t, e.seed);
    sun(c, s, t, e.seed);
    burning_arrows(c, s, t, e.seed);
}

}  // namespace quil_fx
