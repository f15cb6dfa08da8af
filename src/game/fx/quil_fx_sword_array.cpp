// "kiem_tran": the shared quantities, the ground pass (discs and rings, octagon and diamond, runes,
// stations, rain shadows) and the main pass (gathering, wall, planted swords, rain and strikes,
// burst, motes).
#include "game/fx/quil_fx_sword_array.h"

#include <cmath>
#include <span>

#include "game/fx/quil_fx_formation_lines.h"
#include "game/fx/quil_fx_math.h"
#include "game/fx/quil_fx_toolkit.h"

namespace quil_fx {

namespace {

using eng::Antialias;
using eng::Color;
using eng::Vec2;

constexpr Color JADE{0.16f, 0.8f, 0.54f};
constexpr Color DEEP_JADE{0.05f, 0.52f, 0.38f};
constexpr Color GOLD{0.94f, 0.74f, 0.34f};
constexpr Color ARRAY_SHADE{0.0f, 0.03f, 0.02f};
constexpr Color CRACK_SHADE{0.02f, 0.04f, 0.03f};
constexpr Color WHITE{1.0f, 1.0f, 1.0f};

constexpr double RAIN_T = 1.25;   /**< s, the rain fades in */
constexpr double STRIKE_T = 1.7;  /**< s, the first strike */
constexpr double RISE_T = 4.3;    /**< s, the planted swords rise */
constexpr double BURST_T = 4.7;   /**< s, the burst; wall, swords, rain and cracks end */

// Stations, targets and burst rays are coloured by index, so the glow under a station matches its
// sword.
Color even_odd(size_t i) { return i % 2 == 0 ? JADE : GOLD; }

/** The frame plus what only the passes need. */
struct Array {
    // Both passes derive this from the same record and k, so they agree on every position and time
    // without sharing state.
    KtFrame fr;
    float s = 1;  /**< σ */
    Vec2 c;       /**< the formation's centre */
    Vec2 feet;
    // A view that owns nothing: what it points at must outlive the Array, which lives for one pass
    // call.
    std::span<const Vec2> T;  /**< the targets, or [`to`] */
    double seed = 0;
};

Array array_of(const fx_record& e, double k) {
    Array a;
    a.fr = kiem_tran_frame(e, k);
    a.s = e.scale;
    a.c = e.to;
    a.feet = e.pos;
    a.T = target_list(e);
    a.seed = e.seed;
    return a;
}

/** The closed outline of an ellipse in n (≤ 68) segments. */
void outline(eng::Canvas& c, Vec2 centre, float rx, float ry, int n, Color col, float width) {
    // n segments take n + 1 points because the closing point is stored too; the burst's 68
    // segments fill the 69 slots exactly.
    Points<69> pts;
    _ellipse_pts(centre, rx, ry, 0, 0, eng::TAU, n, pts);
    c.polyline(pts.view(), col, width, Antialias::Yes);
}

// The corners must go round the outline in order, as in the wall's low left, low right, high
// right, high left; any other order crosses itself and is not convex.
void fill4(eng::Canvas& c, Vec2 a, Vec2 b, Vec2 d, Vec2 e, Color col) {
    const Vec2 pts[] = {a, b, d, e};
    c.convex_polygon(pts, col, Antialias::No);
}

float lerpf(float a, float b, double f) { return eng::lerp(a, b, float(f)); }
double lerpd(double a, double b, double f) { return a + (b - a) * f; }

// ---- ground pass --------------------------------------------------------------------------

void ground_discs_and_rings(eng::Canvas& c, const Array& A) {
    const KtFrame& f = A.fr;
    // The discs carry the flicker phi, whereas the rings below use aa alone and hold steady. The
    // discs shrink from 1.22 to 0.4 of the radius and overlap, so the tint builds up toward the
    // centre.
    const double w = f.aa * f.phi;
    _filled_ellipse(c, A.c, 1.22f * f.crx, 1.3f * f.cry, _ca(JADE, 0.045 * w));
    _filled_ellipse(c, A.c, 1.02f * f.crx, 1.05f * f.cry, _ca(JADE, 0.075 * w));
    _filled_ellipse(c, A.c, 0.72f * f.crx, 0.72f * f.cry, _ca(JADE, 0.07 * w));
    _filled_ellipse(c, A.c, 0.4f * f.crx, 0.4f * f.cry, _ca(GOLD, 0.055 * w));
    _kt_ring(c, A.c, f.crx, f.cry, JADE, 0.74 * f.aa, 3.4f, A.seed);
    _kt_ring(c, A.c, 0.965f * f.crx, 0.94f * f.cry, GOLD, 0.48 * f.aa, 2, A.seed + 7);
    _kt_ring(c, A.c, 0.62f * f.crx, 0.62f * f.cry, GOLD, 0.42 * f.aa, 2.2f, A.seed + 13);
    _kt_ring(c, A.c, 0.34f * f.crx, 0.34f * f.cry, JADE, 0.52 * f.aa, 2.4f, A.seed + 19);
}

void ground_octagon_and_diamond(eng::Canvas& c, const Array& A) {
    const KtFrame& f = A.fr;
    std::array<Vec2, 8> o;
    for (int i = 0; i < 8; ++i) {
        // The half step of π/8 puts the octagon's corners between the stations, which stand at
        // multiples of π/4.
        const float a = eng::PI / 8 + float(i) * eng::PI / 4;
        o[size_t(i)] = A.c + Vec2{0.84f * f.crx * std::cos(a), 0.84f * f.cry * std::sin(a)};
    }
    for (size_t i = 0; i < 8; ++i) _kt_edge(c, o[i], o[(i + 1) % 8], A.c, f.cry, DEEP_JADE, 0.55 * f.aa, 3);
    // The diamond's corners lie at 0.62 of both radii, on the inner gold ring drawn at the same
    // factor.
    const Vec2 d[4] = {A.c + Vec2{0.62f * f.crx, 0}, A.c + Vec2{0, 0.62f * f.cry}, A.c + Vec2{-0.62f * f.crx, 0},
                       A.c + Vec2{0, -0.62f * f.cry}};
    for (size_t i = 0; i < 4; ++i) {
        _kt_edge(c, d[i], d[(i + 1) % 4], A.c, f.cry, GOLD, 0.5 * f.aa, 2.4f);
        _kt_edge(c, A.c, d[i], A.c, f.cry, JADE, 0.28 * f.aa, 1.7f);
        // Index 2·i picks alternate octagon corners, so four gold spokes run between the four jade
        // ones that go to the diamond.
        _kt_edge(c, A.c, o[2 * i], A.c, f.cry, GOLD, 0.22 * f.aa, 1.5f);
    }
}

void ground_runes(eng::Canvas& c, const Array& A) {
    const KtFrame& f = A.fr;
    // A record of scale 0 gives crx = 0, and the guard keeps the division from producing NaN
    // positions.
    const float squash_y = f.crx > 0 ? f.cry / f.crx : 0.0f;
    struct Ring {
        float radius;
        Color col;
        double speed;  /**< rad/s */
        int variant;   /**< added to the rune's index */
    };
    for (const Ring& r : {Ring{0.9f * f.crx, GOLD, 0.2, 0}, Ring{0.48f * f.crx, JADE, -0.32, 2}}) {
        for (int m = 0; m < 24; ++m) {
            // n is the depth cue used throughout this effect: 1 at the front of the ring (sin a =
            // 1, lowest on screen), 0 at the back. Here it takes a rune from 6.5 to 11 px before
            // scale and from 0.28 to 0.9 of the opacity.
            const double a = eng::TAU * m / 24 + r.speed * f.t, n = 0.5 + 0.5 * std::sin(a);
            const Vec2 at = A.c + Vec2{r.radius * float(std::cos(a)), r.radius * squash_y * float(std::sin(a))};
            _rune(c, at, float(6.5 + 4.5 * n) * A.s, float(a), r.col, f.aa * (0.28 + 0.62 * n), m + r.variant, 0.45f);
        }
    }
}

void station_cracks(eng::Canvas& c, const Array& A, size_t i) {
    const KtStation& st = A.fr.stations[i];
    const float s = A.s, ds = float(st.ds);
    for (size_t j = 0; j < 6; ++j) {
        // The stride of 17 per station exceeds the six cracks, so each crack has its own hash
        // input and stays the same from frame to frame.
        const double h = _hash01(A.seed + 300 + 4.3 * double(17 * i + j));
        const float beta = float(eng::TAU * h), len = float(26 + 44 * h) * s * ds;
        const Vec2 tip = st.b + Vec2{std::cos(beta), 0.42f * std::sin(beta)} * len;
        // The bend sits 55 % of the way out, pushed aside by hashes of h itself, which gives each
        // crack a fixed kink.
        const Vec2 bend = st.b.lerp(tip, 0.55f) +
                          Vec2{float(_hash01(91 * h) - 0.5) * 10 * s, float(_hash01(57 * h) - 0.5) * 5 * s};
        c.line(st.b, bend, _ca(CRACK_SHADE, 0.55 * A.fr.aa), 2.4f, Antialias::Yes);
        c.line(bend, tip, _ca(CRACK_SHADE, 0.45 * A.fr.aa), 1.8f, Antialias::Yes);
        // The thin jade line goes over the dark one and stops at the bend, so the crack glows only
        // near the sword.
        c.line(st.b, bend, _ca(JADE, 0.35 * A.fr.aa), 1.1f, Antialias::Yes);
    }
}

void ground_stations(eng::Canvas& c, const Array& A) {
    const KtFrame& f = A.fr;
    const float s = A.s;
    for (size_t i = 0; i < 8; ++i) {
        const KtStation& st = f.stations[i];
        if (f.t < st.st) continue;
        const float ds = float(st.ds), grow = float(0.5 + 0.5 * st.p);
        // The shadow grows from half size and no opacity to full as p goes from 0 to 1, in step
        // with the falling sword that planted_swords draws from the same p.
        _filled_ellipse(c, st.b + Vec2{9 * s, 6 * s}, 52 * s * ds * grow, 17 * s * ds * grow,
                        _ca(ARRAY_SHADE, 0.3 * f.aa * st.p));
        _filled_ellipse(c, st.b, 40 * s * ds, 14 * s * ds, _ca(even_odd(i), 0.13 * f.aa * f.phi));
        // Cracks wait for the landing at st.st + 0.4: 0.85 s for station 0, 1.34 s for station 7.
        if (st.p >= 1 && f.t < BURST_T) station_cracks(c, A, i);
    }
}

void ground_rain_shadows(eng::Canvas& c, const Array& A) {
    const KtFrame& f = A.fr;
    if (!(f.t > RAIN_T && f.t < BURST_T)) return;
    const float s = A.s;
    for (size_t j = 0; j < A.T.size(); ++j) {
        // The main pass asks the same function with the same arguments, which keeps a shadow in
        // time with its falling sword.
        const KtStrike k = kiem_tran_strike(f.t, int(j));
        const Vec2 at = A.T[j] + Vec2{6 * s, 4 * s};
        // The falling shadow ends at 44 by 14, the size the struck one then keeps while it fades.
        // Before the first fall neither flag is set and nothing is drawn.
        if (k.falling)
            _filled_ellipse(c, at, lerpf(16, 44, k.g) * s, lerpf(5, 14, k.g) * s, _ca(ARRAY_SHADE, 0.1 + 0.22 * k.g));
        else if (k.struck)
            _filled_ellipse(c, at, 44 * s, 14 * s, _ca(ARRAY_SHADE, 0.3 * (1 - k.u) * f.aa));
    }
}

// ---- main pass ----------------------------------------------------------------------------

void gathering(eng::Canvas& c, const Array& A) {
    if (!(A.fr.t < 1.0)) return;
    // G reaches 0 at 0.85 s, so the test below ends the gathering there.
    const double g = clamp01(A.fr.t / 0.85), G = 0.9 * (1 - g), eg = _ease_out(g);
    if (!(G > 0)) return;
    const float s = A.s;
    outline(c, A.feet, lerpf(24, 185, eg) * s, lerpf(8, 62, eg) * s, 48, _ca(JADE, G), 3);
    outline(c, A.feet, lerpf(16, 132, eg) * s, lerpf(6, 45, eg) * s, 44, _ca(GOLD, 0.85 * G), 2.4f);
    _motes(c, A.feet, g, JADE, 26, 125 * s, 235 * s, A.seed, G);
    _motes(c, A.feet, g, GOLD, 18, 125 * s, 235 * s, A.seed + 31, G);
}

void wall(eng::Canvas& c, const Array& A) {
    const KtFrame& f = A.fr;
    if (!(f.aa > 0.01 && f.t < BURST_T)) return;
    const float s = A.s;
    for (int i = 0; i < 56; ++i) {
        const float a0 = eng::TAU * float(i) / 56, a1 = eng::TAU * float(i + 1) / 56;
        const Vec2 r0 = A.c + Vec2{f.crx * std::cos(a0), f.cry * std::sin(a0)};
        const Vec2 r1 = A.c + Vec2{f.crx * std::cos(a1), f.cry * std::sin(a1)};
        const double n = 0.5 + 0.5 * std::sin(a0);
        // The wall is about 84 px high at the back and 26 at the front before the ±12 wave and ±8
        // jitter, so the front never drops below 6 (times the scale). The wave uses 4·a0, a whole
        // number of periods, and therefore meets itself where the circle closes.
        const float hgt = float(26 + 58 * (1 - n) + 12 * std::sin(3.2 * f.t + 4 * a0) +
                                16 * (_hash01(A.seed + 9.3 * i) - 0.5)) * s;
        // The front panels are fainter, 0.028 against 0.1 at the back, so they hardly veil what
        // stands inside.
        const double wa = f.aa * lerpd(0.1, 0.028, n);
        // Three stacked bands at 1, 0.75 and 0.5 of the opacity stand in for a fade toward the
        // top.
        for (int b = 0; b < 3; ++b) {
            const Vec2 lo{0, hgt * float(b) / 3}, hi{0, hgt * float(b + 1) / 3};
            fill4(c, r0 - lo, r1 - lo, r1 - hi, r0 - hi, _ca(JADE, wa * (1 - 0.25 * b)));
        }
    }
    for (int m = 0; m < 6; ++m) {
        const double a = 1.15 * f.t + eng::TAU * m / 6, n = 0.5 + 0.5 * std::sin(a);
        const Vec2 at = A.c + Vec2{f.crx * float(std::cos(a)), f.cry * float(std::sin(a))};
        _glow_dot(c, at, float(2.6 + 1.8 * n), GOLD, f.aa * (0.35 + 0.65 * n));
    }
}

void station_landing(eng::Canvas& c, const Array& A, size_t i) {
    const KtStation& st = A.fr.stations[i];
    // The 0.4 s is the fall time in st.p, so the ring opens at the moment of landing. Station 0
    // runs from 0.85 to 1.40 s.
    const double v = clamp01((A.fr.t - st.st - 0.4) / 0.55);
    if (!(v > 0 && v < 1)) return;
    const float s = A.s;
    const double ev = _ease_out(v);
    outline(c, st.b, lerpf(14, 104, ev) * s, lerpf(5, 37, ev) * s, 42, _ca(JADE, 0.92 * (1 - v)), 3.6f);
    for (size_t j = 0; j < 8; ++j) {
        const double h = _hash01(A.seed + 800 + 6.1 * double(31 * i + j));
        const float beta = float(eng::TAU * h), rho = float(ev * (48 + 84 * h)) * s;
        const Vec2 z = st.b + Vec2{std::cos(beta), 0.45f * std::sin(beta)} * rho;
        c.line(st.b.lerp(z, 0.45f), z, _ca(GOLD, 0.9 * (1 - v)), 2.6f, Antialias::Yes);
    }
}

void planted_swords(eng::Canvas& c, const Array& A) {
    const KtFrame& f = A.fr;
    const float s = A.s;
    for (size_t i = 0; i < 8; ++i) {
        const KtStation& st = f.stations[i];
        if (f.t < st.st) continue;
        const float ds = float(st.ds), ai = float(i) * eng::PI / 4;
        // The sprite is placed 104 px above the station, scaled by depth and record; the fall ends
        // at this height and the hover and rise start from it.
        const Vec2 planted = st.b + Vec2{0, -104 * ds * s};
        if (f.t < BURST_T) {
            double alpha = f.F * (0.72 + 0.28 * st.n);
            Vec2 at;
            if (st.p < 1) {
                // Squaring p makes the fall accelerate. For station 0, ds = 0.97 and the sword
                // drops from 400 to about 101 px above the ground; at p = 0.5 it has covered a
                // quarter of that and is still about 325 px up.
                at = st.b + Vec2{0, lerpf(-400, -104 * ds, st.p * st.p) * s};
                c.line(at + Vec2{0, -160 * s}, at + Vec2{0, -50 * s}, _ca(JADE, 0.45), 5, Antialias::Yes);
            } else if (f.t < RISE_T) {
                // The phase step of 0.785 rad is about an eighth of a turn, so the eight swords
                // bob one after another round the ring.
                at = planted + Vec2{0, 3.5f * s * float(std::sin(2.1 * f.t + 0.785 * double(i)))};
                _glow_dot(c, st.b, 10 * s * ds, JADE, 0.35 + 0.18 * std::sin(3.3 * f.t + 0.785 * double(i)));
                fill4(c, st.b + Vec2{-16 * s, 0}, st.b + Vec2{16 * s, 0}, at + Vec2{6 * s, -95 * s},
                      at + Vec2{-6 * s, -95 * s}, _ca(JADE, 0.08));
            } else {
                // RISE_T + 0.4 equals BURST_T, so the lift ends just as the swords vanish; moving
                // either constant breaks that match.
                const double l = _ease_out((f.t - RISE_T) / 0.4);
                at = planted + Vec2{0, -55 * s * float(l)};
                alpha = f.F * (1 - 0.3 * l);
            }
            // π/2 points the sword straight down. The cosine tilts the right-hand point to the
            // right and the left-hand one to the left, so the hilts lean inward.
            _draw_sword_sprite(c, at, eng::PI / 2 - 0.16f * std::cos(ai), 238 * s * ds, alpha, even_odd(i), 0.42f);
        }
        // It stays outside the BURST_T test because it has its own time window and returns by
        // itself once that is over.
        station_landing(c, A, i);
    }
}

void rain_streaks(eng::Canvas& c, const Array& A, double R) {
    const double t = A.fr.t;
    const float s = A.s;
    for (int m = 0; m < 46; ++m) {
        const double h1 = _hash01(A.seed + 7.31 * m), h2 = _hash01(A.seed + 13.73 * m);
        // The root narrows the depth range toward the sides, keeping the rain inside an ellipse: y
        // spans ±175 at x = 0 but only about ±69 at x = ±400.
        const double x = (2 * h1 - 1) * 400, y = (2 * h2 - 1) * 175 * std::sqrt(std::max(1 - (x / 435) * (x / 435), 0.0));
        // Each streak repeats about every 0.65 s, and 3·h1 offsets its phase so they do not fall
        // together.
        const double w = fposmod(1.55 * t + 3 * h1, 1);
        const Vec2 ground = A.c + Vec2{float(x), float(y)} * s;
        const Vec2 top = ground + Vec2{0, -lerpf(300, 24, w) * s};
        const Color col = m % 3 == 0 ? GOLD : JADE;
        c.line(top, top + Vec2{0, 42 * s}, _ca(col, 0.55 * R * (1 - w)), 2, Antialias::Yes);
        _glow_dot(c, top + Vec2{0, 44 * s}, 1.8f, col, 0.8 * R * (1 - w));
        // The splash belongs to the last 8 % of the fall and brightens from 0: at w = 0.96 it is
        // at half strength.
        if (w > 0.92) _glow_dot(c, ground, 2.4f, col, 0.7 * R * (w - 0.92) / 0.08);
    }
}

void strike_impact(eng::Canvas& c, const Array& A, size_t j, double u, double R) {
    const float s = A.s;
    const Vec2 tp = A.T[j];
    const Color col = even_odd(j);
    const double I = (1 - u) * R, eu = _ease_out(u);
    // Height, size and the last argument match the falling sword at g = 1, so the sword stays
    // where it struck and fades.
    _draw_sword_sprite(c, tp + Vec2{0, -62 * s}, eng::PI / 2, 178 * s, 0.85 * I, col, 0.5f);
    _slash_lens(c, tp + Vec2{0, -54 * s}, -0.7f, 170 * s * float(eu), 13 * s, col, I);
    outline(c, tp, lerpf(13, 92, eu) * s, lerpf(5, 33, eu) * s, 40, _ca(col, 0.92 * I), 3.2f);
    _glow_dot(c, tp + Vec2{0, -54 * s}, float(3 + 11 * (1 - u)), col, I);
    // The pattern follows the effect's own strike count, so it can change mid-impact.
    const double N = std::floor((A.fr.t - STRIKE_T) / 0.75);
    for (size_t m = 0; m < 10; ++m) {
        const double h = _hash01(A.seed + 600 + 5.3 * double(29 * j + m) + 17 * N);
        const float beta = float(eng::TAU * h);
        const Vec2 d{std::cos(beta), 0.72f * std::sin(beta)};
        const float rho = float(eu * (44 + 78 * h)) * s;
        // The sparks start 38 px above the target and sink with u² to 10 px above it.
        const Vec2 z = tp + d * rho + Vec2{0, -38 * s + 28 * s * float(u * u)};
        c.line(z - d * (15 * s), z, _ca(col, 0.92 * I), 2.4f, Antialias::Yes);
    }
}

void rain_and_strikes(eng::Canvas& c, const Array& A) {
    const double t = A.fr.t;
    if (!(t > RAIN_T && t < BURST_T)) return;
    // The rain is at full strength by 1.60 s, before the first strike, and is cut off at the burst
    // without a fade of its own.
    const double R = clamp01((t - RAIN_T) / 0.35);
    rain_streaks(c, A, R);
    const float s = A.s;
    for (size_t j = 0; j < A.T.size(); ++j) {
        const KtStrike k = kiem_tran_strike(t, int(j));
        const Vec2 tp = A.T[j];
        const Color col = even_odd(j);
        if (k.falling) {
            // The squared g speeds the sword up as it nears the end of its fall, 62 px above the
            // target.
            const float y = lerpf(-340, -62, k.g * k.g) * s;
            fill4(c, tp + Vec2{-12 * s, 0}, tp + Vec2{12 * s, 0}, tp + Vec2{4 * s, y - 55 * s},
                  tp + Vec2{-4 * s, y - 55 * s}, _ca(col, 0.34 * R));
            _draw_sword_sprite(c, tp + Vec2{0, y}, eng::PI / 2, 178 * s, R, col, 0.5f);
        } else if (k.struck) {
            strike_impact(c, A, j, k.u, R);
        }
    }
}

void burst(eng::Canvas& c, const Array& A) {
    const double v = clamp01((A.fr.t - BURST_T) / 0.85);
    if (!(v > 0 && v < 1)) return;
    // D falls linearly while ev drives the spread, so the rings and rays dim as they widen over
    // the 0.85 s.
    const double D = 1 - v, ev = _ease_out(v);
    const float s = A.s;
    const Vec2 o = A.c;
    fill4(c, o + Vec2{-70 * s, 0}, o + Vec2{70 * s, 0}, o + Vec2{22 * s, -460 * s}, o + Vec2{-22 * s, -460 * s},
          _ca(JADE, 0.3 * D));
    fill4(c, o + Vec2{-34 * s, 0}, o + Vec2{34 * s, 0}, o + Vec2{10 * s, -460 * s}, o + Vec2{-10 * s, -460 * s},
          _ca(GOLD, 0.34 * D));
    _slash_lens(c, o + Vec2{0, -80 * s}, -0.3f, 900 * s * float(ev), 30 * s, GOLD, D);
    _slash_lens(c, o + Vec2{0, -52 * s}, 0.48f, 720 * s * float(ev), 18 * s, JADE, 0.92 * D);
    outline(c, o, lerpf(50, 470, ev) * s, lerpf(18, 212, ev) * s, 68, _ca(GOLD, 0.95 * D), 5);
    outline(c, o, lerpf(34, 380, ev) * s, lerpf(12, 170, ev) * s, 60, _ca(JADE, 0.9 * D), 3.4f);
    _glow_dot(c, o + Vec2{0, -80 * s}, float(6 + 34 * (1 - v)), GOLD, D);
    for (size_t m = 0; m < 32; ++m) {
        const double h = _hash01(A.seed + 1200 + 8.7 * double(m));
        const float beta = float(eng::TAU * h);
        const Vec2 d{std::cos(beta), 0.46f * std::sin(beta)};
        const float rho = float(ev * (130 + 310 * h)) * s;
        // The rays open 40 px above the centre and droop with v² to 6 px below it.
        const Vec2 z = o + d * rho + Vec2{0, -40 * s + 46 * s * float(v * v)};
        c.line(z - d * (30 * s), z, _ca(even_odd(m), 0.95 * D), 3, Antialias::Yes);
        _glow_dot(c, z, 3, WHITE, D);
    }
}

void closing_motes(eng::Canvas& c, const Array& A) {
    // The motes run to 5.7 s, past 5.45 s where F and with it aa reach 0, so they fade on w
    // instead.
    const double w = clamp01((A.fr.t - BURST_T) / 1.0);
    if (!(w > 0 && w < 1)) return;
    const float s = A.s;
    _motes(c, A.c, w, JADE, 32, 360 * s, 260 * s, A.seed + 77, 0.9 * (1 - w));
    _motes(c, A.c, w, GOLD, 22, 330 * s, 230 * s, A.seed + 99, 0.8 * (1 - w));
}

}  // namespace

KtFrame kiem_tran_frame(const fx_record& e, double k) {
    KtFrame f;
    // NaN and either infinity fall back to the start; no non-finite time can reach the sines and
    // radii below.
    f.t = std::isfinite(k) ? clamp01(k) * KIEM_TRAN_DUR : 0.0;
    const double t = f.t;
    // f opens the formation from 0.35 to 1.20 s and F closes it from 4.85 to 5.45 s; their product
    // aa is the opacity most of the drawing uses.
    f.f = _ease_out((t - 0.35) / 0.85);
    f.F = clamp01((5.45 - t) / 0.6);
    // The ring shrinks to 0.88 from 4.3 to 4.7 s, then springs to 1.07 by 5.0 s. The second
    // stretch starts at the value where the first ends, so the radius does not jump.
    if (t >= BURST_T)
        f.q = lerpd(0.88, 1.07, _ease_out((t - BURST_T) / 0.3));
    else if (t >= RISE_T)
        f.q = lerpd(1.0, 0.88, _ease_out((t - RISE_T) / 0.4));
    f.aa = f.f * f.F;
    const double grow = f.q * (0.55 + 0.45 * f.f);
    f.crx = float(KT_RX * e.scale * grow);
    f.cry = float(KT_RY * e.scale * grow);
    // The two sines keep the flicker between 0.79 and 1.05.
    f.phi = 0.92 + 0.08 * std::sin(7.3 * t) + 0.05 * std::sin(13.7 * t);
    for (size_t i = 0; i < 8; ++i) {
        KtStation& st = f.stations[i];
        const double a = double(i) * eng::PI / 4;
        // Stations use the full radii without grow, so the planted swords stay put while the rings
        // open, shrink and spring.
        st.b = e.to + Vec2{KT_RX * e.scale * float(std::cos(a)), KT_RY * e.scale * float(std::sin(a))};
        st.st = 0.45 + 0.07 * double(i);
        st.n = 0.5 + 0.5 * std::sin(a);
        // Size follows depth: 0.8 for station 6 at the back, 1.14 for station 2 at the front.
        st.ds = 0.8 + 0.34 * st.n;
        st.p = clamp01((t - st.st) / 0.4);
    }
    return f;
}

KtStrike kiem_tran_strike(double t, int j) {
    KtStrike k;
    // Each 0.75 s cycle has 0.42 s of impact, then 0.33 s of falling toward the next strike;
    // target j runs 0.05·j s later. For j = 0, t = 2.0 gives ph = 0.30, struck with u ≈ 0.71, and
    // t = 2.3 gives ph = 0.60, falling with g ≈ 0.55.
    const double ph = fposmod(t - STRIKE_T - 0.05 * j, 0.75);
    if (ph > 0.42) {
        k.falling = true;
        k.g = (ph - 0.42) / 0.33;
    } else if (t >= STRIKE_T) {
        k.struck = true;
        k.u = ph / 0.42;
    }
    return k;
}

void _fx_kiem_tran_ground(eng::Canvas& c, const fx_record& e, double k) {
    const Array A = array_of(e, k);
    // Everything on the ground scales with the formation's opacity or lies inside its time, so one
    // test covers the pass; a NaN opacity leaves here too.
    if (!(A.fr.aa > 0.01)) return;
    ground_discs_and_rings(c, A);
    ground_octagon_and_diamond(c, A);
    ground_runes(c, A);
    ground_stations(c, A);
    ground_rain_shadows(c, A);
}

// There is no common opacity test here: the gathering plays before the formation opens, and the
// burst and closing motes keep their own clocks. The order puts the swords over the wall and the
// burst over both.
void _fx_kiem_tran(eng::Canvas& c, const fx_record& e, double k) {
    const Array A = array_of(e, k);
    gathering(c, A);
    wall(c, A);
    planted_swords(c, A);
    rain_and_strikes(c, A);
    burst(c, A);
    closing_motes(c, A);
}

}  // namespace quil_fx
