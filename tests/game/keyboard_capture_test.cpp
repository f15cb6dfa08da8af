// The keyboard open under a focused chat field, drawn by the GL renderer on a hidden window and
// written as PNG pictures (letter page and Vietnamese page), with pixel checks of the layout.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/panel.h"
#include "engine/ui/panel_container.h"
#include "style_test_support.h"
#include "support/frame_capture.h"

namespace {

constexpr eng::Color BACKDROP{0.16f, 0.26f, 0.2f};

class KeyboardCapture : public style_test::StyleFixture {
protected:
    void SetUp() override {
        QuilKeyboard::force_enabled = true;
        ASSERT_TRUE(capture.open("keyboard capture", 1280, 720, fonts));
        gui.set_viewport_size(capture.pixels);
    }

    /** A HUD-like screen: a backdrop, a chat panel at the bottom with its field and send button. */
    void build_screen() {
        screen = screens->make_child<eng::Control>("hud");
        screen->set_rect({0, 0, capture.pixels.x, capture.pixels.y});
        screen->make_child<eng::ColorRect>(BACKDROP)->set_rect({0, 0, capture.pixels.x, capture.pixels.y});
        QuilStyle::title(*screen, "Làng Thanh Vân", 34, {0, 24}, capture.pixels.x);
        QuilStyle::header_rule(*screen, {440, 78, 400, 2});
        eng::Panel* chat = QuilStyle::make_panel(*screen, {20, capture.pixels.y - 190, 560, 170});
        QuilStyle::label(*chat, "[Hệ thống] Chào mừng đến Quil!", 16, QuilStyle::MUTED, {14, 10});
        QuilStyle::label(*chat, "Thanh Vân: ai đi săn yêu thú không?", 16, QuilStyle::INK, {14, 36});
        field = QuilStyle::line_edit(*chat, "Nhập tin nhắn…", {14, 110, 420, 46});
        QuilStyle::button(*chat, "Gửi", {444, 110, 102, 46}, {}, 18, QuilStyle::Accent::Yes);
        frame();
    }

    void render_to(const std::string& name) {
        frame();
        ASSERT_TRUE(capture.render(tree));
        ASSERT_TRUE(capture.save(name, "keyboard capture"));
    }

    eng::Color at(eng::Vec2 p) const {
        const uint8_t* px = capture.image.pixel(int(p.x), int(p.y));
        return {px[0] / 255.0f, px[1] / 255.0f, px[2] / 255.0f};
    }

    test::FrameCapture capture;
    eng::Control* screen = nullptr;
    eng::LineEdit* field = nullptr;
};

TEST_F(KeyboardCapture, OpenUnderAFocusedChatField) {
    build_screen();
    tap(*field);
    ASSERT_TRUE(QuilKeyboard::is_open());
    QuilKeyboard& kb = *QuilKeyboard::instance();
    auto tap_key = [&](std::string_view label) {
        for (auto& row : kb.keys())
            for (eng::Button* b : row)
                if (b->text() == label) return tap(*b);
        ADD_FAILURE() << label;
    };
    for (const char* k : {"⇧", "C", "h", "à", "o"}) {
        if (std::string_view(k) == "à") tap_key("Tiếng Việt");
        if (std::string_view(k) == "o") tap_key("ABC");
        tap_key(k);
    }
    EXPECT_EQ(field->text(), "Chào");
    render_to("keyboard_open.png");

    const eng::Rect2 panel = kb.panel().global_rect();
    const eng::Rect2 f = field->global_rect();
    EXPECT_FLOAT_EQ(f.end().y, panel.y - 8);
    // Between the field and the keyboard the backdrop shows; the keyboard's face below its border.
    EXPECT_NEAR(at({700, panel.y - 4}).g, BACKDROP.g, 0.03f);
    const eng::Color face = at({panel.x + 5, panel.y + 5});
    EXPECT_NEAR(face.r, 0.1f, 0.03f);
    EXPECT_NEAR(face.g, 0.06f, 0.03f);
    // The first key's face is lighter than the panel between keys.
    const eng::Rect2 k1 = kb.keys()[0][0]->global_rect();
    EXPECT_GT(at({k1.x + 6, k1.y + 6}).r, face.r + 0.05f);

    tap_key("Tiếng Việt");
    render_to("keyboard_open_vn.png");
    EXPECT_FLOAT_EQ(field->global_rect().end().y, kb.panel().global_rect().y - 8);
}

}  // namespace
