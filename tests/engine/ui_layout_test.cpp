// Placement: anchors against the viewport, minimum sizes, the boxes, the grid, the margin,
// panel and centre containers, and the scroll container with its bar and wheel.
#include <gtest/gtest.h>

#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/center_container.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/label.h"
#include "engine/ui/margin_container.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/scroll_container.h"
#include "ui_test_support.h"

using namespace eng;

namespace {

using UiLayout = ui_test::UiFixture;

// Adds a ColorRect under parent whose size in these tests comes from its custom minimum. It fills
// both axes unless told otherwise; callers pass Expand to claim spare room, or a shrink flag to
// keep the minimum on one axis.
ColorRect* block(Node* parent, Vec2 min, uint8_t h = size_flag::Fill, uint8_t v = size_flag::Fill) {
    auto* c = parent->make_child<ColorRect>();
    c->set_custom_minimum_size(min);
    c->set_h_size_flags(h);
    c->set_v_size_flags(v);
    return c;
}

// Each preset is set after the control already has its rect, and the sizes given there survive:
// BottomWide keeps the height of 80 while its width follows the viewport, and Center keeps 200 x
// 100.
TEST_F(UiLayout, AnchorPresetsFollowTheViewport) {
    auto* full = add<ColorRect>({0, 0, 10, 10});
    full->set_anchors_preset(LayoutPreset::FullRect);
    auto* bottom = add<ColorRect>({0, 0, 10, 80});
    bottom->set_anchors_preset(LayoutPreset::BottomWide);
    auto* centre = add<ColorRect>({0, 0, 200, 100});
    centre->set_anchors_preset(LayoutPreset::Center);
    auto* corner = add<ColorRect>({16, 20, 50, 50});
    corner->set_anchors_preset(LayoutPreset::TopLeft);
    // The same four controls go through all three sizes in turn, so a placement that built on the
    // previous one instead of the anchors would drift. At 1560 x 720 the centred rect starts at
    // ((1560 - 200) / 2, (720 - 100) / 2) = (680, 310).
    for (Vec2 vp : {Vec2{1280, 720}, Vec2{1560, 720}, Vec2{800, 1000}}) {
        gui.set_viewport_size(vp);
        EXPECT_EQ(full->rect(), Rect2({0, 0}, vp));
        EXPECT_EQ(bottom->rect(), Rect2(0, vp.y - 80, vp.x, 80));
        EXPECT_EQ(centre->rect(), Rect2((vp.x - 200) / 2, (vp.y - 100) / 2, 200, 100));
        EXPECT_EQ(corner->rect(), Rect2(16, 20, 50, 50));
    }
    // Children anchored to a control follow its size.
    auto* inner = full->make_child<ColorRect>();
    inner->set_anchors_preset(LayoutPreset::BottomWide);
    inner->set_size({0, 30});
    // The preset is applied again because set_size has just asked for a width of zero. The
    // expected rect still spans the parent's width and keeps the new height of 30.
    inner->set_anchors_preset(LayoutPreset::BottomWide);
    // inner hangs from full, which itself follows the viewport, so the change has to pass through
    // two levels: y is 500 - 30 = 470.
    gui.set_viewport_size({1000, 500});
    EXPECT_EQ(inner->rect(), Rect2(0, 470, 1000, 30));
}

TEST_F(UiLayout, SizeNeverGoesBelowTheCombinedMinimum) {
    auto* c = add<ColorRect>({0, 0, 10, 10});
    // Raising the minimum grows the 10 x 10 control at once; no frame() is needed before the size
    // is read.
    c->set_custom_minimum_size({40, 30});
    EXPECT_EQ(c->size(), Vec2(40, 30));
    c->set_size({100, 5});
    EXPECT_EQ(c->size(), Vec2(100, 30));
    c->set_size({std::nanf(""), -5});
    EXPECT_EQ(c->size(), Vec2(40, 30)) << "bad sizes count as zero";
    c->set_rect({std::nanf(""), INFINITY, 50, 50});
    // Placing the control again from its anchors shows that the bad position was not merely
    // hidden: a NaN or infinity kept in the offsets would come back here.
    c->apply_anchors();
    EXPECT_EQ(c->rect(), Rect2(0, 0, 50, 50)) << "and bad positions as the origin, for good";
}

TEST_F(UiLayout, AButtonsMinimumWidthFollowsItsTextAndFontOnceMeasured) {
    auto* b = add<Button>({0, 0, 0, 0}, "Gán ô 1");
    // The twin carries the longer text from the start, so its width serves as the expected value
    // and the test needs no number tied to one font.
    auto* twin = add<Button>({0, 0, 0, 0}, "Gán nút chính");
    // Both minimums are read before the text changes. That gives b a measured width to go stale,
    // which is what the checks after set_text and set_font would catch.
    const float short_w = b->combined_minimum_size().x;
    const float long_w = twin->combined_minimum_size().x;
    ASSERT_GT(long_w, short_w);
    b->set_text("Gán nút chính");
    EXPECT_EQ(b->combined_minimum_size().x, long_w) << "a new text is measured anew";
    b->set_font(font_role::Regular, 32);
    EXPECT_GT(b->combined_minimum_size().x, long_w) << "and so is a new font";
    EXPECT_GE(b->size().x, b->combined_minimum_size().x);
}

// Layout runs in frame(), so each change to a child is followed by one before the rects are read.
TEST_F(UiLayout, BoxesShareSpareRoomByRatioAndKeepMinimums) {
    auto* row = add<HBoxContainer>({0, 0, 400, 50}, 10.0f);
    auto* fixed = block(row, {60, 20});
    auto* one = block(row, {10, 20}, size_flag::Fill | size_flag::Expand);
    auto* two = block(row, {10, 20}, size_flag::Fill | size_flag::Expand);
    two->set_stretch_ratio(2);
    auto* centred = block(row, {30, 20}, size_flag::Fill, size_flag::ShrinkCenter);
    frame();
    // 400 - 60 - 30 - 3 * 10 = 280 shared 1 : 2.
    EXPECT_EQ(fixed->rect(), Rect2(0, 0, 60, 50));
    // A third of 280 is 93.33, placed as 93, and the other child gets the remaining 187, so the
    // row still ends exactly at 400. The minimums of 10 are part of the shared 280, not added to
    // it. The second child starts at 70 + 93 + 10 = 173.
    EXPECT_EQ(one->rect(), Rect2(70, 0, 93, 50));
    EXPECT_EQ(two->rect(), Rect2(173, 0, 187, 50));
    // ShrinkCenter keeps the minimum height of 20 and centres it in the row: (50 - 20) / 2 = 15.
    EXPECT_EQ(centred->rect(), Rect2(370, 15, 30, 20));
    // A share below a child's minimum: it keeps its minimum and the other takes the rest.
    one->set_custom_minimum_size({200, 20});
    frame();
    // A third of 280 is below the new minimum of 200, so this child leaves the sharing and the
    // other is left with 280 - 200 = 80.
    EXPECT_EQ(one->size().x, 200);
    EXPECT_EQ(two->size().x, 80);
    EXPECT_EQ(row->combined_minimum_size(), Vec2(60 + 200 + 10 + 30 + 30, 20));
    // Hidden children take no room.
    fixed->hide();
    frame();
    // The hidden child's separation goes with it; otherwise this one would start at 10.
    EXPECT_EQ(one->position().x, 0);
}

// The height of 0 given to the column is only a start. A single frame() has to carry the inner
// block's minimum up through the panel to the column, then hand the rects back down.
TEST_F(UiLayout, NestedContainersSettleInOneFrameAndGrowWithTheirContent) {
    auto* col = add<VBoxContainer>({0, 0, 300, 0}, 6.0f);
    auto* panel = col->make_child<PanelContainer>(StyleBox::flat({0, 0, 0, 1}).set_margins(14, 10, 14, 10));
    auto* inner = block(panel, {100, 40});
    auto* after = block(col, {100, 20});
    frame();
    // The panel is the block's 40 plus margins of 10 above and below. The block's width is 300 -
    // 14 - 14 = 272, and the next child starts after the separation, at 60 + 6 = 66.
    EXPECT_EQ(panel->rect(), Rect2(0, 0, 300, 60));
    EXPECT_EQ(inner->rect(), Rect2(14, 10, 272, 40));
    EXPECT_EQ(after->rect(), Rect2(0, 66, 300, 20));
    EXPECT_EQ(col->size().y, 86) << "the column grows to what it holds";
    inner->set_custom_minimum_size({100, 80});
    frame();
    // The panel is now 80 + 20 = 100 tall, plus the separation of 6.
    EXPECT_EQ(after->position().y, 106);
}

TEST_F(UiLayout, GridMarginAndCentreContainersPlaceTheirChildren) {
    auto* grid = add<GridContainer>({0, 0, 0, 0}, 3, Vec2{4, 6});
    // Child i is 10 + 5i wide and 10 + i tall, so the last child of a column sets its width and
    // the last of a row its height. Seven children in three columns leave a third row holding one.
    for (int i = 0; i < 7; ++i) block(grid, {float(10 + i * 5), float(10 + i)});
    frame();
    // Columns: max of (10, 25, 40) = 40, (15, 30) = 30, (20, 35) = 35; rows 12, 15, 16.
    EXPECT_EQ(grid->size(), Vec2(40 + 30 + 35 + 8, 12 + 15 + 16 + 12));
    // Child 4 is the middle of the second row: x is 40 + 4, y is 12 + 6, and its own height of 14
    // is stretched to the row's 15.
    EXPECT_EQ(static_cast<Control*>(grid->child(4))->rect(), Rect2(44, 18, 30, 15));
    // The lone child of the last row: y is 12 + 6 + 15 + 6 = 39.
    EXPECT_EQ(static_cast<Control*>(grid->child(6))->rect(), Rect2(0, 39, 40, 16));

    auto* margin = add<MarginContainer>({0, 0, 200, 100}, 8.0f);
    auto* m_child = block(margin, {10, 10});
    auto* centre = add<CenterContainer>({0, 0, 200, 100});
    auto* c_child = block(centre, {50, 20});
    frame();
    EXPECT_EQ(m_child->rect(), Rect2(8, 8, 184, 84));
    EXPECT_EQ(c_child->rect(), Rect2(75, 40, 50, 20));
}

// Sets up a page of 300 x 200 at (100, 100) holding a column without separation, so n rows of 50
// make exactly 50n of content. SetUp runs a frame so that the geometry is settled before a test
// starts.
class UiScroll : public ui_test::UiFixture {
protected:
    void SetUp() override {
        scroll = add<ScrollContainer>({100, 100, 300, 200});
        list = scroll->make_child<VBoxContainer>(0.0f);
        frame();
    }
    // Appends n rows to those already there, then lays out, so the scroll range is current on
    // return.
    void rows(int n) {
        for (int i = 0; i < n; ++i) block(list, {50, 50});
        frame();
    }
    // Negative steps move down the content. The default point lies inside the page, which spans
    // 100 to 400 across and 100 to 300 down.
    void wheel(float steps, Vec2 at = {200, 200}) {
        tree.input().route(InputEvent{MouseWheelEvent{{0, steps}, at}});
    }
    ScrollContainer* scroll = nullptr;
    VBoxContainer* list = nullptr;
};

TEST_F(UiScroll, BarShowsOnlyWhenTheContentIsTallerThanThePage) {
    rows(4);  // exactly 200: fits
    EXPECT_FALSE(scroll->v_scroll_bar().visible());
    EXPECT_EQ(scroll->max_scroll(), 0);
    EXPECT_EQ(list->size().x, 300);
    rows(1);
    EXPECT_TRUE(scroll->v_scroll_bar().visible());
    EXPECT_EQ(scroll->max_scroll(), 50);
    EXPECT_GE(scroll->v_scroll_bar().size().x, ScrollBar::MIN_WIDTH);
    EXPECT_EQ(list->size().x, 300 - scroll->v_scroll_bar().size().x) << "the bar takes its width from the rows";
    // The content is still 250 tall here, so it is the mode and not the fit that hides the bar.
    scroll->set_scroll_mode(ScrollMode::Never);
    frame();
    EXPECT_FALSE(scroll->v_scroll_bar().visible());
}

TEST_F(UiScroll, OffsetIsAWholePixelClampedToContentLessPage) {
    rows(10);  // 500 of content, 200 of page
    // 300 and 301 sit on either side of the limit, 500 - 200, and INT32_MAX shows that the clamp
    // holds at the far end of the type.
    const std::pair<int, int> cases[] = {{-20, 0}, {120, 120}, {300, 300}, {301, 300}, {INT32_MAX, 300}};
    for (auto [asked, got] : cases) {
        scroll->set_scroll_v(asked);
        EXPECT_EQ(scroll->scroll_v(), got) << asked;
        // The content moves by the negated offset within the call itself; no frame() runs in this
        // loop.
        EXPECT_EQ(list->position().y, -float(got));
    }
    // Content that shrinks pulls the offset back.
    for (int i = 0; i < 6; ++i) list->child(size_t(i))->queue_free();
    // The loop above relies on queue_free leaving the rows in place for now: its rising indexes
    // would run past the end if each row went at once. Four rows remain, exactly the page of 200,
    // so the old offset of 300 must come back to 0.
    frame();
    frame();
    EXPECT_EQ(scroll->scroll_v(), 0);
}

TEST_F(UiScroll, TheWheelScrollsBy56UnderThePointerOnly) {
    rows(10);
    wheel(-1);
    EXPECT_EQ(scroll->scroll_v(), 56);
    wheel(-2);
    // Offsets add up from step to step: 56 + 2 * 56 = 168, then one step up gives 112.
    EXPECT_EQ(scroll->scroll_v(), 168);
    wheel(1);
    EXPECT_EQ(scroll->scroll_v(), 112);
    wheel(-1, {600, 200});  // not over the list
    EXPECT_EQ(scroll->scroll_v(), 112);
    wheel(-100);
    EXPECT_EQ(scroll->scroll_v(), 300);
    // A NaN step must leave the offset as it was, not reset it or reach the conversion to a whole
    // pixel.
    wheel(std::nanf(""));
    EXPECT_EQ(scroll->scroll_v(), 300);
}

TEST_F(UiScroll, DraggingTheGrabberScrollsAndTheContentIsNotDragged) {
    rows(10);
    ScrollBar& bar = scroll->v_scroll_bar();
    Rect2 g = bar.grabber_rect();  // 200 * 200 / 500 = 80 tall
    EXPECT_EQ(g.h, 80);
    // grabber_rect() is in the bar's own coordinates, so the bar's global position is added. The
    // point is 10 px below the grabber's top, on the grabber and not on the track.
    Vec2 on = bar.global_rect().position() + Vec2{8, g.y + 10};
    tree.input().route(synthetic_mouse_button(MouseButton::Left, true, on));
    EXPECT_TRUE(bar.dragging());
    tree.input().route(synthetic_mouse_motion(on + Vec2{0, 60}, {0, 60}, 1));
    tree.input().route(synthetic_mouse_button(MouseButton::Left, false, on + Vec2{0, 60}));
    // 60 px of the 120 px travel is half the range.
    EXPECT_EQ(scroll->scroll_v(), 150);
    // Pressing the content and moving does not scroll by itself.
    tree.input().route(synthetic_mouse_button(MouseButton::Left, true, {150, 250}));
    tree.input().route(synthetic_mouse_motion({150, 150}, {0, -100}, 1));
    tree.input().route(synthetic_mouse_button(MouseButton::Left, false, {150, 150}));
    EXPECT_EQ(scroll->scroll_v(), 150);
    // A press on the track below the grabber moves a page.
    tree.input().route(synthetic_mouse_button(MouseButton::Left, true, bar.global_rect().position() + Vec2{8, 195}));
    // At offset 150 the grabber covers 60 to 140 of the track, so 195 is below it. A page of 200
    // would give 350, which is clamped to 300.
    EXPECT_EQ(scroll->scroll_v(), 300);
}

TEST_F(UiScroll, RowsOutsideThePageAreClippedFromThePointer) {
    auto* b = list->make_child<Button>("hàng");
    b->set_custom_minimum_size({50, 400});
    auto* below = list->make_child<Button>("dưới");
    below->set_custom_minimum_size({50, 50});
    frame();
    int presses = 0;
    Connection c = below->pressed.connect([&] { ++presses; });
    // The first button is 400 tall, so the second covers 500 to 550 in the viewport while the page
    // ends at 300.
    click({150, 520});  // where the second row lies, under the container
    EXPECT_EQ(presses, 0);
    // The content is 450 tall, so the offset stops at 250. The second row then starts at 100 + 400
    // - 250 = 250, and the click below lands on its first pixel.
    scroll->set_scroll_v(300);
    click({150, 250});
    EXPECT_EQ(presses, 1);
}

}  // namespace

namespace {

TEST_F(UiScroll, AFollowingLogStaysOnItsNewestLineUnlessScrolledBack) {
    scroll->set_follow_end(true);
    rows(3);
    // 150 of content fits in the page, so the end is still offset 0; following begins to move the
    // view once there is 300.
    EXPECT_EQ(scroll->scroll_v(), 0);
    rows(3);  // 300 of content
    EXPECT_EQ(scroll->scroll_v(), 100);
    rows(1);
    EXPECT_EQ(scroll->scroll_v(), 150);
    scroll->set_scroll_v(20);  // the reader scrolls back: new lines leave the view alone
    rows(1);
    EXPECT_EQ(scroll->scroll_v(), 20);
    // Going back to the end resumes the following without another call to set_follow_end: one more
    // row makes 450 of content, and the offset moves from 200 to 250.
    scroll->set_scroll_v(scroll->max_scroll());
    rows(1);
    EXPECT_EQ(scroll->scroll_v(), 250);
}

}  // namespace

namespace {

TEST_F(UiLayout, AWrappingLabelInAColumnPushesWhatFollowsByItsLines) {
    auto* col = add<VBoxContainer>({0, 0, 200, 0}, 0.0f);
    auto* text = col->make_child<Label>();
    text->set_wrap(Wrap::Word);
    text->set_text("Vòng sinh: Kim → Thủy → Mộc → Hỏa → Thổ → Kim · Vòng khắc: Kim → Mộc → Thổ → Thủy → Hỏa → Kim");
    auto* after = block(col, {10, 10});
    frame();
    // With more than two lines there is room for the wider column to reduce the count below.
    ASSERT_GT(text->line_count(), 2);
    EXPECT_EQ(text->size().x, 200);
    // The column places its children on whole pixels, so a fractional text height is rounded up
    // and the next child never overlaps the last line.
    EXPECT_EQ(after->position().y, std::ceil(text->content_height()));
    // Only the width changes. The content height is read again after the frame, so the expected
    // position comes from the new wrapping.
    col->set_size({400, col->size().y});
    frame();
    EXPECT_EQ(after->position().y, std::ceil(text->content_height())) << "wider: fewer lines, and the column follows";
}

}  // namespace
