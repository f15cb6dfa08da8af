// A tribulation sky's envelope, ground part, storm band, shield and shatter, and success beam.
// The bolt has a file of its own (quil_fx_trib_bolt.cpp).
#include "game/fx/quil_fx_trib_sky.h"

#include <algorithm>
#include <cmath>

#include "game/fx/quil_fx_math.h"

namespace quil_fx {

namespace {

using eng::Antialias;
using eng::Color;
using eng::Vec2;

constexpr double PI = 3.14159265358979323846;
constexpr float CULL_MARGIN = 200.0f;  /**< px outside the view beyond which the band is skipped */

constexpr Color GOLD_SHIELD{1.0f, 0.82f, 0.34f};
constexpr Color GOLD_BEAM{1.0f, 0.8f, 0.34f};

Vec2 vec(double x, double y) { return {float(x), float(y)}; }

/** The band's frame in the view for this record: where it hangs and how wide it is. */
struct Band {
    float h = 0;      /**< band height H, px */
    float top = 0;    /**< its top edge, lifted while it gathers and while it ends */
    float belly = 0;  /**< its lower edge: top + H */
    float x0 = 0, x1 = 0, w = 0;  /**< 6 % past each side of the view */
};

Band band_of(const trib_record& r, const eng::Rect2& v) {
    Band b;
    b.h = 0.19f * v.h;
    const double gather = _ease_out(clamp01(r.t / 3.4));
    double lift = (1.0 - gather) * 0.85 * b.h;
    if (r.ending) lift += _ease_out(clamp01(r.end_t / TRIB_END_DUR)) * 0.7 * b.h;
    b.top = v.y - float(lift);
    b.belly = b.top + b.h;
    b.x0 = v.x - 0.06f * v.w;
    b.x1 = v.x + 1.06f * v.w;
    b.w = b.x1 - b.x0;
    return b;
}

bool far_from_view(Vec2 feet, const eng::Rect2& v) {
    return feet.x < v.x - CULL_MARGIN || feet.x > v.x + v.w + CULL_MARGIN || feet.y < v.y - CULL_MARGIN ||
           feet.y > v.y + v.h + CULL_MARGIN;
}

void backdrop(eng::Canvas& c, const Band& b, double a) {
    c.rect({b.x0, b.top - 0.6f * b.h, b.w, 1.35f * b.h}, _ca({0.075f, 0.018f, 0.028f}, 0.97 * a));
    c.rect({b.x0, b.top - 0.6f * b.h, b.w, 0.95f * b.h}, _ca({0.15f, 0.035f, 0.05f}, 0.95 * a));
}

/** Row 0 (13 puffs) hangs above row 1 (11 puffs, taller, lit from below by the storm). */
void puff_row(eng::Canvas& c, const trib_record& r, const Band& b, int row, double a) {
    const int count = row == 0 ? 13 : 11;
    const double drift = std::sin((row == 0 ? 0.05 : -0.035) * r.t + r.seed) * 0.012 * b.w;
    const Color body = row == 0 ? Color(0.26f, 0.06f, 0.085f) : Color(0.15f, 0.032f, 0.052f);
    for (int i = 0; i < count; ++i) {
        const double h = _hash01(r.seed + 3.9 * (47 * row + i));
        const double fx = (i + 0.5 + 0.45 * (h - 0.5)) / count;
        const float rx = float(b.w / count * eng::lerp(0.95f, 1.45f, float(h)));
        const float ry = b.h * eng::lerp(0.26f, 0.4f, float(h)) * (row == 1 ? 1.15f : 1.0f);
        const double bob = std::sin(0.5 * r.t + r.seed + 1.7 * i) * 0.02 * b.h;
        const Vec2 centre = vec(b.x0 + fx * b.w + drift, b.belly - ry * (row == 0 ? 0.95 : 0.45) + bob);
        _filled_ellipse(c, centre, rx, ry, _ca(body, 0.97 * a));
        _filled_ellipse(c, centre + Vec2{0.14f * rx, 0.38f * ry}, 0.74f * rx, 0.64f * ry,
                        _ca({0.045f, 0.008f, 0.018f}, 0.55 * a));
        if (row != 1) continue;
        Points<23> under;
        _ellipse_pts(centre, 0.97f * rx, 0.97f * ry, 0.0f, float(0.12 * PI), float(0.88 * PI), 22, under);
        c.polyline(under.view(), _ca({0.95f, 0.3f, 0.2f}, 0.55 * a), 2.6f, Antialias::Yes);
    }
}

/** The glow over the player: a slow throb, and a flash that dies in the first 0.5 s of a bolt. */
void charge_glow(eng::Canvas& c, const trib_record& r, const Band& b, double a) {
    double charge = 0.35 + 0.3 * std::sin(5.3 * r.t + r.seed);
    if (r.bolt_t < 0.5) charge = 1.0 - 1.4 * r.bolt_t;
    const float gx = std::clamp(r.pos.x, b.x0 + 0.08f * b.w, b.x1 - 0.08f * b.w);
    _filled_ellipse(c, {gx, b.belly - 0.22f * b.h}, 0.13f * b.w, 0.3f * b.h, _ca({0.95f, 0.22f, 0.16f}, 0.36 * a * charge));
    _filled_ellipse(c, {gx, b.belly - 0.14f * b.h}, 0.07f * b.w, 0.19f * b.h, _ca({1.0f, 0.45f, 0.28f}, 0.44 * a * charge));
}

/** Nine glowing veins, fixed in the band for the record's life, each pulsing on its own. */
void veins(eng::Canvas& c, const trib_record& r, const Band& b, double a) {
    for (int i = 0; i < 9; ++i) {
        const double vh = _hash01(r.seed + 500 + 23.7 * i);
        Points<5> pts;
        Vec2 p = vec(b.x0 + (0.05 + 0.88 * vh) * b.w - 0.035 * b.w, b.belly - b.h * (0.02 + 0.3 * vh));
        pts.push(p);
        for (int j = 0; j < 4; ++j) {
            p += vec(0.0175 * b.w, (_hash01(r.seed + 600 + 4.1 * (10 * i + j)) - 0.5) * 0.22 * b.h);
            pts.push(p);
        }
        const double pulse = 0.45 + 0.55 * (0.5 + 0.5 * std::sin(1.7 * r.t + r.seed + 2.3 * i));
        _glow_line(c, pts.view(), {0.95f, 0.2f, 0.12f}, 2.4f, 0.85 * a * pulse);
    }
}

/** Up to six flashes with a zigzag and a fork, drawn anew every 0.11 s. */
void band_lightning(eng::Canvas& c, const trib_record& r, const Band& b, double a) {
    const double tick = std::floor(r.t / 0.11);
    const Color zig_colour{1.0f, 0.42f, 0.3f};
    for (int i = 0; i < 6; ++i) {
        const double h = _hash01(r.seed + 17.31 * tick + 29.7 * i);
        if (h < 0.38) continue;
        const double fx = _hash01(r.seed + 7.93 * tick + 41.3 * i);
        const Vec2 centre = vec(b.x0 + (0.04 + 0.92 * fx) * b.w, b.top + b.h * (0.18 + 0.45 * h));
        const double flash = (h - 0.38) / 0.62;
        _filled_ellipse(c, centre, 0.075f * b.w, 0.34f * b.h, _ca({1.0f, 0.3f, 0.2f}, 0.32 * a * flash));
        Points<6> zig;
        Vec2 p = centre - Vec2{0.055f * b.w, 0.0f};
        zig.push(p);
        for (int j = 0; j < 5; ++j) {  // drifts downward: the hash is centred on 0.38, not 0.5
            p += vec(0.022 * b.w, (_hash01(r.seed + 3.7 * tick + 5 * (10 * i + j)) - 0.38) * 0.3 * b.h);
            zig.push(p);
        }
        _glow_line(c, zig.view(), zig_colour, 3.6f, a * (0.35 + 0.65 * flash));
        const Vec2 m = zig[3];
        const Vec2 fork[3] = {m, m + Vec2{0.012f * b.w, 0.22f * b.h}, m + Vec2{0.004f * b.w, 0.55f * b.h}};
        _glow_line(c, fork, zig_colour, 2.0f, 0.8 * a * flash);
    }
}

void shield(eng::Canvas& c, const trib_record& r, Vec2 centre) {
    const double a = _trib_alpha(r);
    if (a <= 0.01) return;
    const float breathe = float(1.0 + 0.02 * std::sin(2.2 * r.t));
    const float rx = 58.0f * breathe, ry = 86.0f * breathe;
    Points<57> rim;
    _ellipse_pts(centre, rx, ry, 0.0f, 0.0f, eng::TAU, 56, rim);
    const auto ring = rim.view().first(56);  // the 57th point repeats the first: close the outline instead
    c.polyline(ring, _ca(GOLD_SHIELD, 0.1 * a), 9.0f, Antialias::Yes, eng::PathEnd::Closed);
    c.polyline(ring, _ca(GOLD_SHIELD.lightened(0.35f), 0.92 * a), 2.8f, Antialias::Yes, eng::PathEnd::Closed);
    for (int i = 0; i < 8; ++i) {  // turning at 0.35 rad/s
        const double angle = 2.0 * PI * i / 8 + 0.35 * r.t;
        const Vec2 at = centre + vec(rx * std::cos(angle), ry * std::sin(angle));
        _rune(c, at, 7.0f, float(angle), GOLD_SHIELD, 0.8 * a, i);
    }
}

/** The shield's rim breaking into 14 spinning, falling arcs and 22 glints. */
void shatter(eng::Canvas& c, const trib_record& r, Vec2 centre) {
    const double k = r.shatter_t / TRIB_SHATTER_DUR, fade = 1.0 - k, out_k = _ease_out(k);
    const double seed = r.bolt_seed;
    const Color bright = GOLD_SHIELD.lightened(0.45f);
    for (int i = 0; i < 14; ++i) {
        const double h = _hash01(seed + 700 + 13.7 * i);
        const double a0 = 2.0 * PI * i / 14 + 0.25 * h;
        const Vec2 out = vec(std::cos(a0), std::sin(a0));
        const Vec2 at = centre + Vec2{52.0f * out.x, 78.0f * out.y} + out * float(out_k * (46 + 95 * h)) +
                        vec(0.0, 66.0 * k * k);
        const double spin = a0 + (i % 2 == 0 ? 1.0 : -1.0) * k * (2 + 3 * h);
        const double half = eng::lerp(0.42f, 0.16f, float(k));
        Points<7> arc;
        _ellipse_pts(at, 30.0f, 44.0f, 0.0f, float(spin - half), float(spin + half), 6, arc);
        c.polyline(arc.view(), _ca(GOLD_SHIELD, 0.16 * fade), 7.0f, Antialias::Yes);
        c.polyline(arc.view(), _ca(bright, 0.95 * fade), 2.4f, Antialias::Yes);
    }
    for (int i = 0; i < 22; ++i) {
        const double h = _hash01(seed + 900 + 7.9 * i);
        const double angle = 2.0 * PI * h;
        const Vec2 at = centre + vec(std::cos(angle) * (52 + out_k * (60 + 130 * h)),
                                     std::sin(angle) * (78 + out_k * (50 + 90 * h)) + 80 * k * k);
        _glow_dot(c, at, 2.4f, GOLD_SHIELD, fade);
    }
}

/** A trapezoid from the feet (half-width `foot`) up to the view's top (half-width `tip`). */
void beam(eng::Canvas& c, Vec2 feet, float top_y, float foot, float tip, Color colour) {
    const Vec2 quad[4] = {feet + Vec2{-foot, 0}, {feet.x - tip, top_y}, {feet.x + tip, top_y}, feet + Vec2{foot, 0}};
    c.convex_polygon(quad, colour, Antialias::No);
}

}  // namespace

double _trib_alpha(const trib_record& r) {
    double a = clamp01(r.t / 2.4);
    if (r.ending) a *= clamp01(1.0 - r.end_t / TRIB_END_DUR);
    return a;
}

double _trib_progress(const trib_record& r) {
    // In double: bolt − 1 and bolts − 1 of the extreme ints would overflow as int.
    return clamp01((double(r.bolt) - 1.0) / std::max(double(r.bolts) - 1.0, 1.0));
}

void _draw_trib_ground(eng::Canvas& c, const trib_record& r) {
    const double a = _trib_alpha(r);
    if (a <= 0.01) return;
    const Color violet_cyan = Color(0.62f, 0.48f, 1.0f).lerp({0.45f, 0.85f, 1.0f}, 0.45f);
    _motes(c, r.pos, fposmod(0.55 * r.t, 1.0), violet_cyan, 26, 140.0f, 190.0f, r.seed, 0.95 * a);
    if (r.bolt_t <= TRIB_BOLT_DUR || r.ending) return;
    // An idle spark stands beside the player for some of the 1/3 s slots.
    const double h = _hash01(r.seed + 7.3 * std::floor(3.0 * r.t));
    if (h <= 0.3) return;
    const double side = h > 0.65 ? 1.0 : -1.0;
    const Vec2 base = r.pos + vec(side * (34 + 26 * h), -96.0);
    Points<6> pts;
    for (int j = 0; j < 6; ++j) pts.push(base + vec((_hash01(r.seed + 57 * h + 5 * j) - 0.5) * 44, 17.0 * j));
    _glow_line(c, pts.view(), {0.45f, 0.75f, 1.0f}, 3.4f, 0.9 * a);
}

void _draw_trib_cloud(eng::Canvas& c, const trib_record& r, const eng::Rect2& v) {
    const double a = _trib_alpha(r);
    if (a <= 0.01 || far_from_view(r.pos, v)) return;
    const Band b = band_of(r, v);
    backdrop(c, b, a);
    puff_row(c, r, b, 0, a);
    puff_row(c, r, b, 1, a);
    charge_glow(c, r, b, a);
    veins(c, r, b, a);
    band_lightning(c, r, b, a);
}

void _draw_trib_phu(eng::Canvas& c, const trib_record& r) {
    const Vec2 centre = r.pos + Vec2{0.0f, -64.0f};
    if (r.phu && !r.ending) {
        shield(c, r, centre);  // while the shield stands, it does not shatter
        return;
    }
    if (r.shatter_t < TRIB_SHATTER_DUR) shatter(c, r, centre);
}

void _draw_trib_success(eng::Canvas& c, const trib_record& r, const eng::Rect2& v) {
    if (!r.ending || !r.success) return;
    const double k = clamp01(r.end_t / TRIB_END_DUR);
    const double a = std::sin(PI * k);  // rises and falls over the 2 s, brightest at 1 s
    beam(c, r.pos, v.y, 64.0f, 26.0f, _ca(GOLD_BEAM, 0.2 * a));
    beam(c, r.pos, v.y, 30.0f, 11.0f, _ca({1.0f, 0.95f, 0.8f}, 0.3 * a));
    _motes(c, r.pos, k, GOLD_BEAM, 30, 110.0f, 300.0f, r.seed + 55, a);
}

}  // namespace quil_fx
