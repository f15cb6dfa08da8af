#pragma once
// A text label: UTF-8 text in a font role and size, colour, outline, shadow, horizontal and
// vertical alignment, word wrapping at the label's width, a limit on the lines shown, and
// clipping. Without wrapping its minimum is the text's size; with wrapping (or clipping) its
// minimum width is 0 and its minimum height the height of the lines at the current width.
// Labels let the pointer through unless told otherwise.
#include <string>
#include <vector>

#include "engine/ui/align.h"
#include "engine/ui/control.h"
#include "engine/ui/text_wrap.h"

namespace eng {

class Label : public Control {
public:
    explicit Label(std::string text = {}, std::string name = {});

    const std::string& text() const { return _text; }
    void set_text(std::string text);
    void set_font(FontRole role, float size);
    FontRole font_role() const { return _role; }
    float font_size() const { return _size; }
    void set_color(Color c) { _color = c; queue_redraw(); }
    Color color() const { return _color; }
    /** Outline width in px (0: none) and colour. */
    void set_outline(float width, Color color);
    /** A copy of the text drawn under it, offset by px (alpha 0: none). */
    void set_shadow(Color color, Vec2 offset);
    Color shadow_color() const { return _shadow; }
    Vec2 shadow_offset() const { return _shadow_offset; }
    void set_align(HAlign h, VAlign v = VAlign::Top);
    HAlign h_align() const { return _h; }
    void set_wrap(Wrap w);
    Wrap wrap() const { return _wrap; }
    /** Draws only what fits in the rectangle, and asks for no width. */
    void set_clip_text(bool clip);
    /** Lines shown at most; 0 for no limit (1 makes a one-line label). */
    void set_max_lines(int n);
    /** Draws only the first n code points (-1: all). The lines stay those of the whole text, so
     *  a text typed out this way never moves a word from one line to the next. */
    void set_visible_chars(int n);
    int visible_chars() const { return _visible_chars; }

    /** Lines the text takes at the current width (before the limit). */
    int line_count() const;
    /** Height of the lines shown, px. */
    float content_height() const;
    float line_height() const;

protected:
    /** The laid-out lines at the current width. */
    const std::vector<TextLine>& lines() const { ensure_lines(); return _lines; }
    float ascent() const { ensure_lines(); return _ascent; }
    int max_lines() const { return _max_lines; }
    Vec2 minimum_size() const override;
    void draw(Canvas& canvas) override;
    void on_resized() override;
    void enter_tree() override;

private:
    void changed();
    void ensure_lines() const;
    int shown_lines() const;

    std::string _text;
    FontRole _role;
    float _size = 16.0f;           /**< em size, px */
    Color _color{1, 1, 1, 1};
    float _outline = 0.0f;         /**< px */
    Color _outline_color{0, 0, 0, 1};
    Color _shadow{0, 0, 0, 0};
    Vec2 _shadow_offset{1, 1};     /**< px */
    HAlign _h = HAlign::Left;
    VAlign _v = VAlign::Top;
    Wrap _wrap = Wrap::Off;
    bool _clip_text = false;
    int _max_lines = 0;
    int _visible_chars = -1;       /**< code points drawn; -1: all */
    mutable std::vector<TextLine> _lines;
    mutable float _line_h = 0.0f;
    mutable float _ascent = 0.0f;
    mutable float _laid_width = -1.0f;  /**< width the lines were made for; -1: stale */
};

}  // namespace eng
