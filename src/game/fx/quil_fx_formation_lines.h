#pragma once
// The formation painters the sword array and the bow's arrow formation draw their figures with:
// a jittered elliptical ring with a few gaps, and a straight edge. Both are shaded by height, the
// near (lower) side brighter and wider, each segment over a drop shadow in the ring shade. Every
// line is antialiased; nothing is kept between calls and nothing allocates.
#include "engine/core/math.h"
#include "engine/render/canvas.h"

namespace quil_fx {

/** The drop shadow under every formation line. */
inline constexpr eng::Color KT_RING_SHADE{0.01f, 0.05f, 0.03f};

/** A ring of radii rx, ry about centre in 96 segments on jittered points, about 5.5 % of them
 *  left out as gaps; jitter and gaps depend only on seed. Near segments get alpha up to 1 and
 *  width up to 1.3 times the given, and a highlight. */
void _kt_ring(eng::Canvas& c, eng::Vec2 centre, float rx, float ry, eng::Color col, double alpha, float width,
              double seed);
/** The straight edge a0 → a1 in ten steps, each shaded by its start's height against centre and
 *  the formation's vertical radius ry; no gaps, no highlight. */
void _kt_edge(eng::Canvas& c, eng::Vec2 a0, eng::Vec2 a1, eng::Vec2 centre, float ry, eng::Color col, double alpha,
              float width);

}  // namespace quil_fx
