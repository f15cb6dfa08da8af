#pragma once
// Small numeric helpers the effect painters share. Every one of them gives a finite result for
// finite input, including the zero vector and empty target lists.
#include <algorithm>
#include <cmath>
#include <span>

#include "engine/core/math.h"
#include "game/fx/quil_fx_records.h"

namespace quil_fx {

inline double clamp01(double x) { return std::clamp(x, 0.0, 1.0); }

/** 3x² − 2x³ of x clamped to 0..1. */
inline double smoothstep(double x) {
    const double c = clamp01(x);
    return c * c * (3.0 - 2.0 * c);
}

/** 6x⁵ − 15x⁴ + 10x³ of x clamped to 0..1: flat at both ends to the second derivative. */
inline double smootherstep(double x) {
    const double c = clamp01(x);
    return c * c * c * (c * (6.0 * c - 15.0) + 10.0);
}

/** The quadratic Bézier from a to b with control c, at f. */
inline eng::Vec2 quad_point(eng::Vec2 a, eng::Vec2 c, eng::Vec2 b, float f) {
    const float u = 1.0f - f;
    return a * (u * u) + c * (2.0f * u * f) + b * (f * f);
}

/** The (unnormalised) derivative of quad_point at f. */
inline eng::Vec2 quad_tangent(eng::Vec2 a, eng::Vec2 c, eng::Vec2 b, float f) {
    return (c - a) * (2.0f * (1.0f - f)) + (b - c) * (2.0f * f);
}

/** The remainder of x by m in [0, m), also for negative x; 0 for m ≤ 0. */
inline double fposmod(double x, double m) {
    if (!(m > 0.0)) return 0.0;
    const double r = std::fmod(x, m);
    return r < 0.0 ? (r + m < m ? r + m : 0.0) : r;
}

/** The angle of v from +x toward +y; 0 for a zero (or signed-zero) vector, where atan2 gives ±π. */
inline float safe_angle(eng::Vec2 v) { return v.x == 0.0f && v.y == 0.0f ? 0.0f : std::atan2(v.y, v.x); }

/** The record's targets, or its one end point `to` when it has none. */
inline std::span<const eng::Vec2> target_list(const fx_record& e) {
    return e.targets.empty() ? std::span<const eng::Vec2>(&e.to, 1) : e.targets.view();
}

/** The mean of the points, summed in double; the origin for none. */
inline eng::Vec2 mean_point(std::span<const eng::Vec2> points) {
    if (points.empty()) return {};
    double x = 0.0, y = 0.0;
    for (const eng::Vec2& p : points) {
        x += p.x;
        y += p.y;
    }
    const double n = double(points.size());
    return {float(x / n), float(y / n)};
}

}  // namespace quil_fx
