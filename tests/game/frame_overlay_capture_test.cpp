// The frame step's screen overlays over the real world view and HUD of a signed-in client, drawn
// by the GL renderer at 1280x720 and written as PNG pictures: the low hit-point vignette, the
// tribulation's darkening and its warm dawn wash. Each picture is compared with the same frame
// drawn without the overlay, so the world does not move between the two. Then a whole own
// tribulation's gather as the server starts it, and the breakthrough's confirm dialog.
#include <gtest/gtest.h>

#include "engine/render/texture_cache.h"
#include "engine/ui/button.h"
#include "game/core/quil_trib_confirm.h"
#include "game/hud/quil_hud.h"
#include "game/hud/quil_hud_menu.h"
#include "game/login_rig.h"
#include "game/world/quil_strips.h"
#include "support/frame_capture.h"

namespace {

// Signs a whole client in against the rig's server and compares pixels of its rendered frames with
// and without one screen overlay. A test calls `_frame_step(0.0)` to bring the overlays up to date
// without passing time, renders, switches one effect on, and renders again. Points on open ground
// must change by the expected blend, while a point on the HUD must not. The pictures are saved
// after the second render, so they show the overlay.
class FrameOverlayCapture : public ::testing::Test {
protected:
    void SetUp() override {
        // The capture comes first because the texture cache is built on its renderer, and the
        // style must have its textures before the client's views exist.
        ASSERT_TRUE(capture.open("frame overlay capture", 1280, 720, fonts));
        textures = std::make_unique<eng::TextureCache>(*capture.renderer);
        QuilStyle::use_textures(textures.get(), eng::Resources::packaged());
        QuilStrips::reset_for_tests();  // strips of an earlier renderer are gone
        rig = std::make_unique<LoginRig>(std::vector<std::string>{}, std::string{}, &fonts);
        rig->server.add_account("tieu_long", "secret-pass", LoginRig::HERO);
        rig->fill_login("tieu_long", "secret-pass");
        rig->press_login();
        ASSERT_TRUE(rig->step_until([&] { return rig->main->_in_game; }));
        // A fixed self record replaces what sign-in gave. Full hit points keep the low hit-point
        // vignette out of the pictures taken before an effect.
        rig->main->_on_message(eng::Json{{"t", "enter_ok"},
                                         {"self", {{"id", 7}, {"name", "Lâm Phong"}, {"level", 12}, {"hp", 100},
                                                   {"hpMax", 100}, {"x", 1500}, {"y", 1240}}},
                                         {"map", {{"id", "village"}}}});
        for (int i = 0; i < 90; ++i) rig->tree.step(1.0 / 60.0);  // the camera settles
    }
    // The client goes first, while the textures and fonts its views use still exist. The static
    // style then gets a null cache, so it is not left with the pointer from SetUp when the
    // fixture's own cache is destroyed.
    void TearDown() override {
        rig.reset();
        QuilStrips::reset_for_tests();
        QuilStyle::use_textures(nullptr, eng::Resources::packaged());
    }

    /** Draws the frame as it stands (nothing steps) and keeps its pixels. */
    eng::Image render() {
        EXPECT_TRUE(capture.render(rig->tree));
        return capture.image;
    }
    // Coordinates are cut to whole pixels and bytes scaled to 0..1. There is no range check here,
    // so points must lie inside the 1280x720 picture.
    static eng::Color at(const eng::Image& img, eng::Vec2 p) {
        const uint8_t* px = img.pixel(int(p.x), int(p.y));
        return {px[0] / 255.0f, px[1] / 255.0f, px[2] / 255.0f};
    }
    // Plain alpha blending per channel. A base of 0.5 under 0.055 at a = 0.54 should come out at
    // 0.5 - 0.445 * 0.54 = 0.26; the tolerance is just under four steps of an 8-bit channel.
    static void expect_blend(eng::Color got, eng::Color base, eng::Color over, float a, const char* what) {
        EXPECT_NEAR(got.r, base.r + (over.r - base.r) * a, 0.015f) << what;
        EXPECT_NEAR(got.g, base.g + (over.g - base.g) * a, 0.015f) << what;
        EXPECT_NEAR(got.b, base.b + (over.b - base.b) * a, 0.015f) << what;
    }
    /** The mean brightness of a rectangle of pixels, 0..1. */
    static float brightness(const eng::Image& img, eng::Rect2 r) {
        double sum = 0.0;
        int n = 0;
        // Every fourth pixel each way is enough for a mean: a 200x120 rectangle gives 50 * 30 =
        // 1500 samples.
        for (int y = int(r.y); y < int(r.y + r.h); y += 4) {
            for (int x = int(r.x); x < int(r.x + r.w); x += 4) {
                const eng::Color c = at(img, {float(x), float(y)});
                sum += (c.r + c.g + c.b) / 3.0;
                ++n;
            }
        }
        // A rectangle without area has no samples and reads as black instead of dividing by zero.
        return n ? float(sum / n) : 0.0f;
    }
    // 0.004 is just over 1/255, so a channel may differ by one 8-bit step and no more.
    static void expect_same(eng::Color a, eng::Color b, const char* what) {
        EXPECT_NEAR(a.r, b.r, 0.004f) << what;
        EXPECT_NEAR(a.g, b.g, 0.004f) << what;
        EXPECT_NEAR(a.b, b.b, 0.004f) << what;
    }
    eng::Vec2 hud_point() const { return rig->main->hud_view->menu().toggle()->global_rect().center(); }

    static constexpr eng::Vec2 WORLD_POINT{400, 430};  /**< open ground, no HUD over it */

    // Members are destroyed in reverse order, so this order matters: the cache uses the capture's
    // renderer and the rig holds a pointer to the fonts.
    eng::FontLibrary fonts;
    test::FrameCapture capture;
    std::unique_ptr<eng::TextureCache> textures;
    std::unique_ptr<LoginRig> rig;
};

}  // namespace

TEST_F(FrameOverlayCapture, TheLowHitPointVignetteReddensTheEdgesOnly) {
    rig->main->_frame_step(0.0);
    const eng::Image before = render();
    rig->main->_on_message(eng::Json{{"t", "self"}, {"hp", 11}});
    rig->main->_frame_step(0.0);
    // At 11 of 100 hit points the pulse stays between about 0.31 and 0.56, so this holds whatever
    // the clock reads.
    ASSERT_GT(rig->main->feedback.vignette_alpha, 0.3f);
    const eng::Image after = render();
    ASSERT_TRUE(capture.save("frame_lowhp_vignette.png", "frame overlay capture"));

    const eng::Color edge0 = at(before, {4, 360}), edge1 = at(after, {4, 360});
    // Red minus green is compared with the same difference before, so the ground's own colour at
    // the edge does not count.
    EXPECT_GT(edge1.r - edge1.g, edge0.r - edge0.g + 0.15f) << "the left edge turns red";
    expect_same(at(after, {640, 300}), at(before, {640, 300}), "the centre is untouched");
}

TEST_F(FrameOverlayCapture, TheDarkeningDimsTheWorldUnderTheHud) {
    rig->main->_frame_step(0.0);
    const eng::Image before = render();
    // Setting the value together with its target leaves nothing to ease, so the blend is exactly
    // 0.54.
    rig->main->feedback._trib_dark_alpha = rig->main->feedback._trib_dark_target = 0.54;
    rig->main->_frame_step(0.0);
    const eng::Image after = render();
    ASSERT_TRUE(capture.save("frame_trib_darkening.png", "frame overlay capture"));

    expect_blend(at(after, WORLD_POINT), at(before, WORLD_POINT), {0.055f, 0.014f, 0.026f}, 0.54f,
                 "world pixels toward the storm colour by 0.54");
    expect_same(at(after, hud_point()), at(before, hud_point()), "the HUD stays in front of the darkening");
}

TEST_F(FrameOverlayCapture, TheDawnWashIsWarm) {
    rig->main->_frame_step(0.0);
    const eng::Image before = render();
    rig->main->feedback._trib_dawn_alpha = 1.0;
    rig->main->_frame_step(0.0);
    const eng::Image after = render();
    ASSERT_TRUE(capture.save("frame_trib_dawn.png", "frame overlay capture"));

    // The dawn at full strength is drawn at 0.34 opacity.
    expect_blend(at(after, WORLD_POINT), at(before, WORLD_POINT), {1.0f, 0.78f, 0.48f}, 0.34f,
                 "a third of the warm colour over the world");
    expect_same(at(after, hud_point()), at(before, hud_point()), "the HUD stays in front of the wash");
}

TEST_F(FrameOverlayCapture, AnOwnGatherDarkensTheWorldButNotTheHud) {
    rig->main->_frame_step(0.0);
    const eng::Image before = render();
    // Id 7 is the client's own, which makes this its own tribulation.
    rig->main->_on_message(eng::Json{{"t", "tribulation"}, {"phase", "gather"}, {"id", 7}, {"phu", true}});
    // The darkening grows by 0.72 a second and needs 0.75 s to reach 0.54; one second leaves room
    // to spare.
    for (int i = 0; i < 60; ++i) rig->tree.step(1.0 / 60.0);
    ASSERT_NEAR(rig->main->feedback._trib_dark_alpha, 0.54, 1e-6);
    const eng::Image after = render();
    ASSERT_TRUE(capture.save("trib_gather.png", "frame overlay capture"));

    const eng::Rect2 ground{300, 380, 200, 120};
    // The world moves during that second, so single pixels cannot be compared and the mean over a
    // patch of ground is taken instead.
    EXPECT_LT(brightness(after, ground), brightness(before, ground) * 0.6f) << "the storm darkens the world";
    // The menu button's face lets a little of the moving world through; the darkening would
    // take half its brightness away.
    const eng::Color hud0 = at(before, hud_point()), hud1 = at(after, hud_point());
    EXPECT_NEAR(hud1.r + hud1.g + hud1.b, hud0.r + hud0.g + hud0.b, 0.15f) << "the HUD stays undimmed";
}

TEST_F(FrameOverlayCapture, TheConfirmDialogSitsOverADimmedScreen) {
    rig->main->_on_message(eng::Json{{"t", "self"}, {"level", 9}});
    rig->main->_on_message(eng::Json{{"t", "inv"},
                                     {"items", {{{"uid", 1}, {"def", "pill_truc_co"}, {"qty", 1}},
                                                {{"uid", 2}, {"def", "do_kiep_phu"}, {"qty", 2}}}}});
    rig->main->_frame_step(0.0);
    const eng::Image before = render();
    // The HUD's signal is emitted directly, in place of a click, and a step of zero time follows
    // before the render.
    rig->main->hud_view->breakthrough_pressed.emit();
    rig->tree.step(0.0);
    const eng::Image after = render();
    ASSERT_TRUE(capture.save("trib_confirm.png", "frame overlay capture"));

    const QuilTribConfirm& dialog = *rig->main->_trib_confirm;
    // The panel is reached as the button's parent. Centred on the screen at 660x576, it spans x
    // from 310 to 970 and y from 72 to 648, so (20, 20) lies on the backdrop.
    const eng::Rect2 panel = dialog._trib_go_btn->parent_control()->global_rect();
    EXPECT_NEAR(panel.center().x, 640.0f, 1.0f);
    EXPECT_NEAR(panel.center().y, 360.0f, 1.0f);
    EXPECT_NEAR(panel.w, 660.0f, 0.5f);
    EXPECT_NEAR(panel.h, 576.0f, 0.5f);
    expect_blend(at(after, {20, 20}), at(before, {20, 20}), {0.01f, 0.01f, 0.05f}, 0.62f,
                 "the backdrop dims what lies outside the panel");
    // Half a pixel inside the left edge falls on the border itself.
    const eng::Color border = at(after, {panel.x + 0.5f, panel.center().y});
    EXPECT_GT(border.b, border.g + 0.1f) << "the violet border";
}
