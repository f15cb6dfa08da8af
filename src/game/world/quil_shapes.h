#pragma once
// Small shapes that every character and map painter shares: filled ellipses, ellipse arcs,
// full rings and soft glowing dots. Points go into fixed buffers on the stack, so painting
// allocates nothing. Angles are radians from +x toward +y (clockwise on screen).
#include <cstddef>
#include <span>

#include "engine/core/math.h"

namespace eng {
class Canvas;
}

class QuilShapes {
public:
    QuilShapes() = delete;

    /** Most points a stroke of these helpers takes; longer requests are cut to it. */
    static constexpr int MAX_SEGMENTS = 128;

    /** Unit-circle points at angles i/n of a turn, for n of 8, 20, 24, 28, 32 or 144 (other n: empty). */
    static std::span<const eng::Vec2> ellipse_points(int n);

    /** A filled ellipse through 28 points. */
    static void _ellipse(eng::Canvas& c, eng::Vec2 centre, float rx, float ry, eng::Color col);
    /** A filled ellipse through n points of ellipse_points (8, 20, 24, 28 or 32). */
    static void ellipse_n(eng::Canvas& c, int n, eng::Vec2 centre, float rx, float ry, eng::Color col);
    /** An antialiased polyline through segments + 1 points from a0 to a1. */
    static void _ellipse_arc(eng::Canvas& c, eng::Vec2 centre, float rx, float ry, float a0, float a1,
                             eng::Color col, float width, int segments = 40);
    /** A whole antialiased ring through segments points (3 to MAX_SEGMENTS), closed all round. */
    static void ring(eng::Canvas& c, eng::Vec2 centre, float rx, float ry, eng::Color col, float width,
                     int segments);
    /** Three discs back to front: 2.6 r faint, 1.65 r lighter, r near white at the core. */
    static void _soft_dot(eng::Canvas& c, eng::Vec2 pos, float radius, eng::Color col, float alpha);
};
