// The village entered through the main controller, drawn by the GL renderer at 1280x720 and
// written as a PNG picture: its NPCs, the own character, two players and three monsters.
#include <gtest/gtest.h>

#include "engine/ui/color_rect.h"
#include "game/world/quil_strips.h"
#include "game/world/quil_world.h"
#include "support/frame_capture.h"
#include "world_rig.h"

namespace {

// Server messages go in through the rig and a picture comes out. The checks cover the capture
// succeeding and the NPC and monster counts; the pixels are not compared with a reference.
TEST(WorldViewCapture, VillageWithPlayersAndMonsters) {
    world_test::WorldViewRig rig;
    test::FrameCapture capture;
    ASSERT_TRUE(capture.open("world capture", 1280, 720, rig.fonts));
    // The renderer exists only after the capture has opened. The strips are reset next, so they
    // are looked up afresh with this store in use.
    rig.use_store(*capture.renderer);
    QuilStrips::reset_for_tests();
    auto* ground = rig.tree.root().make_child<eng::ColorRect>(eng::Color{0.36f, 0.55f, 0.28f});
    ground->set_rect({0, 0, 1280, 720});
    // Far below the world's own ground layer at -10, so the plain green shows only where nothing
    // else is drawn.
    ground->set_z_index(-100);

    rig.feed(R"({"t":"enter_ok","map":{"id":"village"},
        "self":{"id":7,"name":"Lâm Phong","level":12,"sect":1,"hp":90,"hpMax":90,"x":1500,"y":1240,
                "visual":{"weapon":{"type":5,"grade":2}}},
        "players":[{"id":21,"x":1330,"y":1300,"name":"Tiêu Dao","sect":2,"level":30,"hp":60,"hpMax":100},
                   {"id":22,"x":1700,"y":1330,"name":"Bạch Vân","gender":"f","level":45,
                    "visual":{"skin":"vip_dao_hoa"}}],
        "monsters":[{"id":301,"species":"cho_hoang","name":"Chó Hoang","level":2,"x":1250,"y":1530,"hp":34,"hpMax":34},
                    {"id":302,"species":"khi_rung","level":4,"x":1520,"y":1580,"hp":10,"hpMax":40},
                    {"id":303,"species":"heo_rung","level":6,"x":1800,"y":1540,"hp":50,"hpMax":50}]})");
    rig.world->set_selected_monster(302);
    // Monsters start at the beginning of their fade-in, so some frames must pass before the
    // picture is taken.
    rig.frames(40);
    ASSERT_TRUE(capture.render(rig.tree));
    ASSERT_TRUE(capture.save("world_village.png", "world capture"));
    EXPECT_GT(rig.world->npcs().size(), 3u);
    EXPECT_EQ(rig.world->monsters_snapshot().size(), 3u);
    QuilStrips::reset_for_tests();
}

}  // namespace
