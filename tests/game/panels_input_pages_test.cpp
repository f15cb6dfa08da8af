// The two pages the player types and drags on, through the real input router: the gift code
// (trimmed submits by button and Enter, a field that outlives refreshes, touch focus, centred
// text) and the AUTO settings (toggle, sliders stepping by 5 with the label in step, a refresh in
// the middle of a drag).
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/draw_list.h"
#include "engine/scene/viewport.h"
#include "engine/ui/slider.h"
#include "game/panels/quil_giftcode_page.h"
#include "panels_page_query.h"
#include "panels_test_support.h"
#include "support/synthetic_input.h"

using eng::Json;

namespace {

// Runs the host's own pages and collects every action they emit. Input goes through the router at
// screen positions, so a control must have been laid out by a frame before it can be tapped.
class InputPages : public panels_test::PanelsFixture {
protected:
    InputPages() { actions = panels->action.connect([this](const Json& a) { emitted.push_back(a); }); }
    // Closing first matters when the same kind is already open, as open_panel would otherwise
    // toggle it shut. The frame at the end lays the page out, so that the rectangles tap relies on
    // are valid.
    void open(const char* kind) {
        panels->close();
        panels->open_panel(kind);
        frame();
    }
    eng::Node& body() { return *panels->_body; }
    // Asked anew on each call, because reopening the page replaces the field; a pointer kept
    // across open() must not be used.
    eng::LineEdit* field() { return panels->keeper().field(); }
    void tap(eng::Control& c) { click(c.global_rect().center()); }
    void type(const std::string& text) {
        push(eng::InputEvent{eng::TextEvent{text}});
        frame();
    }
    void key(eng::Key k) {
        push(eng::synthetic_key(k, true));
        push(eng::synthetic_key(k, false));
        frame();
    }
    // Picks out the gift code submits, so a test can count them whatever else was emitted.
    std::vector<Json> giftcodes() const {
        std::vector<Json> out;
        for (const Json& a : emitted) {
            if (a.value("kind", "") == "giftcode") out.push_back(a);
        }
        return out;
    }

    // Declared before the connection and so destroyed after it; the callback appends here.
    std::vector<Json> emitted;
    eng::Connection actions;
};

TEST_F(InputPages, GiftCodeSubmitsTrimmedAndEmptiesTheField) {
    open("giftcode");
    ASSERT_NE(field(), nullptr);
    EXPECT_EQ(field()->placeholder(), "Nhập giftcode…");
    EXPECT_EQ(field()->parent(), &body()) << "a direct child of the body";
    tap(*field());
    ASSERT_TRUE(field()->has_focus());
    type("   ");
    tap(*panels_test::button_with(body(), "Nhận quà"));
    key(eng::Key::Enter);
    EXPECT_TRUE(giftcodes().empty()) << "a blank code does nothing";

    // Removes the blanks typed above, so the next submit holds only its own text.
    field()->set_text("");
    tap(*field());
    // The two spaces on either side are cut off and "ABC" is sent. The code further down keeps its
    // inner spaces and its accents, so only the ends are trimmed.
    type("  ABC  ");
    tap(*panels_test::button_with(body(), "Nhận quà"));
    ASSERT_EQ(giftcodes().size(), 1u);
    EXPECT_EQ(giftcodes()[0], (Json{{"kind", "giftcode"}, {"code", "ABC"}}));
    EXPECT_EQ(field()->text(), "");

    tap(*field());
    type("TÂN THỦ 2024");
    key(eng::Key::Enter);
    ASSERT_EQ(giftcodes().size(), 2u) << "Enter does what the button does";
    EXPECT_EQ(giftcodes()[1]["code"], "TÂN THỦ 2024");
    EXPECT_EQ(field()->text(), "");
}

TEST_F(InputPages, GiftCodeFieldSurvivesARefreshWithCaretAndFocus) {
    open("giftcode");
    eng::LineEdit* f = field();
    push(eng::synthetic_touch(0, true, f->global_rect().center()));
    push(eng::synthetic_touch(0, false, f->global_rect().center()));
    frame();
    ASSERT_TRUE(f->has_focus()) << "a touch at the field's centre focuses it";
    type("ABC");
    // Typing goes on after the rebuild without a new tap. The "D" makes "ABCD" with the caret at 4
    // only if the same field kept its text, caret and focus.
    panels->refresh();
    frame();
    type("D");
    EXPECT_EQ(field(), f);
    EXPECT_EQ(f->text(), "ABCD");
    EXPECT_EQ(f->caret(), 4);
    EXPECT_TRUE(f->has_focus());
    key(eng::Key::Enter);
    ASSERT_EQ(giftcodes().size(), 1u) << "connected once, not once per rebuild";
    // Reopening the page starts with a fresh, empty field.
    f->set_text("XYZ");
    open("giftcode");
    ASSERT_NE(field(), nullptr);
    EXPECT_EQ(field()->text(), "");
}

TEST_F(InputPages, GiftCodeTextIsDrawnCentred) {
    open("giftcode");
    field()->set_text("ABC");
    // Drawing the tree fills the field's draw list, which is read next.
    loop.tree.draw(eng::Viewport::fit({1280, 720}));
    const eng::DrawList& list = field()->draw_list();
    // Stays NaN when no text command is found, so the assertion below fails instead of comparing a
    // made-up position.
    float x = NAN;
    for (const eng::DrawCommand& c : list.commands()) {
        if (c.op == eng::DrawOp::Text) x = list.points()[c.points].x;
    }
    ASSERT_FALSE(std::isnan(x));
    // Taken at origin (0, 0) because the positions in the field's draw list are relative to the
    // field, not to the screen.
    const eng::Rect2 in = field()->normal_style().content_rect({{0, 0}, field()->size()});
    const float w = fonts.measure(gui.font(QuilStyle::REGULAR_ROLE, 19), "ABC");
    // The left gap is x - in.x; the right gap is what remains of the width after 2 px, the text
    // and that left gap.
    EXPECT_NEAR(x - in.x, in.w - 2 - w - (x - in.x), 2.0f) << "as much room on each side";
    // Equal gaps alone would also hold for text that fills the field; this asks for real room
    // beside it.
    EXPECT_GT(x - in.x, 100.0f);
}

TEST_F(InputPages, AutoToggleAndSliders) {
    panels->auto_on = false;
    panels->auto_hp_pct = 40;
    panels->auto_mp_pct = 30;
    open("auto");
    eng::Button* toggle = panels_test::button_with(body(), "AUTO: Đang TẮT");
    ASSERT_NE(toggle, nullptr);
    EXPECT_FALSE(panels_test::is_accent(*toggle));
    tap(*toggle);
    ASSERT_EQ(emitted.size(), 1u);
    // The page only reports the tap. auto_on does not change by itself, which is why the test sets
    // it and refreshes before looking for the other caption.
    EXPECT_EQ(emitted[0], (Json{{"kind", "auto_toggle"}}));
    panels->auto_on = true;  // the owner hands the new state back and refreshes
    panels->refresh();
    frame();
    EXPECT_TRUE(panels_test::is_accent(*panels_test::button_with(body(), "AUTO: Đang BẬT")));
    // Drops the toggle's record, so that the count of three further down covers slider steps
    // alone.
    emitted.clear();

    auto sliders = panels_test::all_of<eng::Slider>(body());
    ASSERT_EQ(sliders.size(), 2u);
    eng::Slider* hp = sliders[0];
    EXPECT_EQ(hp->value(), 40);
    EXPECT_EQ(sliders[1]->value(), 30);
    // Press on the grabber, then move right 10 px at a time: each 5 % step is about 32 px.
    const eng::Rect2 r = hp->global_rect();
    // The grabber's centre can move only this far, since the grabber itself takes up part of the
    // width.
    const float travel = r.w - eng::Slider::GRABBER;
    // The range runs from 5 to 90, so the value 40 lies 35/85 along the travel. Half a grabber is
    // added to hit its centre, so the press itself changes nothing.
    eng::Vec2 at{r.x + std::round(travel * 35.0f / 85.0f) + eng::Slider::GRABBER / 2, r.y + r.h / 2};
    press(at);
    frame();
    // Ten moves make 100 px, a little over three steps of about 32 px, so the value goes 45, 50,
    // 55 and stops there.
    for (int i = 0; i < 10; ++i) {
        at.x += 10;
        push(eng::synthetic_mouse_motion(at, {10, 0}, 1));
        frame();
        // By now the pointer has moved 40 px and the drag is under way. A rebuild here must not
        // replace the slider, or hp would dangle and the remaining moves would be lost.
        if (i == 3) {
            panels->refresh();  // a "self" message mid-drag
            frame();
            EXPECT_TRUE(hp->dragging()) << "the same slider goes on";
        }
        // Checked after every move, also those that do not reach a new step: the label has to
        // match the stored threshold at all times.
        EXPECT_EQ(panels_test::label_with(body(), "Uống đan HP khi HP < " + std::to_string(panels->auto_hp_pct) + "%") !=
                      nullptr,
                  true);
    }
    release(at);
    frame(2);
    // Three records for ten moves: one per step reached, none for motion within a step and none
    // for the release.
    ASSERT_EQ(emitted.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(emitted[size_t(i)], (Json{{"kind", "auto_settings"}, {"hp", 45 + 5 * i}, {"mp", 30}}));
    }
    EXPECT_EQ(panels->auto_hp_pct, 55);
    EXPECT_NE(panels_test::label_with(body(), "Uống đan HP khi HP < 55%"), nullptr) << "after the held-back rebuild";
    // Looked up again instead of using hp, because the rebuild put off during the drag has run by
    // now and may have replaced the sliders.
    EXPECT_EQ(panels_test::all_of<eng::Slider>(body())[0]->value(), 55);

    // The mana slider: a press on its track jumps there, carrying the current hit-point threshold.
    eng::Slider* mp = panels_test::all_of<eng::Slider>(body())[1];
    // One pixel inside the right edge at half height, which is the far end of the track and so the
    // maximum of 90.
    click(mp->global_rect().end() - eng::Vec2{1, mp->size().y / 2});
    frame();
    EXPECT_EQ(emitted.back(), (Json{{"kind", "auto_settings"}, {"hp", 55}, {"mp", 90}}));
    EXPECT_NE(panels_test::label_with(body(), "Uống đan MP khi MP < 90%"), nullptr);
}

}  // namespace
