// Prop placement: the seeded scatter and what it keeps clear of, the ground under props, and the
// built-in layouts set up as the capture tools and the packaged document set them up.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <set>

#include "game/defs/quil_defs.h"
#include "game/world/quil_prop_kinds.h"
#include "game/world/quil_prop_placer.h"
#include "game/world/quil_world.h"
#include "game/world/quil_world_layers.h"

namespace {

using eng::Json;
using eng::Rect2;
using eng::Vec2;

// Sets up worlds from map records, mostly without a scene tree, and checks the props they place
// and the ground, collision and minimap data that go with them. In _props the layout's own props
// come first and the scattered ones after, so loops that start at the layout's prop count look at
// the scatter alone. Records come from planter_record, the built-in map definitions or the game
// data. Tests that call _build_props directly pass a hand-made layout to single out one rule.
const char* const MAPS[] = {"village", "village_edge", "intro", "town", "assembly", "map1", "map2", "map3", "map4",
                            "map5",    "map6",         "map7",  "map8", "map9",     "map10", "map11", "bicanh"};

/** A map set up as the tree-planter tool does it. */
Json planter_record(const char* id) {
    // The same size for any id, with the spawn at its centre (2560 / 2 = 1280, 1792 / 2 = 896) and
    // no portals, so a layout is tried without the sizes and portals of its real map record.
    return {{"id", id}, {"w", 2560}, {"h", 1792}, {"spawnX", 1280}, {"spawnY", 896}, {"portals", Json::array()}};
}

// Chooses the height range expected of a scattered prop: 150 to 230 for these kinds, 56 to 120 for
// the others.
bool tall_tree(std::string_view k) {
    return k == "tree" || k == "pine" || k == "spirit_tree" || k == "cherry_tree" || k == "peach_tree" || k == "snow_pine";
}

TEST(Props, TheSameRecordGivesTheSameProps) {
    QuilWorld a, b;
    const Json rec{{"id", "map2"}, {"spawnX", 900}, {"spawnY", 700}};
    a.set_map(rec, true);
    b.set_map(rec, true);
    // Loading the record into a second time shows that neither props left from the first load nor
    // a random sequence that ran on can change the result.
    a.set_map(rec, true);
    ASSERT_EQ(a._props.size(), b._props.size());
    for (size_t i = 0; i < a._props.size(); ++i) {
        EXPECT_EQ(a._props[i].kind, b._props[i].kind);
        EXPECT_EQ(a._props[i].x, b._props[i].x);
        EXPECT_EQ(a._props[i].y, b._props[i].y);
        EXPECT_EQ(a._props[i].h, b._props[i].h);
    }
    EXPECT_GT(a._props.size(), QuilDefs::td_layout("map2").props.size() + 40) << "a real scatter";
}

TEST(Props, TheScatterKeepsClearOfRoadsWaterPlazaAndWhereCharactersStand) {
    size_t scattered = 0;
    for (const char* id : {"village", "town", "map3", "map7"}) {
        QuilWorld w;
        w.set_map(QuilMapFacts::_map_def(id), true);
        const QuilMapLayout& l = w._layout;
        // The points characters stand on: the spawn, or the middle of the map if the record names
        // none, then the portals and the NPC spots.
        std::vector<Vec2> avoid = {{eng::read_float(QuilMapFacts::_map_def(id), "spawnX", float(w.map_w / 2)),
                                    eng::read_float(QuilMapFacts::_map_def(id), "spawnY", float(w.map_h / 2))}};
        for (const Json& p : w.portals) avoid.push_back({eng::read_float(p, "x"), eng::read_float(p, "y")});
        for (const QuilNpcSpot& s : QuilDefs::td_npcs(id)) avoid.push_back({s.x, s.y});
        scattered += w._props.size() - l.props.size();
        for (size_t i = l.props.size(); i < w._props.size(); ++i) {
            const QuilPlacedProp& p = w._props[i];
            const Vec2 at{p.x, p.y};
            for (Vec2 a : avoid) ASSERT_GE(at.distance_to(a), 190.0f) << id << " " << p.kind;
            for (const Rect2& r : l.paths) ASSERT_FALSE(r.grown(70).has_point(at)) << id;
            for (const Rect2& r : l.water) ASSERT_FALSE(r.grown(60).has_point(at)) << id;
            // A plaza without width means there is none; grown by 110 it would still cover a
            // square 220 px wide, so it has to be skipped here.
            if (l.plaza.w > 0) {
                ASSERT_FALSE(l.plaza.grown(110).has_point(at)) << id;
            }
            const auto [lo, hi] = tall_tree(p.kind) ? std::pair(150.0f, 230.0f) : std::pair(56.0f, 120.0f);
            EXPECT_GE(p.h, lo) << id << " " << p.kind;
            EXPECT_LE(p.h, hi) << id << " " << p.kind;
            // Compares with layout props and earlier scattered ones alike. The distance needed is
            // that of the prop already standing there, so the order of _props matters.
            for (size_t j = 0; j < i; ++j) {
                const QuilPlacedProp& q = w._props[j];
                ASSERT_GE(at.distance_to({q.x, q.y}), QuilPropPlacer::keep_clear(q.kind, q.h)) << id;
            }
        }
    }
    // Guards against the loops above passing because there was nothing to check.
    EXPECT_GT(scattered, 150u);
}

TEST(Props, AZeroPlazaExcludesNothing) {
    QuilMapLayout l;
    l.scatter = "tree";
    l.scatter_n = 60;
    // Grown by 110, this empty plaza covers 140 to 360 both ways, the middle of a 500 x 500 map. A
    // prop found inside shows that the plaza was ignored.
    l.plaza = {250, 250, 0, 0};
    const auto props = QuilPropPlacer::_build_props(l, "open_field", {500, 500}, {});
    ASSERT_FALSE(props.empty());
    const bool near_plaza = std::any_of(props.begin(), props.end(), [](const QuilPlacedProp& p) {
        return Rect2(250, 250, 0, 0).grown(110).has_point({p.x, p.y});
    });
    EXPECT_TRUE(near_plaza);
    // With one side too short the result is an empty list, although 60 props were asked for. The
    // other side is 2000, so each call tests one direction.
    EXPECT_TRUE(QuilPropPlacer::_build_props(l, "open_field", {170, 2000}, {}).empty()) << "no room across";
    EXPECT_TRUE(QuilPropPlacer::_build_props(l, "open_field", {2000, 180}, {}).empty()) << "no room down";
}

TEST(Props, VegetationOnStoneTurnsToCrystalInCavesElseRock) {
    for (const char* base : {"cave_stone", "lava_rock", "snow_stone"}) {
        QuilMapLayout l;
        l.wang = base;
        l.base = 1;
        // Pine is asked for, yet no pine may remain: the sets compared below hold nothing but what
        // takes its place on stone.
        l.scatter = "pine";
        l.scatter_n = 80;
        const auto props = QuilPropPlacer::_build_props(l, "stony", {2560, 1792}, {});
        ASSERT_FALSE(props.empty());
        std::set<std::string_view> kinds;
        for (const auto& p : props) kinds.insert(p.kind);
        const bool cave = std::string_view(base) != "snow_stone";
        // Caves have to show both kinds among the 80 tries, while snow_stone may show rock alone.
        const std::set<std::string_view> want = cave ? std::set<std::string_view>{"crystal", "rock"}
                                                     : std::set<std::string_view>{"rock"};
        EXPECT_EQ(kinds, want) << base;
    }
    const std::pair<const char*, const char*> maps[] = {{"map7", "crystal"}, {"map9", "crystal"}, {"bicanh", "crystal"},
                                                        {"map4", "rock"},    {"map10", "rock"},   {"map11", "rock"}};
    for (auto [id, kind] : maps) {
        QuilWorld w;
        w.set_map(QuilMapFacts::_map_def(id), true);
        const bool cave = w._layout.wang == "cave_stone" || w._layout.wang == "lava_rock";
        EXPECT_EQ(cave ? "crystal" : "rock", std::string(kind)) << id << " on " << w._layout.wang;
        const auto& mix = w._layout.scatter_mix;
        // A map that scatters crystal by itself can have it on any stone, so there a crystal says
        // nothing about replacement and the check below is left out.
        const bool crystal_drawn = w._layout.scatter == "crystal" || std::count(mix.begin(), mix.end(), "crystal");
        for (size_t i = w._layout.props.size(); i < w._props.size(); ++i) {
            const QuilPlacedProp& p = w._props[i];
            // Replacement depends on the ground under the prop, and a map can have several kinds
            // of ground.
            if (w.ground_kind_at({p.x, p.y}) != "stone") continue;
            EXPECT_FALSE(QuilPropKinds::is_veg(p.kind)) << id << " " << p.kind;
            if (!cave && !crystal_drawn) {
                EXPECT_NE(p.kind, "crystal") << id;
            }
        }
    }
}

TEST(Props, NodesPhasesAndSway) {
    QuilWorld w;
    w.set_map(planter_record("village"), true);
    size_t nodes = 0, sway = 0;
    for (size_t i = 0; i < w.child_count(); ++i) {
        // The world has other children as well. Those that are prop nodes come in the order of
        // _props, which lets one counter pair them up.
        const auto* n = dynamic_cast<const QuilWorld::PropNode*>(w.child(i));
        if (!n) continue;
        const QuilPlacedProp& p = w._props[nodes++];
        EXPECT_EQ(n->kind, p.kind);
        EXPECT_EQ(n->position(), Vec2(p.x, p.y));
        EXPECT_EQ(n->planter, p.planter);
        // The phase depends on whole coordinates, so a prop at 900.7 gets the phase of 900 and
        // looks the same after each load.
        EXPECT_NEAR(n->phase, QuilWorld::_hash2(std::trunc(p.x), std::trunc(p.y)) * eng::TAU, 1e-9);
        sway += QuilPropKinds::sways(p.kind);
    }
    EXPECT_EQ(nodes, w._props.size());
    EXPECT_EQ(w._sway_nodes.size(), sway);
    EXPECT_GT(sway, 10u);
}

TEST(Props, Hash) {
    // Fractions are cut toward zero: 1.9 gives the value of 1, and -1.9 that of -1, where rounding
    // down would have used -2.
    const std::pair<Vec2, double> cases[] = {{{0, 0}, 0.0}, {{1, 0}, 0.554}, {{0, 1}, 0.128}, {{-1, 0}, 0.107},
                                             {{1.9f, 0}, 0.554}, {{-1.9f, 0}, 0.107}};
    for (auto [p, want] : cases) EXPECT_NEAR(QuilWorld::_hash2(p.x, p.y), want, 1e-12) << p.x << "," << p.y;
    // 1e300 fits no 64-bit integer and 9.2e18 nearly fills a signed one. Converting a double that
    // does not fit is undefined in C++, so such input has to be dealt with before any conversion.
    for (double v : {1e300, -1e300, 9.2e18}) {
        const double h = QuilWorld::_hash2(v, v);
        EXPECT_GE(h, 0.0);
        EXPECT_LE(h, 0.999);
    }
}

TEST(Props, GroundKindsAndTheMinimap) {
    QuilWorld w;
    w.set_map(planter_record("assembly"), true);
    EXPECT_EQ(w._props.size(), w._layout.props.size()) << "the assembly has only its layout props";
    EXPECT_EQ(w._props.size(), 26u);
    for (float x = 100; x < 2500; x += 300) EXPECT_EQ(w.ground_kind_at({x, 900}), "stone");
    for (const char* id : {"map6", "map8"}) {
        QuilWorld s;
        s.set_map(planter_record(id), true);
        EXPECT_EQ(s.ground_kind_at({5, 5}), "snow") << id;
    }
    w.set_map(planter_record("village"), true);
    const QuilMapLayout& l = w._layout;
    // Stops the test here if there is no water, since water[0] is read next.
    ASSERT_FALSE(l.water.empty());
    EXPECT_EQ(w.ground_kind_at(l.water[0].center()), "water");
    const QuilMinimapTerrain& t = w.minimap_terrain();
    EXPECT_EQ(t.paths.size(), l.paths.size());
    EXPECT_EQ(t.water.size(), l.water.size());
    EXPECT_EQ(t.plaza, l.plaza);
    EXPECT_EQ(t.base_col, l.gcol);
    size_t houses = 0;
    for (const QuilProp& p : l.props) {
        if (!p.kind.starts_with("house")) continue;
        // The box is as wide as the prop is high and rises 0.78 of that from the foot. A house 200
        // high at 1000,800 gives x 900, y 644, width 200 and height 156. The comparison is exact,
        // so the arithmetic must match the minimap's.
        EXPECT_NE(std::find(t.buildings.begin(), t.buildings.end(), Rect2(p.x - p.h / 2, p.y - 0.78f * p.h, p.h, 0.78f * p.h)),
                  t.buildings.end());
        ++houses;
    }
    EXPECT_GT(houses, 0u);
    EXPECT_LT(t.buildings.size(), w._props.size()) << "never a scattered prop";
}

TEST(Props, BuiltInLayoutsPlantNothingBareOnStone) {
    for (const char* id : MAPS) {
        QuilWorld w;
        w.set_map(planter_record(id), true);
        // Comparing with an empty list, instead of testing for emptiness, makes a failure print
        // the offending entries.
        EXPECT_EQ(w.vegetation_violations(), std::vector<std::string>{}) << id;
        for (const QuilPlacedProp& p : w._props) {
            if (p.kind != "rock") continue;
            EXPECT_NE(std::string(id), "assembly");
            if (w._layout.plaza.w > 0) {
                // Layout props are included here, so the margin is 60 and not the 110 that the
                // scatter keeps.
                EXPECT_FALSE(w._layout.plaza.grown(60).has_point({p.x, p.y})) << id;
            }
        }
    }
}

TEST(Props, AViolationNamesKindPlaceAndGround) {
    QuilWorld w;
    w.set_map(planter_record("assembly"), true);
    // Added behind the placer's back, once the map is set. The fractions are cut in the report,
    // and the flowers are left out of it because their last field puts them in a planter.
    w._props.push_back({"bush", 900.7f, 901.2f, 60, false});
    w._props.push_back({"flowers", 905, 905, 60, true});
    EXPECT_EQ(w.vegetation_violations(), std::vector<std::string>{"bush@900,901 on stone"});
}

TEST(Props, WalkingNorthOutOfTheVillageStopsAtTheBuildings) {
    QuilWorld w;
    w.set_map(planter_record("village"), true);
    Vec2 p{640, 1120};
    // 300 steps of 4 px would lead 1200 px north, to -80, if nothing stood in the way. Only y is
    // taken over, so a sideways push is dropped and the walk stays at x 640.
    for (int i = 0; i < 300; ++i) p.y = w.collide({p.x, p.y - 4}, 22).y;
    EXPECT_GE(p.y, 980.0f);
}

TEST(Props, EverySpawnBoxCanBeWalkedToFromAnArrival) {
    int boxes = 0;
    for (const Json& m : eng::read_arr(QuilDefs::data(), "maps")) {
        const std::string id = eng::read_str(m, "id");
        QuilWorld w;
        w.set_map(m, true);
        for (const Json& from : eng::read_arr(QuilDefs::data(), "maps")) {
            // Finds the ways into the map by searching the portals of all maps for its id; a map
            // nobody leads to adds nothing to the count at the end.
            for (const Json& portal : eng::read_arr(from, "portals")) {
                if (eng::read_str(portal, "to") != id) continue;
                const Vec2 start{eng::read_float(portal, "toX"), eng::read_float(portal, "toY")};
                ASSERT_FALSE(w.is_blocked(start, 22)) << id << " arrival from " << eng::read_str(from, "id");
                // Flood fill on a 32 px grid from the arrival point.
                const int cols = int(w.map_w / 32) + 1, rows = int(w.map_h / 32) + 1;
                // Shifts the grid so that the arrival is exactly a grid point. A start of 1000,500
                // gives the origin 8,20 and the cell 31,15, and 8 + 31 * 32 = 1000.
                const Vec2 origin{std::fmod(start.x, 32.0f), std::fmod(start.y, 32.0f)};
                // One mark per cell, row after row. char and not bool, because the loop takes a
                // plain reference to an element, which vector<bool> cannot give.
                std::vector<char> seen(size_t(cols) * size_t(rows), 0);
                std::deque<std::pair<int, int>> todo{{int(start.x / 32), int(start.y / 32)}};
                seen[size_t(todo.front().second) * size_t(cols) + size_t(todo.front().first)] = 1;
                while (!todo.empty()) {
                    const auto [cx, cy] = todo.front();
                    todo.pop_front();
                    const std::pair<int, int> next[] = {{cx + 1, cy}, {cx - 1, cy}, {cx, cy + 1}, {cx, cy - 1}};
                    for (auto [nx, ny] : next) {
                        // Has to come before the index is formed, as a negative cell would become
                        // a huge one.
                        if (nx < 0 || ny < 0 || nx >= cols || ny >= rows) continue;
                        char& s = seen[size_t(ny) * size_t(cols) + size_t(nx)];
                        // A blocked cell is not marked, just tested again when reached from
                        // another side. The radius is the one the arrival was checked with.
                        if (s || w.is_blocked(origin + Vec2(float(nx), float(ny)) * 32.0f, 22)) continue;
                        // Marked on entering the queue and not on leaving it, so no cell is queued
                        // twice.
                        s = 1;
                        todo.push_back({nx, ny});
                    }
                }
                for (const Json& box : eng::read_arr(m, "spawns")) {
                    const Vec2 centre{(eng::read_float(box, "xMin") + eng::read_float(box, "xMax")) / 2,
                                      (eng::read_float(box, "yMin") + eng::read_float(box, "yMax")) / 2};
                    bool reached = false;
                    for (int gy = 0; gy < rows && !reached; ++gy) {
                        for (int gx = 0; gx < cols && !reached; ++gx) {
                            const Vec2 g = origin + Vec2(float(gx), float(gy)) * 32.0f;
                            // On a 32 px grid the nearest point is at most about 22.6 px from any
                            // place, so 32 leaves room for a neighbour when the nearest one is
                            // blocked.
                            reached = seen[size_t(gy) * size_t(cols) + size_t(gx)] && g.distance_to(centre) <= 32.0f;
                        }
                    }
                    ++boxes;
                    EXPECT_TRUE(reached) << id << " spawn " << eng::read_str(box, "species") << " at " << centre.x << ","
                                         << centre.y << " from the arrival of " << eng::read_str(from, "id");
                }
            }
        }
    }
    EXPECT_GT(boxes, 40) << "every box of every map, once per way in";
}

}  // namespace
