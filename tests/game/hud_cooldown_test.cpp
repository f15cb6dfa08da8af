// The cooldown store and what the veils and seconds labels show of it, on the tree's manual clock.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/defs/quil_defs.h"
#include "game/hud/quil_combat_cluster.h"
#include "game/hud/quil_cooldown_store.h"
#include "game/hud/quil_cooldown_veil.h"
#include "game/hud/quil_hotbar.h"
#include "game/defs_test_docs.h"
#include "game/hud_rig.h"

namespace {

/** Over the packaged document. */
class HudCooldowns : public test_defs::DocTest {
protected:
    // This runs before each test body, so a HudRig built there finds these definitions already
    // chosen. It has to stay ahead of rig construction, since the demo test reads the hotbar order
    // of a real character.
    void SetUp() override { test_defs::use_docs(QUIL_RESOURCE_DIR "/data/defs.json", ""); }
};

/** The main button's seconds label and veil (slot 0 holds skill 0 on page 1). */
const eng::Label& main_label(QuilHud& hud) { return *hud.cluster()._slot_cd_l[0]; }
const QuilCooldownVeil& main_veil(QuilHud& hud) { return *hud.cluster()._slot_veils[0]; }

}  // namespace

// All times come from the rig's manual steps, so the text at an exact millisecond can be compared
// without tolerance.
TEST_F(HudCooldowns, ALongCooldownCountsDownThenFlashesOnce) {
    HudRig rig(HudRigOptions().on("Android"));
    QuilHud& hud = *rig.hud;
    hud.start_cooldown(0, 22.0);
    // The label and veil are read after a step. One of 0 ms leaves the full 22 s on the clock,
    // hence "22" and a fraction of 1.
    rig.step_ms(0);
    EXPECT_EQ(main_label(hud).text(), "22");
    EXPECT_FLOAT_EQ(main_veil(hud).frac(), 1.0f);
    EXPECT_FALSE(hud.cooldown_ready(0));
    struct Step {
        double at_ms;  /**< since the start */
        const char* label;
        bool ready;
    };
    double t = 0;
    // From 10 s up the label shows whole seconds, below that one decimal. At 10400 ms, 11.6 s are
    // left and read "12"; at 12000 ms exactly 10 s read "10"; 100 ms later it is "9.9".
    for (Step s : {Step{10400, "12", false}, {12000, "10", false}, {12100, "9.9", false}, {21900, "0.1", false},
                   {22000, "", true}}) {
        // The table holds times since the start but the clock takes increments, so the second row
        // steps 12000 - 10400 = 1600 ms.
        rig.step_ms(s.at_ms - t);
        t = s.at_ms;
        EXPECT_EQ(main_label(hud).text(), s.label) << s.at_ms;
        EXPECT_EQ(hud.cooldown_ready(0), s.ready) << s.at_ms;
        EXPECT_NEAR(hud.cooldown_remaining(0), (22000 - s.at_ms) / 1000.0, 1e-9) << s.at_ms;
    }
    EXPECT_NEAR(main_veil(hud).frac(), 0.0f, 1e-6);
    // The last step ran from 21900 to 22000 ms. The flash starts at 0.45 s and loses that 0.1 s in
    // the same frame, which leaves 0.35 / 0.45, about 0.78.
    EXPECT_NEAR(main_veil(hud).flash(), 1.0f - 0.1f / 0.45f, 1e-4) << "the flash starts and loses that frame's time";
    rig.step_ms(200);
    EXPECT_NEAR(main_veil(hud).flash(), 1.0f - 0.3f / 0.45f, 1e-4);
    // Only 0.15 s of flash is left before this 0.2 s step, so the exact zeros below also show that
    // the value stops at 0 instead of going negative.
    rig.step_ms(200);
    EXPECT_EQ(main_veil(hud).flash(), 0.0f);
    EXPECT_EQ(hud.cooldowns()._ready_flash[0], 0.0);
    rig.step_ms(1000);
    EXPECT_EQ(main_veil(hud).flash(), 0.0f) << "one flash per end";
}

// The store is used here without a HUD. Lengths are in seconds, while the caller passes the
// current time in milliseconds.
TEST_F(HudCooldowns, StoreRulesAtTheEdges) {
    QuilCooldownStore s;
    EXPECT_TRUE(s.ready(3, 0)) << "never started";
    EXPECT_EQ(s.remaining(3, 0), 0.0);
    s.start(3, 0.0, 1000);
    EXPECT_TRUE(s.ready(3, 1000)) << "a zero cooldown is ready at once";
    s.step(0.0, 1000);
    EXPECT_DOUBLE_EQ(s._ready_flash[3], QuilCooldownStore::FLASH_S) << "and still flashes on the next frame";
    s.start(3, 5.0, 1000);
    EXPECT_EQ(s._ready_flash[3], 0.0) << "a restart drops the flash";
    EXPECT_DOUBLE_EQ(s._cd_total[3], 5.0);
    // The veil's fraction is the time left over this full length, so the floor keeps the divisor
    // away from zero.
    s.start(2, 0.0004, 0);
    EXPECT_DOUBLE_EQ(s._cd_total[2], 0.01) << "the full length is at least 0.01 s";
    // Valid skills run from 0 to 7. The list takes the neighbours on both sides and one far index;
    // starting them is ignored and they read as ready.
    for (int bad : {-1, 8, 9, 1 << 30}) {
        s.start(bad, 5.0, 0);
        EXPECT_TRUE(s.ready(bad, 0)) << bad;
        EXPECT_EQ(s.remaining(bad, 0), 0.0) << bad;
    }
    s.start(5, NAN, 0);
    EXPECT_TRUE(s.ready(5, 0)) << "NaN counts as no cooldown";
    s.start(6, INFINITY, 0);
    // 1e11 ms is a little over three years.
    EXPECT_FALSE(s.ready(6, int64_t(1e11))) << "an endless cooldown lasts";
    // 1e300 s cannot be held as int64 milliseconds. The skill is still busy at INT64_MAX - 1, so
    // the end must lie at the very top of the range.
    s.start(7, 1e300, INT64_MAX - 5);
    EXPECT_FALSE(s.ready(7, INT64_MAX - 1)) << "the end saturates rather than wrapping";
    s.clear();
    for (int i = 0; i < QuilCooldownStore::SKILLS; ++i) EXPECT_TRUE(s.ready(i, 0)) << i;
    EXPECT_DOUBLE_EQ(s._cd_total[3], 5.0) << "full lengths stay";
}

TEST_F(HudCooldowns, OneSkillOnTwoSlotsShowsOneCooldownAndClearChatEndsThemAll) {
    HudRig rig(HudRigOptions().on("Android"));
    QuilHud& hud = *rig.hud;
    // Slots 0 and 1 share skill 2 and slot 2 holds skill 1. After 2 s the shared cooldown has 6 of
    // 8 s left (0.75) and the other 2 of 4 (0.5).
    hud.assign() = {2, 2, 1, 3};
    hud.start_cooldown(2, 8.0);
    hud.start_cooldown(1, 4.0);
    rig.step_ms(2000);
    const auto& veils = hud.cluster()._slot_veils;
    EXPECT_FLOAT_EQ(veils[0]->frac(), 0.75f);
    EXPECT_FLOAT_EQ(veils[1]->frac(), 0.75f);
    EXPECT_FLOAT_EQ(veils[2]->frac(), 0.5f);
    EXPECT_EQ(hud.cluster()._slot_cd_l[1]->text(), "6.0");
    hud.clear_chat();
    EXPECT_TRUE(hud.cooldown_ready(2));
    EXPECT_TRUE(hud.cooldown_ready(1));
    // The store is ready straight after the clear, but the veils and labels catch up on the next
    // step.
    rig.step_ms(16);
    EXPECT_EQ(veils[0]->frac(), 0.0f);
    EXPECT_EQ(veils[0]->flash(), 0.0f) << "a cleared cooldown ends without a flash";
    EXPECT_EQ(hud.cluster()._slot_cd_l[1]->text(), "");
    EXPECT_DOUBLE_EQ(hud.cooldowns()._cd_total[2], 8.0);
}

TEST_F(HudCooldowns, DemoCooldownsOnTheSwordBranchHotbar) {
    HudRig rig;
    QuilHud& hud = *rig.hud;
    hud.set_self(eng::make_json_ref({{"sect", 3}, {"branch", 1}, {"level", 80}, {"mp", 999}}));
    QuilCooldownStore& cd = hud.cooldowns();
    const int64_t now = rig.clock.msec();
    struct Demo {
        int skill;
        double left, total;
    };
    // The store's arrays are written directly because start() would set the full length and the
    // time left to the same value, and these cooldowns are already part way through. The active
    // bit is set along with them, as for a running cooldown.
    for (Demo d : {Demo{1, 4.2, 6.0}, {2, 9.8, 14.0}, {3, 11.6, 12.0}, {4, 7.3, 14.0}, {6, 0.8, 9.0}}) {
        // The end is an absolute clock time in milliseconds: 4.2 s left becomes now + 4200.
        cd._cd_until[size_t(d.skill)] = now + int64_t(d.left * 1000.0);
        cd._cd_total[size_t(d.skill)] = d.total;
        cd._cd_was_active.set(size_t(d.skill));
    }
    // Skill 5 has a flash but no cooldown, so its key shows a glow of 0.42 / 0.45 and an empty
    // label.
    cd._ready_flash[5] = 0.42;
    rig.step_ms(0);
    const QuilHotbar& h = *hud._hotbar;
    // Skill 7 comes before skill 6, so key index 5 is skill 7 with nothing running, and skill 6
    // with its 0.8 s is at index 6.
    ASSERT_EQ(hud.hotbar_order(), (std::vector<int>{1, 2, 3, 4, 5, 7, 6}));
    std::vector<std::string> labels;
    for (size_t i = 0; i < 6; ++i) labels.push_back(h._hot_cd_l[i]->text());
    EXPECT_EQ(labels, (std::vector<std::string>{"4.2", "9.8", "12", "7.3", "", ""}));
    EXPECT_NEAR(h._hot_veils[3]->frac(), 7.3f / 14.0f, 1e-3);
    EXPECT_NEAR(h._hot_veils[4]->flash(), 0.42f / 0.45f, 1e-3);
    EXPECT_EQ(h._hot_cd_l[6]->text(), "0.8");
}
