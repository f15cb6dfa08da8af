/*
 * Runs the small life of a map: chickens, ducks and falling leaves. Spawning fills the critter
 * list and gives each entry a node; the frame step then moves the critters, copies their positions
 * to the nodes, and ages the leaves. Critters switch between "peck" and "walk" on one countdown
 * that serves both states. Chickens are held to permitted ground by a test on each step, ducks by
 * clamping to their pond's zone. Call clear() before spawning for another map, because spawning
 * only appends.
 */
#include "game/world/quil_ambient.h"

#include <algorithm>
#include <cmath>

namespace {

using eng::Rect2;
using eng::Vec2;

constexpr Vec2 VILLAGE_CHICKENS[] = {{900, 1260}, {980, 1320}, {1760, 1200}, {1840, 1170}, {700, 1180}};
constexpr Vec2 TOWN_CHICKENS[] = {{700, 1470}, {950, 1290}, {1980, 1300}};
constexpr float RINGS[] = {90, 160, 240, 340};
constexpr Vec2 DUCK_OFFSETS[] = {{-50, 10}, {70, -30}, {10, 50}};

/** Leaf-shedding trees and the colour of their leaves. */
struct Shedder {
    std::string_view kind;
    eng::Color col;
};
constexpr eng::Color GREEN_LEAF{0.45f, 0.72f, 0.3f, 0.9f};
constexpr Shedder SHEDDERS[] = {{"tree", GREEN_LEAF},
                                {"peach_tree", {1.0f, 0.72f, 0.8f, 0.95f}},
                                {"cherry_tree", {1.0f, 0.82f, 0.88f, 0.95f}},
                                {"banyan", GREEN_LEAF}};

const Shedder* shedder(std::string_view kind) {
    for (const Shedder& s : SHEDDERS) {
        if (s.kind == kind) return &s;
    }
    return nullptr;
}

/** v kept within lo..hi; defined even when the range is empty or v is not finite. */
float keep_within(float v, float lo, float hi) {
    // The negated test also catches NaN, which becomes lo. When lo exceeds hi the result is hi.
    if (!(v >= lo)) v = lo;
    return v > hi ? hi : v;
}

Vec2 clamp_into(Vec2 p, const Rect2& r) { return {keep_within(p.x, r.x, r.x + r.w), keep_within(p.y, r.y, r.y + r.h)}; }

/** A pond's zone: the water less its banks, or a plain 24 px inset for a small pond; a pond too
 *  small even for that gets a zone of no size at its centre. */
Rect2 pond_zone(const Rect2& water) {
    Rect2 z{water.x + 52, water.y + 40, water.w - 104, water.h - 74};
    // Water of 200 by 120 gives a zone of 96 by 46. Water of 120 by 90 would leave only 16 by 16,
    // so it takes the plain inset and gets 72 by 42.
    if (z.w < 30 || z.h < 20) z = {water.x + 24, water.y + 24, water.w - 48, water.h - 48};
    // A negative width becomes zero at the middle: water 40 wide gives -8 at x + 24, which moves
    // to x + 20.
    if (z.w < 0) z = {z.x + z.w / 2, z.y, 0, z.h};
    if (z.h < 0) z = {z.x, z.y + z.h / 2, z.w, 0};
    return z;
}

bool in_view(const eng::Node& n, const Rect2& view) { return view.has_point(n.position()); }

}  // namespace

QuilAmbient::QuilAmbient(QuilWorld& world) : _world(world) { _leaves.reserve(MAX_LEAVES); }

void QuilAmbient::clear() {
    for (QuilCritter& c : _critters) {
        // The handle may no longer lead to a node, hence the test.
        if (auto* n = c.node.get()) n->queue_free();
    }
    _critters.clear();
    _leaves.clear();
}

bool QuilAmbient::_critter_land_ok(Vec2 pos) const {
    const bool inside = pos.x >= 70 && pos.y >= 90 && pos.x <= _world.map_w - 70 && pos.y <= _world.map_h - 60;
    return inside && !QuilCollision::_in_rects(pos, _world._layout.water, 34) &&
           !QuilCollision::_in_rects(pos, _world._collision._colliders, 8);
}

bool QuilAmbient::_chicken_spot(Vec2 spot, Vec2& out) const {
    if (_critter_land_ok(spot)) {
        out = spot;
        return true;
    }
    // Nearer rings are tried first, 12 points each, 30 degrees apart. A blocked spot at (900,
    // 1260) first tries (990, 1260).
    for (float r : RINGS) {
        for (int k = 0; k < 12; ++k) {
            const Vec2 p = spot + Vec2::from_angle(eng::TAU * float(k) / 12.0f) * r;
            if (!_critter_land_ok(p)) continue;
            out = p;
            return true;
        }
    }
    return false;
}

void QuilAmbient::_spawn_critters() {
    const float w = float(_world.map_w), h = float(_world.map_h);
    const std::string_view id = _world.map_id_view();
    const Vec2 elsewhere[] = {{0.42f * w, 0.62f * h}, {0.58f * w, 0.66f * h}};
    // Stays empty on a map that is neither named here nor safe, so no chickens appear there. It
    // only points at its array, which is why elsewhere is declared outside the branches.
    std::span<const Vec2> chickens;
    if (id == "village") chickens = VILLAGE_CHICKENS;
    else if (id == "town") chickens = TOWN_CHICKENS;
    else if (_world.safe) chickens = elsewhere;
    const size_t ponds = _world._layout.water.size();
    _critters.reserve(chickens.size() + 3 * ponds);
    for (Vec2 spot : chickens) {
        Vec2 at;
        // A spot with no standing room on any ring is skipped, so a map can hold fewer chickens
        // than spots.
        if (_chicken_spot(spot, at)) _add_critter("chicken", at, {});
    }
    for (const Rect2& water : _world._layout.water) {
        const Rect2 zone = pond_zone(water);
        // The clamp keeps all three ducks inside the zone from the start; in a zone of no size
        // they share one point.
        for (Vec2 off : DUCK_OFFSETS) _add_critter("duck", clamp_into(water.center() + off, zone), zone);
    }
}

void QuilAmbient::_add_critter(std::string_view kind, Vec2 pos, Rect2 zone) {
    auto* node = _world.make_child<QuilWorld::CritterNode>(_world);
    // Read before the entry is added, so it equals the index the entry is about to get. The
    // painter finds the critter by it, so entries must not be reordered or removed singly.
    node->idx = int(_critters.size());
    node->set_position(pos);
    QuilCritter& c = _critters.emplace_back();
    c.node = eng::Handle<QuilWorld::CritterNode>(node);
    c.kind = kind;
    c.home = c.pos = c.target = pos;
    c.zone = zone;
    // Random first waits keep the critters from all setting off in the same frame.
    c.t = _world._rng.uniform(0.3, 2.5);
    c.phase = _world._rng.uniform(0.0, eng::TAU);
}

Vec2 QuilAmbient::_critter_pick_target(const QuilCritter& c) {
    eng::Rng& rng = _world._rng;
    if (c.is_duck()) {
        const float x = float(rng.uniform(c.zone.x, double(c.zone.x) + c.zone.w));
        return {x, float(rng.uniform(c.zone.y, double(c.zone.y) + c.zone.h))};
    }
    for (int i = 0; i < 18; ++i) {
        const float dx = float(rng.uniform(-120, 120));
        const Vec2 p = c.home + Vec2{dx, float(rng.uniform(-70, 70))};
        if (_critter_land_ok(p)) return p;
    }
    // With its own position as target, the chicken's next walk step finds itself within 6 px and
    // goes back to pecking.
    return c.pos;
}

void QuilAmbient::_update_ambient(double dt) {
    // A NaN step would stay in every countdown for good: NaN <= 0 is false, so a pecking critter
    // would never walk again.
    if (!std::isfinite(dt)) return;
    const Rect2 view = _world._view_rect();
    for (const auto& handle : _world._sway_nodes) {
        if (auto* n = handle.get(); n && in_view(*n, view)) n->queue_redraw();
    }
    for (QuilCritter& c : _critters) _step_critter(c, dt);
    _maybe_shed_leaf(dt);
    _step_leaves(dt);
    if (auto* layer = _world.leaf_layer()) layer->queue_redraw();
}

void QuilAmbient::_step_critter(QuilCritter& c, double dt) {
    c.t -= dt;
    if (c.state == "walk") {
        _walk(c, dt);
    } else if (c.t <= 0) {
        c.state = "walk";
        // The target is chosen now, but the first movement comes with the next frame.
        c.t = _world._rng.uniform(2.5, 5.0);
        c.target = _critter_pick_target(c);
    }
    if (auto* n = c.node.get()) {
        n->set_position(c.pos);
        n->queue_redraw();
    }
}

void QuilAmbient::_walk(QuilCritter& c, double dt) {
    const Vec2 to = c.target - c.pos;
    // The time limit ends walks that cannot arrive. At 30 px/s and at most 5 s, a chicken covers
    // about 150 px in one walk.
    if (to.length() < 6.0f || c.t <= 0) {
        c.state = "peck";
        c.t = _world._rng.uniform(1.2, 3.2);
        return;
    }
    const float speed = c.is_duck() ? DUCK_SPEED : CHICKEN_SPEED;
    Vec2 next = c.pos + to.normalized() * (speed * float(dt));
    if (c.is_duck()) {
        // A duck slides along the edge of its zone, while a chicken facing forbidden ground stays
        // put, pecks briefly and then picks a new target.
        next = clamp_into(next, c.zone);
    } else if (!_critter_land_ok(next)) {
        c.state = "peck";
        c.t = _world._rng.uniform(0.8, 2.0);
        return;
    }
    c.pos = next;
    c.face = to.x >= 0 ? 1.0f : -1.0f;
}

void QuilAmbient::_maybe_shed_leaf(double dt) {
    // Drawn before the limit is checked, so the shared generator advances by this one number each
    // frame even when the list is full.
    const double draw = _world._rng.uniform01();
    // The chance scales with the step to keep the rate near 2.5 leaves a second at any frame rate.
    // With a life of 6 s that is about 15 leaves at once while trees are in view.
    if (!(draw < 2.5 * dt) || _leaves.size() >= MAX_LEAVES) return;
    const Rect2 view = _world._view_rect();
    int trees = 0;
    for (const auto& handle : _world._sway_nodes) {
        const auto* n = handle.get();
        trees += n && shedder(n->kind) && in_view(*n, view);
    }
    if (trees == 0) return;
    // Picks among the counted trees with equal chance and without building a list of them.
    int pick = int(_world._rng.range(0, trees - 1));
    for (const auto& handle : _world._sway_nodes) {
        const auto* n = handle.get();
        const Shedder* s = n ? shedder(n->kind) : nullptr;
        // pick falls only for trees that pass both tests, so a pick of 2 passes over two trees and
        // takes the third. The tests must match those of the counting loop, or the pick could run
        // past the last tree.
        if (!s || !in_view(*n, view) || pick-- > 0) continue;
        QuilLeaf& leaf = _leaves.emplace_back();
        const float dx = float(_world._rng.uniform(-70, 70));
        // The leaf starts in the upper part of the tree, 55 to 95 % of its height above the foot.
        leaf.pos = n->position() + Vec2{dx, float(-n->h * _world._rng.uniform(0.55, 0.95))};
        leaf.phase = _world._rng.uniform(0.0, eng::TAU);
        leaf.col = s->col;
        return;
    }
}

void QuilAmbient::_step_leaves(double dt) {
    const double t = _world._t;
    for (QuilLeaf& leaf : _leaves) {
        leaf.life += dt;
        // The sideways speed swings between -16 and 28 px/s, so leaves drift to the right on the
        // whole while they sink 156 px in their 6 s.
        const double drift = 22 * std::sin(1.8 * t + leaf.phase) + 6;
        leaf.pos += Vec2{float(drift * dt), float(26 * dt)};
    }
    // Erasing keeps the reserved capacity, and the negated test also drops a leaf whose life is
    // NaN.
    std::erase_if(_leaves, [](const QuilLeaf& l) { return !(l.life < LEAF_LIFE); });
}
