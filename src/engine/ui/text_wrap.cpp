#include "engine/ui/text_wrap.h"

#include <cmath>

#include "engine/core/utf8_text.h"
#include "engine/render/font_library.h"

namespace eng {

namespace {

/** One code point of a paragraph: where it starts and the width of the text before it. */
struct Glyph {
    uint32_t at;
    float x;
    bool space;
};

class Wrapper {
public:
    Wrapper(FontLibrary& f, Font font, std::string_view text, float width, std::vector<TextLine>& out,
            std::vector<Glyph>& glyphs)
        : _fonts(f), _font(font), _text(text), _width(width), _out(out), _glyphs(glyphs) {}

    void paragraph(uint32_t begin, uint32_t end);

private:
    void measure(uint32_t begin, uint32_t end);
    float x(size_t i) const { return _glyphs[i].x; }
    /** A line, its width measured whole: the per-code-point sums that choose the breaks leave
     *  kerning out, the drawn line has it. */
    void emit(size_t a, size_t b) {
        uint32_t from = _glyphs[a].at, to = _glyphs[b].at;
        _out.push_back({from, to, _fonts.measure(_font, _text.substr(from, to - from))});
    }
    /** The first space at or after i, or the end. */
    size_t word_end(size_t i) const {
        while (i + 1 < _glyphs.size() && !_glyphs[i].space) ++i;
        return i;
    }

    FontLibrary& _fonts;
    Font _font;
    std::string_view _text;
    float _width;
    std::vector<TextLine>& _out;
    std::vector<Glyph>& _glyphs;  /**< the paragraph's code points, then one end marker */
};

void Wrapper::measure(uint32_t begin, uint32_t end) {
    _glyphs.clear();
    float x = 0.0f;
    for (uint32_t at = begin; at < end;) {
        std::string_view rest = _text.substr(at, end - at);
        uint32_t len = uint32_t(utf8::step(rest));
        _glyphs.push_back({at, x, rest[0] == ' ' || rest[0] == '\t'});
        x += _fonts.measure(_font, rest.substr(0, len));
        at += len;
    }
    _glyphs.push_back({end, x, true});
}

void Wrapper::paragraph(uint32_t begin, uint32_t end) {
    measure(begin, end);
    const size_t n = _glyphs.size() - 1;  // code points; index n is the end marker
    if (!(_width > 0.0f) || x(n) <= _width) {
        emit(0, n);
        return;
    }
    const size_t before = _out.size();
    size_t start = 0, last = 0, i = 0;  // the line so far is [start, last)
    while (true) {
        if (last == start) {  // a line never starts with spaces
            while (i < n && _glyphs[i].space) ++i;
            start = last = i;
        }
        if (i >= n) break;
        const size_t gap = i;
        while (i < n && _glyphs[i].space) ++i;
        const size_t we = word_end(i);
        if (x(we) - x(start) <= _width) {
            last = i = we;
            continue;
        }
        if (last > start) {  // the word goes to the next line
            emit(start, last);
            start = last = i = gap;
            continue;
        }
        // A word wider than a whole line: as many code points as fit, at least one.
        size_t cut = i + 1;
        while (cut < we && x(cut + 1) - x(start) <= _width) ++cut;
        emit(start, cut);
        start = last = i = cut;
    }
    if (last > start || _out.size() == before) emit(start, last);
}

}  // namespace

void wrap_text(FontLibrary& fonts, Font font, std::string_view text, float width, Wrap wrap,
               std::vector<TextLine>& out) {
    out.clear();
    // Kept between calls (one thread lays text out), so a label whose text changes every few
    // frames allocates nothing once warm.
    static std::vector<Glyph> glyphs;
    Wrapper w(fonts, font, text, wrap == Wrap::Word ? width : 0.0f, out, glyphs);
    uint32_t begin = 0;
    for (uint32_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\n') {
            w.paragraph(begin, i);
            begin = i + 1;
        }
    }
}

}  // namespace eng
