// Ambient life with a fixed seed: where critters spawn, where chickens may stand, the peck and
// walk machine against houses and pond banks, the leaves and the motes, and what critters draw.
#include <gtest/gtest.h>

#include <cmath>

#include "game/world/quil_ambient.h"
#include "game/world/quil_ambient_painter.h"
#include "game/world/quil_map_facts.h"
#include "game/world/quil_world.h"
#include "game/world/quil_world_layers.h"
#include "support/draw_probe.h"
#include "world_rig.h"

namespace {

using eng::Json;
using eng::Rect2;
using eng::Vec2;
using AP = QuilAmbientPainter;

// Drives a seeded QuilWorld and inspects its QuilAmbient directly: critter spawning, the peck and
// walk machine, leaves, motes and the draw lists they produce. Most tests load a plain map,
// replace the world's water and collision by hand, then clear and respawn the critters, in that
// order, because spawning reads both. After that _update_ambient advances the critters and leaves
// by a chosen time step. Leaf drift and spin are read from the world's clock _t, which tests set
// themselves to get exact values.
const Json TOWN_AS_THE_TOOL_SETS_IT{{"id", "town"}, {"name", "Rirez Hà Trấn"}, {"w", 2560}, {"h", 1792},
                                    {"safe", true},  {"spawnX", 1280},         {"spawnY", 960}};

// Fixture with a fixed seed, so random draws repeat from run to run. Tests still check random
// values by range and compute exactly only what doesn't depend on a draw.
class Ambient : public ::testing::Test {
protected:
    Ambient() {
        world = rig.tree.root().make_child<QuilWorld>();
        world->reseed(11);
        rig.frame();
    }
    QuilAmbient& amb() { return world->ambient(); }
    size_t count(std::string_view kind) {
        size_t n = 0;
        for (const auto& c : amb()._critters) n += c.kind == kind;
        return n;
    }
    /** Replaces the map's swaying props with these, at height 200. */
    void only_trees(std::initializer_list<std::pair<const char*, Vec2>> trees) {
        // The old props are only queued for removal here, and a handle may already be empty, hence
        // the test of get(). The frame at the end lets the tree settle before a test counts on the
        // new set.
        for (auto& n : world->_sway_nodes)
            if (auto* p = n.get()) p->queue_free();
        world->_sway_nodes.clear();
        for (auto [kind, at] : trees) {
            auto* n = world->make_child<QuilWorld::PropNode>(*world);
            n->kind = kind;
            n->h = 200;
            n->set_position(at);
            world->_sway_nodes.emplace_back(n);
        }
        rig.frame();
    }

    world_test::WorldRig rig;
    QuilWorld* world = nullptr;
};

TEST_F(Ambient, TheVillageHasFiveChickensAndThreeDucksInItsPond) {
    world->set_map(QuilMapFacts::_map_def("village"), false);
    ASSERT_EQ(amb()._critters.size(), 8u);
    EXPECT_EQ(count("chicken"), 5u);
    // The pond is (3072, 576, 480, 384) with its centre at (3312, 768); the ducks start at (-50,
    // 10), (70, -30) and (10, 50) from there.
    const Vec2 ducks[] = {{3262, 778}, {3382, 738}, {3322, 818}};
    for (size_t i = 0; i < 8; ++i) {
        const QuilCritter& c = amb()._critters[i];
        const auto* node = c.node.get();
        ASSERT_NE(node, nullptr);
        // A critter's node carries its index in _critters, so the order of the list must match the
        // nodes: chickens first, then ducks.
        EXPECT_EQ(node->idx, int(i));
        EXPECT_EQ(node->position(), c.pos);
        // Home, target and position start out equal, so a new critter has nowhere to walk until
        // its first peck ends.
        EXPECT_EQ(c.home, c.pos);
        EXPECT_EQ(c.target, c.pos);
        EXPECT_EQ(c.state, "peck");
        EXPECT_EQ(c.face, 1.0f);
        EXPECT_GE(c.t, 0.3);
        EXPECT_LE(c.t, 2.5);
        EXPECT_GE(c.phase, 0.0);
        EXPECT_LT(c.phase, eng::TAU);
        if (i < 5) {
            EXPECT_EQ(c.kind, "chicken");
            EXPECT_TRUE(amb()._critter_land_ok(c.pos)) << i;
            EXPECT_EQ(c.zone, Rect2()) << i;
            continue;
        }
        EXPECT_EQ(c.kind, "duck");
        EXPECT_EQ(c.zone, Rect2(3124, 616, 376, 310));
        EXPECT_EQ(c.pos, ducks[i - 5]);
    }
}

TEST_F(Ambient, UnsafeMapsWithoutWaterHaveNoneAndOtherSafeMapsTwoChickens) {
    world->set_map({{"id", "plain"}, {"w", 2000}, {"h", 1500}, {"safe", true}}, false);
    // set_map has already laid out the map and spawned critters, so water and collision are
    // emptied and the critters spawned again to get two chickens on open ground.
    world->_layout.water.clear();
    world->_collision = QuilCollision({}, {}, {2000, 1500});
    amb().clear();
    amb()._spawn_critters();
    ASSERT_EQ(amb()._critters.size(), 2u);
    // The two spots lie (-160, 180) and (160, 240) off the map's middle at (1000, 750).
    for (auto [i, at] : {std::pair{0, Vec2(840, 930)}, std::pair{1, Vec2(1160, 990)}}) {
        EXPECT_NEAR(amb()._critters[size_t(i)].pos.x, at.x, 1e-3f);
        EXPECT_NEAR(amb()._critters[size_t(i)].pos.y, at.y, 1e-3f);
    }

    world->safe = false;
    amb().clear();
    amb()._spawn_critters();
    EXPECT_TRUE(amb()._critters.empty());
    world->_layout.water = {{400, 400, 300, 200}, {1200, 300, 80, 80}};
    amb()._spawn_critters();
    ASSERT_EQ(amb()._critters.size(), 6u) << "ducks in every pond, safe or not";
    // A zone is the pond less its banks: 52 px on each side, 40 at the top and 34 at the bottom,
    // so 300 x 200 leaves 196 x 126.
    EXPECT_EQ(amb()._critters[0].zone, Rect2(452, 440, 196, 126));
    EXPECT_EQ(amb()._critters[3].zone, Rect2(1224, 324, 32, 32)) << "too small for banks: a 24 px inset";
    // This is the second duck of the second pond. Its spot would be (1240 + 70, 340 - 30) = (1310,
    // 310), outside the zone that ends at x 1256 and begins at y 324.
    EXPECT_EQ(amb()._critters[4].pos, Vec2(1256, 324)) << "(70, -30) off the centre, clamped into the zone";
}

TEST_F(Ambient, ASpotWithoutStandingRoomMovesAlongItsRingsOrIsLeftOut) {
    world->set_map({{"id", "plain"}, {"w", 2000}, {"h", 1500}, {"safe", true}}, false);
    world->_collision = QuilCollision({}, {}, {2000, 1500});
    world->_layout.water = {{740, 880, 200, 100}};  // covers (840, 930) and 34 px round it
    amb().clear();
    amb()._spawn_critters();
    ASSERT_GE(amb()._critters.size(), 2u);
    const Vec2 moved = amb()._critters[0].pos;  // the ring is tried from +x toward +y: straight down is dry first
    EXPECT_NEAR(moved.x, 840, 1e-3f);
    // The water's margin reaches down to 1014, so 1020 is dry, while 90 px to the right, at x 930,
    // is still inside the margin that ends at 974.
    EXPECT_NEAR(moved.y, 930 + 90, 1e-3f);
    world->_layout.water = {{0, 0, 2000, 1500}};
    amb().clear();
    amb()._spawn_critters();
    EXPECT_EQ(count("chicken"), 0u) << "water everywhere";
    // Chickens that find no dry spot are dropped without touching the ducks, which need only the
    // pond's zone.
    EXPECT_EQ(count("duck"), 3u);
}

TEST_F(Ambient, WhereAChickenMayStand) {
    world->set_map({{"id", "plain"}, {"w", 2000}, {"h", 1500}, {"safe", true}}, false);
    world->_layout.water = {{400, 400, 100, 100}};
    const QuilPlacedProp house{"house", 1000, 1000, 200};
    world->_collision = QuilCollision(std::span(&house, 1), {}, {2000, 1500});
    // The wall is read from the collision object, so the cases below stay right however a house's
    // collider is derived from its size.
    const Rect2 wall = world->_collision._colliders.at(0);
    struct Case {
        Vec2 p;
        bool ok;
    };
    // The rows probe both sides of each limit. The map keeps 70 px free at the sides, 90 at the
    // top and 60 at the bottom. Water keeps 34 px, where 366 is still refused and 534 is allowed
    // again, and a wall keeps 8. A coordinate that isn't finite is never land.
    const Case cases[] = {{{70, 90}, true},          {{69.9f, 500}, false},     {{1930, 1440}, true},
                          {{1930.1f, 700}, false},   {{700, 1440.1f}, false},   {{600, 89.9f}, false},
                          {{365.9f, 450}, true},     {{366, 366}, false},       {{533.9f, 533.9f}, false},
                          {{534, 450}, true},        {{wall.x - 8.1f, wall.y + 5}, true},
                          {{wall.x - 7.9f, wall.y + 5}, false}, {{NAN, 500}, false}, {{500, INFINITY}, false}};
    for (const Case& c : cases) EXPECT_EQ(amb()._critter_land_ok(c.p), c.ok) << c.p.x << ", " << c.p.y;
}

TEST_F(Ambient, AfterAHundredSecondsChickensStandOnLandAndDucksSwimInTheirZones) {
    world->set_map(TOWN_AS_THE_TOOL_SETS_IT, false);
    ASSERT_GT(count("chicken"), 0u);
    ASSERT_GT(count("duck"), 0u);
    size_t walked = 0;
    // 2000 steps of 0.05 s make the hundred seconds.
    for (int i = 0; i < 2000; ++i) {
        world->_update_ambient(0.05);
        // Counts critters times steps, not distinct critters, so the total can exceed the number
        // of steps.
        for (const auto& c : amb()._critters) walked += c.state == "walk";
    }
    EXPECT_GT(walked, 2000u) << "they do walk";
    for (const auto& c : amb()._critters) {
        EXPECT_EQ(c.node.get()->position(), c.pos);
        if (c.kind == "chicken") {
            EXPECT_TRUE(amb()._critter_land_ok(c.pos)) << c.pos.x << ", " << c.pos.y;
            // Checked against the bare water as well, with no margin, apart from the rule that
            // _critter_land_ok applies.
            EXPECT_FALSE(QuilCollision::_in_rects(c.pos, world->_layout.water, 0));
        } else {
            EXPECT_TRUE(c.zone.grown(1).has_point(c.pos)) << c.pos.x << ", " << c.pos.y;
        }
    }
}

TEST_F(Ambient, AChickenWalkingIntoAHouseStopsPecksThenSetsOff) {
    world->set_map({{"id", "plain"}, {"w", 2000}, {"h", 1500}, {"safe", true}}, false);
    world->_layout.water.clear();
    const QuilPlacedProp house{"house", 1000, 1000, 200};
    world->_collision = QuilCollision(std::span(&house, 1), {}, {2000, 1500});
    amb().clear();
    amb()._spawn_critters();
    QuilCritter& c = amb()._critters.at(0);
    ASSERT_EQ(c.kind, "chicken");
    const Rect2 wall = world->_collision._colliders.at(0).grown(8);
    // Half a pixel outside the 8 px clearance: a step of 30 px/s x 0.05 s = 1.5 px toward the
    // wall's centre must end inside it and be refused.
    c.pos = {wall.x - 0.5f, wall.y + wall.h / 2};
    ASSERT_TRUE(amb()._critter_land_ok(c.pos));
    c.target = wall.center();
    c.state = "walk";
    // Four seconds of walking time are left, so the stop can only come from the wall and not from
    // the walk running out.
    c.t = 4.0;
    const Vec2 stopped_at = c.pos;
    world->_update_ambient(0.05);
    EXPECT_EQ(c.state, "peck");
    EXPECT_EQ(c.pos, stopped_at) << "it stops without moving";
    // The rest after a blocked step lasts 0.8 to 2 s, shorter than the 1.2 to 3.2 s taken on
    // arrival.
    EXPECT_GE(c.t, 0.8);
    EXPECT_LE(c.t, 2.0);
    const Vec2 old_target = c.target;
    // The limit of 60 steps is 3 s, longer than the longest rest, so the loop ends even if the
    // chicken never sets off.
    int frames = 0;
    while (c.state == "peck" && frames++ < 60) world->_update_ambient(0.05);
    EXPECT_EQ(c.state, "walk");
    EXPECT_NE(c.target, old_target);
    // A new walk lasts 2.5 to 5 s; the lower bound allows for one step already taken off the
    // clock.
    EXPECT_GE(c.t, 2.5 - 0.05);
    EXPECT_LE(c.t, 5.0);
}

TEST_F(Ambient, WalkingFacesTheTargetMovesAtItsSpeedAndStopsOnArrival) {
    world->set_map({{"id", "plain"}, {"w", 2000}, {"h", 1500}, {"safe", true}}, false);
    world->_layout.water = {{1200, 300, 300, 200}};
    world->_collision = QuilCollision({}, {}, {2000, 1500});
    amb().clear();
    amb()._spawn_critters();
    QuilCritter& hen = amb()._critters[0];
    // The safe map gives chickens 0 and 1, so index 2 is the first duck of the single pond. Both
    // references point into the list, so no critter may be added or removed while they are in use.
    QuilCritter& duck = amb()._critters[2];
    struct Case {
        Vec2 to;
        float face;
    };
    // A target straight above or below gives face 1, whatever the face was before; only a target
    // to the left gives -1.
    for (const Case& k : {Case{{900, 930}, 1}, Case{{700, 930}, -1}, Case{{840, 700}, 1}, Case{{840, 1100}, 1},
                          Case{{800, 1000}, -1}}) {
        hen.pos = {840, 930};
        // Starting with the opposite face makes sure that the step sets it, even where the
        // expected value is the default.
        hen.face = -k.face;
        hen.target = k.to;
        hen.state = "walk";
        hen.t = 3;
        world->_update_ambient(0.1);
        EXPECT_EQ(hen.face, k.face) << k.to.x << ", " << k.to.y;
        EXPECT_NEAR(hen.pos.distance_to({840, 930}), 3.0f, 1e-3f) << "30 px/s";
    }
    // The hen is still walking from the last row, so only the distance to the new target can stop
    // it.
    hen.target = hen.pos + Vec2{5.9f, 0};
    world->_update_ambient(0.01);
    EXPECT_EQ(hen.state, "peck") << "within 6 px it has arrived";
    EXPECT_GE(hen.t, 1.2);
    EXPECT_LE(hen.t, 3.2);

    duck.pos = duck.zone.center();
    duck.target = duck.zone.position() - Vec2{500, 500};  // far outside its zone
    duck.state = "walk";
    // A long walking time keeps the duck heading for its unreachable target, so the zone's edge is
    // what is tested.
    duck.t = 100;
    const Vec2 start = duck.pos;
    world->_update_ambient(0.5);
    // Half a second at 24 px/s is 12 px, well inside the zone, whose edges are at least 63 px from
    // its centre.
    EXPECT_NEAR(duck.pos.distance_to(start), 12.0f, 1e-3f) << "24 px/s";
    for (int i = 0; i < 400; ++i) world->_update_ambient(0.1);
    EXPECT_TRUE(duck.zone.grown(1).has_point(duck.pos));
    for (int i = 0; i < 50; ++i) {
        const Vec2 p = amb()._critter_pick_target(duck);
        EXPECT_TRUE(duck.zone.grown(0.01f).has_point(p));
    }
}

TEST_F(Ambient, OnlyLeafyTreesInViewShedAndLeavesFallDriftAndFade) {
    world->set_map({{"id", "plain"}, {"w", 3000}, {"h", 2000}, {"safe", false}}, false);
    world->zoom = world->zoom_target = 1.0;
    world->set_cam_target({1000, 1000}, true);
    only_trees({{"pine", {1000, 1000}}, {"spirit_tree", {900, 900}}, {"snow_pine", {1100, 1000}},
                {"tree", {2500, 1000}}});  // the tree is out of view
    // At 1 s a step the shedding chance of 2.5 per second is above 1, so a leafy tree in view
    // would drop a leaf on each step and some would still be falling at the end.
    for (int i = 0; i < 200; ++i) world->_update_ambient(1.0);
    EXPECT_TRUE(amb()._leaves.empty());

    struct Case {
        const char* kind;
        eng::Color col;
    };
    for (const Case& k : {Case{"tree", {0.45f, 0.72f, 0.3f, 0.9f}}, Case{"banyan", {0.45f, 0.72f, 0.3f, 0.9f}},
                          Case{"peach_tree", {1.0f, 0.72f, 0.8f, 0.95f}},
                          Case{"cherry_tree", {1.0f, 0.82f, 0.88f, 0.95f}}}) {
        only_trees({{k.kind, {1000, 1000}}});
        // Leaves of the row before would spoil the count of one.
        amb()._leaves.clear();
        world->_update_ambient(0.45);  // every draw is below 2.5 x 0.45
        ASSERT_EQ(amb()._leaves.size(), 1u) << k.kind;
        const QuilLeaf& l = amb()._leaves[0];
        EXPECT_EQ(l.col, k.col) << k.kind;
        // A new leaf is already aged by the step that made it, so it starts with that step's full
        // length.
        EXPECT_EQ(l.life, 0.45);
        // The leaf starts within 70 px of the trunk and 110 to 190 px up. The slack covers its
        // first step: at most 28 x 0.45 = 12.6 px sideways and 26 x 0.45 = 11.7 px down.
        EXPECT_TRUE(Rect2(1000 - 70 - 20, 1000 - 190, 140 + 40, 190 - 110 + 12).has_point(l.pos)) << k.kind;
    }
    // The list is filled with fresh leaves that can't expire in the next step, so only the limit
    // can hold back the one the tree would shed.
    amb()._leaves.assign(QuilAmbient::MAX_LEAVES, {{1000, 900}, 0.0, {1, 1, 1, 1}, 0.0});
    world->_update_ambient(0.45);
    EXPECT_EQ(amb()._leaves.size(), QuilAmbient::MAX_LEAVES) << "never more than 26";
    amb()._leaves.clear();
    amb()._leaves.push_back({{500, 500}, 0.3, {1, 1, 1, 1}, 5.9});
    world->_t = 2.0;
    world->_update_ambient(0.05);
    ASSERT_FALSE(amb()._leaves.empty());
    const QuilLeaf& l = amb()._leaves.front();
    EXPECT_NEAR(l.pos.y, 500 + 26 * 0.05, 1e-3);
    // The sway takes the world's clock and the leaf's own phase: sin(3.9) is about -0.69, so the
    // speed is about -9.1 px/s and x ends near 499.54.
    EXPECT_NEAR(l.pos.x, 500 + (22 * std::sin(1.8 * 2.0 + 0.3) + 6) * 0.05, 1e-3);
    world->_update_ambient(0.1);
    // The tree may have shed new leaves by now, so the old one is looked for by its phase. Its age
    // is 5.9 + 0.05 + 0.1 = 6.05 s.
    EXPECT_TRUE(std::none_of(amb()._leaves.begin(), amb()._leaves.end(),
                             [](const QuilLeaf& x) { return x.phase == 0.3; }))
        << "gone at 6 s";
    EXPECT_EQ(AP::leaf_fade(0.0), 1.0f);
    EXPECT_EQ(AP::leaf_fade(4.5), 1.0f);
    // The fade runs linearly over the last 1.5 s, from 4.5 to 6, so 5.25 is halfway.
    EXPECT_FLOAT_EQ(AP::leaf_fade(5.25), 0.5f);
    EXPECT_EQ(AP::leaf_fade(6.0), 0.0f);
}

TEST_F(Ambient, TheLeafLayerDrawsFadedSpinningLeavesAndMotesFixedOnTheScreen) {
    world->set_map({{"id", "plain"}, {"w", 4000}, {"h", 3000}, {"safe", false}}, false);
    world->zoom = world->zoom_target = 0.5;
    world->set_cam_target({2000, 1500}, true);
    amb()._leaves.assign(1, {{2000, 1500}, 0.0, {1.0f, 0.72f, 0.8f, 0.95f}, 5.25});
    // With a unit view at time 0, mote_pos yields the mote's share of the view plus an offset of
    // 16 px down; taking that off leaves the bare share.
    const Vec2 anchor = AP::mote_pos(0, {0, 0, 1, 1}, 0.0) - Vec2{0, 16};
    EXPECT_NEAR(anchor.x, 0.971f, 1e-6f);
    EXPECT_NEAR(anchor.y, 0.669f, 1e-6f);

    // Maps the centre of each disc to screen coordinates through the layer's transform. Motes are
    // the only discs on this layer, so the leaf doesn't get in.
    auto screen_motes = [&] {
        world->leaf_layer()->queue_redraw();
        const eng::DrawList& list = rig.drawn(*world->leaf_layer());
        std::vector<Vec2> out;
        const eng::Affine2 m = world->leaf_layer()->global_transform();
        for (const auto& c : list.commands())
            if (c.op == eng::DrawOp::Disc) out.push_back(m.apply(list.points()[c.points]));
        return out;
    };
    world->_t = 3.0;
    const auto before = screen_motes();
    ASSERT_EQ(before.size(), size_t(AP::MOTES));
    const eng::DrawList& list = world->leaf_layer()->draw_list();
    // Leaves are drawn before motes, so the first command is the single leaf.
    const eng::DrawCommand& leaf = list.commands().front();
    EXPECT_EQ(leaf.point_count, 8u);
    EXPECT_NEAR(leaf.color.a, 0.95f * 0.5f, 1e-5f);
    const Vec2 tip = list.points()[leaf.points] - Vec2{2000, 1500};
    EXPECT_NEAR(tip.length(), 4.2f, 1e-3f);
    // 2.2 x 3.0 = 6.6 is more than a full turn, while angle() gives at most half a turn either
    // way, so the expected value is wrapped to about 0.32.
    EXPECT_NEAR(tip.angle(), std::remainder(2.2 * 3.0, eng::TAU), 1e-3f) << "spun by 2.2 rad/s";

    // At zoom 0.5 this shifts the view by 150 px on each axis, so motes tied to the world would
    // miss their old places by far more than the tolerance.
    world->set_cam_target({2300, 1200}, true);
    const auto after = screen_motes();
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_NEAR(after[i].x, before[i].x, 1e-2f) << i;
        EXPECT_NEAR(after[i].y, before[i].y, 1e-2f) << i;
    }
}

TEST_F(Ambient, CrittersDrawTheirPicturesOrNothing) {
    // The temporary resources hold no pictures yet, which gives the missing-picture case first.
    rig.use_temp_resources();
    world->set_map({{"id", "plain"}, {"w", 2000}, {"h", 1500}, {"safe", true}}, false);
    world->_layout.water = {{1200, 300, 300, 200}};
    world->_collision = QuilCollision({}, {}, {2000, 1500});
    amb().clear();
    amb()._spawn_critters();  // chickens 0 and 1, ducks 2 to 4
    rig.frames(3);
    rig.drawn(*world);
    for (const auto& c : amb()._critters) EXPECT_TRUE(c.node.get()->draw_list().empty()) << "no pictures, nothing";
    amb()._critters[0].state = "walk";
    amb()._critters[0].t = 5;
    amb()._critters[0].target = {1000, 930};
    rig.frames(10);
    // The step and the drawing are separate, so a missing picture must not stop the walk: ten
    // frames cover about 5 px.
    EXPECT_GT(amb()._critters[0].pos.x, 840.0f) << "invisible critters keep moving";
    EXPECT_EQ(amb()._critters[0].node.get()->position(), amb()._critters[0].pos);

    EXPECT_EQ(AP::critter_picture("chicken", 1), "chicken_brown");
    EXPECT_EQ(AP::critter_picture("chicken", 4), "chicken_brown");
    EXPECT_EQ(AP::critter_picture("chicken", 0), "chicken_white");
    EXPECT_EQ(AP::critter_picture("chicken", 2), "chicken_white");
    // A chicken with index 1 would be brown, but a duck has a single picture.
    EXPECT_EQ(AP::critter_picture("duck", 1), "duck");

    ASSERT_TRUE(rig.write_picture("assets/td/critters/chicken_white.png", 48, 40));
    // The brown picture is wider than the white one, so the width drawn below, 72.6 px and not
    // 52.8, also tells which of them was used.
    ASSERT_TRUE(rig.write_picture("assets/td/critters/chicken_brown.png", 66, 40));
    ASSERT_TRUE(rig.write_picture("assets/td/critters/duck.png", 48, 40));
    rig.use_store(rig.null_store);  // forget the misses
    world->_t = 0.0;
    amb()._critters[1].state = "peck";
    amb()._critters[1].face = -1;
    // Asks for a redraw first, so the list shows the state just set and not the one drawn earlier.
    auto draw = [&](size_t i) -> const eng::DrawList& {
        auto* n = amb()._critters[i].node.get();
        n->queue_redraw();
        return rig.drawn(*n);
    };
    // Finds the first textured command, or null when only plain shapes were drawn, so callers must
    // test the result before using it.
    auto picture_quad = [](const eng::DrawList& list) -> const eng::DrawCommand* {
        for (const auto& c : list.commands())
            if (c.flags & eng::draw_flag::Textured) return &c;
        return nullptr;
    };
    const eng::DrawList& brown = draw(1);
    const eng::DrawCommand* q = picture_quad(brown);
    ASSERT_NE(q, nullptr);
    const auto pts = test::DrawProbe(brown).points(*q);
    EXPECT_NEAR(pts[1].x - pts[0].x, 44.0f * 66 / 40, 1e-3f) << "the brown picture at 44 px tall";
    EXPECT_NEAR(pts[0].y, -44.0f, 1e-3f);
    const auto uv = test::DrawProbe(brown).uvs(*q);
    EXPECT_GT(uv[0].x, uv[1].x) << "facing left: mirrored";
    EXPECT_EQ(brown.commands().front().color, (eng::Color{0, 0, 0, 0.18f})) << "the shadow first";

    const eng::DrawList& duck = draw(2);
    q = picture_quad(duck);
    ASSERT_NE(q, nullptr);
    const auto dp = test::DrawProbe(duck).points(*q);
    // The duck's full height is 46 px. The visible 80 % is 36.8 px and ends 2 px below the node's
    // origin, so its top is at -34.8.
    EXPECT_NEAR(dp[0].y, 2 - 0.8f * 46, 1e-3f);
    EXPECT_NEAR(dp[2].y - dp[0].y, 0.8f * 46, 1e-3f) << "the top 80 %: it sits in the water";
    EXPECT_EQ(duck.commands().front().op, eng::DrawOp::Stroke) << "the ripple first";
    EXPECT_EQ(duck.commands().back().color, (eng::Color{0.35f, 0.75f, 0.78f, 0.5f})) << "the water line last";
    EXPECT_EQ(test::DrawProbe(duck).first_non_finite(), "");
}

}  // namespace
