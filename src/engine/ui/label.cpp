/*
 * Lays out and draws a block of text, keeping the laid-out lines cached together with the width
 * they were made for. Setters that can alter the lines end in changed(), which marks the cache
 * stale and asks for a new minimum size, while setters that alter only the look just queue a
 * redraw. Measuring and drawing go through ensure_lines(), which redoes the layout when the cached
 * width no longer matches. Layout needs the fonts of a Gui, so without one it is put off, and
 * enter_tree() marks the lines stale again.
 */
#include "engine/ui/label.h"

#include <algorithm>

#include "engine/core/utf8_text.h"
#include "engine/render/canvas.h"
#include "engine/render/font_library.h"
#include "engine/ui/font_roles.h"
#include "engine/ui/gui.h"

namespace eng {

Label::Label(std::string text, std::string name)
    : Control(std::move(name)), _text(std::move(text)), _role(font_role::Regular) {
    set_pointer_filter(PointerFilter::Ignore);
}

void Label::changed() {
    // Stale has to be -1 and not 0, because 0 is the width stored for lines laid out without word
    // wrapping.
    _laid_width = -1.0f;
    queue_redraw();
    update_minimum_size();
}

void Label::set_text(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    changed();
}

void Label::set_font(FontRole role, float size) {
    _role = role;
    _size = positive_or(size, 16.0f);
    changed();
}

void Label::set_outline(float width, Color color) {
    _outline = positive_or(width, 0.0f);
    _outline_color = color;
    queue_redraw();
}

void Label::set_shadow(Color color, Vec2 offset) {
    _shadow = color;
    _shadow_offset = offset;
    queue_redraw();
}

void Label::set_align(HAlign h, VAlign v) {
    _h = h;
    _v = v;
    queue_redraw();
}

void Label::set_wrap(Wrap w) {
    _wrap = w;
    changed();
}

void Label::set_clip_text(bool clip) {
    _clip_text = clip;
    set_clip_contents(clip ? Clip::On : Clip::Off);
    changed();
}

void Label::set_max_lines(int n) {
    _max_lines = std::max(0, n);
    changed();
}

void Label::set_visible_chars(int n) {
    // Every negative count becomes -1, so the test below sees them as the same value.
    n = std::max(-1, n);
    if (n == _visible_chars) return;
    _visible_chars = n;
    queue_redraw();
}

void Label::ensure_lines() const {
    // Outside word wrapping the lines do not depend on the label's width, so a resize leaves them
    // valid.
    float width = _wrap == Wrap::Word ? size().x : 0.0f;
    if (_laid_width == width) return;
    Gui* g = gui();
    if (!g) {
        _lines.clear();
        _line_h = _ascent = 0.0f;
        return;  // stays stale: laid out once inside a tree
    }
    Font f = g->font(_role, _size);
    FontMetrics m = g->fonts().metrics(f);
    _line_h = m.line_height;
    _ascent = m.ascent;
    wrap_text(g->fonts(), f, _text, width, _wrap, _lines);
    _laid_width = width;
}

int Label::line_count() const {
    ensure_lines();
    return int(_lines.size());
}

int Label::shown_lines() const {
    int n = line_count();
    return _max_lines > 0 ? std::min(n, _max_lines) : n;
}

float Label::line_height() const {
    ensure_lines();
    return _line_h;
}

float Label::content_height() const { return float(shown_lines()) * line_height(); }

Vec2 Label::minimum_size() const {
    ensure_lines();
    float w = 0.0f;
    if (_wrap == Wrap::Off && !_clip_text) {
        for (int i = 0; i < shown_lines(); ++i) w = std::max(w, _lines[size_t(i)].width);
    }
    // A clipped label asks for the height of one line however many the text has.
    float h = _clip_text ? _line_h : content_height();
    return {std::ceil(w), std::ceil(h)};
}

void Label::on_resized() {
    if (_wrap != Wrap::Word || size().x == _laid_width) return;  // a new height keeps the lines
    // Read the old count before marking the lines stale, since line_count() lays them out again.
    // The minimum height follows from the count, so rewrapping to the same number of lines needs
    // no update.
    int before = int(_lines.size());
    _laid_width = -1.0f;
    if (line_count() != before) update_minimum_size();
}

void Label::enter_tree() {
    _laid_width = -1.0f;
    Control::enter_tree();
    update_minimum_size();
}

void Label::draw(Canvas& c) {
    ensure_lines();
    Gui* g = gui();
    if (!g || _lines.empty()) return;
    Font f = g->font(_role, _size);
    int n = shown_lines();
    float total = float(n) * _line_h;
    float y = _v == VAlign::Top ? 0.0f : _v == VAlign::Center ? (size().y - total) * 0.5f : size().y - total;
    // Bytes of the text that may show: all of it, or up to the last visible code point.
    const size_t cut = _visible_chars < 0 ? _text.size() : utf8::byte_offset(_text, size_t(_visible_chars));
    for (int i = 0; i < n; ++i, y += _line_h) {
        const TextLine& l = _lines[size_t(i)];
        // The half pixel absorbs rounding, and the first line is drawn even in a label too low for
        // it. With 20 px lines in a height of 50, the third would end at 60, so two are drawn.
        if (_clip_text && y + _line_h > size().y + 0.5f && i > 0) break;
        if (l.begin >= cut) break;
        std::string_view s = std::string_view(_text).substr(l.begin, std::min<size_t>(l.end, cut) - l.begin);
        // Aligns by the width of the whole line, so a partly revealed line does not slide as
        // characters appear.
        float x = _h == HAlign::Left ? 0.0f : _h == HAlign::Center ? (size().x - l.width) * 0.5f : size().x - l.width;
        Vec2 at{std::round(x), std::round(y + _ascent)};
        // The shadow goes first so that the text covers it, and it has the same outline width so
        // that both shapes match.
        if (_shadow.a > 0.0f) c.text(f, at + _shadow_offset, s, _shadow, _outline, _shadow);
        c.text(f, at, s, _color, _outline, _outline_color);
    }
}

}  // namespace eng
