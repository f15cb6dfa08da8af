// Collision against props, water and the border, for walkers and for flyers of each sword grade.
#include <gtest/gtest.h>

#include "game/defs/quil_defs.h"
#include "game/world/quil_collision.h"
#include "game/world/quil_prop_kinds.h"
#include "game/world/quil_world.h"

namespace {

using eng::Json;
using eng::Rect2;
using eng::Vec2;
using Move = QuilCollision::Move;

// The tests climb from the rectangles a prop kind yields, through a QuilCollision built from
// props, water and a map size, to a QuilWorld that supplies the sword grade itself. is_blocked
// says whether a point is forbidden, and collide returns the point moved to where it may stand.
// Both take the mover's radius, by which footprints are grown and the border margin widened, while
// water is shrunk by a fixed amount. The last test checks the bucketed lookup against a scan of
// all rectangles.
void expect_rect(const Rect2& got, const Rect2& want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
    EXPECT_NEAR(got.w, want.w, 1e-3f) << what;
    EXPECT_NEAR(got.h, want.h, 1e-3f) << what;
}

TEST(Collision, FootprintsOfTreesAndHouses) {
    const Vec2 foot{1000, 1000};
    // Both kinds of footprint are centred on the foot's x and end at its y: 984 + 16 = 1000 and
    // 972 + 28 = 1000. The tall one only reaches further up and, for a tree, further out.
    const Rect2 tree = *QuilPropKinds::footprint("tree", foot, 200);
    expect_rect(tree, {984, 972, 32, 28}, "tree");
    // A walker of radius 22 adds 0.55 * 22 = 12.1 px on each side, so the left edge moves from 984
    // to 971.9.
    expect_rect(tree.grown(0.55f * 22), {971.9f, 959.9f, 56.2f, 52.2f}, "tree grown for a walker");
    expect_rect(*QuilPropKinds::tall_footprint("tree", foot, 200), {928, 812, 144, 188}, "tree, tall");
    expect_rect(*QuilPropKinds::footprint("house_a", foot, 200), {895, 920, 210, 80}, "house");
    expect_rect(*QuilPropKinds::tall_footprint("house_a", foot, 200), {895, 812, 210, 188}, "house, tall");
    for (const char* kind : {"gate", "banyan", "bush", "flowers", "bamboo", "jar"}) {
        EXPECT_FALSE(QuilPropKinds::footprint(kind, foot, 200)) << kind;
        EXPECT_FALSE(QuilPropKinds::tall_footprint(kind, foot, 200)) << kind;
    }
    EXPECT_FALSE(QuilPropKinds::tall_footprint("rock", foot, 200)) << "solid but low";
}

TEST(Collision, PushOutCrossesTheNearestEdgeWithTiesInOrder) {
    const Rect2 r{0, 0, 100, 100};
    // A pushed point lands 1 px beyond the edge it crosses: {80, 50} is 20 px from the right edge
    // and ends at x 101. A point that is not inside comes back unchanged.
    const std::pair<Vec2, Vec2> cases[] = {
        {{50, 50}, {-1, 50}},   // all four equal: left
        {{80, 50}, {101, 50}},  // right
        {{50, 10}, {50, -1}},   // top
        {{50, 90}, {50, 101}},  // bottom
        {{90, 90}, {101, 90}},  // right and bottom equal: right
        {{10, 10}, {-1, 10}},   // left and top equal: left
        {{100, 50}, {100, 50}}, // outside: the right edge is not inside
        {{-5, 50}, {-5, 50}},
    };
    for (auto [at, want] : cases) EXPECT_EQ(QuilCollision::_push_out(at, r), want) << at.x << "," << at.y;
}

TEST(Collision, WalkersBorderAndWater) {
    const QuilPlacedProp tree{"tree", 1000, 1000, 200, false};
    const QuilCollision c(std::span(&tree, 1), {{1400, 1000, 200, 100}}, {2560, 1792});
    // The grown footprint starts at y 959.9. The point is 20.1 px from that edge and at least 28.1
    // px from the others, so it leaves by the top, 1 px further on.
    const Vec2 pushed = c.collide({1000, 980}, 22);
    EXPECT_NEAR(pushed.x, 1000, 1e-3f);
    EXPECT_NEAR(pushed.y, 958.9f, 1e-3f) << "out across the nearer top edge";
    // The margin is 36 px plus the radius, here 58, and a point exactly on it is free.
    EXPECT_TRUE(c.is_blocked({57.9f, 900}, 22));
    EXPECT_FALSE(c.is_blocked({58, 900}, 22));
    EXPECT_TRUE(c.is_blocked({2560 - 57.9f, 900}, 22));
    // Water is shrunk by 6 px, so it starts to block at x 1406 and a walker may step slightly into
    // it.
    EXPECT_FALSE(c.is_blocked({1400 + 3, 1050}, 22)) << "3 px inside the shore";
    EXPECT_TRUE(c.is_blocked({1400 + 7, 1050}, 22)) << "7 px inside";
    // NaN makes ordinary range comparisons false, so a bad position has to be caught rather than
    // pass as free.
    EXPECT_TRUE(c.is_blocked({NAN, 900}, 22));
    EXPECT_EQ(c.collide({-500, 5000}, 22), Vec2(58, 1792 - 58)) << "clamped inside the border";
    // The shrunk water's left, top and bottom edges are all 44 px away; the tie goes to the left.
    const Vec2 shore = c.collide({1450, 1050}, 22);
    EXPECT_EQ(shore, Vec2(1400 + 6 - 1, 1050)) << "out of the water onto its shore";

    // Margins of 58 px on both sides do not fit into a width of 50, so clamping has no valid range
    // there. A NaN position also goes to the middle of each axis.
    const QuilCollision narrow({}, {}, {50, 1792});
    EXPECT_EQ(narrow.collide({10, 900}, 22), Vec2(25, 900)) << "an axis narrower than the margins: its middle";
    EXPECT_EQ(narrow.collide({NAN, NAN}, 22), Vec2(25, 896));
}

TEST(Collision, FlyersByTheGradeOfTheirSword) {
    const QuilPlacedProp props[] = {{"house_a", 1000, 1000, 200, false}, {"rock", 1500, 1000, 100, false}};
    const QuilCollision c(props, {{1800, 900, 300, 300}}, {2560, 1792});
    // The roof point lies inside the house's tall footprint but above its ground one, which starts
    // at y 907.9 even when grown for radius 22.
    const Vec2 roof{1000, 900}, rock{1500, 980}, pond{1900, 1000};
    EXPECT_TRUE(c.is_blocked(roof, 22, Move::Fly, 1)) << "a low flyer is stopped by a house";
    EXPECT_FALSE(c.is_blocked(rock, 22, Move::Fly, 1)) << "but not by a rock";
    EXPECT_FALSE(c.is_blocked(pond, 22, Move::Fly, 0)) << "nor by water";
    EXPECT_TRUE(c.is_blocked(rock, 22, Move::Walk));
    EXPECT_FALSE(c.is_blocked(roof, 22, Move::Fly, 2)) << "grade 2 rides above the roofs";
    EXPECT_TRUE(c.is_blocked({20, 900}, 22, Move::Fly, 4)) << "the border still holds";
    EXPECT_EQ(c.collide(roof, 22, Move::Fly, 2), roof) << "only clamped";
    EXPECT_NE(c.collide(roof, 22, Move::Fly, 1), roof);
    EXPECT_EQ(c.collide(rock, 22, Move::Fly, 1), rock);
}

TEST(Collision, TheOwnRidersSwordSetsTheGradeForEveryone) {
    QuilWorld w;
    w.set_map(Json{{"id", "town"}, {"w", 2560}, {"h", 1792}, {"spawnX", 1280}, {"spawnY", 960}}, true);
    // A spot inside something tall on this map, so the answer for a flyer depends on the grade
    // alone.
    const Vec2 p{640, 1000};
    EXPECT_EQ(w.self_fly_grade(), 0) << "no own actor";
    w.make_self(Json{{"id", 1}, {"flying", true}});
    EXPECT_EQ(w.self_fly_grade(), 0) << "the free sword";
    // No grade is passed here: the world takes it from its own actor.
    EXPECT_TRUE(w.is_blocked(p, 22, QuilWorld::Move::Fly));
    w.own_actor()->phi_kiem = "kimlien";
    EXPECT_EQ(w.self_fly_grade(), 2);
    EXPECT_FALSE(w.is_blocked(p, 22, QuilWorld::Move::Fly));
    // The sword is still set, but without a mount it gives no grade.
    w.own_actor()->mount = "";
    EXPECT_EQ(w.self_fly_grade(), 0) << "not riding it";
}

TEST(Collision, TheBucketsAgreeWithAPlainScan) {
    QuilWorld w;
    w.set_map(Json{{"id", "town"}}, true);
    const QuilCollision& c = w._collision;
    ASSERT_GT(c._colliders.size(), 20u);
    // The slow reference: border first, then the rectangles for this kind of move, then water for
    // walkers alone. It reads the same collider lists as the real lookup, so a difference points
    // to the buckets and not to the footprints.
    const auto scan = [&](Vec2 p, float r, Move m) {
        if (p.x < 36 + r || p.x > w.map_w - 36 - r || p.y < 36 + r || p.y > w.map_h - 36 - r) return true;
        const auto& rects = m == Move::Walk ? c._colliders : c._tall_colliders;
        for (const Rect2& f : rects) {
            if (f.grown(0.55f * r).has_point(p)) return true;
        }
        if (m == Move::Fly) return false;
        for (const Rect2& water : w._layout.water) {
            if (water.grown(-6).has_point(p)) return true;
        }
        return false;
    };
    int blocked = 0;
    for (float y = 0; y < w.map_h; y += 16) {
        for (float x = 0; x < w.map_w; x += 16) {
            for (Move m : {Move::Walk, Move::Fly}) {
                const bool want = scan({x, y}, 22, m);
                // Grade 0 is passed so that flyers are still tested against the tall rectangles;
                // from grade 2 they would skip them.
                ASSERT_EQ(c.is_blocked({x, y}, 22, m, 0), want) << x << "," << y;
                blocked += want;
            }
        }
    }
    EXPECT_GT(blocked, 2000);
}

}  // namespace
