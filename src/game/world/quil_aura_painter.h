#pragma once
// What a player has earned or bought, drawn around the body: the foot ring of the weapon's and the
// equipment set's enhancement, the radiance of the realm, and the aura of a VIP outfit with its
// motifs. Stateless, and each drawing is a fixed number of shapes.
#include <string_view>

#include "engine/core/math.h"

namespace eng {
class Canvas;
}
class QuilActor;

class QuilAuraPainter {
public:
    QuilAuraPainter() = delete;

    enum class Layer { Back, Front };

    /** 0 for monsters and NPCs; for players the larger of the weapon's aura tier and the set tier. */
    static int foot_ring_tier(const QuilActor& a);
    /** Comets on the ring: the aura points of the weapon's enhancement or the tier's milestone. */
    static int foot_ring_points(const QuilActor& a);
    /** How wide the drawn flying sword glows: 0 unarmed, else by grade and enhancement, at most 1.4. */
    static double glow_intensity(const QuilActor& a);

    /** Glow, two thin rings, a main ring brighter at the near side, turning ticks and comets. */
    static void _draw_foot_ring(const QuilActor& a, eng::Canvas& c, double alpha);
    /** Body glow, flames, orbit arcs, side streamers and rising motes in the realm's colour. */
    static void _draw_realm_radiance(const QuilActor& a, eng::Canvas& c, eng::Vec2 base, double alpha);
    /** One layer of a VIP outfit's aura: the back one carries glows, arcs, halo and foot disc. */
    static void _draw_vip_aura(const QuilActor& a, eng::Canvas& c, eng::Vec2 base, double alpha, Layer layer);
    /** One "snow", "bolt", "petal" or "sun" (any other name) shape. */
    static void _draw_vip_motif(eng::Canvas& c, eng::Vec2 pos, float size, eng::Color col, float alpha,
                                std::string_view motif, float rot);

    /** Rising motif i of a VIP aura at time t. */
    struct RisingMotif {
        eng::Vec2 offset;  /**< from the body's foot point */
        double rise = 0.0; /**< 0 at the feet .. 1 over the head */
        bool front = false;
        double rot = 0.0;
    };
    static RisingMotif rising_motif(const QuilActor& a, int i, std::string_view motif);

private:
    static void _vip_back(const QuilActor& a, eng::Canvas& c, eng::Vec2 base, float alpha, eng::Color col,
                          eng::Color col2, std::string_view motif, float pulse);
    static void _flames(const QuilActor& a, eng::Canvas& c, eng::Vec2 base, eng::Color col, float strength,
                        float pulse);
};
