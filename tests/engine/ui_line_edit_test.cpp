// The text field: code-point editing, the length limit, secret mode, submit, the system
// keyboard request and touch presses while focused.
#include <gtest/gtest.h>

#include "engine/core/utf8_text.h"
#include "engine/render/draw_list.h"
#include "engine/ui/line_edit.h"
#include "ui_test_support.h"

using namespace eng;

namespace {

using UiLineEdit = ui_test::UiFixture;

/** Every text the control recorded, joined. */
std::string drawn_text(const Node& n) {
    std::string out;
    const DrawList& l = n.draw_list();
    for (const DrawCommand& c : l.commands()) {
        // Commands keep a start and a count into the list's shared text buffer. The bar closes
        // each piece, so text drawn in one command can be told from the same text drawn in
        // several.
        if (c.op == DrawOp::Text) out += l.text().substr(c.aux, c.aux_count) + "|";
    }
    return out;
}

// Records the draw lists anew. Checks on drawn text or positions read those lists, so this comes
// after a change and before the check.
void redraw(SceneTree& tree) { tree.draw(Viewport::fit({1280, 720})); }

TEST_F(UiLineEdit, MaxLengthCountsCodePointsNotBytes) {
    LineEdit* f = add<LineEdit>({10, 10, 400, 44});
    f->set_max_length(5);
    f->grab_focus();
    // Each code point is encoded back to UTF-8 and typed alone, as single key presses would
    // arrive. A limit counted in bytes would stop sooner, since "Đ" and "ă" take two bytes each.
    for (char32_t cp : utf8::decode("Đăng nhập")) {
        std::string one;
        utf8::append(one, cp);
        type(one);
    }
    EXPECT_EQ(f->text(), "Đăng ") << "the sixth code point, 'n', is refused";
    EXPECT_EQ(f->length(), 5);
    EXPECT_EQ(f->caret(), 5);
    // Text that arrives at once (an IME commit) is cut to what fits.
    f->set_text("");
    type("Đăng nhập");
    EXPECT_EQ(f->text(), "Đăng ");
    // set_text keeps to the limit as well: the space counts, so five code points end at the "k".
    f->set_text("Tài khoản dài");
    EXPECT_EQ(f->text(), "Tài k");
}

TEST_F(UiLineEdit, EditingKeysMoveAndDeleteWholeCodePoints) {
    LineEdit* f = add<LineEdit>({10, 10, 400, 44});
    f->grab_focus();
    type("Đăng");
    struct Step {
        Key key;
        uint8_t mods;
        const char* text;
        int caret;
    };
    // The rows run in order on one field, each starting from the state the row before it left.
    // From "Đăng" with the caret at 4, the first Backspace gives "Đăn" and 3, Left gives 2, and
    // the next Backspace takes the "ă" before the caret.
    const Step steps[] = {
        {Key::Backspace, MOD_NONE, "Đăn", 3},
        {Key::Left, MOD_NONE, "Đăn", 2},
        {Key::Backspace, MOD_NONE, "Đn", 1},   // removes "ă", two bytes, as one
        {Key::Delete, MOD_NONE, "Đ", 1},
        {Key::Home, MOD_NONE, "Đ", 0},
        {Key::Backspace, MOD_NONE, "Đ", 0},    // nothing before the caret
        {Key::Delete, MOD_NONE, "", 0},
        {Key::Delete, MOD_NONE, "", 0},
    };
    for (const Step& s : steps) {
        key(s.key, s.mods);
        EXPECT_EQ(f->text(), s.text) << int(s.key);
        EXPECT_EQ(f->caret(), s.caret) << int(s.key);
    }
    type("nhập");
    // Home puts the caret at 0, so two steps right with Shift select "nh", from 0 to 2.
    key(Key::Home);
    key(Key::Right, MOD_SHIFT);
    key(Key::Right, MOD_SHIFT);
    EXPECT_EQ(f->selection_from(), 0);
    EXPECT_EQ(f->selection_to(), 2);
    type("Đ");  // replaces the selection
    EXPECT_EQ(f->text(), "Đập");
    // Selecting everything first makes one Backspace clear the whole field instead of one code
    // point.
    key(Key::A, MOD_CTRL);
    key(Key::Backspace);
    EXPECT_EQ(f->text(), "");
}

TEST_F(UiLineEdit, ChangedOnEveryEditNotOnSetTextAndEnterSubmits) {
    LineEdit* f = add<LineEdit>({10, 10, 400, 44});
    std::vector<std::string> changes, submits;
    Connection a = f->text_changed.connect([&](const std::string& t) { changes.push_back(t); });
    Connection b = f->text_submitted.connect([&](const std::string& t) { submits.push_back(t); });
    // Text set by code is not reported as a change, so "chào" first appears in the list after the
    // Backspace. It does leave the caret at the end, where the "!" goes.
    f->set_text("chào");
    f->grab_focus();
    type("!");
    key(Key::Backspace);
    key(Key::Enter);
    type("\n\t");  // control characters never enter a one-line field
    // One entry for the insertion and one for the deletion; neither Enter nor the refused control
    // characters add another.
    EXPECT_EQ(changes, (std::vector<std::string>{"chào!", "chào"}));
    // The single submit comes from the Enter key. A newline arriving as typed text does not count
    // as one.
    EXPECT_EQ(submits, (std::vector<std::string>{"chào"}));
    EXPECT_EQ(f->text(), "chào");
}

TEST_F(UiLineEdit, SecretModeDrawsOneMaskGlyphPerCodePointAndSwitchesAtRunTime) {
    LineEdit* f = add<LineEdit>({10, 10, 400, 44});
    f->set_placeholder("Nhập mật khẩu");
    redraw(tree);
    EXPECT_EQ(drawn_text(*f), "Nhập mật khẩu|");
    f->set_text("mật");
    f->set_secret(true);
    redraw(tree);
    // "mật" is five bytes long, so a mask per byte would show here as five glyphs.
    EXPECT_EQ(drawn_text(*f), "\u2022\u2022\u2022|") << "three code points, three masks";
    f->set_secret(false);
    redraw(tree);
    // The mask is applied to the drawing only: the text set before secret mode comes back
    // unchanged.
    EXPECT_EQ(drawn_text(*f), "mật|");
}

TEST_F(UiLineEdit, DraggingThePointerSelectsAndAPressPlacesTheCaret) {
    LineEdit* f = add<LineEdit>({10, 10, 400, 44});
    f->set_text("tu tiên");
    // The point is 2 px inside the field, left of where the text begins, and such a press puts the
    // caret at 0.
    tree.input().route(synthetic_mouse_button(MouseButton::Left, true, {12, 30}));
    EXPECT_TRUE(f->has_focus());
    EXPECT_EQ(f->caret(), 0);
    // The last argument is the mask of held buttons, with the left one down. The pointer ends far
    // beyond the text, so the selection stops at its seven code points.
    tree.input().route(synthetic_mouse_motion({390, 30}, {378, 0}, 1));
    tree.input().route(synthetic_mouse_button(MouseButton::Left, false, {390, 30}));
    EXPECT_EQ(f->selection_from(), 0);
    EXPECT_EQ(f->selection_to(), 7);
    tree.input().route(synthetic_mouse_motion({12, 30}, {}, 0));  // released: no longer selecting
    EXPECT_EQ(f->selection_to(), 7);
}

TEST_F(UiLineEdit, SystemKeyboardIsAskedForOnFocusWithTheFieldsFacts) {
    // Stands in for the platform's keyboard, keeping each request and counting the hides, so the
    // test can tell a second request from the first.
    struct Recorder : ScreenKeyboard {
        std::vector<ScreenKeyboardRequest> shown;
        int hidden = 0;
        void show(const ScreenKeyboardRequest& r) override { shown.push_back(r); }
        void hide() override { ++hidden; }
    } kb;
    gui.set_screen_keyboard(&kb);
    LineEdit* pass = add<LineEdit>({100, 200, 300, 44});
    pass->set_system_keyboard(true, KeyboardType::Password);
    pass->set_max_length(32);
    pass->set_text("bí");
    LineEdit* chat = add<LineEdit>({100, 300, 300, 44});
    tap({150, 220});
    ASSERT_EQ(kb.shown.size(), 1u);
    EXPECT_EQ(kb.shown[0].type, KeyboardType::Password);
    EXPECT_EQ(kb.shown[0].text, "bí");
    EXPECT_EQ(kb.shown[0].max_length, 32);
    // The rect is the field's place in the viewport, not in its own coordinates.
    EXPECT_EQ(kb.shown[0].rect, Rect2(100, 200, 300, 44));
    click({150, 320});  // a field without the flag
    EXPECT_TRUE(chat->has_focus());
    EXPECT_EQ(kb.shown.size(), 1u);
    // Moving the focus to a field that does not ask for the keyboard hides it; no new request is
    // made.
    EXPECT_EQ(kb.hidden, 1);
    // kb is a local while gui belongs to the fixture and outlives it, so the pointer is cleared
    // before kb goes away.
    gui.set_screen_keyboard(nullptr);
}

TEST_F(UiLineEdit, TouchPressesAreReportedOnlyWhileFocused) {
    LineEdit* f = add<LineEdit>({10, 10, 300, 44});
    int touches = 0;
    Connection c = f->touch_pressed.connect([&] { ++touches; });
    tap({50, 30});  // the tap that gives the focus
    EXPECT_TRUE(f->has_focus());
    // The field was not focused when this tap began, so the tap only gives the focus. That lets a
    // listener tell a later touch on an already focused field from the first one.
    EXPECT_EQ(touches, 0);
    tap({60, 30});
    EXPECT_EQ(touches, 1);
    click({60, 30});  // the mouse is not a touch
    EXPECT_EQ(touches, 1);
}

}  // namespace

namespace {

TEST_F(UiLineEdit, ALongTextShowsOnlyWhatFitsAroundTheCaret) {
    LineEdit* f = add<LineEdit>({10, 10, 160, 44});
    f->grab_focus();
    std::string long_text = "Đi săn boss ở Rừng Sau Thôn không, đạo hữu?";
    // Typing leaves the caret at the end, so the view has to have scrolled to the tail of the
    // text.
    type(long_text);
    redraw(tree);
    std::string shown = drawn_text(*f);
    ASSERT_FALSE(shown.empty());
    shown.pop_back();  // the separator
    EXPECT_TRUE(long_text.ends_with(shown)) << "the end, where the caret is: " << shown;
    EXPECT_LT(shown.size(), long_text.size());
    EXPECT_LE(fonts.measure(gui.font(font_role::Regular, 18), shown), 160.0f);
    // Home moves the caret to the start, and the view must follow it back, so what is drawn is now
    // a prefix.
    key(Key::Home);
    redraw(tree);
    shown = drawn_text(*f);
    shown.pop_back();
    EXPECT_TRUE(long_text.starts_with(shown)) << shown;
}

}  // namespace

namespace {

/** x of the first text the field recorded, in its own coordinates; NaN when none. */
float drawn_text_x(const Node& n) {
    const DrawList& l = n.draw_list();
    for (const DrawCommand& c : l.commands()) {
        if (c.op == DrawOp::Text) return l.points()[c.points].x;
    }
    // NaN fails every EXPECT_NEAR, so a field that drew no text cannot pass a position check by
    // accident.
    return std::nanf("");
}

TEST_F(UiLineEdit, AlignmentPlacesTextCaretAndPointerPlacement) {
    // The default box: margins 8, a 400 px field leaves 384 px, 2 of them for the caret.
    const Font font = gui.font(font_role::Regular, 18);
    const float w = std::round(fonts.measure(font, "ABCD"));
    // Text is placed in 384 - 2 = 382 px. The click falls at x = 200 in the field: past the end of
    // the left-aligned text, near the middle of the centred one (8 + 191 = 199), and before the
    // start of the right-aligned one, hence carets 4, 2 and 0.
    const struct {
        HAlign align;
        float text_x;
        int caret_after_centre_click;
    } cases[] = {
        {HAlign::Left, 8, 4},
        {HAlign::Center, 8 + std::floor((382 - fonts.measure(font, "ABCD")) * 0.5f), 2},
        {HAlign::Right, 8 + std::floor(382 - fonts.measure(font, "ABCD")), 0},
    };
    for (const auto& c : cases) {
        LineEdit* f = add<LineEdit>({10, 10, 400, 44});
        f->set_align(c.align);
        f->grab_focus();
        type("ABCD");
        redraw(tree);
        EXPECT_NEAR(drawn_text_x(*f), c.text_x, 1.0f) << int(c.align);
        // The caret sits right after the text, wherever it is.
        float caret_x = -1;
        for (const DrawCommand& d : f->draw_list().commands()) {
            // The caret is recognised as a white fill. If none is drawn, caret_x stays at -1 and
            // the check below fails.
            if (d.op == DrawOp::Fill && d.color == Color{1, 1, 1, 1}) caret_x = f->draw_list().points()[d.points].x;
        }
        EXPECT_NEAR(caret_x, c.text_x + w, 1.5f) << int(c.align);
        click({10 + 200, 32});
        EXPECT_EQ(f->caret(), c.caret_after_centre_click) << int(c.align);
        // The next field takes the same rect, so this one has to be gone before the next click,
        // and frame() lets the queued removal happen.
        f->queue_free();
        frame();
    }
}

TEST_F(UiLineEdit, CentredPlaceholderAndTextWiderThanTheField) {
    LineEdit* f = add<LineEdit>({10, 10, 160, 44});
    f->set_align(HAlign::Center);
    f->set_placeholder("Mã");
    redraw(tree);
    const Font font = gui.font(font_role::Regular, 18);
    // The placeholder follows the alignment too. The room is 160 - 2 * 8 - 2 = 142 px.
    EXPECT_NEAR(drawn_text_x(*f), 8 + std::floor((142 - fonts.measure(font, "Mã")) * 0.5f), 1.0f);
    // Too wide to centre: it scrolls as a left-aligned field does, the caret's end in view.
    f->grab_focus();
    const std::string long_text = "Đi săn boss ở Rừng Sau Thôn không, đạo hữu?";
    type(long_text);
    redraw(tree);
    std::string shown = drawn_text(*f);
    shown.pop_back();
    EXPECT_TRUE(long_text.ends_with(shown)) << shown;
    EXPECT_LE(fonts.measure(font, shown), 160.0f);
    key(Key::Home);
    redraw(tree);
    // With the caret at the start, the text begins at the left margin of 8, although the field is
    // still set to centre.
    EXPECT_NEAR(drawn_text_x(*f), 8, 1.0f);
}

}  // namespace
