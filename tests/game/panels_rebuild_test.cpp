// Rebuilds that keep what the player is doing: a refresh waits for a held control and runs in
// the frame of its release; lists keep their offset and glide; a carried text field stays; and
// the bag popup's outside-press rule, through the real input router on a bag-like page.
#include <gtest/gtest.h>

#include "panels_test_support.h"

using eng::Json;

namespace {

// Canvas points at 1280 x 720, where the body's corner is (258, 122).
constexpr eng::Vec2 BUTTON{368, 157};      // the card's button
// Relative to the body's corner this is (20, 112); a change to the bag-like page's layout must be
// matched in these constants.
constexpr eng::Vec2 SLIDER_GRAB{278, 234}; // the slider's grabber, at its left end
constexpr eng::Vec2 EMPTY_SPOT{358, 422};  // the card, on none of its controls
constexpr eng::Vec2 IN_POPUP{858, 422};
// A point on row i, with rows 68 px apart: row(0) is at y 196 and row(3) at y 400.
eng::Vec2 row(int i) { return {558, 196 + 68.0f * float(i)}; }

// Two bag-like pages stand in for the bag and the ranking. Only the bag is built with the extra
// flag, and it alone has the carried text field.
class Rebuild : public panels_test::PanelsFixture {
protected:
    // Done in the constructor so that the page is already built when SetUp runs; OutsidePress
    // overrides SetUp to click a row and depends on that.
    Rebuild() {
        panels->set_page("inventory", std::make_unique<panels_test::BagLikePage>(log, true));
        panels->set_page("rank", std::make_unique<panels_test::BagLikePage>(other));
        panels->open_panel("inventory");
        frame();
    }
    // Looks the list up anew on each call, since a rebuild may replace the node. Do not hold the
    // result across a refresh or a page change.
    eng::TouchScroll* list() const {
        return dynamic_cast<eng::TouchScroll*>(panels->_body->find_child("rows", eng::FindMode::Recursive));
    }
    /** Selects row i with a click: the popup shows. */
    void select(int i) {
        // A failed ASSERT leaves only this helper. From SetUp, gtest then skips the test body;
        // from inside a test, the caller carries on.
        click(row(i));
        ASSERT_EQ(panels->_selected_uid, i);
        ASSERT_EQ(panels->_item_popup_rect, panels_test::BagLikePage::POPUP);
    }
    // One log per page, so builds of the ranking never count in log.builds.
    panels_test::PageLog log, other;
};

TEST_F(Rebuild, RefreshWaitsWhileAControlIsOperatedAndRunsInTheFrameOfItsRelease) {
    struct Case {
        const char* what;
        eng::Vec2 at;
        bool waits;
    };
    const Case cases[] = {
        {"held button", BUTTON, true},
        {"grabbed slider", SLIDER_GRAB, true},
        {"list tracking a press", row(2) + eng::Vec2{0, 20}, true},
        {"press on an empty spot", EMPTY_SPOT, false},
    };
    for (const Case& c : cases) {
        const int builds = log.builds;
        press(c.at);
        frame();
        // The refresh comes a frame after the press, when the control has already taken hold. For
        // the empty spot the build happens inside this call, as the next line checks before any
        // further frame.
        panels->refresh();
        EXPECT_EQ(log.builds, builds + (c.waits ? 0 : 1)) << c.what;
        // Three more frames with the press still held show that the refresh waits for the release
        // and not for a delay.
        frame(3);
        EXPECT_EQ(log.builds, builds + (c.waits ? 0 : 1)) << c.what;
        release(c.at);
        frame();
        EXPECT_GE(log.builds, builds + 1) << c.what;
        EXPECT_LE(log.builds, builds + 2) << c.what << ": the row's own click may rebuild too";
    }
    EXPECT_EQ(log.button_clicks, 1) << "the held button still clicked";
    EXPECT_EQ(log.row_clicks, 1);
}

TEST_F(Rebuild, ListsKeepTheirOffsetAndGlideUntilThePageChanges) {
    list()->set_scroll_v(300);
    frame();
    panels->refresh();
    frame();
    EXPECT_EQ(list()->scroll_v(), 300);

    // Starts a glide from offset 300 at speed 1500 and refreshes with no frame between. An offset
    // past 380 six frames later, with speed left, shows that the refresh did not stop it.
    list()->restore({300.0, 1500.0});
    panels->refresh();
    frame(6);
    EXPECT_GT(list()->scroll_v(), 380);
    EXPECT_GT(list()->velocity(), 0.0);

    panels->switch_to("rank");
    frame();
    EXPECT_EQ(list()->scroll_v(), 0) << "another page starts at the top";
    // The ranking is scrolled too, so an offset carried over to the bag by open_panel would show
    // up as something other than 0.
    list()->set_scroll_v(200);
    frame();
    panels->open_panel("inventory");
    frame();
    EXPECT_EQ(list()->scroll_v(), 0);
}

TEST_F(Rebuild, CarriedFieldKeepsItsTextCaretAndFocus) {
    eng::LineEdit* field = panels->keeper().field();
    ASSERT_NE(field, nullptr);
    click(field->global_rect().center());
    test::type_text(loop.tree.input(), "ABC-12");
    // A caret in the middle of the six characters tells a kept field from one that was merely
    // filled again with the same text.
    field->set_caret(2);
    ASSERT_TRUE(field->has_focus());
    panels->refresh();
    frame();
    EXPECT_EQ(panels->keeper().field(), field);
    EXPECT_EQ(field->text(), "ABC-12");
    EXPECT_EQ(field->caret(), 2);
    EXPECT_TRUE(field->has_focus());
    EXPECT_EQ(panels->_body->child(panels->_body->child_count() - 1), field) << "built in its place, last";

    panels->switch_to("rank");
    frame();
    EXPECT_EQ(panels->keeper().field(), nullptr) << "a page without the field drops it";
    // Leaving for a page without the field discards it for good: the field found on return is
    // empty.
    panels->switch_to("inventory");
    frame();
    ASSERT_NE(panels->keeper().field(), nullptr);
    EXPECT_EQ(panels->keeper().field()->text(), "");
}

class OutsidePress : public Rebuild {
protected:
    void SetUp() override { select(3); }
};

TEST_F(OutsidePress, PressOnAnotherCellSelectsItWhateverFrameTheReleaseComesIn) {
    // With gap 3 the release comes three frames after the press; with 0 both arrive in one frame.
    // Either way, clearing the old selection and selecting row 1 must share a single build.
    for (int gap : {3, 0}) {
        const int builds = log.builds;
        press(row(1));
        if (gap > 0) {
            frame();
            EXPECT_TRUE(panels->_selected_uid.is_null()) << "cleared at the press";
            EXPECT_EQ(panels->_item_popup_rect, eng::Rect2{});
            frame(gap - 1);
            EXPECT_EQ(log.builds, builds) << "the cell under the press is still there";
        }
        release(row(1));
        frame();
        EXPECT_EQ(panels->_selected_uid, 1) << gap;
        EXPECT_EQ(log.builds, builds + 1) << gap;
        select(3);
    }
}

TEST_F(OutsidePress, PressAloneClearsAtOnceAndRebuildsAfterItsRelease) {
    const int builds = log.builds;
    press(EMPTY_SPOT);
    frame();
    EXPECT_TRUE(panels->_selected_uid.is_null());
    // Unlike refresh(), which builds at once during a press on this same spot, the rebuild owed to
    // an outside press waits for the release even though no control is held.
    frame(5);
    EXPECT_EQ(log.builds, builds);
    release(EMPTY_SPOT);
    frame();
    EXPECT_EQ(log.builds, builds + 1);
    EXPECT_EQ(panels->_item_popup_rect, eng::Rect2{}) << "the rebuilt page shows no popup";
}

TEST_F(OutsidePress, PressInsideThePopupKeepsIt) {
    click(IN_POPUP);
    EXPECT_EQ(panels->_selected_uid, 3);
    click(IN_POPUP, eng::MouseButton::Right);
    // This click lies outside the popup, so only its button keeps the selection alive.
    click(BUTTON, eng::MouseButton::Right);
    EXPECT_EQ(panels->_selected_uid, 3) << "only the left button counts";
}

TEST_F(OutsidePress, AnyFingerCounts) {
    const int builds = log.builds;
    push(eng::synthetic_touch(1, true, EMPTY_SPOT));  // a second finger: no pointer form of it
    frame();
    EXPECT_TRUE(panels->_selected_uid.is_null());
    EXPECT_EQ(log.builds, builds);
    push(eng::synthetic_touch(1, false, EMPTY_SPOT));
    frame();
    EXPECT_EQ(log.builds, builds + 1);
}

TEST_F(OutsidePress, ThePressStillReachesTheControlBeneath) {
    // The outside press is not swallowed: it clears the selection and also clicks the button,
    // which must therefore survive until the release.
    click(BUTTON);
    EXPECT_TRUE(panels->_selected_uid.is_null());
    EXPECT_EQ(log.button_clicks, 1);
}

TEST_F(OutsidePress, AListThatConsumesTheReleaseDoesNotStopTheRebuild) {
    const int builds = log.builds;
    // Taken after SetUp, whose own row click is already counted.
    const int clicks = log.row_clicks;
    eng::Vec2 p = row(2);
    press(p);
    frame();
    // Four moves of 12 px drag the list 48 px, from y 332 to y 284. p follows the pointer, so the
    // release below lands where the drag ended.
    for (int i = 0; i < 4; ++i) {
        const eng::Vec2 to = p - eng::Vec2{0, 12};
        push(eng::synthetic_mouse_motion(to, to - p, 1));
        p = to;
        frame();
    }
    ASSERT_GT(list()->scroll_v(), 0);
    release(p);
    frame();
    EXPECT_EQ(log.row_clicks, clicks) << "the drag clicked no row";
    EXPECT_EQ(log.builds, builds + 1);
    EXPECT_GT(list()->scroll_v(), 0) << "the rebuilt list keeps its place";
}

TEST_F(OutsidePress, OnlyTheBagFollowsTheRule) {
    panels->switch_to("rank");
    // Set by hand after the switch to imitate an open popup; the same click on the bag would clear
    // the selection.
    panels->_selected_uid = 3;
    panels->_item_popup_rect = panels_test::BagLikePage::POPUP;
    click(EMPTY_SPOT);
    EXPECT_EQ(panels->_selected_uid, 3);
}

}  // namespace
