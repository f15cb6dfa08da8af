// The full self-test run in process: every group as built runs to "SELFTEST OK" with no check
// failed, a broken client makes its checks fail with their own texts, and the breathing check
// holds for every character phase.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/ui/panel.h"
#include "game/hud/quil_hud.h"
#include "game/hud/quil_quest_tracker.h"
#include "game/selftest/quil_selftest.h"
#include "game/selftest/quil_selftest_steps.h"
#include "game/selftest_rig.h"
#include "game/ui/quil_keyboard.h"
#include "game/world/quil_actor.h"
#include "game/world_rig.h"

namespace {

bool has_line(const SelftestRig& rig, const std::string& line) {
    for (const std::string& l : rig.log.lines) {
        if (l == line) return true;
    }
    return false;
}

}  // namespace

TEST(SelftestFullRun, EveryGroupRunsToTheVerdictWithNoCheckFailed) {
    ASSERT_FALSE(QuilKeyboard::force_enabled);
    auto owned = std::make_unique<SelftestRig>();
    SelftestRig& rig = *owned;
    rig.boot({"--selftest"});
    ASSERT_EQ(rig.run_to_end(), 0);
    const std::vector<std::string> lines = rig.lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "[selftest] failed checks=0");
    EXPECT_EQ(lines.back(), "SELFTEST OK");
    EXPECT_TRUE(rig.lines(QuilSelftestOut::CHECK_FAILED).empty());
    for (const char* want : {"[selftest] chat hub visible=false unread=2 joystick centre=(195, 525) = 15.2% w / 72.9% h",
                             "[selftest] analog: partial strength=0.51 dx/s=152 full strength=1 dx/s=300",
                             "[selftest] quest tap dedupe count=1",
                             "[selftest] dodge dx=87 cd=0.23",
                             "[selftest] assign=[2, 1, 3, 0]",
                             "[selftest] AUTO sticky target=503"}) {
        EXPECT_TRUE(has_line(rig, want)) << want;
    }
    EXPECT_FALSE(rig.main->_login_screen->visible());
    EXPECT_FALSE(rig.main->_create_screen->visible());
    EXPECT_FALSE(rig.main->hud_view->_chat_open);
    EXPECT_FALSE(rig.main->hud_view->tracker()._quest_collapsed) << "the tracker's state is put back";
    EXPECT_TRUE(QuilKeyboard::force_enabled) << "forced on for the rest of the run";
    owned.reset();
    EXPECT_FALSE(QuilKeyboard::force_enabled) << "and put back with the run";
}

TEST(SelftestFullRun, AChatOpenAtTheStartFailsTheHubChecksWithTheirTexts) {
    SelftestRig rig;
    QuilMain& main = rig.boot({"--selftest"});
    // Opened before the village entry, the chat counts no unread line and is shown in group 4.
    main.hud_view->_set_chat_open(true);
    EXPECT_EQ(rig.run_to_end(), 1);
    const std::string failed(QuilSelftestOut::CHECK_FAILED);
    EXPECT_EQ(rig.lines(failed), (std::vector<std::string>{failed + "chat hub must be hidden by default",
                                                           failed + "unread badge count != 2"}));
    EXPECT_EQ(rig.lines().back(), "SELFTEST FAIL");
}

TEST(SelftestBreathing, ThreeQuarterPeriodSamplesSeeTheBreathingAtEveryPhase) {
    world_test::WorldRig world;
    QuilActor* a = world.tree.root().make_child<QuilActor>();
    a->setup("player", 1, "A", "", {}, {}, 128);
    for (int i = 0; i < 24; ++i) {
        a->_phase = 2.0 * M_PI / 2.3 * i / 24.0;  // 24 points around the sine's circle
        a->_t = 0.0;
        const QuilActor::Breath p = a->_breath();
        a->_t += QuilSelftestSteps::BREATH_QUARTER;
        const QuilActor::Breath q = a->_breath();
        a->_t += QuilSelftestSteps::BREATH_QUARTER;
        const QuilActor::Breath r = a->_breath();
        EXPECT_TRUE(QuilSelftestSteps::breath_range_ok(p, q, r)) << "phase " << i << "/24";
        // Breathing that ignores the clock: three equal samples.
        EXPECT_FALSE(QuilSelftestSteps::breath_range_ok(p, p, p)) << "phase " << i << "/24";
    }
    // Each component alone is enough to see it move.
    EXPECT_TRUE(QuilSelftestSteps::breath_range_ok({0, 1, 1}, {0.3, 1, 1}, {0, 1, 1}));
    EXPECT_TRUE(QuilSelftestSteps::breath_range_ok({0, 1, 1}, {0, 1, 1.004}, {0, 1, 1}));
    EXPECT_FALSE(QuilSelftestSteps::breath_range_ok({0, 1, 1}, {0.29, 1, 1.0029}, {0, 1, 1}));
}
