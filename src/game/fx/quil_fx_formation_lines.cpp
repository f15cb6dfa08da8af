// The formation ring and edge.
#include "game/fx/quil_fx_formation_lines.h"

#include <algorithm>
#include <cmath>

#include "game/fx/quil_fx_math.h"
#include "game/fx/quil_fx_toolkit.h"

namespace quil_fx {

namespace {

using eng::Antialias;
using eng::Vec2;

// Draws the formation ring and the straight edge as short segments, each with its own alpha and
// width from how low it lies on screen. Both painters lay the shade line first, lower and wider,
// then the coloured line over it. The ring works out its points from seed on each call, so equal
// arguments give the same figure.
constexpr int RING_SEGMENTS = 96;

/** Ring point m (0..95): on the ellipse, its radii jittered by up to ±1.5 px. */
Vec2 ring_point(Vec2 centre, float rx, float ry, double seed, int m) {
    const float a = eng::TAU * float(m) / RING_SEGMENTS;
    const float j = float(3 * (_hash01(seed + 3.17 * m) - 0.5));
    return centre + Vec2{(rx + j) * std::cos(a), (ry + 0.45f * j) * std::sin(a)};
}

}  // namespace

void _kt_ring(eng::Canvas& c, Vec2 centre, float rx, float ry, eng::Color col, double alpha, float width,
              double seed) {
    Vec2 prev = ring_point(centre, rx, ry, seed, 0);
    for (int i = 1; i <= RING_SEGMENTS; ++i) {
        // Without the wrap, point 96 would hash to a different jitter than point 0 and the ring's
        // ends would not meet.
        const int m = i % RING_SEGMENTS;  // the last segment closes on point 0
        const Vec2 p = ring_point(centre, rx, ry, seed, m);
        const Vec2 from = prev;
        // Advanced before the gap test, so the segment after a gap starts at the gap's far end
        // instead of bridging it.
        prev = p;
        if (!(_hash01(seed + 41 + 5.71 * m) > 0.055)) continue;  // a gap
        const double n = 0.5 + 0.5 * std::sin(eng::TAU * double(i - 1) / RING_SEGMENTS);  // 1 nearest the viewer
        const double A = alpha * (0.3 + 0.7 * n);
        const float W = width * float(0.55 + 0.75 * n);
        c.line(from + Vec2{0, 2.5f}, p + Vec2{0, 2.5f}, _ca(KT_RING_SHADE, 0.55 * A), W + 2.2f, Antialias::Yes);
        c.line(from, p, _ca(col, A), W, Antialias::Yes);
        if (n > 0.45) c.line(from, p, _ca(col.lightened(0.45f), 0.55 * A), std::max(0.36f * W, 0.8f), Antialias::Yes);
    }
}

void _kt_edge(eng::Canvas& c, Vec2 a0, Vec2 a1, Vec2 centre, float ry, eng::Color col, double alpha, float width) {
    constexpr int STEPS = 10;
    for (int s = 0; s < STEPS; ++s) {
        const Vec2 p = a0.lerp(a1, float(s) / STEPS), q = a0.lerp(a1, float(s + 1) / STEPS);
        // n is 0.5 at the centre's height and 1 at ry below it: with ry 100 and p 50 px lower, n =
        // 0.75 gives 0.825 of alpha. The max keeps a flat figure from dividing by zero.
        const double n = clamp01(0.5 + (p.y - centre.y) / std::max(2.0f * ry, 1.0f));
        const double A = alpha * (0.3 + 0.7 * n);
        const float W = width * float(0.55 + 0.75 * n);
        c.line(p + Vec2{0, 2}, q + Vec2{0, 2}, _ca(KT_RING_SHADE, 0.5 * A), W + 1.8f, Antialias::Yes);
        c.line(p, q, _ca(col, A), W, Antialias::Yes);
    }
}

}  // namespace quil_fx
