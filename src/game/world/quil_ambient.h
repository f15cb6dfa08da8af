#pragma once
// Ambient life: what makes a map feel inhabited without the server. Chickens wander near their
// spots on safe maps, three ducks paddle in every pond, leaves drift down from the leafy trees in
// view, and the swaying props in view are redrawn every frame. The world owns one, spawns it
// with every map and steps it last in its own frame step; drawing is QuilAmbientPainter's.
// All randomness comes from the world's _rng. The critter list never grows after spawning and the
// leaves live in a list reserved to MAX_LEAVES, so the frame step allocates nothing.
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/handle.h"
#include "game/world/quil_world.h"
#include "game/world/quil_world_layers.h"

/** One chicken or duck. */
struct QuilCritter {
    eng::Handle<QuilWorld::CritterNode> node;  /**< placed at pos every frame */
    std::string_view kind = "chicken";         /**< "chicken" or "duck" */
    eng::Vec2 home;                            /**< where it was placed; chickens roam round it */
    eng::Vec2 pos;                             /**< the foot point, world px */
    eng::Vec2 target;                          /**< where it walks to */
    eng::Rect2 zone;                           /**< a duck's pond zone; zero size for a chicken */
    std::string_view state = "peck";           /**< "peck" (standing) or "walk" */
    double t = 0.0;                            /**< s left in the state */
    float face = 1.0f;                         /**< 1 faces right (the pictures' own way), -1 left */
    double phase = 0.0;                        /**< 0..2π: its own offset in every swaying motion */

    bool is_duck() const { return kind == "duck"; }
};

/** One falling leaf. */
struct QuilLeaf {
    eng::Vec2 pos;      /**< world px */
    double phase = 0.0; /**< radians */
    eng::Color col;
    double life = 0.0;  /**< s since it appeared */
};

class QuilAmbient {
public:
    static constexpr size_t MAX_LEAVES = 26;
    static constexpr double LEAF_LIFE = 6.0;       /**< s */
    static constexpr float CHICKEN_SPEED = 30.0f;  /**< px/s */
    static constexpr float DUCK_SPEED = 24.0f;     /**< px/s */

    explicit QuilAmbient(QuilWorld& world);
    QuilAmbient(const QuilAmbient&) = delete;
    QuilAmbient& operator=(const QuilAmbient&) = delete;

    /** Frees the critters' nodes and forgets critters and leaves. */
    void clear();
    /** The current map's chickens, then three ducks per pond. */
    void _spawn_critters();
    /** Whether a chicken may stand at pos: inside the map's margins, off the water grown by 34 px
     *  and off the walking footprints grown by 8 px. */
    bool _critter_land_ok(eng::Vec2 pos) const;
    /** A duck: a random point of its zone; a chicken: the first of 18 random points round its home
     *  where it may stand, else where it is. */
    eng::Vec2 _critter_pick_target(const QuilCritter& c);
    /** One frame: the swaying props in view, every critter, a new leaf perhaps, every leaf, and
     *  the leaf layer's redraw. */
    void _update_ambient(double dt);

    std::vector<QuilCritter> _critters;  /**< in spawning order; index = its node's idx */
    std::vector<QuilLeaf> _leaves;       /**< at most MAX_LEAVES */

private:
    void _add_critter(std::string_view kind, eng::Vec2 pos, eng::Rect2 zone);
    /** A chicken spot, or the first standing point on rings round it; false when there is none. */
    bool _chicken_spot(eng::Vec2 spot, eng::Vec2& out) const;
    void _step_critter(QuilCritter& c, double dt);
    void _walk(QuilCritter& c, double dt);
    void _maybe_shed_leaf(double dt);
    void _step_leaves(double dt);

    QuilWorld& _world;
};
