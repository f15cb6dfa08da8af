// The keys: building a page's buttons and what each key does to the served field.
#include "engine/core/utf8_text.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/panel_container.h"
#include "game/ui/quil_keyboard.h"
#include "game/ui/quil_style.h"

namespace {

eng::StyleBox key_face(eng::Color face) {
    eng::StyleBox s = eng::StyleBox::flat(face);
    s.set_border(1.0f, QuilStyle::GOLD_DIM).set_radius(8.0f).set_margins(4, 2, 4, 2);
    return s;
}

void style_key(eng::Button& b, const QuilKey& key) {
    using S = eng::ButtonState;
    const eng::StyleBox face = key_face(key.accent ? eng::Color{0.3f, 0.18f, 0.08f} : eng::Color{0.2f, 0.12f, 0.06f});
    const eng::StyleBox lit = key_face({0.48f, 0.32f, 0.12f});
    b.set_style(S::Normal, face);
    // A disabled key looks the same as a normal one; only hover and press light it up.
    b.set_style(S::Disabled, face);
    b.set_style(S::Hover, lit);
    b.set_style(S::Pressed, lit);
    b.set_style(S::Focus, eng::StyleBox::empty());
    for (S s : {S::Normal, S::Hover, S::Pressed, S::Disabled, S::Focus}) b.set_font_color(s, QuilStyle::INK);
    b.set_font(QuilStyle::BOLD_ROLE, 22.0f);
    // Keys take no focus, so tapping one leaves it with the field being typed into.
    b.set_focus_mode(eng::FocusMode::None);
}

}  // namespace

void QuilKeyboard::build_keys() {
    if (_rows) {  // a key's own handler may be running: the old page goes at the end of the frame
        _rows->hide();
        _rows->queue_free();
    }
    _rows = _panel->make_child<eng::VBoxContainer>(GAP, "rows");
    // The stored pointers belong to the page being discarded, so they are dropped before the new
    // buttons are added.
    _keys.clear();
    for (const QuilKeyRow& row : QuilKeyboardLayout::rows(_page, _shift ? QuilShift::On : QuilShift::Off)) {
        auto* line = _rows->make_child<eng::HBoxContainer>(GAP);
        line->set_v_size_flags(eng::size_flag::Fill | eng::size_flag::Expand);
        auto& buttons = _keys.emplace_back();
        for (const QuilKey& key : row) {
            auto* b = line->make_child<eng::Button>(key.label);
            style_key(*b, key);
            b->set_h_size_flags(eng::size_flag::Fill | eng::size_flag::Expand);
            b->set_stretch_ratio(key.stretch);
            b->set_custom_minimum_size({0.0f, KEY_MIN_HEIGHT});
            // The key is captured by value because the handler outlives this loop. The copy lives
            // with its button, which is freed only later, so press() can rebuild the page while
            // still using it.
            b->pressed.connect_forever([this, key] { press(key); });
            buttons.push_back(b);
        }
    }
    // Last, because the new rows' minimum size helps decide the panel's height.
    place_panel();
}

void QuilKeyboard::press(const QuilKey& key) {
    switch (key.action) {
        case QuilKeyAction::Type: type(key.text); break;
        case QuilKeyAction::Shift: toggle_shift(); break;
        case QuilKeyAction::Backspace: backspace(); break;
        case QuilKeyAction::Page: go_to(key.page); break;
        case QuilKeyAction::System: hand_over(); break;
        case QuilKeyAction::Done: done(); break;
    }
}

void QuilKeyboard::type(const std::string& s) {
    eng::LineEdit* e = _edit.get();
    if (!e) return;
    const int limit = e->max_length();
    // Counted in characters, not bytes, and refused as a whole: with a limit of 12 and 11 present,
    // one character fits and two are dropped. A limit of 0 or less means none.
    if (limit > 0 && size_t(e->length()) + eng::utf8::length(s) > size_t(limit)) return;
    e->set_caret(e->caret());  // typing here inserts at the caret and keeps what is selected
    e->insert_at_caret(s);
    // Shift lasts for one typed text on the letter page; the rebuild brings back the unshifted
    // keys.
    if (_shift && _page == QuilKeyPage::Abc) {
        _shift = false;
        build_keys();
    }
}

void QuilKeyboard::backspace() {
    eng::LineEdit* e = _edit.get();
    if (!e || e->caret() <= 0) return;
    e->set_caret(e->caret());  // one character before the caret, never the selection
    e->backspace();
}

void QuilKeyboard::go_to(QuilKeyPage page) {
    // Taken before build_keys, which resizes the panel.
    const float before = _panel->size().y;
    _page = page;
    build_keys();
    if (_panel->size().y != before && visible()) {  // a taller page: the revealed field follows
        // The screen returns to its place first, so that reveal() measures the field from its
        // unshifted position.
        undo_reveal();
        reveal();
    }
}

void QuilKeyboard::toggle_shift() {
    _shift = !_shift;
    build_keys();
}

void QuilKeyboard::done() {
    // close() forgets the field, so a handle is kept to submit it afterwards. Handlers of the
    // submit thus find the keyboard already closed.
    eng::Handle<eng::LineEdit> field = _edit;
    close();
    if (eng::LineEdit* e = field.get()) {
        e->submit();
        e->release_focus();
    }
}

void QuilKeyboard::hand_over() {
    eng::LineEdit* e = _edit.get();
    if (!e) return;
    e->grab_focus();  // first, so that gaining the focus cannot open this keyboard again afterwards
    hide();
    // The field is back in its own place before its rectangle goes to the system keyboard. Unlike
    // close(), this keeps _edit.
    undo_reveal();
    show_system_keyboard(*e);
}
