// Route guidance on the packaged game data and the real world view's collision: the first quest's
// walk across the village, and the third quest's walk to the village's portal and on through the
// forest map to the wild dogs once the map change comes in.
#include <gtest/gtest.h>

#include <string>

#include "game/defs/quil_defs.h"
#include "support/world_main_rig.h"

using eng::Json;
using eng::Vec2;

namespace {

/** The packaged document, loaded before the rig's controller is made. */
struct PackagedDocument {
    PackagedDocument() {
        QuilDefs::set_paths(std::string(QUIL_RESOURCE_DIR) + "/data/defs.json", "");
        QuilDefs::reload_for_tests();
    }
};

class RouteWorldTest : public ::testing::Test, protected PackagedDocument, protected WorldMainRig {
protected:
    ~RouteWorldTest() override { QuilDefs::reload_for_tests(); }

    /** The document's record of a map, as the server's map record. */
    static Json map_info(std::string_view id) {
        for (const Json& m : eng::read_arr(QuilDefs::data(), "maps")) {
            if (eng::read_str(m, "id") == id) return m;
        }
        return Json{{"id", id}};
    }
    void enter(Vec2 at, int story) {
        main->_on_message({{"t", "enter_ok"},
                           {"self", {{"id", 7}, {"level", 5}, {"sect", 0}, {"hp", 100}, {"hpMax", 100},
                                     {"story", story}, {"x", at.x}, {"y", at.y}}},
                           {"map", map_info("village")}});
        // The map's arrival narration holds the player still; dismissed as with Esc.
        main->dialogue._dialogue_close();
    }
    void step() {
        main->_frame_step(1.0 / 60.0);
        clock.now += 17;
    }
    std::string last_toast() const {
        const Json& t = log.last("toast");
        return eng::read_str(t, "text");
    }
};

}  // namespace

TEST_F(RouteWorldTest, TheFirstQuestLeadsAcrossTheVillageToItsGiver) {
    enter({640, 1152}, 0);
    const auto dest = main->route._quest_destination();
    ASSERT_TRUE(dest);
    EXPECT_EQ(dest->map, "village");
    main->route._quest_hint();
    ASSERT_TRUE(main->route._path_active) << last_toast();
    int steps = 0;
    for (; steps < 3600 && main->route._path_active; ++steps) step();
    EXPECT_FALSE(main->route._path_active) << "still walking after " << steps << " steps";
    EXPECT_LE(main->self_pos.distance_to(dest->pos), QuilRoute::ARRIVE);
    EXPECT_EQ(last_toast(), "Đã đến " + dest->label + ".");
}

TEST_F(RouteWorldTest, TheThirdQuestLeadsThroughThePortalToTheWildDogs) {
    enter({1280, 1152}, 2);
    const auto dest = main->route._quest_destination();
    ASSERT_TRUE(dest);
    EXPECT_EQ(dest->map, "village_edge");
    main->route._quest_hint();
    ASSERT_TRUE(main->route._path_active) << last_toast();
    EXPECT_TRUE(last_toast().starts_with("Mục tiêu ở Rừng Sau Thôn qua cổng ")) << last_toast();
    EXPECT_EQ(world->path_marker, Vec2(3648, 1344)) << "the portal first";

    const Vec2 portal{3648, 1344};
    bool changed = false;
    int steps = 0;
    for (; steps < 7200 && main->route._path_active; ++steps) {
        step();
        if (!changed && main->self_pos.distance_to(portal) <= 80.0f) {
            changed = true;
            const Json to = main->route._path_route.front();
            main->_on_message({{"t", "map_change"}, {"map", map_info("village_edge")},
                               {"x", eng::read_num(to, "toX")}, {"y", eng::read_num(to, "toY")}});
            EXPECT_EQ(world->path_marker, dest->pos) << "the next leg goes to the goal";
        }
    }
    EXPECT_TRUE(changed);
    EXPECT_FALSE(main->route._path_active) << "still walking after " << steps << " steps";
    EXPECT_LE(main->self_pos.distance_to(dest->pos), 110.0f);
    EXPECT_EQ(last_toast(), "Đã đến " + dest->label + ".");
}
