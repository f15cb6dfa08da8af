// The frame step's movement on the recording doubles: speeds and actions from the keys, the
// joystick and the flying sword; hit-stop; impulses and walls; the position report; portals.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "game/core/quil_trib_confirm.h"
#include "support/frame_harness.h"

using eng::Json;
using eng::Key;
using eng::Vec2;

namespace {

// Drives the player's movement by stepping whole frames of 1/60 s and reading back the position,
// the actor's action and the messages sent. Keys, the joystick and flags on the doubles go in
// before the frames run; the motion code then moves `self_pos`, mirrors it to the world's own
// actor and decides on "move" and "teleport" messages. Each test builds its own harness, so timers
// and impulses never carry over. START is where a plain `enter()` places the player, and y grows
// downward, so W gives negative distances.
constexpr Vec2 START{640.0f, 1120.0f};

// One row of input and the result expected after 30 frames: keys, joystick and sword go in,
// distance and action come out.
struct SpeedCase {
    const char* what;
    std::vector<Key> keys;
    Vec2 joystick;
    bool on_sword;
    Vec2 moved;       /**< px after half a second */
    const char* act;
};

}  // namespace

TEST(FrameMotion, SpeedAndActionFollowTheInput) {
    // 300 px/s for half a second is 150 px. Along a diagonal that length is shared, about 106 px
    // on each axis, so two keys are no faster than one.
    const float run = 150.0f, diag = 150.0f / std::sqrt(2.0f);
    // The joystick's length scales the running speed: 0.5 gives 75 px and 0.8 gives 120 px, with
    // the change from walk to run somewhere between them. Shift gives 126 * 0.5 = 63 px, the sword
    // 300 * 1.6 * 0.5 = 240 px. A NaN in one joystick axis discards the other axis too.
    const std::vector<SpeedCase> cases = {
        {"W runs at 300 px/s", {Key::W}, {}, false, {0, -run}, "run"},
        {"Shift walks at 126 px/s", {Key::W, Key::LeftShift}, {}, false, {0, -63}, "walk"},
        {"W and D stay at 300 px/s along the diagonal", {Key::W, Key::D}, {}, false, {diag, -diag}, "run"},
        {"opposite keys cancel", {Key::A, Key::D}, {}, false, {0, 0}, "idle"},
        {"the arrows are keys too", {Key::Down}, {}, false, {0, run}, "run"},
        {"a half joystick walks", {}, {0.5f, 0}, false, {75, 0}, "walk"},
        {"a joystick at 0.8 runs", {}, {0.8f, 0}, false, {120, 0}, "run"},
        {"the sword flies 1.6 times as fast", {Key::W}, {}, true, {0, -240}, "fly"},
        {"the sword hovers in place", {}, {}, true, {0, 0}, "fly"},
        {"the joystick wins over a held key", {Key::W}, {1, 0}, false, {run, 0}, "run"},
        {"a joystick inside 0.05 is none", {}, {0.04f, 0}, false, {0, 0}, "idle"},
        {"a broken joystick vector moves nothing", {}, {NAN, 1}, false, {0, 0}, "idle"},
    };
    for (const SpeedCase& c : cases) {
        FrameHarness h;
        h.enter(START, c.on_sword ? Json{{"mount", "sword"}} : Json::object());
        for (Key k : c.keys) h.hold(k);
        h.hud.joystick = c.joystick;
        h.frames(30);
        const Vec2 moved = h.main.self_pos - START;
        EXPECT_NEAR(moved.x, c.moved.x, 0.5f) << c.what;
        EXPECT_NEAR(moved.y, c.moved.y, 0.5f) << c.what;
        EXPECT_EQ(h.world.me->act, c.act) << c.what;
        EXPECT_EQ(h.world.me->pos, h.main.self_pos) << c.what;
    }
}

// Right and then down-right both show "right"; the facing turns to "down" only once D is released
// and the motion is purely vertical.
TEST(FrameMotion, TheFacingFollowsTheMotionAndKeepsItsSideOnADiagonal) {
    FrameHarness h;
    h.enter();
    h.hold(Key::D);
    h.frames(2);
    EXPECT_EQ(h.main.self_facing, "right");
    h.hold(Key::S);  // now down-right: the side already shown stays
    h.frames(2);
    EXPECT_EQ(h.main.self_facing, "right");
    h.release(Key::D);
    h.frames(2);
    EXPECT_EQ(h.main.self_facing, "down");
    EXPECT_EQ(h.world.me->facing, "down");
    EXPECT_EQ(h.main.motion._last_move_vec, (Vec2{0, 1}));
}

// 0.09 s of hit-stop is 5.4 frames, so a sixth frame still begins inside it and is slowed whole.
// At a factor of 0.12 the six frames are worth 0.012 s of game time: 3.6 px of running and 0.012 s
// off each game timer. The screen effects lose the full 0.1 s.
TEST(FrameMotion, AHitStopSlowsTheGameClocksForSixFramesWhileTheScreenKeepsRealTime) {
    FrameHarness h;
    h.enter();
    h.frames(1);  // the first report goes out
    h.main.ui_layer = h.loop.root().make_child<eng::Node>("ui_layer");
    h.main._build_banner();
    h.main._put_banner("Đột phá", "", 2.0);
    QuilFeedback& fb = h.main.feedback;
    fb._hitstop_t = 0.09;
    fb._hurt_flash = 0.8;
    fb._add_shake(5.0, 0.3);
    fb._trib_flash_alpha = 0.6;
    fb._trib_dark_target = 0.54;
    h.main.motion._dodge_cd = 0.5;
    h.hold(Key::W);

    h.frames(6);
    const double slow = 6 * 0.12 / 60.0;
    EXPECT_NEAR(START.y - h.main.self_pos.y, 300.0 * slow, 1e-3) << "movement";
    EXPECT_NEAR(h.main._banner_t, 2.0 - slow, 1e-9) << "banner";
    EXPECT_NEAR(h.main.motion._dodge_cd, 0.5 - slow, 1e-9) << "dodge cooldown";
    // The report sent by the frame before set this timer to 0.1. It is still running, so the 3.6
    // px moved since then do not go out yet.
    EXPECT_NEAR(h.main.motion._move_send_t, 0.1 - slow, 1e-9) << "move-send timer";
    EXPECT_NEAR(fb._shake_t, 0.2, 1e-9) << "the shake keeps real time";
    EXPECT_NEAR(fb._hurt_flash, 0.6, 1e-9);
    // The vignette is three quarters of the hurt flash that is left, 0.75 * 0.6 = 0.45.
    EXPECT_NEAR(fb.vignette_alpha, 0.75 * 0.6, 1e-6);
    EXPECT_NEAR(fb._trib_flash_alpha, 0.6 - 2.6 * 0.1, 1e-9);
    EXPECT_NEAR(fb._trib_dark_alpha, 0.72 * 0.1, 1e-9);

    const float y = h.main.self_pos.y;
    h.frames(1);
    EXPECT_NEAR(y - h.main.self_pos.y, 5.0f, 1e-3) << "the seventh frame runs at full speed";
    EXPECT_NEAR(h.main.motion._dodge_cd, 0.5 - slow - 1 / 60.0, 1e-9);
}

// At a steady 640 px/s the 40 frames would cover about 427 px; the fading impulse covers about 87.
// The cooldown runs at the plain frame rate meanwhile.
TEST(FrameMotion, ADodgeImpulseCarriesThePlayerAndFades) {
    FrameHarness h;
    h.enter();
    h.main.motion._dodge_v = {640, 0};
    h.main.motion._dodge_cd = 0.9;
    h.frames(1);
    EXPECT_EQ(h.world.me->act, "dodge");
    h.frames(39);
    EXPECT_NEAR(h.main.self_pos.x - START.x, 87.0f, 2.0f);
    EXPECT_EQ(h.main.self_pos.y, START.y);
    EXPECT_NEAR(h.main.motion._dodge_cd, 0.9 - 40 / 60.0, 1e-9);
    EXPECT_EQ(h.world.me->act, "idle") << "spent below 30 px/s";
}

TEST(FrameMotion, ADashRunsAndASlantedWalkIntoAWallSlidesAlongIt) {
    FrameHarness h;
    h.enter();
    h.main.motion._dash_v = {0, 620};
    h.frames(1);
    EXPECT_EQ(h.world.me->act, "run");
    // The impulse is cleared and the position reset, so the wall part below starts from keys
    // alone.
    h.main.motion._dash_v = {};

    h.main.self_pos = START;
    h.world.walls = {{500, 900, 400, 100}};  // above the player; its foot stops 22 px short
    h.hold(Key::W);
    h.hold(Key::D);
    h.frames(60);
    // The wall's lower edge is at y = 1000; the foot's 22 px and one more pixel of gap give 1023.
    EXPECT_NEAR(h.main.self_pos.y, 1000 + 22 + 1, 0.01f) << "held at the wall";
    // The blocked axis does not slow the free one: x gains the full 212 px and ends near 852,
    // still under the wall, which reaches to 900.
    EXPECT_NEAR(h.main.self_pos.x - START.x, 300 / std::sqrt(2.0f), 0.5f) << "still sliding right";
}

// An impulse, a held key and the joystick are all present, so none of the three may move a dead
// player.
TEST(FrameMotion, TheDeadStandStillAndIdle) {
    FrameHarness h;
    h.enter();
    h.main._dead = true;
    h.main.motion._dodge_v = {640, 0};
    h.hold(Key::W);
    h.hud.joystick = {1, 0};
    h.frames(10);
    EXPECT_EQ(h.main.self_pos, START);
    EXPECT_EQ(h.world.me->act, "idle");
}

// Each state must block on its own, so every case gets a new harness with one state applied,
// against both a held key and a full joystick.
TEST(FrameMotion, NothingMovesWhileBlocked) {
    struct Block {
        const char* what;
        std::function<void(FrameHarness&)> apply;
    };
    const std::vector<Block> blocks = {
        {"chat focused", [](FrameHarness& h) { h.hud.chat = true; }},
        {"dialogue open", [](FrameHarness& h) { h.hud.dialogue = true; }},
        {"sect choice shown", [](FrameHarness& h) { h.sect_choice.open = true; }},
        {"own tribulation", [](FrameHarness& h) { h.main._self_tribulating = true; }},
        {"tribulation dialog shown",
         [](FrameHarness& h) {
             // The dialog has to be built before `_trib_confirm` can be dereferenced and shown.
             h.main._build_trib_confirm(h.loop.root());
             h.main._trib_confirm->show();
         }},
    };
    for (const Block& b : blocks) {
        FrameHarness h;
        h.enter();
        b.apply(h);
        h.hold(Key::A);
        h.hud.joystick = {0, 1};
        h.frames(10);
        EXPECT_EQ(h.main.self_pos, START) << b.what;
        EXPECT_EQ(h.world.me->act, "idle") << b.what;
    }
}

TEST(FrameMotion, PositionReportsGoOnlyWhenSomethingChangedAndAtMostEveryTenthOfASecond) {
    FrameHarness h;
    h.enter();
    h.frames(1);
    ASSERT_EQ(h.sent("move").size(), 1u) << "the first in-game frame reports";
    EXPECT_EQ(h.sent("move")[0], (Json{{"t", "move"}, {"x", 640.0}, {"y", 1120.0}, {"dir", "down"}, {"act", "idle"}}));

    h.frames(30);
    h.main._set_facing("left");
    h.frames(30);
    EXPECT_EQ(h.sent("move").size(), 1u) << "standing still, and a turn alone, send nothing";

    h.frames(1);  // the report timer is long spent: a small move goes out at once
    h.main.self_pos.x += 1.5f;
    h.frames(1);
    EXPECT_EQ(h.sent("move").size(), 1u) << "1.5 px is not worth a report";
    // Distance counts from the last reported position, not from the last frame: 1.5 + 1.0 = 2.5 px
    // is enough, though neither step is sent for itself.
    h.main.self_pos.x += 1.0f;
    h.frames(1);
    ASSERT_EQ(h.sent("move").size(), 2u);
    // The earlier turn to the left was not sent by itself; it travels with this move.
    EXPECT_EQ(h.sent("move")[1]["dir"], "left");

    h.main.self_pos.x += 2.5f;
    // The 0.1 s between reports is six frames, so five are still too early and the sixth sends the
    // waiting 2.5 px.
    h.frames(5);
    EXPECT_EQ(h.sent("move").size(), 2u) << "within 0.1 s of the last report";
    h.frames(1);
    EXPECT_EQ(h.sent("move").size(), 3u) << "sent once 0.1 s have passed";

    h.frames(10);
    h.state_mut()["flying"] = true;
    h.frames(1);
    ASSERT_EQ(h.sent("move").size(), 4u) << "a new action alone is reported";
    EXPECT_EQ(h.sent("move")[3]["act"], "fly");
}

TEST(FrameMotion, RunningOrFlyingIntoAPortalEntersItOncePerCooldown) {
    FrameHarness h;
    h.enter();
    // The wall at x = 720 stops the player at 697, 3 px from the portal. Nothing answers the
    // teleport here, so the player stays in reach and a second entry can show when the cooldown
    // ends.
    h.world.portal_list = Json::array({{{"x", 700}, {"y", 1120}, {"to", "town"}}});
    h.world.walls = {{720, 1000, 100, 300}};  // the player runs into it and stays by the portal

    h.hold(Key::LeftShift);
    h.hold(Key::D);
    h.frames(40);
    EXPECT_TRUE(h.sent("teleport").empty()) << "walking never enters";
    EXPECT_NEAR(h.main.self_pos.x, 697.0f, 0.01f);

    h.release(Key::LeftShift);
    h.frames(1);
    ASSERT_EQ(h.sent("teleport").size(), 1u);
    EXPECT_EQ(h.sent("teleport")[0], (Json{{"t", "teleport"}, {"map", "town"}}));
    h.frames(88);  // 1.47 s
    EXPECT_EQ(h.sent("teleport").size(), 1u) << "inside the cooldown";
    // 88 frames are 1.47 s and 92 are 1.53 s, so the cooldown ends between the two.
    h.frames(4);
    EXPECT_EQ(h.sent("teleport").size(), 2u);
}

TEST(FrameMotion, PortalsHonourDeathDialoguesAndTheirOwnArrivalPoint) {
    FrameHarness h;
    h.enter({700, 1120}, {{"mount", "sword"}});
    // The text entry must be passed over without hiding the portal behind it. That portal is 40 px
    // below the player and gives only toX, so the message carries no toY.
    h.world.portal_list = Json::array({"not a record", {{"x", 700}, {"y", 1160}, {"to", "forest"}, {"toX", 50}}});
    h.main._dead = true;
    h.frames(3);
    EXPECT_TRUE(h.sent("teleport").empty()) << "not while dead";
    h.main._dead = false;
    h.hud.dialogue = true;
    h.frames(3);
    EXPECT_TRUE(h.sent("teleport").empty()) << "not during a dialogue";
    h.hud.dialogue = false;
    h.frames(1);
    ASSERT_EQ(h.sent("teleport").size(), 1u) << "hovering on the sword enters";
    EXPECT_EQ(h.sent("teleport")[0], (Json{{"t", "teleport"}, {"map", "forest"}, {"toX", 50.0}}));
}
