// The HUD drawn by the GL renderer on a hidden window, in both layouts, written as PNG pictures
// with pixel checks of what must show where.
#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/button.h"
#include "engine/ui/panel.h"
#include "game/hud/quil_chat_window.h"
#include "game/hud/quil_hud_menu.h"
#include "game/hud_rig.h"
#include "support/frame_capture.h"

namespace {

// Renders the HUD into a hidden window and reads single pixels back to prove that key parts show
// in the right place and colour. A test calls open for a platform and size, fills the HUD, then
// calls render_to, which must come before at because at reads the last captured image. Points are
// given in HUD units taken from the widgets' own rectangles.
class HudCapture : public ::testing::Test {
protected:
    void open(const char* os, eng::Vec2 size) {
        ASSERT_TRUE(capture.open("hud capture", int(size.x), int(size.y), fonts));
        rig = std::make_unique<HudRig>(
            HudRigOptions().on(os).sized(size).drawn_by(fonts, *capture.renderer));
    }
    /** Menu open, chat open with a few lines, a toast. */
    void dress() {
        QuilHud& hud = *rig->hud;
        hud.add_chat("", "Chào mừng đến Thôn Lạc Nguyên.", true);
        hud.add_chat("Bạch Chi", "Đạo hữu đi săn yêu thú không?");
        hud.add_chat("[GM] Tùng", "Máy chủ bảo trì lúc 23 giờ [thông báo]");
        hud._set_menu_open(true);
        hud._set_chat_open(true);
        hud.toast("Minimap: BẬT");
    }
    void render_to(const std::string& name) {
        rig->step_ms(16);
        ASSERT_TRUE(capture.render(rig->tree));
        ASSERT_TRUE(capture.save(name, "hud capture"));
    }
    eng::Color at(eng::Vec2 p) const {
        // Converts HUD units to picture pixels. If the capture is 2560 pixels wide for a HUD of
        // 1280, the scale is 2 and the point (640, 330) reads pixel (1280, 660).
        const float s = capture.pixels.x / rig->hud->size().x;
        const uint8_t* px = capture.image.pixel(int(p.x * s), int(p.y * s));
        return {px[0] / 255.0f, px[1] / 255.0f, px[2] / 255.0f};
    }
    static float brightness(eng::Color c) { return c.r + c.g + c.b; }

    // Declared first so that it is destroyed last, after the rig and the capture that use it.
    eng::FontLibrary fonts;  /**< shared by the renderer and the rig's interface */
    test::FrameCapture capture;
    std::unique_ptr<HudRig> rig;
};

}  // namespace

TEST_F(HudCapture, DesktopWithMenuAndChatOpen) {
    open("Linux", {1280, 720});
    dress();
    render_to("hud_desktop.png");
    // Gold means much red and little blue, so a white pixel would fail the second bound.
    const eng::Color toggle = at(rig->hud->menu().toggle()->global_rect().center() + eng::Vec2{-40, 0});
    EXPECT_GT(toggle.r, 0.8f) << "the gold menu toggle";
    EXPECT_LT(toggle.b, 0.5f);
    const eng::Color empty = at({640, 330});
    EXPECT_LT(brightness(empty), 0.05f) << "the HUD leaves the world's middle alone";
    const eng::Color send = at(rig->hud->chat().send_button()->global_rect().position() + eng::Vec2{8, 20});
    EXPECT_GT(send.r, 0.8f) << "the chat window's gold send button";
}

TEST_F(HudCapture, TouchWithMenuAndChatOpen) {
    open("Android", {1280, 720});
    dress();
    render_to("hud_touch.png");
    const eng::Color page = at(rig->hud->_page_btn->global_rect().center() + eng::Vec2{0, -20});
    EXPECT_GT(page.r, 0.8f) << "the gold page toggle";
}

TEST_F(HudCapture, TouchAtAWideWindow) {
    open("Android", {1560, 720});
    rig->hud->add_chat("Bạch Chi", "chào");
    render_to("hud_touch_1560.png");
    // The button keeps its distance from the right edge: 1560 - 1290 = 270, the same as 1280 -
    // 1010.
    EXPECT_EQ(rig->hud->_page_btn->global_rect().center(), (eng::Vec2{1290, 522})) << "280 px right of 1280's";
    const eng::Rect2 badge = rig->hud->chat().badge()->global_rect();
    // The chat was not opened, so the one player line is unread and the badge shows. Low green
    // tells its red from white.
    const eng::Color red = at(badge.center() + eng::Vec2{-6, 0});
    EXPECT_GT(red.r, 0.7f) << "the red unread badge";
    EXPECT_LT(red.g, 0.3f);
}
