// "tien_tran": the formation disc, the ground pass, and the main pass up to the formation (charge,
// shot, hover, burst, descent, curtains, disc, rim arrows).
#include "game/fx/quil_fx_arrow_formation.h"

#include <cmath>

#include "game/fx/quil_fx_bow.h"
#include "game/fx/quil_fx_formation_lines.h"
#include "game/fx/quil_fx_math.h"
#include "game/fx/quil_fx_toolkit.h"

namespace quil_fx {

namespace {

using eng::Antialias;
using eng::Color;
using eng::Vec2;

constexpr Color SHADOW{0.0f, 0.03f, 0.02f};
constexpr Color DUST{0.62f, 0.55f, 0.4f};
constexpr Color CRACK{0.02f, 0.04f, 0.03f};

// hover() ends at a literal 1.2 and sky_burst() at 1.4, both tied to this moment. Moving it alone
// would leave a gap or an overlap between the hovering arrow and the disc.
constexpr double DESCENT_T = 1.2;  /**< s, the disc starts down */

float lerpf(float a, float b, double f) { return eng::lerp(a, b, float(f)); }
Vec2 on_ellipse(Vec2 c, float rx, float ry, double a) {
    return c + Vec2{rx * float(std::cos(a)), ry * float(std::sin(a))};
}
Color gold_wind(int i) { return bow_even_odd(i, TT_GOLD, TT_WIND); }

// ---- the disc -----------------------------------------------------------------------------

void array_octagon(eng::Canvas& c, Vec2 centre, float rx, float ry, double t, double alpha) {
    // All corners are computed first, because each edge also needs the corner after it. The PI / 8
    // start turns the octagon by half a step, and 0.05 * t rotates it slowly, about 6 degrees in 2
    // s.
    Vec2 o[8];
    for (int i = 0; i < 8; ++i)
        o[i] = on_ellipse(centre, 0.86f * rx, 0.86f * ry, eng::PI / 8 + eng::TAU * i / 8 + 0.05 * t);
    for (int i = 0; i < 8; ++i) {
        // The modulo joins corner 7 back to corner 0 and closes the outline.
        _kt_edge(c, o[i], o[(i + 1) % 8], centre, ry, TT_WIND, 0.55 * alpha, 2.8f);
        _kt_edge(c, centre, o[i], centre, ry, TT_GOLD, 0.26 * alpha, 1.6f);
    }
}

void array_runes(eng::Canvas& c, Vec2 centre, float rx, float ry, double t, double alpha) {
    // Carries the disc's flattening over to both rune rings; a zero width gives 0 instead of a
    // division by zero.
    const float squash_y = rx > 0 ? ry / rx : 0.0f;
    struct Ring {
        float radius;
        Color col;
        double speed;  /**< rad/s */
    };
    // The opposite signs make the two rings turn against each other.
    const Ring rings[2] = {{0.86f * rx, TT_GOLD, 0.24}, {0.56f * rx, TT_WIND, -0.36}};
    for (int r = 0; r < 2; ++r) {
        for (int i = 0; i < 24; ++i) {
            // d runs from 0 at the far (upper) side to 1 at the near (lower) side, since y grows
            // downwards. Runes there go from size 7 and opacity 0.3 to size 12 and opacity 0.92,
            // which makes the flat ring read as depth.
            const double a = eng::TAU * i / 24 + rings[r].speed * t, d = 0.5 + 0.5 * std::sin(a);
            const Vec2 at = centre + Vec2{rings[r].radius * float(std::cos(a)),
                                          rings[r].radius * squash_y * float(std::sin(a))};
            _rune(c, at, float(7 + 5 * d), float(a), rings[r].col, (0.3 + 0.62 * d) * alpha, i + 2 * r, 0.45f);
        }
    }
}

// ---- main pass, caster to sky -------------------------------------------------------------

void charge(eng::Canvas& c, Vec2 o, double t, double seed) {
    // The negated comparison also returns when t is NaN; the other phases use the same form.
    if (!(t < 0.3)) return;
    const double g = clamp01(t / 0.3);
    _motes(c, o + Vec2{0, 52}, g, TT_WIND, 20, 95, 150, seed, 0.9 * (1 - g));
    _glow_dot(c, o, lerpf(6, 20, g), TT_GOLD, 0.9 * g);
}

void shot(eng::Canvas& c, Vec2 o, Vec2 S, double t) {
    // The flight lasts from 0.12 s to 0.75 s, the moment hover() takes over. The strict bounds
    // below draw nothing at either end, so the arrow is not drawn twice at the handover.
    const double fa = clamp01((t - 0.12) / 0.63);
    if (!(fa > 0 && fa < 1)) return;
    // The middle point lies halfway to S, moved sideways by 8% of the horizontal distance and up
    // by 190 px.
    const bow_flight flight{o, o + (S - o) * 0.5f + Vec2{0.08f * (S.x - o.x), -190}, S};
    // Squaring gives a slow start and a fast arrival: halfway through the time only a quarter of
    // the path parameter is used.
    const double e = fa * fa;
    const TrailLayer layers[] = {{TT_WIND, 0.48, 20}, {TT_GOLD, 0.68, 10}, {BOW_WHITE, 0.75, 2.6f}};
    flight.trail(c, e, 24, layers, TrailAlpha::GrowsAlong, [&](int j, Vec2 q, double f) {
        // Only every sixth trail point drops a feather.
        if (j % 6 != 0) return;
        _draw_feather(c, q + Vec2{float(16 * std::sin(17 * f)), float(12 + 20 * f)}, float(4 * f), 19, 0.85);
    });
    const BowHead h = flight.head(e, 0.03);
    bow_streaks(c, h.pos, h.u, h.p, 17, 150, 42, 0, _ca(TT_GOLD, 0.42), _ca(TT_WIND, 0.42), 2.8f);
    _draw_real_arrow(c, h.pos, h.angle, 330, 1, 2.05f);
    _glow_dot(c, h.pos + h.u * 140, 24, TT_GOLD, 0.98);
}

void hover(eng::Canvas& c, Vec2 S, double t) {
    if (!(t >= 0.75 && t < 1.2)) return;
    const double pq = clamp01((t - 0.75) / 0.45);
    // The lift is a half sine: 0 at the start, 10 px up in the middle, 0 again at the end, so the
    // arrow is back at the height of S when the burst begins.
    const Vec2 hp = S + Vec2{float(2.5 * std::sin(31 * t)), float(-10 * std::sin(eng::PI * pq))};
    _draw_real_arrow(c, hp, -1.42f, 330, 1, 2.05f);
    _glow_dot(c, hp + Vec2{0, -150}, float(20 + 5 * std::sin(18 * t)), TT_GOLD, 0.92);
    for (int j = 0; j < 8; ++j) {
        const double a = eng::TAU * j / 8 + 1.8 * t;
        _glow_dot(c, on_ellipse(hp, float(58 + 42 * pq), float(28 + 20 * pq), a), 5, gold_wind(j), 0.35 + 0.55 * pq);
    }
}

void sky_burst(eng::Canvas& c, Vec2 S, double t) {
    if (!(t >= DESCENT_T && t < 1.4)) return;
    // q spans the 0.2 s burst and b rises and falls over it: at t = 1.3, q is 0.5 and b peaks at
    // 1.
    const double q = clamp01((t - DESCENT_T) / 0.2), b = std::sin(eng::PI * q);
    _glow_dot(c, S, lerpf(18, 52, q), TT_GOLD, b);
    for (int j = 0; j < 12; ++j) {
        const double a = eng::TAU * j / 12;
        const Vec2 d{float(std::cos(a)), 0.55f * float(std::sin(a))};
        // The outer end moves faster than the inner one, so the rays stretch from 18 to 118 units
        // while they travel outwards.
        c.line(S + d * float(30 * q), S + d * float(130 * q + 18), _ca(gold_wind(j), 0.9 * b), 3, Antialias::Yes);
    }
}

// ---- main pass, descent and formation -------------------------------------------------------

/** Sixteen arrows standing head down on the rim, raised by rise px plus a bob of that amplitude. */
void rim_arrows(eng::Canvas& c, Vec2 centre, float rx, float ry, double t, float rise, float bob, float length,
                double alpha, float width) {
    for (int i = 0; i < 16; ++i) {
        const double a = eng::TAU * i / 16 + 0.24 * t;
        const float dy = float(-rise + bob * std::sin(3 * t + 1.7 * i));
        _draw_real_arrow(c, on_ellipse(centre, rx, ry, a) + Vec2{0, dy}, 1.3f, length, alpha, width);
    }
}

void descent(eng::Canvas& c, Vec2 C, Vec2 S, double t, double seed) {
    if (!(t >= DESCENT_T && t < TT_LANDED_T)) return;
    // dq is the linear progress over 0.75 s, de the eased one that moves and widens the disc. The
    // opacity aa is full after the first 18%, about 0.135 s.
    const double dq = clamp01((t - DESCENT_T) / 0.75), de = smoothstep(dq), aa = clamp01(dq / 0.18);
    const Vec2 ac = S + (C - S) * float(de);
    const float arx = lerpf(300, TT_RX, de), ary = lerpf(128, TT_RY, de);
    for (int i = 0; i < 12; ++i) {
        const double a = eng::TAU * i / 12 + 0.24 * t;
        // Each curtain line joins the same angle on the sinking rim and on the full-size ground
        // ellipse. The 0.24 rad/s turn is shared with rim_arrows() and formation(), so nothing
        // jumps in angle at landing.
        const Vec2 rim = on_ellipse(ac, arx, ary, a), ground = on_ellipse(C, TT_RX, TT_RY, a);
        c.line(rim, ground, _ca(TT_GOLD, 0.2 * aa), 5, Antialias::Yes);
        c.line(rim, ground, _ca(TT_WHITE, 0.3 * aa), 1.8f, Antialias::Yes);
        _glow_dot(c, ground, 8, TT_GOLD, 0.7 * aa * dq);
    }
    _tt_draw_array(c, ac, arx, ary, t, aa, seed);
    rim_arrows(c, ac, 0.97f * arx, 0.97f * ary, t, 34, 0, 128, 0.95 * aa, 0.95f);
}

void formation(eng::Canvas& c, Vec2 C, std::span<const Vec2> T, double t, double seed) {
    if (!(t >= TT_LANDED_T)) return;
    // lift goes from 0 to 1 in the half second after TT_LIFT_T and takes away up to 55% of the
    // opacity, on top of the common fade.
    const double lift = clamp01((t - TT_LIFT_T) / 0.5), ha = tt_fade(t) * (1 - 0.55 * lift);
    // The disc floats 148 px above the target with an 8 px bob, and rises by up to 130 px more
    // during the lift.
    const Vec2 hc = C + Vec2{0, float(-148 + 8 * std::sin(2 * t) - 130 * lift)};
    const float hrx = 0.96f * TT_RX, hry = 0.96f * TT_RY;
    for (int i = 0; i < 12; ++i) {
        const double a0 = eng::TAU * i / 12 + 0.24 * t, a1 = eng::TAU * (i + 1) / 12 + 0.24 * t;
        // The corners go round the panel: upper a0, upper a1, lower a1, lower a0. Swapping the
        // last two would cross the outline, and it would no longer be convex.
        const Vec2 q[] = {on_ellipse(hc, hrx, hry, a0), on_ellipse(hc, hrx, hry, a1), on_ellipse(C, TT_RX, TT_RY, a1),
                          on_ellipse(C, TT_RX, TT_RY, a0)};
        c.convex_polygon(q, _ca(gold_wind(i), 0.035 * ha), Antialias::No);
    }
    _tt_draw_array(c, hc, hrx, hry, t, 0.92 * ha, seed);
    rim_arrows(c, hc, 0.93f * TT_RX, 0.93f * TT_RY, t, 30, 7, 122, 0.95 * ha, 0.92f);
    _tt_rain_or_lift(c, C, T, t, seed);
}

// ---- ground pass --------------------------------------------------------------------------

void ground_descent(eng::Canvas& c, Vec2 C, double t) {
    // The same progress as in descent(), so the shadow grows in step with the sinking disc; keep
    // the two formulas equal.
    const double dq = clamp01((t - DESCENT_T) / 0.75);
    const float sr = lerpf(0.45f, 1, dq * dq);
    _filled_ellipse(c, C + Vec2{14, 8}, TT_RX * sr, TT_RY * sr, _ca(SHADOW, 0.05 + 0.2 * dq));
    _filled_ellipse(c, C, 0.8f * TT_RX * sr, 0.8f * TT_RY * sr, _ca(TT_GOLD, 0.03 + 0.06 * dq));
}

void ground_formation(eng::Canvas& c, Vec2 C, double t, double aa, double seed) {
    // A flicker between 0.79 and 1.05 made of two unrelated frequencies. It scales only the soft
    // fills; the rings below stay steady.
    const double fk = 0.92 + 0.08 * std::sin(7.3 * t) + 0.05 * std::sin(13.7 * t);
    _filled_ellipse(c, C, 1.2f * TT_RX, 1.28f * TT_RY, _ca(TT_GOLD, 0.04 * aa * fk));
    _filled_ellipse(c, C, TT_RX, 1.04f * TT_RY, _ca(TT_GOLD, 0.065 * aa * fk));
    _filled_ellipse(c, C, 0.68f * TT_RX, 0.68f * TT_RY, _ca(TT_WIND, 0.05 * aa * fk));
    _kt_ring(c, C, TT_RX, TT_RY, TT_GOLD, 0.66 * aa, 3.4f, seed);
    // Radii 0.72 and 0.42 and the seed offsets 13 and 19 repeat those in _tt_draw_array, so the
    // ground rings pair with the floating ones.
    _kt_ring(c, C, 0.72f * TT_RX, 0.72f * TT_RY, TT_WIND, 0.42 * aa, 2.2f, seed + 13);
    _kt_ring(c, C, 0.42f * TT_RX, 0.42f * TT_RY, TT_GOLD, 0.46 * aa, 2.2f, seed + 19);
    // A single shock wave in the 0.55 s after landing: the outline grows from 0.55 to 1.3 of the
    // disc radius while it fades to nothing.
    const double lq = clamp01((t - TT_LANDED_T) / 0.55);
    if (lq > 0 && lq < 1) {
        const double la = (1 - lq) * aa;
        const float grow = float(0.55 + 0.75 * lq), fill = float(0.5 + 0.6 * lq);
        // Room for 56 segments and the closing point, so this size and the 56 below belong
        // together.
        Points<57> pts;
        _ellipse_pts(C, TT_RX * grow, TT_RY * grow, 0, 0, eng::TAU, 56, pts);
        c.polyline(pts.view(), _ca(TT_GOLD, 0.8 * la), 5, Antialias::Yes);
        _filled_ellipse(c, C, TT_RX * fill, TT_RY * fill, _ca(TT_GOLD, 0.1 * la));
    }
}

void ground_marks(eng::Canvas& c, std::span<const Vec2> T, double t, double aa, double seed) {
    if (!(t < TT_LIFT_T)) return;
    const double tick = std::floor((t - 2.2) / 0.625);  // the cracks re-hash on the effect's own tick
    for (size_t i = 0; i < T.size(); ++i) {
        const Vec2 tp = T[i];
        // The beat lasts 0.625 s and each target lags the one before by 0.04 s. The positive
        // modulo also works before 2.2 s: at t = 2.1 the first target gets 0.525, so its warning
        // shadow already grows ahead of the first hit.
        const double ph = fposmod(t - 2.2 - 0.04 * double(i), 0.625);
        if (ph > 0.3) {
            // The last 0.325 s of a beat is the approach: the shadow widens and darkens until the
            // next hit starts the beat again.
            const double sq = (ph - 0.3) / 0.325;
            _filled_ellipse(c, tp + Vec2{6, 4}, lerpf(14, 42, sq), lerpf(5, 13, sq), _ca(SHADOW, 0.08 + 0.2 * sq));
        } else if (t >= 2.2) {
            // The first 0.3 s of a beat is the impact: the dust spreads out while ia fades it and
            // the cracks to nothing.
            const double iq = ph / 0.3, ia = (1 - iq) * aa, ei = _ease_out(iq);
            _filled_ellipse(c, tp, lerpf(16, 68, ei), lerpf(5, 22, ei), _ca(DUST, 0.15 * ia));
            for (size_t j = 0; j < 4; ++j) {
                // Target, crack and beat all enter the hash, so a crack holds still from frame to
                // frame within a tick and changes with the next. The factor 23 keeps the four
                // cracks of one target apart from those of another.
                const double h = _hash01(seed + 700 + 6.7 * double(23 * i + j) + 11 * tick);
                const float a = float(eng::TAU * h), len = float(18 + 36 * h);
                const Vec2 tip = tp + Vec2{std::cos(a), 0.42f * std::sin(a)} * len;
                // The wide dark line goes first so that the thin coloured one lies inside it as a
                // glowing core.
                c.line(tp, tip, _ca(CRACK, 0.55 * ia), 2, Antialias::Yes);
                c.line(tp, tip, _ca(gold_wind(int(i % 2)), 0.5 * ia), 1, Antialias::Yes);
            }
        }
    }
}

}  // namespace

// Turns progress 0..1 into seconds. A non-finite k counts as the start, so no NaN reaches the
// phase tests or the drawing.
double tt_age(double k) { return std::isfinite(k) ? clamp01(k) * TIEN_TRAN_DUR : 0.0; }

// Full until 6.9 s, then linear to 0 at 7.4 s; 7.15 s gives 0.5. Ground and main pass share it, so
// they vanish together.
double tt_fade(double t) { return clamp01((7.4 - t) / 0.5); }

// Depends only on the target point, seed and index, so the same arrow gets the same spot in each
// frame without stored state.
Vec2 tt_rain_spot(Vec2 to, double seed, int i) {
    const double h1 = _hash01(seed + 900 + 3.91 * i), h2 = _hash01(seed + 1200 + 7.13 * i);
    // The square root spreads the spots evenly over the area; a plain h2 would crowd them at the
    // centre. The 0.94 keeps them inside the rim: h2 = 0.25 gives r = 0.47.
    const double a = eng::TAU * h1, r = 0.94 * std::sqrt(h2);
    return on_ellipse(to, float(TT_RX * r), float(TT_RY * r), a);
}

// Draws from back to front: soft fills, rings, octagon, runes, centre light. descent() and
// formation() both use it, so the disc keeps its look across the landing.
void _tt_draw_array(eng::Canvas& c, Vec2 centre, float rx, float ry, double t, double alpha, double seed) {
    if (!(alpha > 0.01)) return;
    _filled_ellipse(c, centre, 1.02f * rx, 1.05f * ry, _ca(TT_GOLD, 0.085 * alpha));
    _filled_ellipse(c, centre, 0.7f * rx, 0.7f * ry, _ca(TT_WIND, 0.045 * alpha));
    // The four rings get different seed offsets so that they do not share one seed.
    _kt_ring(c, centre, rx, ry, TT_GOLD, 0.98 * alpha, 6, seed);
    _kt_ring(c, centre, 0.955f * rx, 0.94f * ry, TT_WHITE, 0.45 * alpha, 2, seed + 7);
    _kt_ring(c, centre, 0.72f * rx, 0.72f * ry, TT_WIND, 0.78 * alpha, 4, seed + 13);
    _kt_ring(c, centre, 0.42f * rx, 0.42f * ry, TT_GOLD, 0.72 * alpha, 2.6f, seed + 19);
    array_octagon(c, centre, rx, ry, t, alpha);
    array_runes(c, centre, rx, ry, t, alpha);
    _glow_dot(c, centre, 15, TT_GOLD, 0.85 * alpha);
    _glow_dot(c, centre, 7, TT_WHITE, 0.95 * alpha);
}

void _fx_tien_tran_ground(eng::Canvas& c, const fx_record& e, double k) {
    const double t = tt_age(k);
    // The ground stays bare while the arrow is still rising and hovering.
    if (t < DESCENT_T) return;
    const Vec2 C = e.to;
    if (t < TT_LANDED_T) {
        ground_descent(c, C, t);
        return;
    }
    const double aa = tt_fade(t);
    if (!(aa > 0.01)) return;
    ground_formation(c, C, t, aa, e.seed);
    // Comes after the formation's light, so shadows and cracks lie on top of it.
    ground_marks(c, target_list(e), t, aa, e.seed);
}

void _fx_tien_tran(eng::Canvas& c, const fx_record& e, double k) {
    const double t = tt_age(k);
    // One sky point serves the shot, hover, burst and descent; it is where each phase hands over
    // to the next.
    const Vec2 S = tt_sky(e.to);
    // 1.4 is the end of sky_burst(), the last of these four phases. Lengthening one past it means
    // raising this bound too, or it is cut off.
    if (t < 1.4) {
        charge(c, e.pos, t, e.seed);
        shot(c, e.pos, S, t);
        hover(c, S, t);
        sky_burst(c, S, t);
    }
    // Both calls are made in each frame, but their time windows meet at TT_LANDED_T without
    // overlapping, so at most one of them draws.
    descent(c, e.to, S, t, e.seed);
    formation(c, e.to, target_list(e), t, e.seed);
}

}  // namespace quil_fx
