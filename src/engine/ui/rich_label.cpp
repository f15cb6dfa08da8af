#include "engine/ui/rich_label.h"

#include "engine/render/canvas.h"
#include "engine/render/font_library.h"
#include "engine/ui/gui.h"

namespace eng {

void RichLabel::set_markup(std::string_view markup) {
    _markup = std::string(markup);
    // Spans carry the base colour as a marker: it is resolved to the label's colour when drawn.
    _parsed = parse_markup(_markup, Color{-1, -1, -1, -1});
    set_text(_parsed.plain);
    queue_redraw();
}

void RichLabel::append_line(std::string_view markup) {
    std::string next = _markup;
    if (!next.empty()) next += '\n';
    next += markup;
    set_markup(next);
}

void RichLabel::draw(Canvas& c) {
    Gui* g = gui();
    const std::vector<TextLine>& ls = lines();
    if (!g || ls.empty()) return;
    Font f = g->font(font_role(), font_size());
    float lh = line_height(), asc = ascent();
    int n = std::min(int(ls.size()), max_lines() > 0 ? max_lines() : int(ls.size()));
    float y = 0.0f;
    std::string_view all = text();
    for (int i = 0; i < n; ++i, y += lh) {
        const TextLine& l = ls[size_t(i)];
        float x = h_align() == HAlign::Left ? 0.0f
                  : h_align() == HAlign::Center ? (size().x - l.width) * 0.5f
                                                : size().x - l.width;
        x = std::round(x);
        for (const ColorSpan& s : _parsed.spans) {
            uint32_t a = std::max(s.begin, l.begin), b = std::min(s.end, l.end);
            if (a >= b) continue;
            std::string_view stretch_text = all.substr(a, b - a);
            Color col = s.color.a < 0.0f ? color() : s.color;
            c.text(f, {x, std::round(y + asc)}, stretch_text, col);
            x += g->fonts().measure(f, stretch_text);
        }
    }
}

}  // namespace eng
