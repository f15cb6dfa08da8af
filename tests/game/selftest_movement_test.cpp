// The movement groups of the full run in process: the village house's collider is what stops
// the walk north, so a world without it fails the group with its own text.
#include <gtest/gtest.h>

#include "game/selftest/quil_selftest.h"
#include "game/selftest/quil_selftest_groups.h"
#include "game/selftest_rig.h"
#include "game/ui/quil_keyboard.h"
#include "game/world/quil_world.h"

TEST(SelftestMovement, TheHouseColliderIsWhatStopsTheWalkNorth) {
    const bool keyboard = QuilKeyboard::force_enabled;
    SelftestRig rig;
    QuilMain& main = rig.boot({"--selftest"});
    rig.loop.frames(1);
    QuilSelftest st(main);
    const std::string failed(QuilSelftestOut::CHECK_FAILED);

    QuilSelftestMovement::house_collision(st);
    EXPECT_TRUE(rig.lines(failed).empty()) << "the house stops the walker";

    st.fixtures._mock_enter(5, 0, "village", {640, 1120});
    QuilWorld& world = *main.world_view;
    world._collision = QuilCollision({}, {}, {float(world.map_w), float(world.map_h)});
    QuilSelftestMovement::walk_north(st);
    const std::vector<std::string> lines = rig.lines(failed);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].starts_with(failed + "collision failed: walked through house to y=")) << lines[0];
    EXPECT_TRUE(st.out.failed());
    QuilKeyboard::force_enabled = keyboard;
}
