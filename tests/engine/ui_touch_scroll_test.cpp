// The touch-scroll list driven through the real input router on a manual clock: taps that
// click, drags that scroll without clicking, the fling and its glide, and what the list leaves
// alone (fitting content, the bar's edge, hidden lists, other fingers' forms).
#include <gtest/gtest.h>

#include <string>

#include "engine/render/font_library.h"
#include "engine/scene/overlay_layer.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/gui.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/touch_scroll.h"
#include "support/headless_loop.h"
#include "touch_scroll_script.h"
#include "ui_test_support.h"

using namespace eng;

namespace {

constexpr Rect2 LIST{100, 100, 300, 300};

class TouchScrollTest : public ::testing::Test {
protected:
    TouchScrollTest() {
        gui.font_roles().define(font_role::Regular, {{ui_test::font_file("BeVietnamPro-Regular.ttf")}});
        layer = loop.root().make_child<OverlayLayer>(Layer::Interface, "ui");
    }

    /** The list of the touch-scroll script: rows of at least 268 x 60, each press counted. */
    TouchScroll* make_list(int rows = 30, Rect2 rect = LIST) {
        list = layer->make_child<TouchScroll>("list");
        list->set_rect(rect);
        box = list->make_child<VBoxContainer>(4.0f);
        box->set_custom_minimum_size({268, 0});
        for (int i = 0; i < rows; ++i) {
            auto* b = box->make_child<Button>("Row " + std::to_string(i));
            b->set_custom_minimum_size({268, 60});
            b->pressed.connect_forever([this] { ++presses; });
        }
        loop.frames(2);
        return list;
    }

    void push(InputEvent e) { loop.tree.input().push(std::move(e)); }
    void press(Vec2 p) { push(synthetic_mouse_button(MouseButton::Left, true, p)), loop.frames(1); }
    /** Routed at once, so the fling it starts is read before a frame decays it. */
    void release(Vec2 p) { loop.tree.input().route(synthetic_mouse_button(MouseButton::Left, false, p)); }
    void move(Vec2 p) {
        push(synthetic_mouse_motion(p, p - _last, 1));
        _last = p;
        loop.frames(1);
    }
    /** A press at from, steps moves of dy one frame apart, and the release where it ended. */
    void drag(Vec2 from, int steps, float dy) {
        _last = from;
        press(from);
        for (int i = 0; i < steps; ++i) move({from.x, _last.y + dy});
        release(_last);
    }
    void seconds(double s) { loop.frames(int(s * 60.0 + 0.5)); }
    /** A click outside the list stops its fling; then the list goes back to the top. */
    void rest_at_top() {
        press({700, 600});
        release({700, 600});
        list->set_scroll_v(0);
        loop.frames(1);
    }

    test::HeadlessLoop loop;
    FontLibrary fonts;
    Gui gui{loop.tree, fonts};
    OverlayLayer* layer = nullptr;
    TouchScroll* list = nullptr;
    VBoxContainer* box = nullptr;
    int presses = 0;
    Vec2 _last;
};

// The touch-scroll tool's own script, on frames that are not drawn: a tap clicks row 0 once, a
// 180 px drag scrolls without clicking, and the glide goes on and comes to rest by itself.
TEST_F(TouchScrollTest, TheToolsScriptTapsSwipesGlidesAndSettles) {
    capture::TouchScrollScript script(loop.tree, gui);
    const capture::TouchScrollReadings r = script.run([this](int n) { loop.frames(n); });
    EXPECT_EQ(r.rect, LIST);
    EXPECT_GE(r.bar_w, capture::TouchScrollScript::MIN_BAR_W);
    ASSERT_GT(r.max, 0);
    EXPECT_EQ(r.tap_presses, 1);
    EXPECT_EQ(r.tap_scroll, 0);
    EXPECT_EQ(r.mid, 180) << "the first move passes the threshold without losing 10 px";
    EXPECT_EQ(r.swipe_presses, 1) << "the drag clicked the row under the press";
    // The samples kept span the last eight steps: 144 px in 133 ms.
    EXPECT_NEAR(r.release_vel, 1080.0, 10.0);
    EXPECT_GT(r.glide, r.mid);
    EXPECT_GE(r.settled, r.glide);
    EXPECT_EQ(r.final_offset, r.settled);
    EXPECT_EQ(r.final_vel, 0.0);
    EXPECT_TRUE(r.ok());
}

TEST(TouchScrollFling, VelocityFromTheFirstAndLastSample) {
    using S = TouchScroll::Sample;
    struct Case {
        const char* what;
        S first, last;
        size_t count;
        double scale, want;
    };
    const Case cases[] = {
        {"one sample", {0, 300}, {0, 300}, 1, 1.0, 0.0},
        {"10 ms apart", {0, 300}, {10, 200}, 2, 1.0, 0.0},
        {"16 ms is enough", {0, 300}, {16, 284}, 2, 1.0, 1000.0},
        {"slow release", {0, 300}, {100, 295}, 5, 1.0, 0.0},
        {"upward swipe", {0, 300}, {100, 200}, 5, 1.0, 1000.0},
        {"downward swipe", {0, 200}, {100, 300}, 5, 1.0, -1000.0},
        {"fast swipe clamps", {0, 400}, {20, 100}, 3, 1.0, 3600.0},
        {"half scale doubles", {0, 300}, {100, 250}, 5, 0.5, 1000.0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(TouchScroll::fling_velocity(c.first, c.last, c.count, c.scale), c.want) << c.what;
    }
}

TEST_F(TouchScrollTest, SlowDragStopsAtOnceOnRelease) {
    make_list();
    _last = {200, 350};
    press({200, 350});
    move({200, 320});  // 30 px, then rest: the last 140 ms hold no motion
    seconds(0.3);
    move({200, 319});
    release({200, 319});
    const int at = list->scroll_v();
    EXPECT_EQ(list->velocity(), 0.0);
    seconds(0.5);
    EXPECT_EQ(list->scroll_v(), at);
}

TEST_F(TouchScrollTest, FastSwipeClampsAndAGlideStopsAtEitherEnd) {
    make_list();
    list->set_scroll_v(800);
    loop.frames(1);
    drag({200, 390}, 3, -90);
    EXPECT_EQ(list->velocity(), TouchScroll::MAX_FLING);
    int previous = list->scroll_v();
    for (int i = 0; i < 240 && list->velocity() != 0.0; ++i) {
        loop.frames(1);
        EXPECT_LE(list->scroll_v(), list->max_scroll());
        EXPECT_GE(list->scroll_v(), previous);
        previous = list->scroll_v();
    }
    EXPECT_EQ(list->scroll_v(), list->max_scroll()) << "a 3600 px/s glide runs past 1600 px of list";
    EXPECT_EQ(list->velocity(), 0.0);

    list->set_scroll_v(600);
    loop.frames(1);
    drag({200, 110}, 3, 90);
    EXPECT_EQ(list->velocity(), -TouchScroll::MAX_FLING);
    seconds(2.0);
    EXPECT_EQ(list->scroll_v(), 0);
    EXPECT_EQ(list->velocity(), 0.0);
}

TEST_F(TouchScrollTest, ContentThatFitsIgnoresDragsAndRowsClick) {
    make_list(3);
    ASSERT_EQ(list->max_scroll(), 0);
    drag({200, 130}, 4, 5);  // ends on the same row
    EXPECT_FALSE(list->busy());
    EXPECT_EQ(presses, 1) << "rows of a list that cannot scroll behave as plain buttons";
}

TEST_F(TouchScrollTest, PressBesideTheBarIsLeftToTheBar) {
    make_list();
    ASSERT_TRUE(list->v_scroll_bar().visible());
    drag({LIST.x + LIST.w - 20, 350}, 5, -18);  // on the row's part within 26 px of the edge
    EXPECT_EQ(list->scroll_v(), 0);
    EXPECT_EQ(list->velocity(), 0.0);
}

TEST_F(TouchScrollTest, HiddenListIgnoresEverything) {
    make_list();
    drag({200, 390}, 3, -90);
    ASSERT_GT(list->velocity(), 0.0);
    list->hide();
    press({200, 300});
    EXPECT_GT(list->velocity(), 0.0) << "a hidden list's glide is not stopped by presses";
    move({200, 200});
    release({200, 200});
    EXPECT_FALSE(list->busy());
}

TEST_F(TouchScrollTest, AnyLeftPressStopsTheFlingEvenOutside) {
    make_list();
    drag({200, 390}, 3, -90);
    ASSERT_GT(list->velocity(), 0.0);
    press({700, 600});
    EXPECT_EQ(list->velocity(), 0.0);
    const int at = list->scroll_v();
    release({700, 600});
    seconds(0.2);
    EXPECT_EQ(list->scroll_v(), at);
}

TEST_F(TouchScrollTest, HalfScaleListScrollsTwiceTheScreenDistance) {
    make_list();
    list->set_scale({0.5f, 0.5f});  // now 150 x 150 on the canvas, at (100, 100)
    _last = {150, 200};
    press({150, 200});
    move({150, 190});
    move({150, 180});
    EXPECT_EQ(list->scroll_v(), 40);
    release({150, 180});
}

TEST_F(TouchScrollTest, WheelBarAndCodeAreFollowedWhenIdle) {
    make_list();
    push(InputEvent{MouseWheelEvent{{0, -2}, {200, 200}}});
    loop.frames(1);
    EXPECT_EQ(list->scroll_v(), 112);
    EXPECT_EQ(list->snapshot().position, 112.0);
    list->set_scroll_v(500);
    loop.frames(1);
    EXPECT_EQ(list->snapshot().position, 500.0);
    // A drag then starts from where the code left the list.
    drag({200, 350}, 2, -20);
    EXPECT_EQ(list->scroll_v(), 540);
}

TEST_F(TouchScrollTest, DragLetsGoOfTheHeldRowAndTakesTheFocus) {
    make_list();
    auto* field = box->make_child<LineEdit>();
    field->set_custom_minimum_size({268, 40});
    loop.frames(1);
    field->grab_focus();
    ASSERT_TRUE(field->has_focus());
    auto* row = static_cast<Button*>(box->child(4));  // rows are 64 px apart: row 4 at y 356..416
    _last = {200, 380};
    press({200, 380});
    ASSERT_TRUE(row->is_held());
    move({200, 360});
    EXPECT_FALSE(row->is_held());
    EXPECT_FALSE(field->has_focus());
    release({200, 360});
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(gui.pointer_capture(), nullptr) << "the consumed release leaves no capture behind";
    move({200, 300});
    EXPECT_FALSE(row->is_held());
}

TEST_F(TouchScrollTest, ToggleButtonStaysPressedThroughADrag) {
    make_list();
    auto* row = static_cast<Button*>(box->child(4));
    row->set_toggle_mode(true);
    row->set_pressed_silently(true);
    int toggles = 0;
    row->toggled.connect_forever([&](bool) { ++toggles; });
    drag({200, 380}, 3, -20);
    EXPECT_TRUE(row->is_pressed());
    EXPECT_EQ(toggles, 0);
}

TEST_F(TouchScrollTest, TouchDragScrollsExactlyAsFarAsTheSameMouseDrag) {
    make_list();
    drag({200, 350}, 5, -15);
    const int by_mouse = list->scroll_v();
    rest_at_top();
    presses = 0;

    Vec2 p{200, 350};
    push(synthetic_touch(0, true, p)), loop.frames(1);
    for (int i = 0; i < 5; ++i) {
        p.y -= 15;
        push(synthetic_drag(0, p, {0, -15})), loop.frames(1);
    }
    loop.tree.input().route(synthetic_touch(0, false, p));
    EXPECT_EQ(list->scroll_v(), by_mouse);
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(gui.pointer_capture(), nullptr);

    // A second finger's touches never reach the list.
    rest_at_top();
    push(synthetic_touch(1, true, {200, 350})), loop.frames(1);
    push(synthetic_drag(1, {200, 250}, {0, -100})), loop.frames(1);
    push(synthetic_touch(1, false, {200, 250})), loop.frames(1);
    EXPECT_EQ(list->scroll_v(), 0);
}

TEST_F(TouchScrollTest, RestoreBeforeTheFirstLayoutTakesEffectAfterOneFrame) {
    make_list();
    const TouchScroll::Snapshot kept{300.0, 0.0};
    list->queue_free();
    loop.frames(1);
    list = layer->make_child<TouchScroll>();
    list->set_rect(LIST);
    auto* content = list->make_child<VBoxContainer>();
    for (int i = 0; i < 30; ++i) content->make_child<Button>("Row")->set_custom_minimum_size({268, 60});
    list->restore(kept);
    loop.frames(1);
    EXPECT_EQ(list->scroll_v(), 300);

    // A glide carried over goes on from there.
    list->restore({300.0, 600.0});
    loop.frames(10);
    EXPECT_GT(list->scroll_v(), 350);
    EXPECT_GT(list->velocity(), 0.0);
}

TEST_F(TouchScrollTest, NonFiniteInputIsIgnored) {
    make_list();
    const float nan = std::nanf("");
    press({nan, nan});
    EXPECT_FALSE(list->busy());
    _last = {200, 350};
    press({200, 350});
    push(synthetic_mouse_motion({200, nan}, {0, nan}, 1)), loop.frames(1);
    EXPECT_EQ(list->scroll_v(), 0);
    release({200, 350});
    list->restore({std::nan(""), std::nan("")});
    loop.frames(1);
    EXPECT_EQ(list->scroll_v(), 0);
}

}  // namespace
