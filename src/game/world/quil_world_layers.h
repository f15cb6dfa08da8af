#pragma once
// The world view's own children. Each is a drawable node with a back reference to the view, to
// which its drawing belongs: the ground (z -10), one prop at its foot point, one critter, and the
// falling leaves (z 55). Each hands its drawing to the view's painters in one call.
// A prop records once and is replayed; ambient life asks the swaying ones, the critters and the
// leaves to record again.
#include <string>

#include "game/world/quil_ambient_painter.h"
#include "game/world/quil_world.h"

class QuilWorld::GroundLayer : public eng::Node {
public:
    explicit GroundLayer(QuilWorld& w) : eng::Node("ground"), world(w) { set_z_index(-10); }
    QuilWorld& world;

protected:
    void draw(eng::Canvas& c) override { world.ground_painter()._draw_ground(world, c); }
};

class QuilWorld::PropNode : public eng::Node {
public:
    explicit PropNode(QuilWorld& w) : eng::Node("prop"), world(w) {}
    QuilWorld& world;
    std::string kind = "tree";
    double h = 160.0;      /**< px */
    double phase = 0.0;    /**< 0..2π, puts its sway out of step with its neighbours */
    bool planter = false;  /**< stands in a stone planter */

protected:
    void draw(eng::Canvas& c) override {
        world.prop_painter()._draw_prop(c, kind, float(h), float(phase), planter, world._t);
    }
};

class QuilWorld::CritterNode : public eng::Node {
public:
    explicit CritterNode(QuilWorld& w) : eng::Node("critter"), world(w) {}
    QuilWorld& world;
    int idx = 0;  /**< its index in the world's critter list */

protected:
    void draw(eng::Canvas& c) override { QuilAmbientPainter::_draw_critter(world, c, idx); }
};

class QuilWorld::LeafLayer : public eng::Node {
public:
    explicit LeafLayer(QuilWorld& w) : eng::Node("leaves"), world(w) { set_z_index(55); }
    QuilWorld& world;

protected:
    void draw(eng::Canvas& c) override { QuilAmbientPainter::_draw_leaves(world, c); }
};
