// The kit's numbers, point lists, glows, motes and the filled ellipse.
#include "game/fx/quil_fx_toolkit.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "game/fx/quil_fx_math.h"

namespace quil_fx {

namespace {

using eng::Antialias;
using eng::Color;
using eng::Vec2;

constexpr double PI = 3.14159265358979323846;

}  // namespace

// ---- numbers ------------------------------------------------------------------------------

double _hash01(double n) {
    // Keeps the fractional part of a large sine, so nearby inputs give unrelated results and equal
    // inputs repeat. A non-finite n yields 0 instead of spreading NaN into positions.
    const double v = std::sin(127.1 * n + 311.7) * 43758.5453;
    return std::isfinite(v) ? v - std::floor(v) : 0.0;
}

double _env(double k, double fade_in, double fade_out) {
    // A fade_in of 0 or less starts at full strength, and a fade_out of 1 or more gives 0 past
    // that point; both guards avoid a division by zero. With fades 0.2 and 0.6, k = 0.8 gives 1 -
    // 0.2 / 0.4 = 0.5.
    double a = fade_in > 0.0 ? clamp01(k / fade_in) : 1.0;
    if (k > fade_out) a *= fade_out < 1.0 ? clamp01(1.0 - (k - fade_out) / (1.0 - fade_out)) : 0.0;
    return a;
}

double _ease_out(double x) {
    // Cubic and clamped: x = 0.5 already gives 0.875, and inputs outside 0..1 rest at the ends.
    const double c = 1.0 - clamp01(x);
    return 1.0 - c * c * c;
}

// Callers may pass products that stray outside 0..1; they are clamped, and NaN or infinity turns
// fully transparent.
Color _ca(Color colour, double a) { return colour.with_alpha(std::isfinite(a) ? float(clamp01(a)) : 0.0f); }

// ---- point lists ---------------------------------------------------------------------------

void _petal_pts(Vec2 base, float angle, float length, float width, Points<16>& out) {
    const Vec2 d = Vec2::from_angle(angle), m{-d.y, d.x};
    const Vec2 tip = base + d * length, mid = base + d * (0.42f * length);
    const Vec2 c1 = mid + m * width, c2 = mid - m * width;
    out.clear();
    for (int i = 0; i <= 8; ++i) out.push(quad_point(base, c1, tip, float(i) / 8.0f));
    // Runs back from tip to base without repeating either end, so 9 + 7 points fill the 16 places
    // exactly.
    for (int i = 1; i <= 7; ++i) out.push(quad_point(tip, c2, base, float(i) / 8.0f));
}

void _crescent_pts(Vec2 center, float facing, float radius, float thick, float span, Points<46>& out) {
    constexpr int N = 22;
    // The inner edge's depth profile (sin πu)^0.75 is the same for every crescent. sin(πu) dips
    // just below 0 at u = 1 in floating point, where its 0.75th power would be NaN.
    static const std::array<float, N + 1> depth = [] {
        std::array<float, N + 1> d{};
        for (int i = 0; i <= N; ++i) d[size_t(i)] = float(std::pow(std::max(std::sin(PI * i / N), 0.0), 0.75));
        return d;
    }();
    Vec2 dirs[N + 1];
    // span is the half-angle: the arc runs from facing - span to facing + span.
    for (int i = 0; i <= N; ++i) dirs[i] = Vec2::from_angle(facing - span + 2.0f * span * float(i) / float(N));
    out.clear();
    for (int i = 0; i <= N; ++i) out.push(center + dirs[i] * radius);
    // Walking the inner edge backwards closes one outline of 23 + 23 points. The depth is 0 at the
    // ends, so the tips are sharp, and the full thick in the middle.
    for (int i = N; i >= 0; --i) out.push(center + dirs[i] * (radius - thick * depth[size_t(i)]));
}

// ---- glows and fills -----------------------------------------------------------------------

void _filled_ellipse(eng::Canvas& c, Vec2 center, float rx, float ry, Color colour) {
    // The 44 directions are the same for every ellipse; a storm band fills about fifty a frame.
    static const std::array<Vec2, 44> dirs = [] {
        std::array<Vec2, 44> d{};
        for (size_t i = 0; i < d.size(); ++i) d[i] = Vec2::from_angle(eng::TAU * float(i) / 44.0f);
        return d;
    }();
    Points<44> pts;
    for (const Vec2 d : dirs) pts.push(center + Vec2{rx * d.x, ry * d.y});
    c.convex_polygon(pts.view(), colour, Antialias::No);
}

void _glow_line(eng::Canvas& c, std::span<const Vec2> points, Color colour, float width, double alpha) {
    if (points.size() < 2) return;
    // Wide, faint passes go first and the narrow white core last, on top. The core never gets
    // thinner than 1 px, so a line of width 2 uses 1 instead of 0.76.
    c.polyline(points, _ca(colour, alpha * 0.16), 3.2f * width, Antialias::Yes);
    c.polyline(points, _ca(colour, alpha * 0.42), 1.7f * width, Antialias::Yes);
    c.polyline(points, _ca(colour.lightened(0.35f), alpha * 0.85), width, Antialias::Yes);
    c.polyline(points, _ca({1, 1, 1}, alpha * 0.55), std::max(0.38f * width, 1.0f), Antialias::Yes);
}

void _glow_dot(eng::Canvas& c, Vec2 p, float r, Color colour, double alpha) {
    // The halo reaches three times r, so a dot of r = 10 touches pixels 30 px away; r is only the
    // bright core.
    c.circle(p, 3.0f * r, _ca(colour, alpha * 0.14));
    c.circle(p, 1.7f * r, _ca(colour, alpha * 0.34));
    c.circle(p, r, _ca(colour.lightened(0.55f), alpha * 0.9));
}

void _motes(eng::Canvas& c, Vec2 center, double k, Color colour, int count, float radius, float rise, double seed,
            double alpha) {
    for (int i = 0; i < count; ++i) {
        const double h1 = _hash01(seed + 3.7 * i), h2 = _hash01(seed + 9.1 * i);
        // A mote with h1 = 0.9 at k = 0.2 has p = 1.15 wrapped to 0.15. The jump from 1 back to 0
        // is unseen because the sine in the alpha below is zero at both ends.
        const double p = fposmod(1.25 * k + h1, 1.0);  // 1.25 cycles over the life, from a hashed phase
        const double angle = 2.0 * PI * h2 + 2.6 * k + 1.8 * p;
        const double r = radius * (0.3 + 0.75 * h2) * (1.0 - 0.35 * p);
        const Vec2 at = center + Vec2{float(r * std::cos(angle)), float(0.36 * r * std::sin(angle) - p * rise)};
        _glow_dot(c, at, float(3.4 - 2.0 * p), colour, alpha * std::sin(PI * p));
    }
}

}  // namespace quil_fx
