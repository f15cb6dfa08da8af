// A tribulation bolt: the jagged path, its tapered four-pass stroke, and the strike itself: haze
// and pillar, the main bolt, nine growing branches with forks and ground splashes, the side
// discharges, the scorch with its cracks, and the sparks. Everything is timed on bolt_t, the
// real time since the strike, and shaped by the strike's bolt_seed.
#include <algorithm>
#include <cmath>

#include "game/fx/quil_fx_math.h"
#include "game/fx/quil_fx_trib_sky.h"

namespace quil_fx {

namespace {

using eng::Antialias;
using eng::Color;
using eng::Vec2;

constexpr double PI = 3.14159265358979323846;

constexpr Color BOLT_FIRST{0.55f, 0.85f, 1.0f};   /**< icy blue: the first bolt */
constexpr Color BOLT_MIDDLE{0.72f, 0.45f, 1.0f};  /**< violet through the middle */
constexpr Color BOLT_LAST{1.0f, 0.42f, 0.55f};    /**< crimson-pink: the last */
constexpr Color BOLT_BLOCKED{1.0f, 0.8f, 0.3f};   /**< gold: a bolt the shield caught */
constexpr Color STROKE_VIOLET{0.62f, 0.42f, 1.0f};

Vec2 vec(double x, double y) { return {float(x), float(y)}; }
float lerpf(double a, double b, double t) { return float(a + (b - a) * t); }

/** What every part of one bolt shares, worked out once per drawing. */
struct Strike {
    double s = 0;      /**< bolt_seed */
    double bt = 0;     /**< bolt_t */
    double bk = 0;     /**< progress through the tribulation, 0..1 */
    double bf = 0;     /**< branch fade: full until 0.3 s, gone at 1.15 s */
    Color colour;      /**< the bolt's colour */
    Color haze;        /**< the haze's and the scorch's colour */
    Vec2 feet, hit;    /**< hit: where the bolt meets the body, 82 px above the feet */
};

Color bolt_colour(const trib_record& r, double bk) {
    if (r.blocked) return BOLT_BLOCKED;
    return BOLT_FIRST.lerp(BOLT_MIDDLE, float(clamp01(1.6 * bk))).lerp(BOLT_LAST, float(clamp01((bk - 0.62) / 0.38)));
}

/** The main bolt's flicker: full, a dip, then a fade gone at 0.65 s. */
double flicker(double bt) {
    if (bt <= 0.1) return 1.0;
    if (bt < 0.17) return 0.4;
    return clamp01(1.0 - (bt - 0.17) / 0.48);
}

void quad(eng::Canvas& c, Vec2 top, Vec2 hit, float top_half, float hit_half, float drop, Color colour) {
    const Vec2 pts[4] = {top - Vec2{top_half, 0}, hit + Vec2{-hit_half, drop}, hit + Vec2{hit_half, drop},
                         top + Vec2{top_half, 0}};
    c.convex_polygon(pts, colour, Antialias::No);
}

/** The column of light the bolt stands in, and the main stroke through it. */
void main_bolt(eng::Canvas& c, const Strike& k, const eng::Rect2& v) {
    const double f = flicker(k.bt);
    if (f <= 0.0) return;
    const Vec2 top = vec(k.feet.x + (_hash01(k.s) - 0.5) * 40, v.y + 0.05 * v.h);
    const float p = lerpf(26, 46, k.bk);
    quad(c, top, k.hit, 1.9f * p, 0.95f * p, 34, _ca(k.haze, 0.16 * f));
    quad(c, top, k.hit, 0.62f * p, 0.42f * p, 30, _ca(k.colour.lightened(0.55f), 0.5 * f));
    Points<33> path;
    _bolt_pts(top, k.hit, k.s + 3.7 * std::floor(24.0 * k.bt), 13, path);  // a new shape 24 times a second
    _bolt_stroke(c, path.view(), k.colour, lerpf(19, 28, k.bk), f);
}

/** Two forks off a branch, from its points 13 and 23, turned to either side of it. */
void forks(eng::Canvas& c, const Strike& k, const Points<33>& path, Vec2 end, int b, double side, double grow,
           double ba) {
    const Vec2 along = (end - k.hit).normalized();
    for (int g = 0; g < 2; ++g) {
        const double hg = _hash01(k.s + 300 + 13 * (2 * b + g));
        const double turn = side * (0.45 + 0.55 * hg) * (g == 0 ? 1.0 : -0.7);
        const Vec2 root = path[size_t(33 * (0.42 + 0.28 * g))];
        const Vec2 tip = root + along.rotated(float(turn)) * float((38 + 70 * hg) * grow);
        Points<33> fork;
        _bolt_pts(root, tip, k.s + 400 + 19 * (2 * b + g), 9, fork);
        _bolt_stroke(c, fork.view(), k.colour, float(2.2 - 0.7 * g), 0.8 * ba);
    }
}

/** A ground branch, nearly grown, throws three splashes back up and glows where it lands. */
void splashes(eng::Canvas& c, const Strike& k, Vec2 end, int b, double ba) {
    for (int m = 0; m < 3; ++m) {
        const double hm = _hash01(k.s + 600 + 9.7 * (3 * b + m));
        Points<33> splash;
        _bolt_pts(end, end + vec((hm - 0.5) * 90, -(26 + 48 * hm)), k.s + 650 + 15 * (3 * b + m), 7, splash);
        _bolt_stroke(c, splash.view(), k.colour, 1.8f, 0.85 * ba);
    }
    _glow_dot(c, end, 4.0f, k.colour, ba);
}

/** Nine branches from the hit point, starting 0.032 s apart: 0, 3 and 6 to the ground, the rest
 *  into the air, crackling 18 times a second. */
void branches(eng::Canvas& c, const Strike& k) {
    if (k.bf <= 0.0) return;
    for (int b = 0; b < 9; ++b) {
        const double grow = _ease_out(clamp01((k.bt - 0.032 * b) / 0.15));
        if (grow <= 0.0) continue;
        const double h = _hash01(k.s + 40 + 11 * b), h2 = _hash01(k.s + 140 + 7.3 * b);
        const double side = b % 2 == 0 ? 1.0 : -1.0;
        const double ba = k.bf * (0.72 + 0.28 * _hash01(k.s + 31 * b + 3.1 * std::floor(18.0 * k.bt)));
        const bool ground = b % 3 == 0;
        const Vec2 full = ground ? k.feet + vec(side * (170 + 280 * h), 6 + 34 * h2)
                                 : k.hit + vec(side * (130 + 270 * h), lerpf(-130, 140, h2));
        const Vec2 end = k.hit + (full - k.hit) * float(grow);
        Points<33> path;
        _bolt_pts(k.hit, end, k.s + 90 + 17 * b, 16, path);
        _bolt_stroke(c, path.view(), k.colour, lerpf(9.5, 4.6, h) * float(0.8 + 0.5 * k.bk), ba);
        forks(c, k, path, end, b, side, grow, ba);
        if (ground && grow > 0.85) splashes(c, k, end, b, ba);
    }
}

/** Up to four short discharges down the body's sides after 0.18 s, re-rolled 9 times a second. */
void discharges(eng::Canvas& c, const Strike& k) {
    if (k.bt <= 0.18 || k.bf <= 0.0) return;
    const double roll = std::floor(9.0 * k.bt);
    for (int i = 0; i < 4; ++i) {
        const double h = _hash01(k.s + 800 + 23 * i + 5.3 * roll);
        if (h < 0.25) continue;
        const double side = i % 2 == 0 ? 1.0 : -1.0;
        const Vec2 base = k.feet + vec(side * (16 + 22 * h), -118);
        Points<6> pts;
        for (int j = 0; j < 6; ++j) pts.push(base + vec((_hash01(k.s + 71 * h + 5 * j) - 0.5) * 30, 20.0 * j));
        _glow_line(c, pts.view(), k.colour, 2.6f, 0.85 * k.bf);
    }
}

/** The burnt ground at the feet and seven cracks that run out over its first 0.22 s. */
void scorch(eng::Canvas& c, const Strike& k) {
    const double ca = clamp01(1.0 - k.bt / TRIB_BOLT_DUR);
    if (ca <= 0.0) return;
    _filled_ellipse(c, k.feet, 74, 26, _ca(k.haze, 0.26 * ca));
    const double reach = _ease_out(clamp01(k.bt / 0.22));
    const Color dark = _ca({0.05f, 0.03f, 0.08f}, 0.85 * ca);
    const Color glow = _ca(k.colour.lerp({1.0f, 0.55f, 0.25f}, 0.45f), 0.8 * ca);
    for (int i = 0; i < 7; ++i) {
        const double h = _hash01(k.s + 1000 + 17.9 * i);
        const double angle = 2.0 * PI * i / 7 + 0.6 * h;
        const Vec2 end = k.feet + vec(std::cos(angle), 0.38 * std::sin(angle)) * float((80 + 150 * h) * reach);
        Points<33> crack;
        _bolt_pts(k.feet, end, k.s + 1100 + 21 * i, 10, crack);
        c.polyline(crack.view(), dark, 5.0f, Antialias::Yes);
        c.polyline(crack.view(), glow, 2.0f, Antialias::Yes);
    }
}

/** 28 sparks that fly up and out from the body and fall back. */
void sparks(eng::Canvas& c, const Strike& k) {
    const double rk = clamp01(k.bt / 0.95);
    const double a = k.bf * (1.0 - rk);
    if (a <= 0.0) return;
    const double reach = _ease_out(rk);
    const Color streak = _ca(k.colour.lightened(0.65f), a);
    for (int i = 0; i < 28; ++i) {
        const double h = _hash01(k.s + 200 + 6.7 * i);
        const double angle = 2.0 * PI * h;
        const Vec2 p1 = k.feet + vec(20 * std::cos(angle), 7 * std::sin(angle) - 26);
        const Vec2 p2 = p1 + vec(std::cos(angle) * (70 + 150 * h), -90 - 140 * h + 190 * rk * rk) * float(reach);
        c.line(p1.lerp(p2, 0.72f), p2, streak, 2.6f, Antialias::Yes);
        _glow_dot(c, p2, 2.6f, k.colour, a);
    }
}

}  // namespace

void _bolt_pts(Vec2 from, Vec2 to, double seed, double amp, Points<33>& out) {
    // The points sit at their final indices: level l splits the 2^l segments of stride 32 >> l.
    out.clear();
    for (size_t i = 0; i < 33; ++i) out.push(from);
    out.p[32] = to;
    double d = amp;
    for (int level = 0; level < 5; ++level) {
        const size_t stride = size_t(32) >> level;
        for (size_t i = 0; i < (size_t(1) << level); ++i) {
            const Vec2 a = out.p[i * stride], b = out.p[(i + 1) * stride];
            const Vec2 normal = Vec2{a.y - b.y, b.x - a.x}.normalized();  // (−dy, dx)
            const double h = _hash01(seed + 131 * level + 17 * double(i));
            out.p[i * stride + stride / 2] = (a + b) * 0.5f + normal * float((h - 0.5) * 2.0 * d);
        }
        d *= 0.52;
    }
}

void _bolt_stroke(eng::Canvas& c, std::span<const Vec2> pts, Color colour, float w0, double alpha) {
    if (pts.size() < 2 || !(alpha > 0.0)) return;
    struct Pass {
        float width;
        Color colour;
        double alpha;
    };
    const Pass passes[4] = {
        {3.0f, STROKE_VIOLET, 0.15},
        {1.8f, STROKE_VIOLET.lerp(colour, 0.45f), 0.38},
        {1.0f, colour.lightened(0.3f), 0.85},
        {0.48f, {1, 1, 1}, 1.0},
    };
    const size_t n = pts.size() - 1;
    for (const Pass& p : passes) {
        const Color col = _ca(p.colour, p.alpha * alpha);
        for (size_t i = 0; i < n; ++i) {  // tapering to 45 % at the far end, with round joints
            const float w = std::max(w0 * p.width * eng::lerp(1.0f, 0.45f, float(i) / float(n)), 0.8f);
            c.line(pts[i], pts[i + 1], col, w, Antialias::Yes);
            c.circle(pts[i], 0.5f * w, col);
        }
    }
}

void _draw_trib_bolt(eng::Canvas& c, const trib_record& r, const eng::Rect2& v) {
    if (!(r.bolt_t <= TRIB_BOLT_DUR)) return;
    Strike k;
    k.s = r.bolt_seed;
    k.bt = r.bolt_t;
    k.bk = _trib_progress(r);
    k.bf = clamp01(1.0 - std::max(k.bt - 0.3, 0.0) / 0.85);
    k.colour = bolt_colour(r, k.bk);
    k.haze = Color(0.68f, 0.5f, 1.0f).lerp(k.colour, 0.45f);
    k.feet = r.pos;
    k.hit = r.pos + Vec2{0, -82};
    main_bolt(c, k, v);
    branches(c, k);
    discharges(c, k);
    scorch(c, k);
    sparks(c, k);
}

}  // namespace quil_fx
