#pragma once
// How ambient life is drawn: each critter on its own node around its foot point (a duck paddling
// with its ripple, wake and water line; a chicken hopping, waddling or pecking, with its shadow),
// and the falling leaves with the faint motes of light on the leaf layer, in world px. Critters
// have no drawn fallback: without their picture they draw nothing.
#include <string_view>

#include "engine/core/math.h"

namespace eng {
class Canvas;
}
class QuilWorld;

class QuilAmbientPainter {
public:
    QuilAmbientPainter() = delete;

    static constexpr float DUCK_H = 46.0f;     /**< px */
    static constexpr float CHICKEN_H = 44.0f;  /**< px */
    static constexpr int MOTES = 9;

    /** Critter idx of the world's list onto its node; nothing for an index beyond the list. */
    static void _draw_critter(const QuilWorld& world, eng::Canvas& c, int idx);
    /** The leaves and the motes onto the leaf layer. */
    static void _draw_leaves(const QuilWorld& world, eng::Canvas& c);
    /** A filled ellipse through 20 points. */
    static void _ellipse(eng::Canvas& c, eng::Vec2 centre, float rx, float ry, eng::Color col);

    /** The picture of critter idx of a kind: "duck", else "chicken_brown" for every third
     *  chicken from the second on, else "chicken_white". */
    static std::string_view critter_picture(std::string_view kind, int idx);
    /** A leaf's opacity factor: 1 until 4.5 s, fading to 0 at 6 s. */
    static float leaf_fade(double life);
    /** Where mote i floats at time t within the view rectangle. */
    static eng::Vec2 mote_pos(int i, const eng::Rect2& view, double t);
};
