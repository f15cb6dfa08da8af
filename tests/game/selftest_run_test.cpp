// The self-test run in process: which mode the command line chooses, how the run ends, the
// opening the single-check modes share, the refusal of a real account, and fixed-step time.
#include <gtest/gtest.h>

#include "engine/scene/scene_tree.h"
#include "engine/ui/label.h"
#include "game/hud/quil_hud.h"
#include "game/selftest/quil_selftest.h"
#include "game/selftest_rig.h"
#include "game/world/quil_world.h"
#include "support/ws_test_server.h"

using eng::Json;
using Args = std::vector<std::string>;

namespace {

const std::string REFUSAL =
    "--autologin cannot be combined with --selftest or --screenshot=: the self-test never acts on a real account";

/** Runs the opening, then keeps the camera as the opening left it (the frame step moves it on). */
eng::Task open_and_note_cam(QuilSelftest* run, QuilSelftest::Opening o, eng::Vec2* cam) {
    co_await run->_opening(std::move(o));
    *cam = run->rig.world.cam;
}

}  // namespace

TEST(SelftestRun, TheFirstModeOfTheTableAmongTheUserArgumentsRuns) {
    struct Case {
        Args platform, user;
        const char* mode;  /**< null: the full run */
    };
    const Case cases[] = {
        {{"--selftest"}, {"--bag-only"}, "--bag-only"},
        // The table's order decides, not the command line's.
        {{"--selftest"}, {"--hub-only", "--vip-skins-only"}, "--vip-skins-only"},
        {{"--selftest"}, {"--ambient-only", "--cooldown-only", "--login-only"}, "--login-only"},
        {{"--selftest", "--bag-only"}, {}, nullptr},  // the platform's own arguments hold no mode
        {{"--screenshot=a", "--screenshot=b"}, {}, nullptr},
        {{"--selftest"}, {"--bag"}, nullptr},  // only the exact word
    };
    for (const Case& c : cases) {
        const QuilSelftest::ModeRow* row = QuilSelftest::choose_mode(QuilCommandLine(c.platform, c.user));
        if (c.mode) {
            ASSERT_NE(row, nullptr) << c.mode;
            EXPECT_EQ(row->flag, c.mode);
        } else {
            EXPECT_EQ(row, nullptr) << (c.user.empty() ? c.platform.back() : c.user.front());
        }
    }
}

// The full run itself: selftest_full_run_test.cpp.
TEST(SelftestRun, TheLaterScreenshotFolderWins) {
    SelftestRig rig;
    QuilMain& main = rig.boot({"--screenshot=a", "--screenshot=b"});
    EXPECT_TRUE(main._selftest);
    EXPECT_EQ(main._screenshot_dir, "b");
}

TEST(SelftestRun, AModeOptionAloneStartsNothing) {
    SelftestRig rig;
    QuilMain& main = rig.boot({}, {"--bag-only"});
    rig.loop.frames(10);
    EXPECT_FALSE(main._selftest);
    EXPECT_EQ(main._selftest_run, nullptr);
    EXPECT_FALSE(rig.loop.tree.quit_requested());
    EXPECT_TRUE(main._login_screen->visible());
}

TEST(SelftestRun, PausingTheControllersUpdateNeverPausesTheRun) {
    SelftestRig rig;
    QuilMain& main = rig.boot({"--selftest"});
    main.set_processing(false);
    // The run goes to its verdict; only the tribulation's waits need the controller's own
    // update (it moves the darkening), so only their two checks see it paused.
    EXPECT_EQ(rig.run_to_end(), 1);
    const std::string failed(QuilSelftestOut::CHECK_FAILED);
    EXPECT_EQ(rig.lines(failed), (std::vector<std::string>{failed + "tribulation gather state wrong",
                                                           failed + "tribulation overlay/FX not cleared after end"}));
    EXPECT_EQ(rig.lines().back(), "SELFTEST FAIL");
}

TEST(SelftestRun, ARunReachesNoServerAndAnAutomaticLoginIsRefusedBeforeAnythingIsBuilt) {
    {
        test::WsTestServer server;
        SelftestRig rig;
        rig.boot({"--server=" + server.url(), "--selftest"});
        EXPECT_EQ(rig.run_to_end(), 0);
        EXPECT_FALSE(server.wait_for_client(std::chrono::milliseconds(200)));
    }
    for (const Args& platform : {Args{"--selftest", "--autologin=u:p"}, Args{"--autologin=u:p", "--screenshot=out"},
                                 Args{"--autologin=nocolon", "--selftest"}}) {
        test::WsTestServer server;
        SelftestRig rig;
        Args args = platform;
        args.insert(args.begin(), "--server=" + server.url());
        QuilMain& main = rig.boot(args);
        EXPECT_EQ(rig.run_to_end(), 2) << platform[1];
        EXPECT_EQ(rig.lines(), std::vector<std::string>{REFUSAL});
        EXPECT_EQ(rig.log.levels, std::vector<eng::LogLevel>{eng::LogLevel::Error});
        EXPECT_EQ(main.child_count(), 0u) << "no node is built";
        EXPECT_EQ(main.net_client, nullptr);
        EXPECT_EQ(main._selftest_run, nullptr);
        EXPECT_FALSE(server.wait_for_client(std::chrono::milliseconds(200)));
        EXPECT_TRUE(server.received().empty());
    }
}

TEST(SelftestRun, TheOpeningEntersTheGameAndClearsWhatTheModeAsks) {
    SelftestRig rig;
    QuilMain& main = rig.boot();
    QuilSelftest run(main);
    QuilSelftest::Opening o;
    o.level = 45;
    o.sect = 3;
    o.map_id = "town";
    o.pos = {1500, 1200};
    o.monsters = Json::array({{{"id", 701}, {"species", "wolf"}, {"x", 1700}, {"y", 1200}, {"hp", 50}, {"hpMax", 50}}});
    o.remove_other = true;
    o.clear_banner = true;
    o.close_menu = true;
    o.cam = eng::Vec2{1600, 1100};
    main.hud_view->_set_menu_open(true);
    const uint64_t before = rig.loop.tree.frame_count();
    eng::Vec2 cam;
    rig.loop.tree.start(open_and_note_cam(&run, o, &cam));
    EXPECT_FALSE(main._in_game) << "the opening waits a frame first";
    rig.loop.frames(1);
    EXPECT_EQ(rig.loop.tree.frame_count() - before, 1u);
    EXPECT_TRUE(main._in_game);
    EXPECT_FALSE(main._login_screen->visible());
    EXPECT_EQ(main.world_view->map_id(), "town");
    EXPECT_EQ(eng::read_int(*main.self_state, "level"), 45);
    EXPECT_EQ(main.world_view->player_actor(Json(2)), nullptr);
    EXPECT_NE(main.world_view->monster_actor(Json(701)), nullptr);
    EXPECT_EQ(main._banner_t, 0.0);
    EXPECT_FALSE(main._banner_l->visible());
    EXPECT_FALSE(main._banner_sub->visible());
    EXPECT_FALSE(main.hud_view->_menu_open);
    EXPECT_EQ(cam, (eng::Vec2{1600, 1100}));

    // Without the asks, the other player, the banner and the camera on the player stay.
    QuilSelftest::Opening plain;
    rig.loop.tree.start(run._opening(plain));
    rig.loop.frames(1);
    EXPECT_NE(main.world_view->player_actor(Json(2)), nullptr);
    EXPECT_GT(main._banner_t, 0.0);
    EXPECT_TRUE(main._banner_l->visible());
}

TEST(SelftestRun, FixedStepFrameTimeAndTheMonotonicClockAgree) {
    // The loop the client runs with --fixed-step: 1/60 s frames on a clock it advances itself.
    SelftestRig rig;
    rig.boot();
    bool waited = false;
    auto wait = [](eng::SceneTree* tree, bool* done) -> eng::Task {
        co_await tree->seconds(3.0);
        *done = true;
    };
    const uint64_t frames = rig.loop.tree.frame_count();
    const int64_t msec = rig.loop.clock.msec();
    rig.loop.tree.start(wait(&rig.loop.tree, &waited));
    ASSERT_TRUE(rig.loop.frames_until([&] { return waited; }, 400));
    EXPECT_EQ(rig.loop.tree.frame_count() - frames, 180u);
    EXPECT_EQ(rig.loop.clock.msec() - msec, 3000);
}
