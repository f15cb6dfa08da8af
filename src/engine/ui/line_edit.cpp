/*
 * Edits one line of text held as code points, from which a UTF-8 copy and a mask are derived after
 * each change. Input enters through gui_input(), which sends keys to key(), typed text to
 * insert_at_caret() and mouse events to pointer(). Edits change the code points and then call
 * changed(), which syncs the derived strings before emitting text_changed. Drawing and pointer
 * placement share x_of() and align_offset(), so a click lands on the character seen there. The
 * scroll offset is brought up to date in draw() and read by index_at().
 */
#include "engine/ui/line_edit.h"

#include "engine/core/utf8_text.h"
#include "engine/render/canvas.h"
#include "engine/render/font_library.h"
#include "engine/ui/font_roles.h"

namespace eng {

namespace {

constexpr float CARET_WIDTH = 2.0f;  // px

// Refuses control characters, so a tab or line break in inserted text is dropped. set_text() does
// not apply this filter.
bool typeable(char32_t cp) { return cp >= 0x20 && cp != 0x7F && !(cp >= 0x80 && cp < 0xA0); }

/** Keys a focused field keeps from the rest of the game even when it does nothing with them. */
bool character_key(Key k) {
    // The ranges rely on the order of the Key enumerators, so reordering that enum changes which
    // keys are kept.
    return (k >= Key::A && k <= Key::Num9) || k == Key::Space || (k >= Key::Minus && k <= Key::Slash);
}

}  // namespace

LineEdit::LineEdit(std::string name) : Control(std::move(name)), _role(font_role::Regular) {
    set_focus_mode(FocusMode::All);
    _normal = StyleBox::flat({0.1f, 0.1f, 0.1f, 1});
    _normal.set_border(1, {0.5f, 0.5f, 0.5f, 1}).set_radius(4).set_margins(8, 4, 8, 4);
    // Copied once the normal style is complete, so that the two differ only in border colour.
    _focused = _normal;
    _focused.border_color = {0.9f, 0.9f, 0.9f, 1};
}

Font LineEdit::text_font() const { return font(_role, _size); }

// ---- text -----------------------------------------------------------------------------------

void LineEdit::sync_text() {
    // The code points are the source and the rest is derived, so a change to them must end here or
    // in changed(). Clamping keeps the caret and selection valid after the text gets shorter.
    _text = utf8::encode(_cps);
    _mask.clear();
    for (size_t i = 0; i < _cps.size(); ++i) _mask += _secret_char;
    _caret = std::clamp(_caret, 0, length());
    _sel_from = std::clamp(_sel_from, 0, length());
    _sel_to = std::clamp(_sel_to, 0, length());
    queue_redraw();
}

void LineEdit::changed() {
    sync_text();
    // Emitted last, so a listener that reads the field finds the text, caret and selection already
    // in step.
    text_changed.emit(_text);
}

void LineEdit::set_text(std::string_view text) {
    _cps = utf8::decode(text);
    if (_max_len > 0 && _cps.size() > size_t(_max_len)) _cps.resize(size_t(_max_len));
    _caret = _sel_from = _sel_to = length();
    sync_text();
}

void LineEdit::set_placeholder(std::string text) {
    _placeholder = std::move(text);
    queue_redraw();
}

void LineEdit::set_font(FontRole role, float size) {
    _role = role;
    _size = positive_or(size, 18.0f);
    queue_redraw();
    update_minimum_size();
}

void LineEdit::set_style(StyleBox normal, StyleBox focused) {
    _normal = normal;
    _focused = focused;
    queue_redraw();
    update_minimum_size();
}

void LineEdit::set_align(HAlign a) {
    _align = a;
    queue_redraw();
}

void LineEdit::set_secret(bool on) {
    _secret = on;
    queue_redraw();
}

void LineEdit::set_secret_char(std::string glyph) {
    // Exactly one code point per glyph keeps the mask as long as the text in code points, so one
    // index is valid in both.
    if (utf8::length(glyph) != 1) return;
    _secret_char = std::move(glyph);
    sync_text();
}

void LineEdit::set_max_length(int n) {
    _max_len = std::max(0, n);
    if (_max_len > 0 && _cps.size() > size_t(_max_len)) {
        _cps.resize(size_t(_max_len));
        // Unlike set_text(), a cut made here emits text_changed.
        changed();
    }
}

void LineEdit::set_caret(int i) {
    _caret = std::clamp(i, 0, length());
    _sel_from = _sel_to = _caret;
    queue_redraw();
}

void LineEdit::select(int from, int to) {
    // from is the fixed end and may lie after to. The caret goes to the to end, and
    // selection_from() and selection_to() put the two in order.
    _sel_from = std::clamp(from, 0, length());
    _sel_to = std::clamp(to, 0, length());
    _caret = _sel_to;
    queue_redraw();
}

// Leaves the derived strings out of date, so the caller must finish with changed(). With no
// selection it erases nothing but still moves the caret to the selection index.
void LineEdit::delete_selection() {
    int a = selection_from(), b = selection_to();
    _cps.erase(size_t(a), size_t(b - a));
    _caret = _sel_from = _sel_to = a;
}

void LineEdit::insert_at_caret(std::string_view utf8_text) {
    std::u32string add;
    for (char32_t cp : utf8::decode(utf8_text)) {
        // Filtering comes before the selection is deleted, so input with nothing typeable in it
        // leaves the selection alone.
        if (typeable(cp)) add.push_back(cp);
    }
    if (add.empty()) return;
    if (has_selection()) delete_selection();
    if (_max_len > 0) {
        // Room is counted after the selection is gone. With a limit of 10 and 8 characters left,
        // inserting 5 keeps the first 2.
        size_t room = _cps.size() < size_t(_max_len) ? size_t(_max_len) - _cps.size() : 0;
        if (add.size() > room) add.resize(room);
        // Reached only when no selection was deleted, since deleting one frees room for at least
        // one character. Returning without changed() therefore skips no edit.
        if (add.empty()) return;
    }
    _cps.insert(size_t(_caret), add);
    _caret += int(add.size());
    _sel_from = _sel_to = _caret;
    changed();
}

void LineEdit::backspace() {
    if (has_selection()) {
        delete_selection();
    } else if (_caret > 0) {
        _cps.erase(size_t(_caret - 1), 1);
        _sel_from = _sel_to = --_caret;
    } else {
        return;
    }
    changed();
}

void LineEdit::submit() { text_submitted.emit(_text); }

void LineEdit::delete_forward() {
    if (has_selection()) {
        delete_selection();
    } else if (_caret < length()) {
        _cps.erase(size_t(_caret), 1);
    } else {
        return;
    }
    changed();
}

void LineEdit::move_caret(int to, Selection sel) {
    to = std::clamp(to, 0, length());
    // _sel_from is the anchor and _sel_to follows the caret. From caret 3, two extending steps
    // right select 3 to 5, and one step back left gives 3 to 4. An extending move with nothing
    // selected first drops the anchor at the old caret.
    if (sel == Selection::Collapse) {
        _sel_from = to;
    } else if (!has_selection()) {
        _sel_from = _caret;
    }
    _caret = _sel_to = to;
    queue_redraw();
}

// ---- keyboard ---------------------------------------------------------------------------------

void LineEdit::set_system_keyboard(bool on, KeyboardType type) {
    _system_kb = on;
    _kb_type = type;
}

ScreenKeyboardRequest LineEdit::keyboard_request() const {
    return {_text, global_rect(), _kb_type, _max_len, _caret};
}

void LineEdit::on_focus_changed(bool focused) {
    // A drag ends with the focus, so later mouse motion does not go on extending the selection.
    if (!focused) _dragging = false;
    Gui* g = gui();
    ScreenKeyboard* kb = g ? g->screen_keyboard() : nullptr;
    if (!_system_kb || !kb) return;
    if (focused) {
        kb->show(keyboard_request());
    } else {
        kb->hide();
    }
}

bool LineEdit::key(const KeyEvent& k) {
    if (!k.pressed) return character_key(k.key);
    const bool shift = (k.mods & MOD_SHIFT) != 0;
    const Selection sel = shift ? Selection::Extend : Selection::Collapse;
    const bool jump = has_selection() && !shift;  // an arrow first lands on the selection's side
    switch (k.key) {
        case Key::Backspace: backspace(); return true;
        case Key::Delete: delete_forward(); return true;
        case Key::Left: move_caret(jump ? selection_from() : _caret - 1, sel); return true;
        case Key::Right: move_caret(jump ? selection_to() : _caret + 1, sel); return true;
        case Key::Home: move_caret(0, sel); return true;
        case Key::End: move_caret(length(), sel); return true;
        case Key::Enter:
        case Key::KpEnter: submit(); return true;
        case Key::A:
            if (k.mods & MOD_CTRL) select_all();
            // Taken even without Ctrl, as the letter itself arrives separately as a TextEvent.
            return true;
        // Character keys held with Ctrl or Alt are let through, so shortcuts the field does not
        // use can still be handled elsewhere.
        default: return character_key(k.key) && !(k.mods & (MOD_CTRL | MOD_ALT));
    }
}

bool LineEdit::pointer(const GuiEvent& e) {
    if (auto* b = e.event.as<MouseButtonEvent>(); b && b->button == MouseButton::Left) {
        _dragging = b->pressed;
        if (b->pressed) move_caret(index_at(e.local.x), Selection::Collapse);
        return true;
    }
    if (auto* m = e.event.as<MouseMotionEvent>(); m && _dragging) {
        move_caret(index_at(e.local.x), Selection::Extend);
        return true;
    }
    return false;
}

bool LineEdit::gui_input(const GuiEvent& e) {
    if (auto* k = e.event.as<KeyEvent>()) return key(*k);
    if (auto* t = e.event.as<TextEvent>()) {
        insert_at_caret(t->text);
        return true;
    }
    if (auto* t = e.event.as<TouchEvent>(); t && t->pressed) {
        if (has_focus()) touch_pressed.emit();
        // The touch is announced but not consumed, and the caret does not move, since pointer()
        // acts only on mouse events.
        return false;
    }
    return pointer(e);
}

// ---- drawing ----------------------------------------------------------------------------------

float LineEdit::x_of(int i) const {
    Gui* g = gui();
    if (!g) return 0.0f;
    const std::string& s = shown();
    size_t cps = size_t(std::clamp(i, 0, length()));
    // Measures the drawn string, so in secret mode positions follow the mask glyphs and not the
    // hidden text.
    return g->fonts().measure(text_font(), utf8::prefix(s, cps));
}

float LineEdit::align_offset(const Rect2& in, float text_w) const {
    // Room is kept for a caret after the last character. A 98 px text in a 200 px box leaves 100,
    // and an align factor of 0.5 makes the offset 50.
    const float room = in.w - CARET_WIDTH - text_w;
    return room > 0.0f ? std::floor(room * align_factor(_align)) : 0.0f;
}

int LineEdit::index_at(float x) const {
    const Rect2 in = box().content_rect(local_rect());
    // Undoes the placement in draw(): takes off the box origin and the alignment, then adds the
    // scroll back.
    float local = x - in.x - align_offset(in, x_of(length())) + _scroll;
    int best = 0;
    for (int i = 1; i <= length(); ++i) {
        // The middle of each character decides the side. For one spanning 10 to 20, x 14 puts the
        // caret before it and 15 after it.
        float mid = (x_of(i - 1) + x_of(i)) * 0.5f;
        if (local >= mid) best = i;
    }
    return best;
}

Vec2 LineEdit::minimum_size() const {
    Gui* g = gui();
    // Without a Gui there are no metrics, so the font size stands in for the line height.
    float h = g ? g->fonts().metrics(text_font()).line_height : _size;
    // Only the normal style counts, so gaining focus does not change the size asked for.
    Vec2 m = _normal.minimum_size();
    return {m.x + CARET_WIDTH, std::ceil(m.y + h)};
}

void LineEdit::draw(Canvas& c) {
    bool focused = has_focus();
    box().draw(c, local_rect());
    Gui* g = gui();
    if (!g) return;
    Rect2 in = box().content_rect(local_rect());
    Font f = text_font();
    FontMetrics m = g->fonts().metrics(f);
    float caret_x = x_of(_caret);
    const float offset = align_offset(in, x_of(length()));
    if (offset > 0.0f) _scroll = 0.0f;  // the text fits: nothing to scroll
    // Scrolls just far enough to show the caret. In a 100 px box a caret at 150 gives scroll 52,
    // which puts it at 98, and moving it back to 30 gives scroll 30. The left test comes second so
    // that it wins in a box narrower than the caret.
    if (caret_x - _scroll > in.w - CARET_WIDTH) _scroll = caret_x - in.w + CARET_WIDTH;
    if (caret_x - _scroll < 0.0f) _scroll = caret_x;
    // Added only now, because the scroll tests above work in text coordinates without the
    // alignment.
    caret_x += offset;
    float base = std::round(in.y + (in.h - m.line_height) * 0.5f + m.ascent);
    float top = base - m.ascent;
    if (focused && has_selection()) {
        float a = offset + x_of(selection_from()) - _scroll, b = offset + x_of(selection_to()) - _scroll;
        // Both ends are clamped to the content box, as a selection can reach past the part
        // scrolled into view.
        c.rect({in.x + std::max(0.0f, a), top, std::min(b, in.w) - std::max(0.0f, a), m.line_height}, _selection_color);
    }
    if (_cps.empty()) {
        if (!_placeholder.empty()) {
            const float x = align_offset(in, g->fonts().measure(f, _placeholder));
            c.text(f, {in.x + x, base}, _placeholder, _placeholder_color);
        }
    } else {
        // Only the characters wholly inside the field are drawn: a long text never spills out.
        int first = 0, last = length();
        while (first < last && x_of(first) < _scroll - 0.5f) ++first;
        while (last > first && x_of(last) - _scroll > in.w + 0.5f) --last;
        // A mask glyph may take a different number of bytes than the character it hides, so byte
        // offsets are taken in the string drawn.
        std::string_view all = shown();
        size_t a = utf8::byte_offset(all, size_t(first)), b = utf8::byte_offset(all, size_t(last));
        c.text(f, {std::round(in.x + offset + x_of(first) - _scroll), base}, all.substr(a, b - a), _text_color);
    }
    if (focused) c.rect({std::round(in.x + caret_x - _scroll), top, CARET_WIDTH, m.line_height}, _caret_color);
}

}  // namespace eng
