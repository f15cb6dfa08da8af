// The spirit clone's timeline, the sword's blow and burst, and the copy of the caster.
#include "game/fx/quil_fx_spirit_clone.h"

#include <algorithm>
#include <cmath>

#include "game/fx/quil_fx_math.h"
#include "game/fx/quil_fx_toolkit.h"

namespace quil_fx {

namespace {

using eng::Antialias;
using eng::Color;
using eng::Vec2;

constexpr double PI = 3.14159265358979323846;
constexpr double DUR = 3.85;               /**< the effect's life, s */
constexpr size_t MAX_STRUCK = 8;           /**< targets struck, marked and burst */
constexpr Color GOLD{1.0f, 0.82f, 0.3f};

Vec2 vec(double x, double y) { return {float(x), float(y)}; }
float lerpf(double a, double b, double t) { return float(a + (b - a) * t); }

double hit_at(size_t i) { return 0.55 + 0.1 * double(i); }
double boom_at(size_t i) { return 2.95 + 0.045 * double(i); }

/** What every row of the timeline shares, worked out once per frame. */
struct Frame {
    const fx_record& e;
    double t;                    /**< age, s */
    float s;                     /**< scale */
    Color col;                   /**< the effect colour, also the copies' tint */
    Vec2 feet, chest, above;     /**< the caster's feet, chest and the point above the head */
    std::span<const Vec2> targets;  /**< the first n (1..8) targets' feet */

    Vec2 body(size_t i) const { return targets[i] + Vec2{0, -62 * s}; }
};

/** The faint breathing ring and five motes at the caster's feet, over the first 3 s. */
void caster_ring(eng::Canvas& c, const Frame& f) {
    const double ra = _env(clamp01(f.t / 3.0), 0.15, 0.82);
    if (ra <= 0.01) return;
    const float r = float(64 + 4 * std::sin(7 * f.t)) * f.s;
    _na_outline(c, f.feet + Vec2{0, -6}, r, 0.34f * r, 48, _ca(f.col, 0.45 * ra), 1.6f);
    _motes(c, f.feet, clamp01(f.t / 3.0), f.col, 5, 70 * f.s, 150 * f.s, f.e.seed, ra);
}

/** The copy rising out of the chest to above the head with its weapon, until 0.58 s. */
void emergence(eng::Canvas& c, const Frame& f) {
    if (f.t >= 0.58) return;
    const double e = _ease_out(f.t / 0.45);
    const Vec2 p = f.chest.lerp(f.above, float(e));
    const Vec2 line[2] = {f.chest, p};
    _glow_line(c, line, f.col, 2.2f, 0.35 * e);
    _draw_clone(c, f.e, p, lerpf(34, 82, e) * f.s, e, f.col, false);
    _na_weapon(c, f.e.wt, p, f.s, e, f.col);
}

/** A copy beside each target in turn: it strikes for 0.34 s, lingers to 0.55 s, fades by 1.0 s. */
void strikes(eng::Canvas& c, const Frame& f) {
    for (size_t i = 0; i < f.targets.size(); ++i) {
        const double dt = f.t - hit_at(i);
        if (dt < 0 || dt > 1.05) continue;
        const double linger = clamp01(1 - std::max(dt - 0.55, 0.0) / 0.45);
        const double side = i % 2 == 0 ? 1.0 : -1.0;  // even targets from their right, odd from their left
        const Vec2 tgt = f.targets[i];
        const Vec2 k = tgt + vec(44 * f.s * side, -18 * f.s);
        _draw_clone(c, f.e, k, 92 * f.s, linger, f.col, side < 0);
        if (dt > 0.34) continue;
        const double u = clamp01(dt / 0.34);
        if (f.e.wt == 5) _na_sword_strike(c, f.body(i), tgt, k, side, u, f.col, GOLD, f.s, f.e.seed, int(i));
        else _na_attack(c, f.e.wt, f.body(i), tgt, k, side, u, f.col, GOLD, f.s, f.e.seed, int(i));
    }
}

/** A gold mark on each struck target that charges from 2.6 s, then its burst for 0.65 s. */
void marks_and_bursts(eng::Canvas& c, const Frame& f) {
    for (size_t i = 0; i < f.targets.size(); ++i) {
        const Vec2 m = f.body(i);
        if (f.t > hit_at(i) && f.t < boom_at(i)) {
            const double charge = clamp01((f.t - 2.6) / 0.35);
            const double pulse = 0.55 + 0.35 * std::sin(f.t * (9 + 14 * charge) + double(i)) + 0.35 * charge;
            const float r = float(9 + 5 * charge) * f.s;
            const Vec2 diamond[4] = {m + Vec2{0, -r}, m + Vec2{0.62f * r, 0}, m + Vec2{0, r}, m + Vec2{-0.62f * r, 0}};
            c.convex_polygon(diamond, _ca(GOLD, pulse), Antialias::No);
            _na_outline(c, m, 1.5f * r, 1.5f * r, 28, _ca(f.col, 0.7 * pulse), 1.6f);
        }
        const double bd = f.t - boom_at(i);
        if (bd < 0 || bd >= 0.65) continue;
        const double bk = clamp01(bd / 0.18), ba = clamp01(1 - std::max(bd - 0.25, 0.0) / 0.4);
        if (f.e.wt == 5) _na_sword_burst(c, m, f.targets[i], bd, bk, ba, f.col, GOLD, f.s, f.e.seed, int(i));
        else _na_explosion(c, f.e.wt, m, f.targets[i], bd, bk, ba, f.col, GOLD, f.s, f.e.seed, int(i));
    }
}

/** From 1.35 s a copy arcs back from above the last target and sinks into the chest, which
 *  then charges until the bursts. */
void return_flight(eng::Canvas& c, const Frame& f) {
    if (f.t < 1.35) return;
    const double rk = clamp01((f.t - 1.35) / 0.95);
    const Vec2 start = f.targets.back() + Vec2{0, -110 * f.s};
    auto path = [&](double v) {
        return start.lerp(f.above, float(_ease_out(v))) + vec(0, -60 * f.s * std::sin(PI * v));
    };
    for (int j = 1; j <= 3; ++j)  // the trail stays, unfaded, once the copy has arrived
        _glow_dot(c, path(clamp01(rk - 0.035 * j)) + Vec2{0, -34 * f.s}, float(3 - 0.5 * j), f.col, 0.4 - 0.08 * j);
    const double merge = clamp01((f.t - 2.3) / 0.3);
    _draw_clone(c, f.e, path(rk).lerp(f.chest, float(merge)), lerpf(82, 30, merge) * f.s, 1 - merge, f.col, false);
    if (merge > 0 && merge < 1) _glow_dot(c, f.chest, float(8 * merge) * f.s, GOLD, 0.45 * (1 - merge));
    if (f.t > 2.6 && f.t < 2.95) {
        const double p = (f.t - 2.6) / 0.35;
        _glow_dot(c, f.chest, float(5 + 4 * std::sin(PI * p)) * f.s, GOLD, 0.3 + 0.35 * p);
    }
}

}  // namespace

void _fx_nguyen_anh(eng::Canvas& c, const fx_record& e, double k) {
    const std::span<const Vec2> list = target_list(e);
    const Vec2 feet = e.pos;
    const Frame f{e,
                  DUR * k,
                  e.scale,
                  e.color,
                  feet,
                  feet + Vec2{0, -78 * e.scale},
                  feet + Vec2{0, -168 * e.scale},
                  list.first(std::min(list.size(), MAX_STRUCK))};
    caster_ring(c, f);
    emergence(c, f);
    strikes(c, f);
    marks_and_bursts(c, f);
    return_flight(c, f);
}

double _na_sweep(double from, double to, double u, double d) {
    const double e = _ease_out(u);
    return d > 0 ? from + (to - from) * e : PI - (from + (to - from) * e);
}

void _na_outline(eng::Canvas& c, Vec2 centre, float rx, float ry, int m, Color colour, float width, float rot) {
    Points<49> pts;
    _ellipse_pts(centre, rx, ry, rot, 0.0f, eng::TAU, m, pts);
    // The last point repeats the first: close the outline on it instead.
    c.polyline(pts.view().first(pts.size() - 1), colour, width, Antialias::Yes, eng::PathEnd::Closed);
}

void _na_ground_ring(eng::Canvas& c, Vec2 tgt, double bd, double ba, Color gold, float s) {
    const double rk = clamp01(bd / 0.45);
    _na_outline(c, tgt, lerpf(16, 104, rk) * s, lerpf(6, 37, rk) * s, 44, _ca(gold, 0.65 * ba * (1 - rk)), 2.2f);
}

void _na_sword_strike(eng::Canvas& c, Vec2 centre, Vec2 tgt, Vec2 cpos, double side, double u, Color col,
                      Color gold, float s, double seed, int i) {
    const double d = -side;  // the blow goes toward the target
    const Vec2 a = cpos + Vec2{0, -42 * s};
    const double m = _na_sweep(-1.15, 0.65, u, d);
    const struct {
        double base, thick, alpha, lag;
    } echoes[3] = {{62, 24, 1, 0}, {50, 15, 0.76, 0.18}, {38, 9, 0.53, 0.36}};
    for (const auto& echo : echoes) {  // smaller, thinner, fainter, trailing the first
        const double eu = clamp01(u - 0.35 * echo.lag), em = m - 0.35 * echo.lag * d;
        _slash_crescent(c, a, float(echo.base + 54 * _ease_out(eu)) * s, float(em - 1.05), float(em + 1.05),
                        float(echo.thick) * s, col, echo.alpha * (1 - 0.72 * u));
    }
    const double back = m + 2.2 * d;
    _slash_crescent(c, a, float(54 + 46 * _ease_out(u)) * s, float(back - 0.85), float(back + 0.85), 15 * s, col,
                    0.82 * (1 - 0.75 * u));
    if (u < 0.45) {
        const double fl = u / 0.45, ef = _ease_out(fl);
        _glow_dot(c, centre, float(10 + 34 * ef) * s, {0.86f, 1.0f, 0.94f}, 0.28 * (1 - fl));
        _glow_dot(c, centre, float(6 + 19 * ef) * s, {1, 1, 1}, 0.42 * (1 - fl));
    }
    if (u >= 0.85) return;
    const double b = u / 0.85, eb = _ease_out(b);
    const float r = float(12 + 112 * eb) * s;
    _na_outline(c, tgt + Vec2{0, -42 * s}, r, 0.36f * r, 44, _ca(col, 0.55 * (1 - b)), 4.0f);
    for (int j = 0; j < 16; ++j) {
        const double h = _hash01(seed + 3.7 * (131 * i + j)), ang = 2 * PI * h;
        const double len = (34 + 78 * eb) * (0.6 + 0.65 * h) * s;
        const Vec2 from = centre + vec(8 * std::cos(ang), 7 * std::sin(ang)) * s;
        const Vec2 to = centre + vec(len * std::cos(ang), 0.82 * len * std::sin(ang));
        c.line(from, to, _ca(j % 3 == 0 ? gold : col, 0.45 * (1 - b)), 2.0f, Antialias::Yes);
    }
    for (int j = 0; j < 20; ++j) {
        const double h = _hash01(seed + 5.3 * (197 * i + j)), ang = 2 * PI * h;
        const double q = 112 * s * (0.45 + 0.55 * h) * eb;
        _glow_dot(c, centre + vec(q * std::cos(ang), 0.8 * q * std::sin(ang) - 10 * s * b),
                  float(std::max(3.2 * (1 - b) + 0.6, 1.0)), j % 3 == 0 ? gold : col, 0.9 * (1 - b));
    }
}

void _na_sword_burst(eng::Canvas& c, Vec2 centre, Vec2 tgt, double bd, double bk, double ba, Color col,
                     Color gold, float s, double seed, int i) {
    const double ek = _ease_out(bk);
    const float reach = float(210 * ek) * s;
    _slash_lens(c, centre, -0.78f, reach, 15 * s, col, ba);
    _slash_lens(c, centre, 0.7f, 0.92f * reach, 12 * s, col.lerp(gold, 0.35f), ba);
    _glow_dot(c, centre, float(10 * (1 - 0.5 * bk)) * s, {0.85f, 1.0f, 0.92f}, 0.8 * ba);
    _na_ground_ring(c, tgt, bd, ba, gold, s);
    const Color streak = _ca(col.lerp(gold, 0.4f), 0.8 * ba);
    for (int j = 0; j < 12; ++j) {
        const double h = _hash01(seed + 6.1 * (53 * i + j));
        const Vec2 v = vec(std::cos(2 * PI * h), 0.78 * std::sin(2 * PI * h));
        const float r = float(ek * (45 + 95 * h)) * s;
        const Vec2 outer = centre + v * r + vec(0, 36 * s * bk * bk);
        c.line(centre + v * (0.42f * r), outer, streak, 2.2f, Antialias::Yes);
        _glow_dot(c, outer, 2.0f, j % 3 == 0 ? gold : col, 0.7 * ba);
    }
}

void _draw_clone(eng::Canvas& c, const fx_record& e, Vec2 centre, float height, double alpha, Color tint,
                 bool flip) {
    if (!(alpha > 0.01)) return;
    const float h = height;
    _glow_dot(c, centre + Vec2{0, -0.42f * h}, 0.22f * h, tint, 0.16 * alpha);
    if (!e.clone_tex.valid()) {  // no body picture: a glowing orb, no figure and no halo
        _glow_dot(c, centre + Vec2{0, -0.5f * h}, 0.22f * h, tint.lightened(0.4f), alpha);
        return;
    }
    const eng::Rect2 region = e.clone_region;
    const float w = h * region.w / std::max(region.h, 1.0f);
    // Reading the region backwards mirrors the figure about the vertical line through centre.
    const eng::Rect2 src = flip ? eng::Rect2{region.x + region.w, region.y, -region.w, region.h} : region;
    const Color modulate = _ca(Color(0.88f, 1.08f, 1.02f).lerp(tint, 0.22f), alpha);  // above 1 brightens
    c.texture_rect_region(e.clone_tex, {centre.x - w / 2, centre.y - h, w, h}, src, modulate);
    const Vec2 halo = centre + Vec2{0, -h - 7};
    _na_outline(c, halo, 0.2f * h, 0.065f * h, 36, _ca(GOLD, 0.55 * alpha), 1.6f);
    _glow_dot(c, halo, 1.8f, {1.0f, 0.85f, 0.35f}, 0.35 * alpha);
}

}  // namespace quil_fx
