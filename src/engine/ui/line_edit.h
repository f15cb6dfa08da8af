#pragma once
// A one-line text field. Every edit works in code points: the caret, the selection and the
// length limit count characters, never bytes. Typed text arrives as TextEvents (committed IME
// text included); Backspace, Delete, Left/Right (Shift extends the selection), Home/End and
// Ctrl+A edit, Enter submits. While focused the field takes every character key, so typing
// never reaches the game's shortcuts. Secret mode draws one mask glyph per character.
// Text that fits sits left, centred or right in the field (the caret, the selection and pointer
// placement follow it); text wider than the field scrolls to keep the caret shown, whatever the
// alignment.
#include <string>

#include "engine/ui/align.h"
#include "engine/ui/control.h"
#include "engine/ui/gui.h"
#include "engine/ui/style_box.h"

namespace eng {

class LineEdit : public Control {
public:
    explicit LineEdit(std::string name = {});

    const std::string& text() const { return _text; }
    /** Replaces the text (cut to the limit), caret at the end, no signal. */
    void set_text(std::string_view text);
    void set_placeholder(std::string text);
    const std::string& placeholder() const { return _placeholder; }
    void set_placeholder_color(Color c) { _placeholder_color = c; queue_redraw(); }
    void set_font(FontRole role, float size);
    void set_text_color(Color c) { _text_color = c; queue_redraw(); }
    void set_caret_color(Color c) { _caret_color = c; queue_redraw(); }
    void set_selection_color(Color c) { _selection_color = c; queue_redraw(); }
    void set_style(StyleBox normal, StyleBox focused);
    /** Where text that fits sits, the placeholder included. */
    void set_align(HAlign a);
    HAlign align() const { return _align; }
    const StyleBox& normal_style() const { return _normal; }
    const StyleBox& focused_style() const { return _focused; }

    void set_secret(bool on);
    bool secret() const { return _secret; }
    /** The mask glyph of secret mode (UTF-8, one character). */
    void set_secret_char(std::string glyph);
    /** Code points at most; 0 for no limit. Longer text is cut at once. */
    void set_max_length(int n);
    int max_length() const { return _max_len; }
    /** Code points in the text. */
    int length() const { return int(_cps.size()); }

    int caret() const { return _caret; }
    void set_caret(int cp_index);
    void select(int from, int to);
    void select_all() { select(0, length()); }
    bool has_selection() const { return _sel_from != _sel_to; }
    int selection_from() const { return std::min(_sel_from, _sel_to); }
    int selection_to() const { return std::max(_sel_from, _sel_to); }
    /** Inserts at the caret (replacing a selection), as much as the limit allows; emits text_changed. */
    void insert_at_caret(std::string_view utf8);
    /** Removes the character before the caret (or the selection); emits text_changed. */
    void backspace();
    /** Emits text_submitted with the text (Enter does this). */
    void submit();

    /** Ask the platform's on-screen keyboard to show while focused, of this type. */
    void set_system_keyboard(bool on, KeyboardType type = KeyboardType::Default);
    bool uses_system_keyboard() const { return _system_kb; }
    KeyboardType keyboard_type() const { return _kb_type; }
    /** The request the system keyboard gets for this field. */
    ScreenKeyboardRequest keyboard_request() const;

    Signal<const std::string&> text_changed;
    Signal<const std::string&> text_submitted;
    /** A touch went down on the field while it had the focus. */
    Signal<> touch_pressed;

protected:
    Vec2 minimum_size() const override;
    bool gui_input(const GuiEvent& e) override;
    void draw(Canvas& canvas) override;
    void on_focus_changed(bool focused) override;

private:
    bool key(const KeyEvent& k);
    bool pointer(const GuiEvent& e);
    void changed();
    void sync_text();
    void delete_selection();
    /** Whether a caret move keeps the selection's anchor or drops the selection. */
    enum class Selection { Collapse, Extend };
    void move_caret(int to, Selection sel);
    void delete_forward();
    /** What is drawn: the text or its mask. */
    const std::string& shown() const { return _secret ? _mask : _text; }
    /** x of the caret before code point i, in content coordinates. */
    float x_of(int i) const;
    int index_at(float x) const;
    /** px before the text in the content box in: the alignment's share of the room left, 0 when none. */
    float align_offset(const Rect2& in, float text_w) const;
    const StyleBox& box() const { return has_focus() ? _focused : _normal; }
    Font text_font() const;

    std::u32string _cps;           /**< the text, one entry per code point */
    std::string _text;             /**< the same, UTF-8 */
    std::string _mask;             /**< one mask glyph per code point */
    std::string _placeholder;
    std::string _secret_char = "\u2022";
    FontRole _role;
    float _size = 18.0f;
    Color _text_color{1, 1, 1, 1};
    Color _placeholder_color{0.6f, 0.6f, 0.6f, 1};
    Color _caret_color{1, 1, 1, 1};
    Color _selection_color{0.4f, 0.6f, 1.0f, 0.35f};
    StyleBox _normal;
    StyleBox _focused;
    int _caret = 0;                /**< code points */
    int _sel_from = 0, _sel_to = 0;
    int _max_len = 0;
    float _scroll = 0.0f;          /**< px the text is shifted left to keep the caret shown */
    HAlign _align = HAlign::Left;
    bool _secret = false;
    bool _dragging = false;
    bool _system_kb = false;
    KeyboardType _kb_type = KeyboardType::Default;
};

}  // namespace eng
