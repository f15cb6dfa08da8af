// The game's keyboard driven by synthetic taps on its keys, through the real router and frames.
#include <gtest/gtest.h>

#include <deque>

#include "engine/ui/button.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/panel.h"
#include "engine/ui/panel_container.h"
#include "style_test_support.h"

namespace {

// Fields are made with field(), focused by a tap and typed into with press(), which finds a key by
// the label it shows at that moment.
class KeyboardTyping : public style_test::StyleFixture {
protected:
    // The flag is static and outlives a test, so it is set again before each one, whatever the
    // last test left in it.
    void SetUp() override { QuilKeyboard::force_enabled = true; }

    // Makes a field and counts its text_changed signals in changes, at the index of its making:
    // the first field of a test is changes[0]. The handler keeps a reference to its counter, which
    // stays valid because push_back on a deque doesn't move the elements already there.
    eng::LineEdit* field(eng::Rect2 rect = {100, 100, 400, 44}) {
        eng::LineEdit* e = QuilStyle::line_edit(*screens, "Nhập", rect);
        changes.push_back(0);
        int& n = changes.back();
        bag += e->text_changed.connect([&n](const std::string&) { ++n; });
        return e;
    }
    /** Focuses a field as a finger would. */
    void focus(eng::LineEdit& e) { tap(e); }

    QuilKeyboard& kb() {
        QuilKeyboard* k = QuilKeyboard::instance();
        EXPECT_NE(k, nullptr);
        return *k;
    }
    /** The key showing label on the current page. */
    eng::Button& key(std::string_view label) {
        // Searched anew on each call, since a page or shift change alters the labels: with the
        // shift on there is an "A" to find and no "a". Looking a key up is thus also a check that
        // it is shown.
        for (auto& row : kb().keys())
            for (eng::Button* b : row)
                if (b->text() == label) return *b;
        ADD_FAILURE() << "no key " << label;
        return *kb().keys().front().front();
    }
    void press(std::string_view label) { tap(key(label)); }

    std::deque<int> changes;  /**< text_changed count per field made, in order */
    // Declared after changes and so destroyed before it, as the connected handlers refer to the
    // counters there.
    eng::ConnectionBag bag;
};

TEST_F(KeyboardTyping, OffOnADesktopWithoutTouch) {
    QuilKeyboard::force_enabled = false;
    eng::LineEdit* e = field();
    focus(*e);
    EXPECT_TRUE(e->has_focus());
    EXPECT_FALSE(QuilKeyboard::is_open());
    EXPECT_EQ(tree.root().find_child("QuilKeyboard"), nullptr) << "never made where it is off";
    QuilKeyboard::touchscreen = true;
    // The field already has the focus, so it is the touch and not a change of focus that opens the
    // keyboard.
    focus(*e);
    EXPECT_TRUE(QuilKeyboard::is_open()) << "a touchscreen turns it on";
}

TEST_F(KeyboardTyping, TypesVietnameseLettersAndLatinOnesAtTheCaret) {
    eng::LineEdit* e = field();
    focus(*e);
    ASSERT_TRUE(QuilKeyboard::is_open());
    EXPECT_EQ(kb().page(), QuilKeyPage::Abc);
    EXPECT_EQ(kb().parent(), &tree.root()) << "its own layer under the root, over every screen";
    press("Tiếng Việt");
    EXPECT_EQ(kb().page(), QuilKeyPage::Vn);
    press("đ");
    press("ă");
    press("ABC");
    press("n");
    press("g");
    EXPECT_EQ(e->text(), "đăng");
    // đ and ă take two bytes each in UTF-8, so the text is 6 bytes long but has 4 code points.
    EXPECT_EQ(e->caret(), 4) << "code points, not bytes";
    // Six keys were pressed, but the two that change the page alter no text and send no signal.
    EXPECT_EQ(changes[0], 4) << "text_changed after each key";
    // Between đ and ă; the # goes in there and the caret moves on to 2.
    e->set_caret(1);
    press("?123");
    press("#");
    EXPECT_EQ(e->text(), "đ#ăng") << "inserted at the caret";
    EXPECT_EQ(e->caret(), 2);
    // Covers "đ#". The @ lands at position 2, behind both, and they stay in the text.
    e->select(0, 2);
    press("@");
    EXPECT_EQ(e->text(), "đ#@ăng") << "a selection is not replaced";
    EXPECT_TRUE(e->has_focus()) << "keys never take the focus";
}

TEST_F(KeyboardTyping, PanelAndKeysWearTheKeyboardLooks) {
    focus(*field());
    const eng::StyleBox& box = kb().panel().style();
    EXPECT_EQ(box.bg, eng::Color(0.1f, 0.06f, 0.03f, 0.98f));
    EXPECT_EQ(box.border_color, QuilStyle::GOLD_DIM);
    const float margins[4] = {10, 8, 10, 8};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(box.border[i], 2.0f) << "side " << i;
        EXPECT_EQ(box.margin[i], margins[i]) << "side " << i;
    }
    EXPECT_FLOAT_EQ(kb().panel().global_rect().h, QuilKeyboard::HEIGHT);
    EXPECT_FLOAT_EQ(kb().panel().global_rect().w, 1280) << "across the whole width";

    const eng::Color lit{0.48f, 0.32f, 0.12f};
    struct Case {
        const char* label;
        eng::Color face;
    };
    // The shift key is off here and has the plain face of a letter key, while the backspace always
    // has the accent face.
    for (Case c : {Case{"q", {0.2f, 0.12f, 0.06f}}, Case{"⌫", {0.3f, 0.18f, 0.08f}}, Case{"⇧", {0.2f, 0.12f, 0.06f}}}) {
        eng::Button& k = key(c.label);
        EXPECT_EQ(k.style(eng::ButtonState::Normal).bg, c.face) << c.label;
        EXPECT_EQ(k.style(eng::ButtonState::Hover).bg, lit) << c.label;
        EXPECT_EQ(k.style(eng::ButtonState::Pressed).bg, lit) << c.label;
        EXPECT_EQ(k.style(eng::ButtonState::Normal).border[0], 1.0f) << c.label;
        EXPECT_EQ(k.style(eng::ButtonState::Normal).border_color, QuilStyle::GOLD_DIM) << c.label;
        EXPECT_EQ(k.style(eng::ButtonState::Normal).radius[0], 8.0f) << c.label;
        EXPECT_EQ(k.font_color(eng::ButtonState::Normal), QuilStyle::INK) << c.label;
        EXPECT_EQ(k.font_role(), QuilStyle::BOLD_ROLE) << c.label;
        EXPECT_EQ(k.font_size(), 22.0f) << c.label;
        // A key that could take the focus would take it from the field being typed into, and
        // losing it closes the keyboard.
        EXPECT_EQ(k.focus_mode(), eng::FocusMode::None) << c.label;
        EXPECT_GE(k.size().y, QuilKeyboard::KEY_MIN_HEIGHT) << c.label;
    }
    press("⇧");
    // The key is looked up again after the press, so the look is that of the key now shown.
    EXPECT_EQ(key("⇧").style(eng::ButtonState::Normal).bg, eng::Color(0.3f, 0.18f, 0.08f)) << "accent while on";
}

TEST_F(KeyboardTyping, ShiftHoldsForOneLetterAndSurvivesPageChanges) {
    eng::LineEdit* e = field();
    focus(*e);
    press("⇧");
    EXPECT_TRUE(kb().shift());
    // There is a "Z" to compare with only because the letters are shifted now.
    EXPECT_TRUE(key("⇧").style(eng::ButtonState::Normal).bg != key("Z").style(eng::ButtonState::Normal).bg)
        << "lit while on";
    press("A");
    // The lower-case label can be found only if typing the A has already turned the shift off.
    press("b");
    EXPECT_EQ(e->text(), "Ab");
    EXPECT_FALSE(kb().shift());
    press("⇧");
    press("?123");
    // A symbol typed on its own page doesn't use the shift up; the 1 typed later on the letter
    // page does, although digits look the same either way.
    press("#");
    press("ABC");
    EXPECT_TRUE(kb().shift()) << "a symbol page round trip keeps the shift";
    press("1");
    EXPECT_EQ(e->text(), "Ab#1") << "digits are the same with the shift";
    EXPECT_FALSE(kb().shift()) << "any text typed on the letter page uses the shift up";
}

TEST_F(KeyboardTyping, BackspaceRemovesOneCodePointAndStopsAtTheStart) {
    eng::LineEdit* e = field();
    e->set_text("Đăng");
    focus(*e);
    e->set_caret(4);
    press("⌫");
    EXPECT_EQ(e->text(), "Đăn");
    e->set_caret(2);
    press("⌫");
    // The caret stood behind ă in "Đăn"; that one letter of two bytes goes and the caret steps
    // back to 1.
    EXPECT_EQ(e->text(), "Đn");
    EXPECT_EQ(e->caret(), 1);
    e->select(0, 2);
    // The selection is made first and the caret then put at the start, where there is nothing to
    // its left to remove.
    e->set_caret(0);
    // The earlier backspaces have already been counted, so the test compares with the count at
    // this point and not with zero.
    const int before = changes[0];
    press("⌫");
    EXPECT_EQ(e->text(), "Đn");
    EXPECT_EQ(changes[0], before) << "nothing before the caret: no change, no signal";
}

TEST_F(KeyboardTyping, AFullFieldIgnoresKeys) {
    eng::LineEdit* e = field();
    e->set_max_length(16);
    e->set_text("abcdefghijklmnop");
    focus(*e);
    press("q");
    press("␣");
    EXPECT_EQ(e->text(), "abcdefghijklmnop");
    // Neither the text set by code nor the two refused keys send text_changed.
    EXPECT_EQ(changes[0], 0);
    press("⌫");
    press("Tiếng Việt");
    press("ơ");
    // The backspace left 15 letters. With ơ the text has 16 code points but 17 bytes, so a limit
    // counted in bytes would have refused it.
    EXPECT_EQ(e->text(), "abcdefghijklmnoơ") << "one code point fits where one byte would not";
}

TEST_F(KeyboardTyping, DoneSubmitsLikeEnterAndCloses) {
    eng::LineEdit* chat = field();
    std::vector<std::string> submitted;
    bag += chat->text_submitted.connect([&](const std::string& t) { submitted.push_back(t); });
    focus(*chat);
    press("h");
    press("i");
    press("Xong ⏎");
    EXPECT_EQ(submitted, std::vector<std::string>{"hi"});
    EXPECT_FALSE(QuilKeyboard::is_open());
    EXPECT_EQ(QuilKeyboard::served(), nullptr);
    EXPECT_FALSE(chat->has_focus());

    // Opens the keyboard again, so that Enter has something to close. The text is still "hi",
    // because submitting doesn't empty the field.
    focus(*chat);
    tree.input().route(eng::synthetic_key(eng::Key::Enter, true));
    EXPECT_EQ(submitted, (std::vector<std::string>{"hi", "hi"})) << "Enter submits the same text";
    EXPECT_FALSE(QuilKeyboard::is_open()) << "and closes the keyboard too";
}

TEST_F(KeyboardTyping, FollowsTheFocusBetweenFields) {
    eng::LineEdit* a = field({100, 100, 300, 44});
    eng::LineEdit* b = field({100, 200, 300, 44});
    focus(*a);
    press("x");
    // The focus passes from one field straight to the other, so one loses it as the other gains
    // it, and the keyboard must end up serving the new one.
    focus(*b);
    EXPECT_TRUE(QuilKeyboard::is_open()) << "a's losing the focus must not close b's keyboard";
    EXPECT_EQ(QuilKeyboard::served(), b);
    // Leaves the shift on, so that the later opening has something to reset.
    press("⇧");
    a->grab_focus();
    // This field lost the focus when the other one grabbed it, and the keyboard no longer serves
    // it; the release that counts is the next one.
    b->release_focus();
    a->release_focus();
    EXPECT_FALSE(QuilKeyboard::is_open()) << "its own field losing the focus closes it";
    b->grab_focus();
    EXPECT_FALSE(kb().shift()) << "opening again starts unshifted on the letter page";
    EXPECT_EQ(kb().page(), QuilKeyPage::Abc);
}

TEST_F(KeyboardTyping, HidesWhenItsFieldIsFreed) {
    eng::LineEdit* e = field();
    focus(*e);
    ASSERT_TRUE(QuilKeyboard::is_open());
    e->queue_free();
    // queue_free puts the freeing off, so frames have to run before the field is gone and the
    // keyboard can let go of it.
    frame();
    frame();
    EXPECT_FALSE(QuilKeyboard::is_open());
    EXPECT_EQ(QuilKeyboard::served(), nullptr);
}

TEST_F(KeyboardTyping, LoginFieldsOpenOnlyTheSystemKeyboard) {
    eng::LineEdit* pass = QuilStyle::line_edit(*screens, "Mật khẩu", {100, 100, 300, 44}, QuilStyle::Secret::Yes,
                                               QuilStyle::SystemKeyboardOnly::Yes);
    pass->set_text("abc");
    pass->set_max_length(32);
    focus(*pass);
    EXPECT_FALSE(QuilKeyboard::is_open());
    ASSERT_EQ(system_kb.shown.size(), 1u);
    // A reference into the list of requests, read in full before the next tap adds another one.
    const eng::ScreenKeyboardRequest& r = system_kb.shown[0];
    EXPECT_EQ(r.text, "abc");
    EXPECT_EQ(r.type, eng::KeyboardType::Password);
    EXPECT_EQ(r.max_length, 32);
    // The request carries the field's state at the moment of the touch: its text, caret and place
    // on the canvas.
    EXPECT_EQ(r.caret, pass->caret());
    EXPECT_EQ(r.rect, pass->global_rect());
    tap(*pass);
    EXPECT_EQ(system_kb.shown.size(), 2u) << "every touch on the focused field asks again";
    EXPECT_FALSE(QuilKeyboard::is_open());
    pass->submit();
    EXPECT_FALSE(system_kb.open) << "submitting hides the system keyboard";
}

TEST_F(KeyboardTyping, HandsTheFieldOverToTheSystemKeyboardAndBack) {
    eng::LineEdit* e = field();
    focus(*e);
    press("Bàn phím máy");
    EXPECT_FALSE(QuilKeyboard::is_open());
    // The field keeps the focus during the handover, so it has to stay the served one for the next
    // touch to bring the keyboard back.
    EXPECT_EQ(QuilKeyboard::served(), e) << "still known as the served field";
    ASSERT_EQ(system_kb.shown.size(), 1u);
    EXPECT_EQ(system_kb.shown[0].type, eng::KeyboardType::Default);
    EXPECT_TRUE(e->has_focus());
    tap(*e);
    EXPECT_TRUE(QuilKeyboard::is_open()) << "a later touch on the field brings the game's keyboard back";
    // Masked while the game's keyboard is already open, so the kind must be read at the handover
    // and not remembered from the opening.
    e->set_secret(true);
    press("Bàn phím máy");
    ASSERT_EQ(system_kb.shown.size(), 2u);
    EXPECT_EQ(system_kb.shown[1].type, eng::KeyboardType::Password) << "a masked field asks for the password kind";
}

// The keyboard moves the whole screen up until the field's bottom is 8 px above the panel, follows
// a change of the panel's height, and undoes the move when it closes or opens for another field.
TEST_F(KeyboardTyping, RevealsAFieldNearTheBottomAndPutsItsScreenBack) {
    auto* screen = screens->make_child<eng::Panel>();
    screen->set_rect({0, 0, 1280, 720});
    auto* box = screen->make_child<eng::Panel>();
    box->set_rect({200, 500, 600, 200});
    eng::LineEdit* low = QuilStyle::line_edit(*box, "Chat", {20, 100, 400, 44});  // bottom at 644
    eng::LineEdit* high = QuilStyle::line_edit(*screen, "Tên", {20, 20, 400, 44});
    focus(*low);
    ASSERT_TRUE(QuilKeyboard::is_open());
    EXPECT_FLOAT_EQ(kb().panel().global_rect().y, 720 - QuilKeyboard::HEIGHT);
    EXPECT_FLOAT_EQ(low->global_rect().end().y, 720 - QuilKeyboard::HEIGHT - 8) << "8 px over the keyboard";
    EXPECT_FLOAT_EQ(box->position().y, 500) << "the whole screen moves, not the field's own box";
    EXPECT_LT(screen->position().y, 0);

    press("Tiếng Việt");
    // Read after the page change, since six rows of keys at their least height need more room than
    // five. The panel grows upwards and its bottom stays at 720.
    const float top = kb().panel().global_rect().y;
    EXPECT_LT(top, 720 - QuilKeyboard::HEIGHT) << "the Vietnamese page needs a taller panel";
    EXPECT_FLOAT_EQ(kb().panel().global_rect().end().y, 720);
    EXPECT_FLOAT_EQ(low->global_rect().end().y, top - 8) << "the field follows the taller panel";
    for (auto& row : kb().keys()) EXPECT_GE(row.front()->size().y, QuilKeyboard::KEY_MIN_HEIGHT);

    focus(*high);
    // This field spans 20 to 64 px on the unmoved screen, well above the keyboard, so it needs no
    // move of its own.
    EXPECT_FLOAT_EQ(screen->position().y, 0) << "a new opening undoes the old move";
    EXPECT_TRUE(high->has_focus());
    QuilKeyboard::hide_kb();
    EXPECT_FLOAT_EQ(screen->position().y, 0);
    // Moves the screen again, so that the hiding below has a move to undo; the hiding before it
    // had none.
    focus(*low);
    QuilKeyboard::hide_kb();
    EXPECT_FLOAT_EQ(screen->position().y, 0) << "hiding puts the screen back";
}

TEST_F(KeyboardTyping, RevealMovesAScaledScreenByItsOwnUnits) {
    auto* zoomed = tree.root().make_child<eng::OverlayLayer>(eng::Layer::Interface, "zoomed");
    // At scale 2 the screen of 640 × 360 units fills the canvas of 1280 × 720, and one unit of
    // position is two canvas px.
    zoomed->set_scale({2, 2});
    auto* screen = zoomed->make_child<eng::Panel>();
    screen->set_rect({0, 0, 640, 360});
    eng::LineEdit* e = QuilStyle::line_edit(*screen, "Mã quà tặng", {20, 256, 300, 44});  // canvas bottom 600
    focus(*e);
    ASSERT_TRUE(QuilKeyboard::is_open());
    EXPECT_FLOAT_EQ(e->global_rect().end().y, 720 - QuilKeyboard::HEIGHT - 8);
    // The field's bottom is at (256 + 44) × 2 = 600 on the canvas and has to come up to 400.
    // Moving the screen by the canvas distance of 200 would lift it twice as far as needed.
    EXPECT_FLOAT_EQ(screen->position().y, -100) << "200 canvas px are 100 of the screen's own";
    QuilKeyboard::hide_kb();
    EXPECT_FLOAT_EQ(screen->position().y, 0);
}

TEST_F(KeyboardTyping, HideBeforeFirstUseAndAfterLeavingTheTreeAreHarmless) {
    QuilKeyboard::hide_kb();
    EXPECT_FALSE(QuilKeyboard::is_open());
    QuilKeyboard::show_for(nullptr);
    // Neither hiding nor showing for no field may create a keyboard; it is made when a field first
    // needs it.
    EXPECT_EQ(QuilKeyboard::instance(), nullptr);
    eng::LineEdit* e = field();
    focus(*e);
    QuilKeyboard* first = QuilKeyboard::instance();
    first->queue_free();
    // The keyboard is freed in this frame while still open, so first must not be used from here on
    // and instance() has to answer null.
    frame();
    EXPECT_EQ(QuilKeyboard::instance(), nullptr);
    QuilKeyboard::hide_kb();
    // The field kept the focus when its keyboard went; it is released so that the next tap focuses
    // it anew.
    e->release_focus();
    focus(*e);
    EXPECT_TRUE(QuilKeyboard::is_open()) << "a new keyboard is made when the old one is gone";
}

}  // namespace
