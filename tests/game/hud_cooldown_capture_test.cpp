// Cooldown veils drawn by the GL renderer: the sector's side, the square shape's edge and the
// ready flash's ring checked by pixels; then the hotbar with the demo cooldowns and the touch
// cluster with locked slots, written as pictures.
#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/scene_tree.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/gui.h"
#include "game/defs/quil_defs.h"
#include "game/hud/quil_cooldown_store.h"
#include "game/hud/quil_cooldown_veil.h"
#include "game/hud/quil_hotbar.h"
#include "game/hud_rig.h"
#include "support/frame_capture.h"

namespace {

// Checks cooldown drawing by pixels on a plain backdrop, then renders whole HUDs with prepared
// cooldowns. The veil test places three veils with fixed fractions and renders them once, so that
// points at known angles and distances can be compared with this colour. The backdrop has much
// blue and little red: a dark veil shows as lost blue, the flash as gained red. The second test
// writes straight into the cooldown store before the HUD's frame, to get a chosen picture without
// casting skills.
constexpr eng::Color BACKDROP{0.2f, 0.3f, 0.6f};

float red_at(const eng::Image& img, eng::Vec2 p) { return img.pixel(int(p.x), int(p.y))[0] / 255.0f; }
float blue_at(const eng::Image& img, eng::Vec2 p) { return img.pixel(int(p.x), int(p.y))[2] / 255.0f; }

class HudVeilCapture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(capture.open("veil capture", 400, 140, fonts));
        auto* bg = tree.root().make_child<eng::ColorRect>(BACKDROP);
        bg->set_rect({0, 0, 400, 140});
    }
    // Places a veil of 82 x 82 with its corner at the given point, so its centre lies 41 px
    // further on both axes: {20, 30} gives (61, 71).
    QuilCooldownVeil& veil(QuilCooldownVeil::Shape shape, eng::Vec2 at, float frac, float flash) {
        auto* v = tree.root().make_child<QuilCooldownVeil>(shape);
        v->set_rect({at, {82, 82}});
        v->set_state(frac, flash);
        return *v;
    }

    eng::FontLibrary fonts;
    test::FrameCapture capture;
    eng::SceneTree tree;
    eng::Gui gui{tree, fonts};
};

}  // namespace

TEST_F(HudVeilCapture, SectorSideSquareEdgeAndFlashRing) {
    veil(QuilCooldownVeil::Shape::Round, {20, 30}, 0.25f, 0.0f);
    veil(QuilCooldownVeil::Shape::Square, {150, 30}, 0.5f, 0.0f);
    veil(QuilCooldownVeil::Shape::Round, {280, 30}, 0.0f, 1.0f);
    // A step of zero seconds runs a frame without letting time pass.
    tree.step(0.0);
    ASSERT_TRUE(capture.render(tree));
    ASSERT_TRUE(capture.save("veil_shapes.png", "veil capture"));
    const eng::Image& img = capture.image;

    const eng::Vec2 round_c{61, 71};
    // y grows downwards, so {1, -1} points up and to the right. At 26 px from the centre the
    // sample is well inside the radius of 41.
    const eng::Vec2 half_past_one = round_c + eng::Vec2{1, -1}.normalized() * 26.0f;
    const eng::Vec2 half_past_seven = round_c + eng::Vec2{-1, 1}.normalized() * 26.0f;
    EXPECT_LT(blue_at(img, half_past_one), 0.2f) << "a quarter runs from 12 to 3 o'clock";
    EXPECT_NEAR(blue_at(img, half_past_seven), BACKDROP.b, 0.02f) << "untouched";

    const eng::Vec2 square_c{191, 71};
    // The corner samples lie about 42.4 px from the centre, outside a circle of radius 41, so they
    // are dark only if the veil really fills a square.
    for (eng::Vec2 d : {eng::Vec2{30, -30}, {30, 30}, {38, 0}})
        EXPECT_LT(blue_at(img, square_c + d), 0.2f) << "right half dark at " << d.x << "," << d.y;
    for (eng::Vec2 d : {eng::Vec2{-30, -30}, {-30, 30}, {-38, 0}})
        EXPECT_NEAR(blue_at(img, square_c + d), BACKDROP.b, 0.02f) << "left half clear at " << d.x << "," << d.y;

    // The ring of a full flash lies at 41 x 0.8 = 32.8 px: the reddest pixel along a ray.
    const eng::Vec2 flash_c{321, 71};
    float best = 0.0f;
    int best_r = 0;
    // Walks outwards from 20 px to the veil's edge at 41 and keeps the reddest pixel. The strict
    // comparison keeps the innermost of equal ones.
    for (int r = 20; r <= 41; ++r) {
        const float red = red_at(img, flash_c + eng::Vec2{float(r), 0.0f});
        if (red > best) best = red, best_r = r;
    }
    EXPECT_NEAR(float(best_r), 32.8f, 2.0f);
    EXPECT_GT(best, 0.95f);
    // The backdrop's own red is only 0.2, so this much red 20 px from the centre must come from
    // the flash.
    EXPECT_GT(red_at(img, flash_c + eng::Vec2{20, 0}), 0.55f) << "the pale wash inside";
}

TEST(HudCooldownCapture, HotbarDemoAndTouchClusterWithLocks) {
    QuilDefs::set_paths(std::string(QUIL_RESOURCE_DIR) + "/data/defs.json", "");
    QuilDefs::reload_for_tests();
    for (const char* os : {"Linux", "Android"}) {
        eng::FontLibrary fonts;
        test::FrameCapture capture;
        ASSERT_TRUE(capture.open("cooldown capture", 1280, 720, fonts));
        HudRig rig(HudRigOptions().on(os).drawn_by(fonts, *capture.renderer));
        QuilHud& hud = *rig.hud;
        const bool pc = hud.is_pc;
        // The desktop run uses level 80; the touch run uses level 12, which leaves slots locked
        // for the cluster picture.
        hud.set_self(eng::make_json_ref({{"sect", 3}, {"branch", 1}, {"level", pc ? 80 : 12}, {"mp", 999}}));
        QuilCooldownStore& cd = hud.cooldowns();
        const int64_t now = rig.clock.msec();
        // Seconds left and full length for each slot. Slot 1 has 4.2 of 6 s left, so it ends at
        // now + 4200 ms and is 0.7 covered. Slots with 0 are skipped and keep the store's initial
        // state.
        const double left[8] = {0.4, 4.2, 9.8, 11.6, 7.3, 0, 0.8, 0};
        const double total[8] = {0.6, 6, 14, 12, 14, 0, 9, 0};
        for (size_t i = 0; i < 8; ++i) {
            if (left[i] <= 0) continue;
            cd._cd_until[i] = now + int64_t(left[i] * 1000);
            cd._cd_total[i] = total[i];
            cd._cd_was_active.set(i);
        }
        // Slot 5 has no cooldown running, so its flash is seen without a veil over it.
        cd._ready_flash[5] = 0.42;
        // The clock must not move here, or the remaining times would no longer be the ones in the
        // table.
        rig.step_ms(0);
        ASSERT_TRUE(capture.render(rig.tree));
        ASSERT_TRUE(capture.save(pc ? "cooldown_hotbar.png" : "cooldown_cluster.png", "cooldown capture"));
        if (pc) {
            // The fourth key (skill 4: 7.3 of 14 left) is shaded on its right, clear at its lower left.
            const eng::Rect2 key = hud._hotbar->_hot_btns[3]->global_rect();
            // 7.3 of 14 is about 0.52, a sector from 12 o'clock to just past 6. The sample at 80%
            // of the width and half the height lies at 3 o'clock, inside it.
            const uint8_t* shaded = capture.image.pixel(int(key.x + key.w * 0.8f), int(key.y + key.h * 0.5f));
            EXPECT_LT(shaded[0] + shaded[1] + shaded[2], 90);
        }
    }
    QuilDefs::reload_for_tests();
}
