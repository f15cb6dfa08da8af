// A test screen drawn by the GL renderer on a hidden window and written as a PNG: a panel with
// rounded corners and a shadow, a label, a button in each state, a focused field with its
// placeholder, a progress bar and a check box. Pixel checks confirm the rounded corner and the
// border colour.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/button.h"
#include "engine/ui/check_box.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/panel.h"
#include "engine/ui/progress_bar.h"
#include "support/frame_capture.h"
#include "ui_test_support.h"

using namespace eng;

namespace {

constexpr Color BACKDROP{0.12f, 0.2f, 0.16f, 1};
constexpr Color GOLD{0.965f, 0.769f, 0.325f, 1};
constexpr Color GOLD_DIM{0.72f, 0.55f, 0.24f, 1};
constexpr Color INK{1.0f, 0.94f, 0.82f, 1};
constexpr Rect2 PANEL{40, 40, 560, 320};

StyleBox panel_box() {
    StyleBox s = StyleBox::flat({0.07f, 0.08f, 0.07f, 0.92f});
    s.set_border(1, GOLD_DIM).set_radius(12).set_margins(14, 10, 14, 10).set_shadow({0, 0, 0, 0.28f}, 3, {0, 1});
    return s;
}

StyleBox face(Color bg, Color border) {
    StyleBox s = StyleBox::flat(bg);
    s.set_border(1, border).set_radius(10).set_margins(8, 4, 8, 4);
    return s;
}

class UiCapture : public ui_test::UiFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(capture.open("ui capture", 640, 400, fonts));
        gui.set_viewport_size(capture.pixels);
    }

    Button* state_button(const char* text, float x) {
        auto* b = add<Button>({PANEL.x + x, PANEL.y + 70, 120, 44}, text);
        b->set_font(font_role::Bold, 17);
        b->set_style(ButtonState::Normal, face({0.2f, 0.14f, 0.08f, 0.72f}, GOLD_DIM));
        b->set_style(ButtonState::Hover, face({0.34f, 0.23f, 0.12f, 0.82f}, GOLD));
        b->set_style(ButtonState::Pressed, face({0.48f, 0.16f, 0.1f, 0.95f}, GOLD));
        b->set_style(ButtonState::Disabled, face({0.2f, 0.16f, 0.12f, 0.9f}, {0.45f, 0.38f, 0.28f, 1}));
        StyleBox focus = StyleBox::empty();
        focus.visible = true;
        focus.bg.a = 0;
        focus.set_border(2, {0.4f, 0.8f, 1.0f, 1});
        focus.radius[0] = focus.radius[1] = focus.radius[2] = focus.radius[3] = 10;
        b->set_style(ButtonState::Focus, focus);
        b->set_font_color(ButtonState::Normal, INK);
        b->set_font_color(ButtonState::Hover, GOLD);
        b->set_font_color(ButtonState::Pressed, INK);
        b->set_font_color(ButtonState::Disabled, {0.62f, 0.55f, 0.46f, 1});
        return b;
    }

    void build_screen() {
        auto* bg = add<ColorRect>({0, 0, 0, 0}, BACKDROP);
        bg->set_anchors_preset(LayoutPreset::FullRect);
        add<Panel>(PANEL, panel_box());
        auto* title = add<Label>({PANEL.x + 20, PANEL.y + 16, PANEL.w - 40, 40}, "Đăng nhập Quillmere");
        title->set_font(font_role::Bold, 24);
        title->set_color(GOLD);
        title->set_shadow({0, 0, 0, 0.7f}, {1, 1});
        title->set_align(HAlign::Center);

        state_button("Thường", 20);
        hover = state_button("Di chuột", 150);
        held = state_button("Đang nhấn", 280);
        state_button("Tắt", 410)->set_disabled(true);
        focused_button = state_button("Tiêu điểm", 20);
        focused_button->set_position({PANEL.x + 20, PANEL.y + 130});
        focused_button->set_focus_mode(FocusMode::All);

        field = add<LineEdit>({PANEL.x + 150, PANEL.y + 130, 380, 44});
        field->set_font(font_role::Regular, 19);
        field->set_placeholder("Nhập tên tài khoản");
        field->set_placeholder_color({0.82f, 0.72f, 0.56f, 1});
        field->set_text_color(INK);
        field->set_caret_color(GOLD);
        StyleBox normal = face({0.08f, 0.045f, 0.025f, 0.97f}, GOLD_DIM);
        normal.set_radius(8).set_margins(16, 4, 16, 4);
        StyleBox focus = normal;
        focus.bg = {0.14f, 0.08f, 0.035f, 0.99f};
        focus.set_border(2, GOLD).set_shadow(GOLD.with_alpha(0.45f), 10);
        focus.margin[0] = focus.margin[2] = 15;
        field->set_style(normal, focus);

        bar = add<ProgressBar>({PANEL.x + 20, PANEL.y + 210, 510, 22});
        StyleBox track = StyleBox::flat({0.07f, 0.04f, 0.025f, 0.94f});
        track.set_border(1, {0, 0, 0, 0.6f}).set_radius(6);
        StyleBox fill = StyleBox::flat({0.88f, 0.2f, 0.16f, 1});
        fill.set_radius(6);
        bar->set_styles(track, fill);
        bar->set_value(62);

        auto* check = add<CheckBox>({PANEL.x + 20, PANEL.y + 260, 240, 30}, "Nhớ mật khẩu");
        check->set_box_colors({0.08f, 0.045f, 0.025f, 1}, GOLD_DIM, GOLD);
        check->set_font_color(ButtonState::Normal, INK);
        check->set_font_color(ButtonState::Hover, GOLD);
        check->set_font_color(ButtonState::Pressed, INK);
        frame();
        click(check->global_rect().center());

        // Live states: the pointer over one button, another held down, the field focused.
        tree.input().route(synthetic_mouse_button(MouseButton::Left, true, held->global_rect().center()));
        tree.input().route(synthetic_mouse_motion(hover->global_rect().center(), {}, 1));
        tree.input().route(synthetic_mouse_motion(held->global_rect().center(), {}, 1));
        field->grab_focus();
        tree.input().route(synthetic_mouse_motion(hover->global_rect().center(), {}, 0));
        frame();
    }

    void render() { ASSERT_TRUE(capture.render(tree)); }

    Color at(int x, int y) const {
        const uint8_t* p = capture.image.pixel(x, y);
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1};
    }

    test::FrameCapture capture;
    Button* hover = nullptr;
    Button* held = nullptr;
    Button* focused_button = nullptr;
    LineEdit* field = nullptr;
    ProgressBar* bar = nullptr;
};

void expect_near(Color got, Color want, float tol, const char* what) {
    EXPECT_NEAR(got.r, want.r, tol) << what;
    EXPECT_NEAR(got.g, want.g, tol) << what;
    EXPECT_NEAR(got.b, want.b, tol) << what;
}

TEST_F(UiCapture, TestScreenShowsEveryStateWithRoundedCornersAndItsBorderColour) {
    build_screen();
    EXPECT_EQ(hover->draw_state(), ButtonState::Hover);
    EXPECT_EQ(held->draw_state(), ButtonState::Hover) << "held, pointer elsewhere";
    held->set_pressed_silently(true);  // shown pressed in the picture
    // One owner of the focus at a time: the focused button is drawn in a frame of its own and
    // pasted into the picture of the focused field.
    focused_button->grab_focus();
    render();
    Image button_frame = capture.image;
    field->grab_focus();
    EXPECT_TRUE(field->has_focus());
    render();
    Rect2 fb = focused_button->global_rect().grown(3);
    for (int y = int(fb.y); y < int(fb.y + fb.h); ++y) {
        size_t row = (size_t(y) * size_t(capture.image.width) + size_t(fb.x)) * 4;
        std::copy_n(button_frame.rgba.begin() + std::ptrdiff_t(row), size_t(fb.w) * 4,
                    capture.image.rgba.begin() + std::ptrdiff_t(row));
    }
    ASSERT_TRUE(capture.save("ui_test_screen.png", "ui capture"));
    // The focused button carries its focus ring (light blue), the field its gold border.
    Rect2 ring = focused_button->global_rect();
    EXPECT_GT(at(int(ring.x + ring.w / 2), int(ring.y)).b, 0.8f);

    int x0 = int(PANEL.x), y0 = int(PANEL.y), x1 = int(PANEL.x + PANEL.w) - 1, y1 = int(PANEL.y + PANEL.h) - 1;
    // The corner pixels lie outside the 12 px radius: the backdrop shows through.
    for (auto [x, y] : {std::pair{x0, y0}, {x1, y0}, {x0 + 1, y0 + 1}, {x1 - 1, y0 + 1}})
        expect_near(at(x, y), BACKDROP, 0.02f, "corner");
    // The border's 1 px along the middle of each side is the border colour.
    expect_near(at(320, y0), GOLD_DIM, 0.02f, "top border");
    expect_near(at(x0, 200), GOLD_DIM, 0.02f, "left border");
    expect_near(at(x1, 200), GOLD_DIM, 0.02f, "right border");
    // Inside the panel: its face over the backdrop, darker than both the border and the backdrop.
    EXPECT_LT(at(320, 330).g, BACKDROP.g - 0.05f);
    // The shadow darkens the backdrop just under the bottom edge.
    EXPECT_LT(at(320, y1 + 2).g, BACKDROP.g - 0.02f);
    expect_near(at(320, y1 + 8), BACKDROP, 0.01f, "beyond the shadow");
    // The bar is filled with red to 62 %.
    Rect2 fill = bar->global_rect();
    expect_near(at(int(fill.x + fill.w * 0.5f), int(fill.y + fill.h / 2)), {0.88f, 0.2f, 0.16f, 1}, 0.03f, "fill");
    EXPECT_LT(at(int(fill.x + fill.w * 0.7f), int(fill.y + fill.h / 2)).r, 0.3f);
}

TEST_F(UiCapture, CornerAntialiasingBlendsAlongTheArc) {
    auto* bg = add<ColorRect>({0, 0, 640, 400}, Color{0, 0, 0, 1});
    (void)bg;
    StyleBox s = StyleBox::flat({1, 1, 1, 1});
    s.set_radius(20);
    add<Panel>({100, 100, 200, 100}, s);
    frame();
    render();
    // On the arc's diagonal the edge pixel is partly covered; well inside it is full.
    float d = 20.0f - 20.0f / std::sqrt(2.0f);  // the arc crosses the diagonal here
    Color edge = at(100 + int(d), 100 + int(d));
    EXPECT_GT(edge.r, 0.1f);
    EXPECT_LT(edge.r, 0.95f);
    EXPECT_GT(at(110, 110).r, 0.98f);
    EXPECT_LT(at(101, 101).r, 0.02f);
}

}  // namespace
