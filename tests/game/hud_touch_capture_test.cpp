// The touch layout drawn by the GL renderer: the joystick tilted, the skill picker open, AUTO on
// and the dodge held, at 1280x720 and 1560x720, with a pixel check that the knob follows its offset.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "game/defs_test_docs.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/button.h"
#include "engine/ui/gui.h"
#include "game/hud/quil_combat_cluster.h"
#include "game/hud/quil_joystick_view.h"
#include "game/hud_rig.h"
#include "support/frame_capture.h"

namespace {

// Sums the absolute differences of the first three channel bytes, so the result runs from 0 for
// equal pixels to 765. The float coordinates are truncated to whole pixels: a change of 20 in each
// channel gives 60.
int difference(const eng::Image& a, const eng::Image& b, eng::Vec2 p) {
    const uint8_t* x = a.pixel(int(p.x), int(p.y));
    const uint8_t* y = b.pixel(int(p.x), int(p.y));
    return std::abs(x[0] - y[0]) + std::abs(x[1] - y[1]) + std::abs(x[2] - y[2]);
}

}  // namespace

class HudTouchCapture : public test_defs::DocTest {};

TEST_F(HudTouchCapture, JoystickPickerAutoAndDodgeAtBothWidths) {
    test_defs::use_docs(QUIL_RESOURCE_DIR "/data/defs.json", "");
    for (float w : {1280.0f, 1560.0f}) {
        eng::FontLibrary fonts;
        test::FrameCapture capture;
        ASSERT_TRUE(capture.open("touch capture", int(w), 720, fonts));
        // Declared after fonts and capture, so it is destroyed before the two objects it draws
        // with. Each width gets a fresh set of all three.
        HudRig rig(HudRigOptions().on("Android").sized({w, 720}).drawn_by(fonts, *capture.renderer));
        QuilHud& hud = *rig.hud;
        hud.set_self(eng::make_json_ref({{"sect", 3}, {"branch", 1}, {"level", 20}, {"mp", 100}}));
        hud.set_potions(4, 0);
        rig.step_ms(16);
        ASSERT_TRUE(capture.render(rig.tree));
        // Must be a copy: the next render replaces capture.image, and the checks below compare the
        // two frames.
        const eng::Image idle = capture.image;

        const eng::Vec2 c = hud._joy_centre();
        auto& input = rig.tree.input();
        input.route(eng::synthetic_touch(1, true, c));
        // 60 px is short of the knob's 78 px travel, so the knob offset equals the drag exactly
        // and is not clamped.
        input.route(eng::synthetic_drag(1, c + eng::Vec2{60, 0}, {60, 0}));
        // A second pointer index keeps the joystick's touch alive. Neither pointer is released
        // before the render, so both controls are drawn as held.
        input.route(eng::synthetic_touch(2, true, hud.cluster()._dodge_btn->global_rect().center()));
        hud.set_auto(true);
        hud._open_picker(2);
        rig.step_ms(16);
        ASSERT_TRUE(capture.render(rig.tree));
        ASSERT_TRUE(capture.save(w > 1300 ? "hud_touch_controls_1560.png" : "hud_touch_controls.png", "touch capture"));
        EXPECT_EQ(hud._joy->knob(), (eng::Vec2{60, 0}));
        EXPECT_GT(difference(idle, capture.image, c + eng::Vec2{60, 0}), 60) << "the knob arrived";
        EXPECT_GT(difference(idle, capture.image, c), 30) << "and left the centre";
        EXPECT_LT(difference(idle, capture.image, c + eng::Vec2{-75, 0}), 12) << "the base stays";
    }
}

TEST(HudJoystickCapture, WithoutItsPicturesTheJoystickIsDrawn) {
    eng::FontLibrary fonts;
    test::FrameCapture capture;
    ASSERT_TRUE(capture.open("joystick capture", 240, 240, fonts));
    QuilStyle::use_textures(nullptr, eng::Resources::packaged());  // every picture is missing
    eng::SceneTree tree;
    eng::Gui gui(tree, fonts);
    auto* joy = tree.root().make_child<QuilJoystickView>();
    joy->set_position({10, 10});
    joy->set_knob({0, -40}, true);
    // A step of zero seconds runs a frame without advancing time.
    tree.step(0.0);
    ASSERT_TRUE(capture.render(tree));
    ASSERT_TRUE(capture.save("joystick_drawn.png", "joystick capture"));
    auto rgb = [&](eng::Vec2 p) {
        const uint8_t* px = capture.image.pixel(int(p.x), int(p.y));
        return eng::Color{px[0] / 255.0f, px[1] / 255.0f, px[2] / 255.0f};
    };
    const eng::Vec2 c{120, 120};
    // The view sits at (10, 10) and its centre at (120, 120), which makes r 110 and puts the
    // ring's sample at 108.
    const eng::Color rim = rgb(c + eng::Vec2{108, 0});
    EXPECT_GT(rim.r, 0.7f) << "the gold ring at r - 2";
    EXPECT_GT(rim.g, 0.5f);
    // The knob's centre is at (120, 80), so this reads (140, 80), 20 px to its right.
    const eng::Color knob = rgb(c + eng::Vec2{20, -40});
    EXPECT_NEAR(knob.r, 0.32f, 0.04f) << "the active knob's brown, 40 px up";
    EXPECT_NEAR(knob.g, 0.18f, 0.04f);
    // The point (90, 170) is about 58 px from the view's centre and 95 px from the knob's, so it
    // shows the disc alone. A channel of 0.1 at 0.68 opacity over black gives 0.068.
    const eng::Color disc = rgb(c + eng::Vec2{-30, 50});
    EXPECT_NEAR(disc.r, 0.1f * 0.68f, 0.03f) << "the dark disc over black";
}
