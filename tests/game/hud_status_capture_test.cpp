// The HUD's status side drawn by the GL renderer on a hidden window at 1280x720: the hub with a
// full state, a two-line objective, the tracker expanded with its claim button and collapsed, the
// boss bar, the trial banner and the death panel, written as PNG pictures with pixel checks.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/panel.h"
#include "engine/ui/progress_bar.h"
#include "game/hud/quil_cultivation_bar.h"
#include "game/hud/quil_quest_tracker.h"
#include "game/hud/quil_status_hub.h"
#include "game/hud_rig.h"
#include "support/frame_capture.h"

namespace {

// Members are destroyed in reverse order, so the rig goes first, while the fonts and the renderer
// it borrows still exist. Keep rig declared last.
class HudStatusCapture : public ::testing::Test {
protected:
    void SetUp() override {
        // The capture must be open before the rig is made, because the rig takes its renderer by
        // reference. A failure here is fatal, so the test body does not run.
        ASSERT_TRUE(capture.open("status capture", 1280, 720, fonts));
        rig = std::make_unique<HudRig>(HudRigOptions().drawn_by(fonts, *capture.renderer));
        QuilHud& hud = *rig->hud;
        hud.set_self(eng::make_json_ref({{"name", "Lâm Phong"}, {"level", 19}, {"sect", 2}, {"branch", 1},
                                         {"gender", "f"}, {"hp", 640}, {"hpMax", 1000}, {"mp", 300},
                                         {"mpMax", 400}, {"tuvi", 12600}, {"tuviNeed", 40000}}));
        hud.set_objective("Đến Rừng Sau Thôn, tiêu diệt mười con Sói Xám đang quấy nhiễu dân làng quanh giếng cổ");
        // Progress 10 of 10 with the claim flag set brings up the claim button that the first test
        // samples.
        hud.set_quest({{"title", "Sói Xám quấy làng"}, {"objective", "Tiêu diệt Sói Xám"}, {"progress", 10},
                       {"target", 10}, {"reward", "1.200 tu vi · 300 linh thạch"}},
                      true);
        hud.set_boss("Hắc Lang Vương", 540, 900);
        hud.set_trial("Thí luyện: bảo vệ Thủ Hộ 60 giây", 900, 1500);
        hud.show_dead(5.4);
    }
    void render_to(const std::string& name) {
        // One frame runs before the drawing, so the picture shows the widgets after an update with
        // time in it.
        rig->step_ms(16);
        ASSERT_TRUE(capture.render(rig->tree));
        ASSERT_TRUE(capture.save(name, "status capture"));
    }
    eng::Color at(eng::Vec2 p) const {
        // The point is cut to whole pixels and the bytes are scaled to 0..1, the range the colour
        // checks use.
        const uint8_t* px = capture.image.pixel(int(p.x), int(p.y));
        return {px[0] / 255.0f, px[1] / 255.0f, px[2] / 255.0f};
    }
    /** A point on the filled part of a bar, a few px in from its left end. */
    static eng::Vec2 in_fill(const eng::ProgressBar& bar) {
        // The fill must be wider than 10 px for this to hit it. The state keeps every sampled bar
        // well filled: hit points at 64%, the boss at 60%, cultivation at 31.5%.
        const eng::Rect2 r = bar.global_rect();
        return {r.x + 10.0f, r.center().y};
    }

    eng::FontLibrary fonts;
    test::FrameCapture capture;
    std::unique_ptr<HudRig> rig;
};

}  // namespace

TEST_F(HudStatusCapture, EveryStatusWidgetAtOnce) {
    render_to("hud_status.png");
    QuilHud& hud = *rig->hud;
    const eng::Color hp = at(in_fill(*hud._status_hub->_hp_bar));
    EXPECT_GT(hp.r, 0.7f) << "the hit-point bar's red";
    EXPECT_LT(hp.g, 0.35f);
    const eng::Color boss = at(in_fill(*hud._boss_bar));
    EXPECT_GT(boss.r, 0.85f) << "the boss bar's orange";
    EXPECT_GT(boss.g, 0.4f);
    EXPECT_LT(boss.b, 0.3f);
    const eng::Color sky = at(in_fill(*hud.cultivation()._bar));
    EXPECT_GT(sky.b, 0.85f) << "the cultivation bar's sky blue";
    const eng::Color claim = at(hud.tracker()._claim_btn->global_rect().position() + eng::Vec2{12, 8});
    EXPECT_GT(claim.r, 0.8f) << "the gold claim button";
    EXPECT_LT(claim.b, 0.5f);
    // The claim button's top must lie less than 96 px above the boss panel's top, which holds when
    // the button is at the foot of the tracker and the boss bar follows below.
    EXPECT_GT(hud.tracker()._claim_btn->global_rect().y, hud._boss_panel->global_rect().y - 50.0f - 46.0f);
}

TEST_F(HudStatusCapture, TheCollapsedTrackerLiftsTheBossBar) {
    QuilHud& hud = *rig->hud;
    hud._set_quest_collapsed(true);
    // The death panel from SetUp is taken away before drawing, as the last check needs the middle
    // of the screen uncovered.
    hud.hide_dead();
    render_to("hud_status_collapsed.png");
    const eng::Color expand = at(hud.tracker()._quest_expand_btn->global_rect().position() + eng::Vec2{8, 6});
    EXPECT_GT(expand.r, 0.8f) << "the gold expand button";
    EXPECT_EQ(hud._boss_panel->global_rect().y, 156.0f);
    const eng::Color boss = at(in_fill(*hud._boss_bar));
    EXPECT_GT(boss.r, 0.85f);
    const eng::Color middle = at({640, 360});
    // The three channels together may reach 12 of 765 byte steps, so practically black passes and
    // any visible panel fails.
    EXPECT_LT(middle.r + middle.g + middle.b, 0.05f) << "no death panel: the world's middle is free";
}
