// The frame step's screen-wide part and its HUD feed: vignette, washes, steering around
// obstacles, the game view's keys, the minimap, and the boss and guardian bars.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/scene/scene_tree.h"
#include "support/dispatch_harness.h"
#include "support/frame_harness.h"

using eng::Json;
using eng::Key;
using eng::Vec2;

// Checks what a frame computes for the whole screen and hands to the HUD and world doubles. The
// tests that need exact values call `_frame_step` themselves with a chosen delta: fades follow
// that delta, while the low hit-point pulse follows the clock, so a step of 0.0 holds the fades
// still. The others run the scene tree through FrameHarness, where key presses, movement and
// messages meet in the same frame. The game view's own steps, such as the minimap, need the client
// to be in the game first; the overlays do not.
TEST(FrameScreen, TheLowHitPointVignettePulsesWithinItsBand) {
    DispatchHarness h;
    h.clock.now = 0;
    h.feed(R"({"t":"enter_ok","self":{"hp":11,"hpMax":100}})");
    h.main._frame_step(0.0);
    // The pulse runs between 0.56 and 1.0 of its strength. At clock 0 it stands in the middle,
    // 0.78.
    EXPECT_NEAR(h.main.feedback._lowhp_alpha, 0.5585 * 0.78, 1e-4);
    double lo = 1.0, hi = 0.0;
    // Only the clock advances, 7 ms at a time, so the extremes found belong to the pulse and not
    // to a fade. They should lie near 0.313 and 0.5585.
    for (int ms = 0; ms < 3000; ms += 7) {
        h.clock.now = ms;
        h.main._frame_step(0.0);
        lo = std::min(lo, h.main.feedback._lowhp_alpha);
        hi = std::max(hi, h.main.feedback._lowhp_alpha);
    }
    EXPECT_GE(lo, 0.5585 * 0.56 - 1e-6);
    EXPECT_LE(hi, 0.5585 + 1e-6);
    EXPECT_LT(lo, 0.32) << "the pulse spans its band";
    EXPECT_GT(hi, 0.55);

    h.state_mut()["hp"] = 86;
    h.main._frame_step(0.0);
    EXPECT_EQ(h.main.feedback.vignette_alpha, 0.0f) << "healthy and unhurt";
    h.main._dead = true;
    h.state_mut()["hp"] = 1;
    h.main._frame_step(0.0);
    EXPECT_EQ(h.main.feedback._lowhp_alpha, 0.0) << "not for the dead";
}

TEST(FrameScreen, TheVignetteTakesTheStrongestOfItsSources) {
    DispatchHarness h;
    h.clock.now = 0;
    QuilFeedback& fb = h.main.feedback;
    fb._hurt_flash = 0.5;
    h.main._frame_step(0.0);
    EXPECT_NEAR(fb.vignette_alpha, 0.375, 1e-6) << "three quarters of the hurt flash, even before the game";

    // Each earlier source is cleared before the next is set, so the expected value comes from one
    // term at a time.
    fb._hurt_flash = 0.0;
    fb._trib_somber_t = 2.6;
    // 1.3 s is half of the 2.6 s fade, which leaves half of the 0.42 peak: 0.21.
    h.main._frame_step(1.3);
    EXPECT_NEAR(fb.vignette_alpha, 0.5 * 0.42, 1e-6) << "the sombre fade runs on real time";

    fb._trib_somber_t = 0.0;
    h.main._self_tribulating = true;
    fb._trib_bolt_seen = 10;
    fb._trib_hp_frac = 0.0;  // dread at its cap
    h.main._frame_step(0.0);
    EXPECT_NEAR(fb.vignette_alpha, 0.38 * 0.72, 1e-6) << "the dread pulse at t = 0";
}

TEST(FrameScreen, TheWashesEaseAtTheirRatesAndTakeTheirColours) {
    DispatchHarness h;
    QuilFeedback& fb = h.main.feedback;
    fb._trib_dark_target = 0.54;
    h.main._frame_step(0.5);
    EXPECT_NEAR(fb._trib_dark_alpha, 0.36, 1e-9) << "darkening at 0.72 per second";
    // Another half second would bring 0.72, but the target caps it at 0.54.
    h.main._frame_step(0.5);
    EXPECT_NEAR(fb.dark_wash.a, 0.54f, 1e-6) << "and it stops at the target";
    EXPECT_NEAR(fb.dark_wash.r, 0.055f, 1e-6);

    fb._trib_dark_target = 0.0;
    fb._trib_dawn_alpha = 1.0;
    h.main._frame_step(0.5);
    // With the dawn showing, the dark clears at 0.3 per second; once it is gone the rate is 0.48.
    // The dawn itself loses 0.34 per second.
    EXPECT_NEAR(fb._trib_dark_alpha, 0.54 - 0.15, 1e-9) << "clearing slowly while the dawn lasts";
    EXPECT_NEAR(fb._trib_dawn_alpha, 0.83, 1e-9);
    EXPECT_EQ(fb.flash_wash.with_alpha(1), (eng::Color{1.0f, 0.78f, 0.48f})) << "warm while the dawn leads";
    EXPECT_NEAR(fb.flash_wash.a, 0.34f * 0.83f, 1e-6);

    fb._trib_dawn_alpha = 0.0;
    fb._trib_flash_alpha = 0.6;
    h.main._frame_step(0.1);
    EXPECT_NEAR(fb._trib_dark_alpha, 0.39 - 0.048, 1e-9) << "faster once the dawn is gone";
    EXPECT_EQ(fb.flash_wash.with_alpha(1), (eng::Color{0.82f, 0.88f, 1.0f})) << "cold for a bolt";
    // This 0.34 is the flash after a tenth of a second, 0.6 - 2.6 * 0.1, drawn unscaled. It is not
    // the dawn's factor of the same size.
    EXPECT_NEAR(fb.flash_wash.a, 0.34f, 1e-6);
}

// No sign-in is fed, so what does arrive here, the zoom and the panel state, does not depend on
// being in the game.
TEST(FrameScreen, ZoomAndPanelsReachTheirViewsEveryFrame) {
    DispatchHarness h;
    h.main._frame_step(0.0);
    EXPECT_EQ(h.world.zoom_target, QuilWorldPort::BASE_ZOOM);
    EXPECT_EQ(h.log.count("close_menu"), 0u);
    h.main._self_tribulating = true;
    h.panels.open = true;
    h.main._frame_step(0.0);
    EXPECT_EQ(h.world.zoom_target, QuilWorldPort::TRIB_ZOOM);
    EXPECT_EQ(h.log.last("set_panels_open")["open"], true);
    EXPECT_EQ(h.log.count("close_menu"), 1u) << "the menu closes while a panel is open";
    EXPECT_EQ(h.log.count("set_minimap"), 0u) << "the game view's steps wait for the game";
}

TEST(FrameScreen, TheShakeMovesTheViewOnRealTimeAndThenResets) {
    FrameHarness h;
    h.enter();
    QuilFeedback& fb = h.main.feedback;
    // The hit-stop outlasts the whole shake, so a shake on game time would hardly have moved after
    // 15 frames.
    fb._hitstop_t = 1.0;
    fb._add_shake(8.0, 0.5);
    h.frames(15);
    EXPECT_NEAR(fb._shake_t, 0.25, 1e-9) << "a hit-stop does not slow it";
    EXPECT_NE(h.world.view_offset, (Vec2{})) << "the view was moved";
    h.frames(20);
    EXPECT_EQ(fb._shake_t, 0.0);
    EXPECT_EQ(fb._shake_mag, 0.0);
    // Once spent, the duration goes back to 0.22 and not to zero like the strength.
    EXPECT_EQ(fb._shake_dur, 0.22);
}

// 2.6 s holds 20.8 intervals of 0.125 s, so 20 effects appear. The 200 frames last 3.3 s and run
// past the end, where the timer stops at exactly zero.
TEST(FrameScreen, TheCeremonySparksOncePerEighthOfASecond) {
    FrameHarness h;
    h.enter();
    h.log.clear();
    h.main._ceremony_t = 2.6;
    h.frames(200);
    EXPECT_EQ(h.log.count("spawn_strip"), 2u * 20u) << "20 level-up effects of two strips each";
    EXPECT_EQ(h.main._ceremony_t, 0.0);
}

TEST(FrameScreen, SteeringProbesAroundObstacles) {
    FrameHarness h;
    h.enter();
    // The target is 200 px straight to the right, so the direct way is (1, 0).
    const Vec2 target{840, 1120};
    QuilMotion& m = h.main.motion;

    h.world.walls = {{690, 1118, 4, 4}};  // blocks the way ahead only: both 0.6 rad turns are free
    const Vec2 turned = m._nav_toward(target);
    EXPECT_NEAR(turned.x, std::cos(0.6f), 1e-5);
    EXPECT_NEAR(turned.y, std::sin(0.6f), 1e-5) << "clockwise on screen is downward";

    // The block surrounds the player on every side, so no turn helps. Giving the direct way keeps
    // the player trying instead of stopping.
    h.world.walls = {{500, 980, 280, 280}};
    h.world.blocked_tests = 0;
    EXPECT_EQ(m._nav_toward(target), (Vec2{1, 0})) << "all seven blocked: the direct way";
    EXPECT_EQ(h.world.blocked_tests, 7);

    // (10, 9) is about 13.5 px long, just inside the 14 px that count as arrived.
    EXPECT_EQ(m._nav_toward(h.main.self_pos + Vec2{10, 9}), (Vec2{})) << "within 14 px";
    EXPECT_EQ(m._nav_toward({NAN, 0}), (Vec2{})) << "no way toward nowhere";

    // The surrounding walls are still in place; flying ignores them without a single test.
    h.state_mut()["flying"] = true;
    h.world.blocked_tests = 0;
    EXPECT_EQ(m._nav_toward(target), (Vec2{1, 0}));
    EXPECT_EQ(h.world.blocked_tests, 0) << "flying never probes";
}

TEST(FrameScreen, EscapeClosesThePanelAndTheDialogueAndTheKeysWaitForTheGame) {
    FrameHarness h;
    h.press(Key::T);
    EXPECT_FALSE(h.main.autohunt.auto_on) << "before the game view";
    h.enter();
    h.panels.open = true;
    h.hud.dialogue = true;
    // One press closes both the panel and the dialogue.
    h.press(Key::Escape);
    EXPECT_FALSE(h.panels.open);
    EXPECT_FALSE(h.hud.dialogue);
    EXPECT_EQ(h.log.count("hide_dialogue"), 1u);

    h.hud.chat = true;
    h.press(Key::T);
    EXPECT_FALSE(h.main.autohunt.auto_on) << "the chat line has the keys";
    h.hud.chat = false;
    h.loop.tree.input().route({eng::KeyEvent{Key::T, true, true}, eng::EventSource::Synthetic});
    EXPECT_FALSE(h.main.autohunt.auto_on) << "a repeat is not a press";
    h.press(Key::T);
    EXPECT_TRUE(h.main.autohunt.auto_on);
}

// Movement reads the keys that are down now, not the moment of pressing, so no new press is needed
// when the dialogue closes.
TEST(FrameScreen, AHeldKeyMovesNothingWhileADialogueIsOpen) {
    FrameHarness h;
    h.enter();
    h.hud.dialogue = true;
    h.hold(Key::A);
    h.frames(20);
    EXPECT_EQ(h.main.self_pos, (Vec2{640, 1120}));
    h.hud.dialogue = false;
    h.frames(1);
    EXPECT_LT(h.main.self_pos.x, 640.0f) << "the key was held all along";
}

TEST(FrameScreen, TheMinimapGetsTheMapTheMonstersThePortalsAndTheRoster) {
    FrameHarness h;
    h.defs.npcs = {QuilNpcSpot{"elder", "Trưởng Lão", "", "", 300, 450, 0}};
    h.world.width = 3000;
    h.world.portal_list = Json::array({{{"x", 10}, {"y", 20}}});
    h.world.terrain.water = {{1, 2, 3, 4}};
    h.enter({640, 1120}, {{"dir", "left"}});
    h.main._on_message(Json{{"t", "monster_spawn"}, {"monster", {{"id", 501}, {"x", 900}, {"y", 800}}}});
    h.frames(1);
    const RecordingHud::Minimap& mm = h.hud.minimap;
    EXPECT_EQ(mm.map_w, 3000.0f);
    EXPECT_EQ(mm.self, (Vec2{640, 1120}));
    ASSERT_EQ(mm.monsters.size(), 1u);
    EXPECT_EQ(mm.monsters[0].id, 501);
    EXPECT_EQ(mm.monsters[0].pos, (Vec2{900, 800}));
    EXPECT_EQ(mm.portals, h.world.portal_list);
    ASSERT_EQ(mm.npcs.size(), 1u);
    EXPECT_EQ(mm.npcs[0], (Vec2{300, 450}));
    EXPECT_EQ(mm.terrain.water, h.world.terrain.water);
    EXPECT_FLOAT_EQ(mm.facing_ang, std::numbers::pi_v<float>);

    // Angles are in radians with y downward, so "down" is a positive quarter turn. An unknown
    // facing counts as "down".
    for (auto [facing, angle] : {std::pair{"right", 0.0f}, {"down", 1.5707964f}, {"up", -1.5707964f}, {"?", 1.5707964f}}) {
        EXPECT_FLOAT_EQ(QuilHudFeed::facing_angle(facing), angle) << facing;
    }
}

TEST(FrameScreen, TheBossBarShowsAHurtOrChosenBossOnly) {
    FrameHarness h;
    h.enter();
    h.main._on_message(Json{{"t", "monsters"},
                            {"list", Json::array({{{"id", 1}, {"hp", 50}, {"hpMax", 50}},
                                                  {{"id", 2}, {"boss", true}, {"name", "Hắc Phong"}, {"hp", 900}, {"hpMax", 900}}})}});
    h.frames(1);
    // An empty name is what the HUD gets when there is no boss to show.
    EXPECT_EQ(h.log.last("set_boss")["name"], "") << "an untouched boss that is not the target";
    h.main._on_message(Json{{"t", "monster_hp"}, {"id", 2}, {"hp", 120.2}});
    h.frames(1);
    // The hit points are passed on as they came, 120.2, without rounding.
    EXPECT_EQ(h.log.last("set_boss"), (Json{{"name", "Hắc Phong"}, {"hp", 120.2}, {"max", 900.0}}));
    h.main._on_message(Json{{"t", "monster_hp"}, {"id", 2}, {"hp", 0}});
    h.frames(1);
    EXPECT_EQ(h.log.last("set_boss")["name"], "") << "a dead boss";
    // Back at full health the boss no longer counts as hurt, so only its being the chosen target
    // can bring the bar back.
    h.main._on_message(Json{{"t", "monster_hp"}, {"id", 2}, {"hp", 900}});
    h.main.casting._target_id = 2.0;
    h.frames(1);
    EXPECT_EQ(h.log.last("set_boss")["name"], "Hắc Phong") << "the chosen target, compared by its text";
}

TEST(FrameScreen, TheGuardianLineFollowsARunningTrialWithItsGuardianInView) {
    FrameHarness h;
    h.enter();
    h.main._on_message(Json{{"t", "monsters"},
                            {"list", Json::array({{{"id", 3}, {"name", "Sói"}},
                                                  {{"id", 4}, {"name", "Thí Luyện Thủ Hộ"}, {"hp", 180}, {"hpMax", 400}}})}});
    // A trial that is absent, over or without a state sends nothing to the HUD, not even an empty
    // line.
    for (const Json& trial : {Json::object(), Json{{"state", "won"}}, Json{{"state", ""}}}) {
        h.main.actions.trial = trial;
        h.log.clear();
        h.frames(1);
        EXPECT_EQ(h.log.count("set_trial"), 0u) << trial;
    }
    h.main.actions.trial = {{"state", "active"}};
    h.frames(1);
    // Without wave and total the line reads 1/3. The 180 of 400 belongs to monster 4, found by its
    // name; the wolf before it in the list is no guardian.
    EXPECT_EQ(h.log.last("set_trial"), (Json{{"text", "Thí luyện — Đợt 1/3"}, {"hp", 180.0}, {"max", 400.0}}));
    h.main.actions.trial = {{"state", "active"}, {"wave", 2}, {"total", 5}};
    h.frames(1);
    EXPECT_EQ(h.log.last("set_trial")["text"], "Thí luyện — Đợt 2/5");

    h.main._on_message(Json{{"t", "monster_spawn"}, {"monster", {{"id", 9}, {"species", "yeu_thu"}, {"hp", 5}}}});
    h.main._on_message(Json{{"t", "monster_die"}, {"id", 4}});
    // 1500 ms is past the corpse's 1400, so the next frame removes the first guardian and the one
    // known by its species takes over.
    h.loop.clock.advance_ms(1500);
    h.log.clear();
    h.frames(1);
    EXPECT_EQ(h.log.last("set_trial")["hp"], 5.0) << "a yeu_thu guards too";
}
