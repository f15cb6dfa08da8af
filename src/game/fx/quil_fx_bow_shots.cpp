// "truy_phong" and "lien_chau": set-up, trails, heads and impacts.
#include "game/fx/quil_fx_bow_shots.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "game/fx/quil_fx_math.h"
#include "game/fx/quil_fx_toolkit.h"

namespace quil_fx {

namespace {

using eng::Antialias;
using eng::Vec2;

// ---- truy_phong ---------------------------------------------------------------------------

constexpr double TP_FIRST = 0.1;   /**< s, the first leg's start */
// Each leg starts the moment the one before arrives: starts at 0.1, 0.38 and 0.66 s, the last
// arrival at 0.94 s. An impact outlasts a leg, so it overlaps the next flight.
constexpr double TP_LEG = 0.28;    /**< s each leg flies, whatever its length */

/** Before the chase: the arrow drawn back at the origin, aimed at the first hit point. */
void truy_phong_wind_up(eng::Canvas& c, const TruyPhongPlan& s, double g) {
    const float a0 = safe_angle(s.aim[1] - s.o);
    // The centre is pushed 34 px forward, which leaves the tail about 33 px behind the origin. g
    // serves as the alpha, so the arrow fades in as it is drawn.
    _draw_real_arrow(c, s.o + Vec2::from_angle(a0) * 34, a0, 140, g);
    _glow_dot(c, s.o, eng::lerp(5, 16, float(g)), BOW_WIND, 0.8 * g);
}

void truy_phong_trail(eng::Canvas& c, const bow_flight& leg, double e, int n, double fade) {
    const TrailLayer layers[] = {{BOW_WIND, 0.42 * fade, 10}, {BOW_WHITE, 0.7 * fade, 3.2f}};
    leg.trail(c, e, 28, layers, TrailAlpha::Flat, [&](int j, Vec2 q, double f) {
        // Feathers hang after segments 7, 14, 21 and 28, that is at a quarter, half, three
        // quarters and all of the flown part, so they glide forward while e grows.
        if (j % 7 != 0) return;
        // The leg number shifts the sway and the turn, so the legs' feathers do not move in step;
        // the drop below the curve grows from 10 to 34 px.
        const Vec2 at = q + Vec2{float(14 * std::sin(19 * f + n)), float(10 + 24 * f)};
        _draw_feather(c, at, float(4 * f + n), 18, 0.85 * fade);
    });
}

void truy_phong_impact(eng::Canvas& c, Vec2 h, double q, int n) {
    bow_impact_star(c, h, q, BOW_STAR_TRUY_PHONG, n);
    const double b = std::sin(eng::PI * q);
    // The two feathers rise on opposite sides and turn opposite ways, sharing the star's sine
    // envelope so that all of it vanishes together.
    _draw_feather(c, h + Vec2{-24, float(-18 - 28 * q)}, float(-0.8 + 2 * q), 14, b);
    _draw_feather(c, h + Vec2{26, float(-8 - 36 * q)}, float(0.7 - 1.6 * q), 12, b);
}

// ---- lien_chau ----------------------------------------------------------------------------

void lien_chau_ring(eng::Canvas& c, const LienChauArrow& a, double t) {
    // Progress stays at 1 after the impact, so the ring holds radius 44 and alpha 0.75 until the
    // caller stops drawing it. Halfway through the flight it is 30 px at 0.525.
    const double sk = clamp01((t - a.launch) / std::max(a.impact - a.launch, 0.01));
    const float r = eng::lerp(16, 44, float(sk));
    const double alpha = 0.3 + 0.45 * sk;
    const Vec2 centre = a.feet + Vec2{0, 4};
    c.arc(centre, r, 0, eng::TAU, 36, _ca(BOW_GOLD, alpha), 2.6f, Antialias::Yes);
    c.arc(centre, 0.62f * r, 0, eng::TAU, 28, _ca(BOW_WIND, 0.7 * alpha), 1.8f, Antialias::Yes);
}

void lien_chau_flight(eng::Canvas& c, const LienChauArrow& a, double t) {
    // Unlike the chase, the flight is not eased. The division relies on the plan putting each
    // impact at least 0.85 s after its launch.
    const double lt = clamp01((t - a.launch) / (a.impact - a.launch));
    // The trail outlives the flight, fading over the 0.45 s after impact; this is why the function
    // is still called once the arrow has landed.
    const double fade = 1 - clamp01((t - a.impact) / 0.45);
    if (fade > 0) {
        const TrailLayer layers[] = {{BOW_WIND, 0.38 * fade, 11}, {BOW_WHITE, 0.62 * fade, 3.4f}};
        a.flight.trail(c, lt, 30, layers);
    }
    // From here on the stuck arrow of lien_chau_impact takes the place of the flying one.
    if (lt >= 1) return;
    const BowHead h = a.flight.head(lt, 0.025);
    bow_streaks(c, h.pos, h.u, h.p, 13, 84, 24, 0.4f, _ca(BOW_WIND, 0.4), 2.2f);
    _draw_real_arrow(c, h.pos, h.angle, 190, 1);
}

void lien_chau_impact(eng::Canvas& c, const LienChauArrow& a, double t, int i) {
    const double q = clamp01((t - a.impact) / BOW_STAR_LIEN_CHAU.length);
    if (q < 1) bow_impact_star(c, a.hit, q, BOW_STAR_LIEN_CHAU, i);
    const double stuck = 1 - clamp01((t - a.impact - 0.55) / 0.55);  // whole for 0.55 s, then fading
    // A fixed pose, pointing steeply down to the right, whatever direction the flight came from.
    if (stuck > 0) _draw_real_arrow(c, a.hit + Vec2{22, -42}, 1.18f, 132, stuck);
    const double fq = clamp01(t - a.impact);  // the feathers fall for 1 s
    if (fq >= 1) return;
    for (int j = 0; j < 4; ++j) {
        // Both the feather and the arrow number shift the phase, so neighbours sway apart.
        const double sway = 20 * std::sin(9 * fq + 1.7 * j + i);
        _draw_feather(c, a.hit + Vec2{float(-42 + 28 * j + sway), float(-64 + 92 * fq)}, float(5 * fq + j), 17,
                      0.95 * (1 - fq));
    }
}

}  // namespace

TruyPhongPlan truy_phong_plan(const fx_record& e) {
    TruyPhongPlan s;
    s.o = e.from + Vec2{0, -8};
    const auto T = target_list(e);
    s.legs = int(std::min<size_t>(T.size(), 3));
    // aim[0] is the origin and aim[n + 1] the nth hit point, so leg n runs from aim[n] to aim[n +
    // 1] and each leg begins where the last one struck.
    s.aim[0] = s.o;
    for (int i = 0; i < s.legs; ++i) s.aim[size_t(i) + 1] = T[size_t(i)] + Vec2{0, -52};
    for (int n = 0; n < s.legs; ++n) {
        // Legs 0 and 2 bend to one side of their chord, leg 1 to the other, and all a little up.
        const Vec2 a = s.aim[size_t(n)], b = s.aim[size_t(n) + 1], d = b - a;
        // A fifth of the chord, kept within bounds so that short legs still curve and long ones do
        // not balloon: 100 px gives 34, 300 gives 60, 600 gives 92. The curve itself strays half
        // as far as its control point.
        const float bend = std::clamp(0.2f * d.length(), 34.0f, 92.0f) * (n == 1 ? -1.0f : 1.0f);
        s.flight[size_t(n)] = {a, (a + b) * 0.5f + Vec2{-d.y, d.x}.normalized() * bend + Vec2{0, -34}, b};
    }
    return s;
}

void _fx_truy_phong(eng::Canvas& c, const fx_record& e, double k) {
    const double t = k * TRUY_PHONG_DUR;
    if (t >= 1.5) return;  // the trails have faded, the impacts ended at 1.36 s
    const TruyPhongPlan s = truy_phong_plan(e);
    if (t < TP_FIRST) {
        truy_phong_wind_up(c, s, t / TP_FIRST);
        return;
    }
    // One fade for all legs: whole until 1.05 s, gone at 1.5 s, where the early return takes over.
    const double fade = 1 - clamp01((t - 1.05) / 0.45);
    // At most one leg is in the air at a time. Its head is kept until after the loop so the arrow
    // is painted over every trail and impact.
    std::optional<BowHead> flying;
    for (int n = 0; n < s.legs; ++n) {
        const double start = TP_FIRST + TP_LEG * n;
        // Starts grow with n, so no later leg can have begun either.
        if (t < start) break;
        const double lt = clamp01((t - start) / TP_LEG);
        const bow_flight& leg = s.flight[size_t(n)];
        // Easing slows the arrow into each target. A finished leg stays at 1 and keeps its whole
        // trail.
        truy_phong_trail(c, leg, smoothstep(lt), n, fade);
        if (lt < 1) {
            flying = leg.head(smoothstep(lt), 0.03);
            continue;
        }
        // Rounding can leave the time since arrival a hair below zero, hence the floor. Leg 0 at
        // 0.59 s is at q = 0.5.
        const double q = std::max(0.0, (t - start - TP_LEG) / BOW_STAR_TRUY_PHONG.length);
        if (q < 1) truy_phong_impact(c, s.aim[size_t(n) + 1], q, n);
    }
    if (!flying) return;  // after the last leg has arrived
    bow_streaks(c, flying->pos, flying->u, flying->p, 15, 92, 28, 0.4f, _ca(BOW_WIND, 0.45), 2.4f);
    _draw_real_arrow(c, flying->pos, flying->angle, 158, 1);
}

LienChauPlan lien_chau_plan(const fx_record& e) {
    LienChauPlan s;
    s.o = e.from + Vec2{0, -18};
    const auto T = target_list(e);
    s.n = int(std::min<size_t>(T.size(), 6));
    for (int i = 0; i < s.n; ++i) {
        LienChauArrow& a = s.arrows[size_t(i)];
        a.feet = T[size_t(i)];
        a.hit = a.feet + Vec2{0, -52};
        // Launches are 0.07 s apart and impacts 0.09 s, so even the sixth arrow (0.45 s) is away
        // before the first one lands at 0.95 s, and the hits come slightly more spread out.
        a.launch = 0.1 + 0.07 * i;
        a.impact = 0.95 + 0.09 * i;
        // Centred on the middle of the volley: three arrows get −86, 0 and 86, a single one gets
        // 0.
        a.fan = float((i - (s.n - 1) / 2.0) * 86);  // the outer arrows fly a little higher
        // The control point is 430 px above the chord's middle, so the middle arrow's curve passes
        // about 215 px above it; a fan of 86 lifts the control point by 30 more.
        a.flight = {s.o, (s.o + a.hit) * 0.5f + Vec2{a.fan, -430 - 0.35f * std::abs(a.fan)}, a.hit};
    }
    return s;
}

void _fx_lien_chau(eng::Canvas& c, const fx_record& e, double k) {
    const double t = k * LIEN_CHAU_DUR;
    const LienChauPlan s = lien_chau_plan(e);
    for (int i = 0; i < s.n; ++i) {  // each arrow whole before the next
        const LienChauArrow& a = s.arrows[size_t(i)];
        if (t < a.launch) continue;
        // The ring goes under its arrow and lingers 0.35 s after the hit.
        if (t < a.impact + 0.35) lien_chau_ring(c, a, t);
        lien_chau_flight(c, a, t);
        if (t >= a.impact) lien_chau_impact(c, a, t, i);
    }
}

}  // namespace quil_fx
