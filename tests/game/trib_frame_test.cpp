// A tribulation as the frame loop plays it: the darkening's rates, the zoom and the held player.
#include <gtest/gtest.h>

#include "game/core/quil_trib_confirm.h"
#include "support/frame_harness.h"

using eng::Json;

namespace {

// Sends tribulation messages straight to the client's message handler, steps whole frames and
// reads back the overlay strength, the zoom target and the player's position. Sixty steps make one
// second, so a rate per second shows as the change over 60 frames. Each test builds its own
// harness and enters the world before anything else.
constexpr double STEP = test::HeadlessLoop::STEP;

void tribulation(FrameHarness& h, Json msg) {
    msg["t"] = "tribulation";
    h.main._on_message(msg);
}

TEST(TribFrame, TheOwnGatherDarkensTheViewAndHoldsThePlayer) {
    FrameHarness h;
    const eng::Vec2 start{640.0f, 1120.0f};
    h.enter(start);
    h.frames(1);
    tribulation(h, {{"phase", "gather"}, {"id", 7}});
    h.hud.joystick = {1.0f, 0.0f};
    h.frames(30);
    // Half a second at 0.72 gives 0.36, still short of the target 0.54, so this reading tests the
    // slope. The target is reached after 0.75 s or 45 frames, inside the next 30.
    EXPECT_NEAR(h.main.feedback._trib_dark_alpha, 0.72 * 30 * STEP, 1e-6) << "rising at 0.72 per second";
    h.frames(30);
    EXPECT_NEAR(h.main.feedback._trib_dark_alpha, 0.54, 1e-6) << "up to its target, no further";
    EXPECT_EQ(h.main.self_pos, start) << "a full tilt moves the locked player not at all";
    EXPECT_DOUBLE_EQ(h.world.zoom_target, 0.42);
}

TEST(TribFrame, AfterASuccessTheDarkLiftsSlowlyWhileTheDawnLasts) {
    FrameHarness h;
    h.enter();
    tribulation(h, {{"phase", "gather"}, {"id", 7}});
    h.frames(60);
    // Fatal, because the fall measured below is counted from this value.
    ASSERT_NEAR(h.main.feedback._trib_dark_alpha, 0.54, 1e-6);
    tribulation(h, {{"phase", "end"}, {"id", 7}, {"success", true}, {"realm", "Kim Đan"}});
    h.frames(60);
    EXPECT_NEAR(h.main.feedback._trib_dark_alpha, 0.54 - 0.3, 1e-6) << "0.3 per second under the dawn";
    EXPECT_NEAR(h.main.feedback._trib_dawn_alpha, 1.0 - 0.34, 1e-6);
    EXPECT_DOUBLE_EQ(h.world.zoom_target, 0.5);
    h.hud.joystick = {1.0f, 0.0f};
    // Read after the end message, so the movement compared is that of the freed player.
    const eng::Vec2 before = h.main.self_pos;
    h.frames(10);
    EXPECT_GT(h.main.self_pos.x, before.x) << "free again";
}

TEST(TribFrame, KeyBOpensTheDialogOnlyWhileTheBreakthroughIsOffered) {
    FrameHarness h;
    h.enter();
    h.main._build_trib_confirm(h.loop.root());
    h.press(eng::Key::B);
    EXPECT_FALSE(h.main._trib_confirm->visible());
    h.hud.breakthrough = true;
    h.press(eng::Key::B);
    EXPECT_TRUE(h.main._trib_confirm->visible());
    h.hud.joystick = {1.0f, 0.0f};
    const eng::Vec2 before = h.main.self_pos;
    h.frames(10);
    EXPECT_EQ(h.main.self_pos, before) << "the open dialog holds the player";
}

}  // namespace
