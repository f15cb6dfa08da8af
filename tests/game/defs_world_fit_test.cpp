// The packaged document's places checked against the built-in layouts and roster: every point
// that a character must reach stays walkable.
#include <gtest/gtest.h>

#include <string>

#include "game/defs/quil_defs.h"
#include "game/defs_test_docs.h"
#include "game/defs_test_footprints.h"

using eng::Json;
using eng::Vec2;

namespace {

class DefsWorldFit : public test_defs::DocTest {
protected:
    // Leaves the user document at its default, a path with no file, so that a local document
    // cannot change the results. The base class restores the usual paths after each test.
    void SetUp() override { test_defs::use_docs(QUIL_RESOURCE_DIR "/data/defs.json"); }
};

// The key names are parameters because one record can hold several points, such as "x"/"y" and
// "toX"/"toY" in a portal. Where a point is optional, the caller checks for its key first.
Vec2 point(const Json& rec, const char* kx = "x", const char* ky = "y") {
    return {static_cast<float>(eng::read_num(rec, kx)), static_cast<float>(eng::read_num(rec, ky))};
}

::testing::AssertionResult walkable(const std::string& map, Vec2 p) {
    // The check uses the walker's radius of 22, so a point just outside a prop can fail as well.
    // The result carries its own message, and callers use it with EXPECT, so one run lists all the
    // bad points.
    if (!test_defs::walk_blocked(QuilDefs::td_layout(map), p)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << map << " (" << p.x << ", " << p.y << ") is inside a prop or water";
}

}  // namespace

TEST_F(DefsWorldFit, PortalsArrivalsAndSpawnsAreWalkable) {
    const Json& maps = eng::read_arr(QuilDefs::data(), "maps");
    // Without this check an empty document would pass, because the loops below would have nothing
    // to test.
    ASSERT_FALSE(maps.empty()) << "the packaged document has maps";
    for (const Json& m : maps) {
        const std::string id = eng::read_str(m, "id");
        if (eng::has_key(m, "spawnX")) {
            EXPECT_TRUE(walkable(id, point(m, "spawnX", "spawnY")));
        }
        // The two ends of a portal belong to different maps: x and y are tested on the map that
        // holds the portal, toX and toY on the layout of the map it leads to.
        for (const Json& p : eng::read_arr(m, "portals")) {
            EXPECT_TRUE(walkable(id, point(p))) << "portal to " << eng::read_str(p, "to");
            EXPECT_TRUE(walkable(eng::read_str(p, "to"), point(p, "toX", "toY"))) << "arrival from " << id;
        }
        for (const Json& s : eng::read_arr(m, "spawns")) {
            // Tests the middle of the spawn area: an xMin of 100 and an xMax of 300 give x = 200.
            const Vec2 centre{static_cast<float>(eng::read_num(s, "xMin") + eng::read_num(s, "xMax")) / 2,
                              static_cast<float>(eng::read_num(s, "yMin") + eng::read_num(s, "yMax")) / 2};
            EXPECT_TRUE(walkable(id, centre)) << eng::read_str(s, "species");
        }
    }
}

TEST_F(DefsWorldFit, QuestPointsAreWalkable) {
    for (const Json& q : QuilDefs::opening_quests()) {
        const Json& o = eng::read_obj(q, "objective");
        const int n = eng::read_int(q, "n");
        if (eng::has_key(o, "x")) {
            // An objective without a map of its own takes place on the quest's map. Spots and
            // scripted points have no such fallback and must name their map.
            EXPECT_TRUE(walkable(eng::read_str(o, "map", eng::read_str(q, "map")), point(o))) << n;
        }
        for (const Json& s : eng::read_arr(o, "spots")) EXPECT_TRUE(walkable(eng::read_str(s, "map"), point(s))) << n;
        const Json& sc = eng::read_obj(o, "scripted");
        if (!sc.empty()) {
            EXPECT_TRUE(walkable(eng::read_str(sc, "map"), point(sc))) << n;
        }
    }
}

TEST_F(DefsWorldFit, CharactersStandOutsideProps) {
    for (const char* map : {"village", "town", "assembly", "map3", "intro"}) {
        const QuilMapLayout l = QuilDefs::td_layout(map);
        for (const QuilNpcSpot& s : QuilDefs::td_npcs(map)) {
            for (const QuilProp& p : l.props) {
                // Tests the bare standing point against the footprint, without the walker's
                // radius, so a character may stand closer to a prop than a player can walk. A prop
                // with no footprint is skipped.
                auto f = test_defs::footprint(p);
                EXPECT_FALSE(f && f->has_point({s.x, s.y})) << map << " " << s.id << " inside " << p.kind;
            }
        }
    }
}

TEST_F(DefsWorldFit, RouteArrivalPointsAreWalkable) {
    // Route guidance heads for a map's "spawn" record, else for the middle of the map.
    for (const Json& m : eng::read_arr(QuilDefs::data(), "maps")) {
        // An empty record means that the map names no spawn. The middle then comes from the map's
        // size, and with the default 2560 by 1792 it is (1280, 896).
        const Json& spawn = eng::read_obj(m, "spawn");
        const Vec2 arrival = spawn.empty() ? Vec2{static_cast<float>(eng::read_num(m, "w", 2560) * 0.5),
                                                  static_cast<float>(eng::read_num(m, "h", 1792) * 0.5)}
                                           : point(spawn);
        EXPECT_TRUE(walkable(eng::read_str(m, "id"), arrival));
    }
}

TEST_F(DefsWorldFit, LayoutsAndCharactersLieInsideTheirMapsSize) {
    // The maps differ in size (the intro and the assembly are smaller), so each is held to its own.
    auto inside = [](const eng::Rect2& area, const eng::Rect2& r) {
        // Edges are inclusive, so a path that ends exactly on the map's border counts as inside. A
        // zero-size rectangle at the origin passes too.
        return r.x >= area.x && r.y >= area.y && r.end().x <= area.end().x && r.end().y <= area.end().y;
    };
    for (const Json& m : eng::read_arr(QuilDefs::data(), "maps")) {
        const std::string id = eng::read_str(m, "id");
        const eng::Rect2 area(0, 0, static_cast<float>(eng::read_num(m, "w")), static_cast<float>(eng::read_num(m, "h")));
        // The size is read without defaults here, unlike in the route test, so each map has to
        // state it. Stopping early avoids a failure for every prop and rectangle measured against
        // an empty area.
        ASSERT_GT(area.w * area.h, 0.0f) << id << " has a size";
        const QuilMapLayout l = QuilDefs::td_layout(id);
        // Only a prop's anchor point has to lie on the map, while paths, water and the plaza must
        // fit with their whole rectangle.
        for (const QuilProp& p : l.props) EXPECT_TRUE(area.has_point({p.x, p.y})) << id << " " << p.kind;
        for (const auto* rects : {&l.paths, &l.water}) {
            for (const eng::Rect2& r : *rects) EXPECT_TRUE(inside(area, r)) << id << " " << r.x << "," << r.y;
        }
        EXPECT_TRUE(inside(area, l.plaza)) << id << " plaza";
        for (const QuilNpcSpot& s : QuilDefs::td_npcs(id)) EXPECT_TRUE(area.has_point({s.x, s.y})) << id << " " << s.id;
    }
}
