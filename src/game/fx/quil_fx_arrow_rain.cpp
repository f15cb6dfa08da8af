// "tien_tran", the main pass under the hovering disc: the rain of 36 arrows, the strikes on every
// target, the falling feathers and motes, and the lift's feathers and motes.
#include <cmath>

#include "game/fx/quil_fx_arrow_formation.h"
#include "game/fx/quil_fx_bow.h"
#include "game/fx/quil_fx_math.h"
#include "game/fx/quil_fx_toolkit.h"

namespace quil_fx {

namespace {

using eng::Antialias;
using eng::Vec2;

// Draws the falling half of the effect from the age and the seed alone: nothing is kept between
// calls, so any moment can be drawn on its own. Before TT_LIFT_T the entry point layers the rain,
// then the strikes, then feathers and motes, so later layers cover earlier ones. From TT_LIFT_T
// on, only the lift's fading feathers and motes are drawn. The strikes take their moments from
// tt_hit_time, so TICKS has to match the range of m it is written for.
constexpr int TICKS = 8;  /**< hits per target */

/** The heading of every falling arrow: down and a little to the right. */
const Vec2 FALL_U = Vec2{0.28f, 1.0f}.normalized();

void rain(eng::Canvas& c, Vec2 C, double t, double seed) {
    for (int i = 0; i < 36; ++i) {
        const double h1 = _hash01(seed + 900 + 3.91 * i), h3 = _hash01(seed + 1500 + 5.37 * i);
        const Vec2 g = tt_rain_spot(C, seed, i);
        // Each arrow repeats its fall every 0.55 s, with h3 shifting its phase. A sum of 0.825 s
        // gives l = 0.5 and ra = 1. Since ra is 0 at both ends, the jump from the ground back to
        // the start is not seen.
        const double l = fposmod(t - TT_LANDED_T + 0.55 * h3, 0.55) / 0.55, ra = std::sin(eng::PI * l);
        const Vec2 start = g + Vec2{-128, -452};
        const Vec2 pos = start + (g + Vec2{0, -4} - start) * float(std::pow(l, 1.3));
        c.line(pos - FALL_U * 120, pos - FALL_U * 34, _ca(TT_WIND, 0.34 * ra), 3, Antialias::Yes);
        _draw_real_arrow(c, pos, 1.3f, float(150 + 64 * h1), 0.98 * ra, 1.05f);
        // The last tenth of a fall is the landing: at l = 0.95, iq is 0.5 and the ring measures 25
        // by 10 px at alpha 0.375.
        if (l > 0.9) {
            const double iq = (l - 0.9) / 0.1;
            _ellipse_arc(c, g, eng::lerp(10, 40, float(iq)), eng::lerp(4, 16, float(iq)), _ca(TT_GOLD, 0.75 * (1 - iq)),
                         2.4f);
            _glow_dot(c, g + Vec2{0, -8}, 10, TT_GOLD, 0.8 * (1 - iq));
        }
    }
}

void falling_arrow(eng::Canvas& c, Vec2 target, double fq) {
    // The path runs 118 px right and 404 px down, a slope of 0.29 against 0.28 in FALL_U, so the
    // arrow appears to fly along its own heading. Moving start alone would make it slide sideways.
    const Vec2 H = target + Vec2{0, -48}, start = target + Vec2{-118, -452};
    const Vec2 pos = start + (H - start) * float(std::pow(fq, 1.3));
    const Vec2 p{-FALL_U.y, FALL_U.x};
    bow_streaks(c, pos, FALL_U, p, 14, 140, 38, 0, _ca(TT_GOLD, 0.42), _ca(TT_WIND, 0.42), 2.6f);
    _draw_real_arrow(c, pos, 1.3f, 215, 1, 1.3f);
    _glow_dot(c, pos + FALL_U * 78, 12, TT_GOLD, 0.9);
}

void struck_arrow(eng::Canvas& c, Vec2 target, double q, int m) {
    const Vec2 H = target + Vec2{0, -48};
    const double b = std::sin(eng::PI * q);
    const float fq = float(q);
    bow_impact_star(c, H, q, BOW_STAR_TIEN_TRAN, m);
    _draw_real_arrow(c, H + Vec2{20, -40}, 1.22f, 138, 1 - q, 1);
    _draw_feather(c, H + Vec2{-30, -56 - 30 * fq}, -0.8f + 2 * fq, 16, b);
    _draw_feather(c, H + Vec2{32, -44 - 38 * fq}, 0.7f - 1.6f * fq, 14, b);
}

void strikes(eng::Canvas& c, std::span<const Vec2> T, double t) {
    for (int m = 0; m < TICKS; ++m) {
        for (size_t i = 0; i < T.size(); ++i) {
            const double ht = tt_hit_time(m, int(i));
            // Hit 1 on target 2 lands at 2.905 s, so it is drawn from 2.485 to 3.245 s. The window
            // of 0.76 s is longer than the 0.625 s between hits, so the next arrow already falls
            // over the last one's marks.
            if (!(t >= ht - 0.42 && t <= ht + 0.34)) continue;
            if (t < ht)
                falling_arrow(c, T[i], clamp01((t - (ht - 0.42)) / 0.42));
            else
                struck_arrow(c, T[i], clamp01((t - ht) / BOW_STAR_TIEN_TRAN.length), m);
        }
    }
}

void rain_feathers_and_motes(eng::Canvas& c, Vec2 C, double t, double seed) {
    for (int i = 0; i < 18; ++i) {
        const double h = _hash01(seed + 2100 + 4.31 * i), fl = fposmod(0.16 * t + h, 1);
        const Vec2 at = C + Vec2{float(1.7 * TT_RX * (h - 0.5) + 22 * std::sin(2.2 * t + 1.9 * i)),
                                 float(-430 + 450 * fl)};
        _draw_feather(c, at, float(1.6 * t + i), 17, 0.85 * std::sin(eng::PI * fl));
    }
    _motes(c, C, fposmod(0.22 * t, 1), TT_GOLD, 22, 400, 240, seed + 31, 0.55);
}

void lift(eng::Canvas& c, Vec2 C, double t, double seed) {
    // Runs from 0 at 6.95 s to 1 at 7.45 s, the end of the effect; the feathers sink 150 px
    // meanwhile and reach alpha 0 just then.
    const double lift = clamp01((t - TT_LIFT_T) / 0.5);
    for (int i = 0; i < 14; ++i) {
        const double h = _hash01(seed + 2600 + 4.77 * i);
        const Vec2 at = C + Vec2{float(1.6 * TT_RX * (h - 0.5) + 18 * std::sin(2 * t + i)),
                                 float(-120 + 150 * lift + 60 * h)};
        _draw_feather(c, at, float(1.4 * t + i), 17, 0.9 * (1 - lift));
    }
    _motes(c, C, lift, TT_WIND, 20, 360, 220, seed + 47, 0.8 * (1 - lift));
}

}  // namespace

void _tt_rain_or_lift(eng::Canvas& c, Vec2 centre, std::span<const Vec2> targets, double t, double seed) {
    if (t < TT_LIFT_T) {
        rain(c, centre, t, seed);
        strikes(c, targets, t);
        rain_feathers_and_motes(c, centre, t, seed);
    } else {
        lift(c, centre, t, seed);
    }
}

}  // namespace quil_fx
