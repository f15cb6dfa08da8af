// The style kit's scrolling list: its bar in the game's colours, drawn mid-glide by the GL
// renderer on a hidden window with pixel checks of the bar and of the clipped rows.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/touch_scroll.h"
#include "style_test_support.h"
#include "support/frame_capture.h"

namespace {

constexpr eng::Color BACKDROP{0.16f, 0.26f, 0.2f};
constexpr eng::Rect2 LIST{100, 100, 300, 300};

bool near(eng::Color a, eng::Color b, float tol = 0.03f) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

class TouchScrollStyle : public style_test::StyleFixture {
protected:
    eng::TouchScroll* build() {
        screens->make_child<eng::ColorRect>(BACKDROP)->set_rect({0, 0, 640, 480});
        eng::TouchScroll* list = QuilStyle::touch_scroll(*screens, LIST);
        auto* rows = list->make_child<eng::VBoxContainer>(4.0f);
        for (int i = 0; i < 30; ++i) {
            QuilStyle::button(*rows, "Row " + std::to_string(i), {0, 0, 268, 60}, {})
                ->set_custom_minimum_size({268, 60});
        }
        frame();
        return list;
    }
};

TEST_F(TouchScrollStyle, ListTakesThePointerAndWearsTheGameBar) {
    eng::TouchScroll* list = build();
    EXPECT_EQ(list->rect(), LIST);
    EXPECT_EQ(list->pointer_filter(), eng::PointerFilter::Stop);
    EXPECT_TRUE(list->clips_contents());
    EXPECT_TRUE(list->v_scroll_bar().visible());
    EXPECT_GE(list->v_scroll_bar().size().x, 16.0f);
}

TEST_F(TouchScrollStyle, CaptureMidGlideShowsTheBarAndClipsTheRows) {
    test::FrameCapture capture;
    ASSERT_TRUE(capture.open("touch scroll capture", 640, 480, fonts));
    gui.set_viewport_size(capture.pixels);
    eng::TouchScroll* list = build();
    list->restore({400.0, 1500.0});
    for (int i = 0; i < 6; ++i) frame();
    ASSERT_GT(list->velocity(), 0.0);
    ASSERT_GT(list->scroll_v(), 400);
    ASSERT_TRUE(capture.render(tree));
    ASSERT_TRUE(capture.save("touch_scroll_glide.png", "touch scroll capture"));

    auto at = [&](eng::Vec2 p) {
        const uint8_t* px = capture.image.pixel(int(p.x), int(p.y));
        return eng::Color{px[0] / 255.0f, px[1] / 255.0f, px[2] / 255.0f};
    };
    const eng::Rect2 grab = list->v_scroll_bar().grabber_rect();
    const eng::Vec2 bar = list->v_scroll_bar().global_position();
    const eng::Color grabber = at({bar.x + 8, bar.y + grab.y + grab.h / 2});
    EXPECT_TRUE(near(grabber, {0.85f, 0.68f, 0.3f}, 0.06f)) << grabber.r << " " << grabber.g << " " << grabber.b;
    // The rows stop at the list's edges: just outside it the backdrop shows.
    EXPECT_TRUE(near(at({200, LIST.y - 3}), BACKDROP));
    EXPECT_TRUE(near(at({200, LIST.y + LIST.h + 2}), BACKDROP));
    bool row_at_top = false;  // a row (or its 4 px gap) is cut at the list's top edge
    for (float y = LIST.y; y < LIST.y + 8; ++y) row_at_top = row_at_top || !near(at({200, y}), BACKDROP);
    EXPECT_TRUE(row_at_top);
}

}  // namespace
