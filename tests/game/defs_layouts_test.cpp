/*
 * Tests the map layouts that QuilDefs::td_layout returns, partly as exact values and partly as
 * rules that must hold across a list of maps, such as props keeping off roads and water. The
 * layouts are written in design units and come back 1.5 times larger, so helpers that take design
 * points multiply before comparing, while the walking tests use the larger units directly.
 * Footprints and blocking come from the shared test helpers, which stand in for a walker crossing
 * the map. No document is chosen here, as the tests need only a map id.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/defs/quil_defs.h"
#include "game/defs_test_footprints.h"

using eng::Color;
using eng::Rect2;
using eng::Vec2;
using test_defs::first_block;
using test_defs::footprint;
using test_defs::is_vegetation;

namespace {

// The last id belongs to no map on purpose, so the rules below also cover the layout given for
// unknown ids.
const char* const kMaps[] = {"village", "village_edge", "intro", "town",  "assembly", "map1",
                             "map2",    "bicanh",       "map3",  "map4",  "map5",     "map6",
                             "map7",    "map8",         "map9",  "map10", "map11",    "somewhere_else"};

/** The maps' size: 2560 x 1792 design units. */
const Rect2 kMapArea{0, 0, 2560 * 1.5f, 1792 * 1.5f};

/** Props that the layouts place on a road or the plaza on purpose, as design points. */
bool placed_on_purpose(std::string_view map, const QuilProp& p) {
    struct Spot {
        std::string_view map, kind;
        float x, y;
    };
    static const Spot spots[] = {
        {"village", "well", 1408, 1024},         {"village", "tree", 1280, 640},
        {"assembly", "dai", 1152, 640},          {"assembly", "altar", 1152, 768},
        {"assembly", "pagoda", 1152, 384},       {"assembly", "gate", 1152, 1408},
        {"town", "cave_entrance", 1856, 1740},   {"town", "crystal", 1792, 1728},
        {"town", "crystal", 1920, 1728},
    };
    for (const Spot& s : spots) {
        // Comparing floats for equality works because whole design numbers times 1.5 are exact in
        // a float: 1740 becomes 2610 on both sides. A prop that moves by even one unit loses its
        // exemption and has to pass the ordinary checks.
        if (s.map == map && s.kind == p.kind && s.x * 1.5f == p.x && s.y * 1.5f == p.y) return true;
    }
    return false;
}

bool in_any(const std::vector<Rect2>& rects, Vec2 p) {
    for (const Rect2& r : rects) {
        if (r.has_point(p)) return true;
    }
    return false;
}

bool overlaps_any(const std::vector<Rect2>& rects, const Rect2& box) {
    for (const Rect2& r : rects) {
        if (r.intersects(box)) return true;
    }
    return false;
}

std::size_t count_kind(const QuilMapLayout& l, std::string_view prefix) {
    std::size_t n = 0;
    // Each comparison adds 0 or 1. A kind shorter than the prefix is simply taken whole and does
    // not match. Matching by prefix makes "house" count every variant of a house.
    for (const QuilProp& p : l.props) n += p.kind.substr(0, prefix.size()) == prefix;
    return n;
}

// Takes design units, unlike the props it searches; passing a position read from a layout would
// scale it twice.
bool has_prop(const QuilMapLayout& l, std::string_view kind, float dx, float dy) {
    for (const QuilProp& p : l.props) {
        if (p.kind == kind && p.x == dx * 1.5f && p.y == dy * 1.5f) return true;
    }
    return false;
}

}  // namespace

TEST(DefsLayouts, PropsStandInsideTheMapAndOffRoadsWaterAndPlaza) {
    for (const char* map : kMaps) {
        const QuilMapLayout l = QuilDefs::td_layout(map);
        // Roads, water and plaza are gathered into one list, since a prop may stand on none of
        // them.
        std::vector<Rect2> open = l.paths;
        open.insert(open.end(), l.water.begin(), l.water.end());
        // A width of 0 means that the map has no plaza, as on map9.
        if (l.plaza.w > 0) open.push_back(l.plaza);
        for (const QuilProp& p : l.props) {
            const Vec2 foot{p.x, p.y};
            // This comes before the exemption, so props placed on a road on purpose must still lie
            // inside the map.
            EXPECT_TRUE(kMapArea.has_point(foot)) << map << " " << p.kind << " at " << p.x << "," << p.y;
            if (placed_on_purpose(map, p)) continue;
            EXPECT_FALSE(in_any(open, foot)) << map << " " << p.kind << " at " << p.x << "," << p.y;
            // The foot point alone would miss a wide prop that stands beside a road but reaches
            // into it, so the whole footprint is tested where the kind has one.
            if (auto f = footprint(p)) {
                EXPECT_FALSE(overlaps_any(open, *f)) << map << " " << p.kind << " footprint at " << p.x << "," << p.y;
            }
        }
    }
}

TEST(DefsLayouts, NoVegetationInWaterAndNoRockOnAPlaza) {
    for (const char* map : kMaps) {
        const QuilMapLayout l = QuilDefs::td_layout(map);
        for (const QuilProp& p : l.props) {
            if (is_vegetation(p.kind)) {
                EXPECT_FALSE(in_any(l.water, {p.x, p.y})) << map << " " << p.kind;
            }
            if (p.kind != "rock") continue;
            // Reaching this line on the assembly map is already a failure, wherever the rock
            // stands. On the other maps a rock has to keep 60 units away from the plaza.
            EXPECT_NE(std::string(map), "assembly") << "every rock of the assembly counts as a plaza rock";
            if (l.plaza.w > 0) {
                EXPECT_FALSE(l.plaza.grown(60).has_point({p.x, p.y})) << map << " rock " << p.x << "," << p.y;
            }
        }
    }
}

TEST(DefsLayouts, VillageHouseStopsAWalkerGoingNorthFromTheStart) {
    const QuilMapLayout l = QuilDefs::td_layout("village");
    // y grows towards the south, so the walk from 1120 to 880 goes north. These are scaled units,
    // not design units.
    const std::optional<Vec2> stop = first_block(l, {640, 1120}, {640, 880});
    ASSERT_TRUE(stop.has_value()) << "nothing stops the walker";
    // The walker has to be stopped within the first 140 units, from 1120 to 980; being stopped
    // further on would mean that another obstacle did it.
    EXPECT_GE(stop->y, 980.0f);
}

TEST(DefsLayouts, OpenWalksThatTheMovementChecksTake) {
    struct Case {
        const char* map;
        Vec2 from, to;
    };
    // Each row is a stretch of ground that must stay free, in scaled units. Where both points are
    // equal, only that one spot is tested. A new prop that blocks a row here also breaks the
    // movement check named beside it.
    const Case cases[] = {
        {"village", {900, 900}, {1112, 1112}},     // eight-way diagonal
        {"village", {700, 1300}, {1010, 1300}},    // analog stick, full tilt
        {"village", {900, 1300}, {900, 1300}},     // ground tap
        {"village", {1280, 1200}, {1380, 1200}},   // dodge burst
        {"village", {1920, 1440}, {1920, 1440}},   // arrival spot
        {"village_edge", {640, 1240}, {640, 760}}, // AUTO steering
        {"town", {1010, 1300}, {1010, 1300}},      // the bystander of the flying check
    };
    for (const auto& c : cases) {
        const auto stop = first_block(QuilDefs::td_layout(c.map), c.from, c.to);
        EXPECT_FALSE(stop.has_value()) << c.map << " blocked at " << (stop ? stop->x : 0) << "," << (stop ? stop->y : 0);
    }
}

TEST(DefsLayouts, TownHouseRoofCoversTheLowFlightPoint) {
    const QuilMapLayout l = QuilDefs::td_layout("town");
    bool covered = false;
    for (const QuilProp& p : l.props) {
        if (!p.kind.starts_with("house")) continue;
        // Not every kind has a tall footprint, so the result is tested before it is used. The roof
        // is widened by 0.55 of the walker's radius, so the point may lie slightly outside the
        // roof itself and still count as covered.
        const auto roof = QuilPropKinds::tall_footprint(p.kind, {p.x, p.y}, p.h);
        covered |= roof && roof->grown(0.55f * test_defs::kWalkerRadius).has_point({640, 1000});
    }
    EXPECT_TRUE(covered);
}

TEST(DefsLayouts, PropCountsAndTellingPositions) {
    struct Case {
        const char* map;
        std::size_t total;
    };
    // These totals include props added after a map's own ones, so adding or removing a single prop
    // means changing the number here.
    const Case counts[] = {{"village", 32}, {"village_edge", 11}, {"intro", 10}, {"town", 33},
                           {"assembly", 26}, {"map1", 7},         {"map2", 7},   {"bicanh", 25}};
    for (const auto& c : counts) EXPECT_EQ(QuilDefs::td_layout(c.map).props.size(), c.total) << c.map;

    const QuilMapLayout village = QuilDefs::td_layout("village");
    EXPECT_EQ(count_kind(village, "house"), 6u);
    // Props are checked by index, which fixes their order too: the village's own props end at
    // index 20 and the additions start at 21.
    EXPECT_EQ(village.props[20].kind, "spirit_kite") << "own props first";
    EXPECT_EQ(village.props[21].h, 92.0f) << "then the extra lanterns";
    EXPECT_TRUE(has_prop(village, "well", 1408, 1024));
    EXPECT_TRUE(has_prop(village, "tree", 1280, 640));
    EXPECT_TRUE(has_prop(village, "campfire", 1940, 1130));
    EXPECT_TRUE(has_prop(village, "sign", 2368, 768));
    EXPECT_TRUE(has_prop(village, "sign", 1120, 1536));

    const QuilMapLayout town = QuilDefs::td_layout("town");
    EXPECT_EQ(count_kind(town, "house"), 9u);
    EXPECT_TRUE(has_prop(town, "cave_entrance", 1856, 1740));
    EXPECT_TRUE(has_prop(town, "sign", 1856, 1592));
    EXPECT_EQ(count_kind(town, "stall"), 2u);
    for (const QuilProp& p : town.props) {
        if (p.kind == "stall" || p.kind == "market_awning") {
            // Stalls and awnings share one row, at 824 * 1.5 = 1236.
            EXPECT_EQ(p.y, 824 * 1.5f);
        }
    }

    const QuilMapLayout assembly = QuilDefs::td_layout("assembly");
    EXPECT_EQ(count_kind(assembly, "banner_sect"), 8u);
    // Only the first entry names std::pair, and the type of the whole list is deduced from it, so
    // it has to stay spelled out.
    for (auto [kind, y] : {std::pair{"dai", 640}, {"altar", 768}, {"pagoda", 384}, {"gate", 1408}}) {
        EXPECT_TRUE(has_prop(assembly, kind, 1152, static_cast<float>(y))) << kind;
    }
    // These maps, and an id that does not exist, have their sign at the same point; bicanh,
    // checked below, has it further south.
    for (const char* map : {"village_edge", "map1", "map2", "map5", "map11", "nowhere"}) {
        EXPECT_TRUE(has_prop(QuilDefs::td_layout(map), "sign", 256, 832)) << map;
    }
    EXPECT_TRUE(has_prop(QuilDefs::td_layout("bicanh"), "sign", 256, 1088));
}

TEST(DefsLayouts, VillageComesBackScaled) {
    const QuilMapLayout l = QuilDefs::td_layout("village");
    // Positions and sizes are both scaled: this road is 320, 800, 2240, 192 in design units.
    // Heights of props are the exception, as checked below.
    EXPECT_EQ(l.paths.front(), Rect2(480, 1200, 3360, 288));
    EXPECT_EQ(l.paths.size(), 6u);
    EXPECT_EQ(l.plaza, Rect2(1536, 960, 768, 672));
    EXPECT_EQ(l.water.front(), Rect2(3072, 576, 480, 384));
    EXPECT_TRUE(has_prop(l, "well", 1408, 1024));
    EXPECT_EQ(l.props[7].h, 84.0f) << "heights are not scaled";
    EXPECT_EQ(l.scatter_n, 128);
    EXPECT_TRUE(l.road_crisp);
    EXPECT_EQ(l.gcol, Color(0.36f, 0.55f, 0.28f));
    EXPECT_EQ(l.wang, "grass_dirt");
    EXPECT_EQ(l.base, 0);
    EXPECT_EQ(l.plaza_wang, "grass_stone");
}

TEST(DefsLayouts, ScatterCountsAndTerrainSets) {
    struct Case {
        const char* map;
        // An absent count and a count of 0 are different answers: intro, map2 and bicanh leave the
        // number open, while assembly asks for no scatter at all.
        std::optional<int> scatter_n;
        std::string_view scatter, wang;
        int base;
        std::string_view path_wang;
        int path_side;
    };
    const Case cases[] = {
        {"village_edge", 210, "pine", "darkgrass_dirt", 0, "darkgrass_dirt", 1},
        {"intro", std::nullopt, "crystal", "cave_stone", 0, "cave_stone", 1},
        {"town", 112, "tree", "grass_dirt", 0, "grass_stone", 1},
        {"assembly", 0, "lantern", "grass_stone", 1, "grass_stone", 1},
        {"map1", 190, "tree", "grass_dirt", 0, "grass_dirt", 1},
        {"map2", std::nullopt, "pine", "darkgrass_dirt", 0, "darkgrass_dirt", 1},
        {"bicanh", std::nullopt, "crystal", "cave_stone", 0, "cave_stone", 1},
        {"map3", 240, "tree", "swamp_mud", 1, "swamp_mud", 0},
        {"map7", 240, "tree", "lava_rock", 1, "lava_rock", 0},
        {"map9", 60, "rock", "cave_stone", 0, "cave_stone", 1},
        {"map10", 60, "rock", "grass_stone", 1, "grass_stone", 1},
    };
    for (const auto& c : cases) {
        const QuilMapLayout l = QuilDefs::td_layout(c.map);
        EXPECT_EQ(l.scatter_n, c.scatter_n) << c.map;
        EXPECT_EQ(l.scatter, c.scatter) << c.map;
        EXPECT_EQ(l.wang, c.wang) << c.map;
        EXPECT_EQ(l.base, c.base) << c.map;
        EXPECT_EQ(l.path_wang, c.path_wang) << c.map;
        EXPECT_EQ(l.path_side, c.path_side) << c.map;
    }
    const QuilMapLayout assembly = QuilDefs::td_layout("assembly");
    EXPECT_TRUE(assembly.scatter_mix.empty());
    EXPECT_TRUE(assembly.water.empty());
}

TEST(DefsLayouts, GenericLayouts) {
    const QuilMapLayout map9 = QuilDefs::td_layout("map9");
    // The loop below indexes four props, so a shorter list has to end the test here.
    ASSERT_EQ(map9.props.size(), 4u);
    const std::string_view kinds[] = {"sign", "rock", "bronze_bell", "meditation_platform"};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(map9.props[i].kind, kinds[i]);
    // The parentheses keep the commas of the braced list from being read as extra macro arguments.
    EXPECT_EQ(map9.paths, (std::vector<Rect2>{Rect2(192, 1344, 3840, 192)}));
    EXPECT_EQ(map9.plaza, Rect2());
    EXPECT_FALSE(map9.road_crisp);

    // Any text is accepted as an id. One that matches no map, even with slashes and spaces, gets
    // the default layout instead of an error.
    const QuilMapLayout other = QuilDefs::td_layout("../weird id");
    EXPECT_EQ(other.gcol, Color(0.36f, 0.52f, 0.3f));
    EXPECT_EQ(other.pcol, Color(0.58f, 0.5f, 0.38f));
    EXPECT_EQ(other.scatter, "tree");
    EXPECT_EQ(other.scatter_n, 240);
    EXPECT_EQ(other.scatter_mix, (std::vector<std::string_view>{"bush", "flowers"}));
    ASSERT_EQ(other.props.size(), 2u);
    EXPECT_TRUE(has_prop(other, "rock", 1472, 512));
    EXPECT_EQ(other.wang, "grass_dirt");
    EXPECT_EQ(other.path_wang, "grass_dirt");
    EXPECT_EQ(other.plaza_wang, "grass_stone");
    EXPECT_TRUE(other.water.empty());
}

// Each call must hand out a layout of its own. If the result shared its vectors with stored data,
// the cleared props and the moved road would show up in the second call.
TEST(DefsLayouts, ChangingAResultLeavesTheNextOneAlone) {
    QuilMapLayout l = QuilDefs::td_layout("town");
    l.props.clear();
    l.paths[0].x = -1;
    l.scatter_n = 3;
    const QuilMapLayout again = QuilDefs::td_layout("town");
    EXPECT_EQ(again.props.size(), 33u);
    // The first road of the town starts at 1216 in design units, which is 1824 here.
    EXPECT_EQ(again.paths[0].x, 1216 * 1.5f);
    EXPECT_EQ(again.scatter_n, 112);
}
