/*
 * Turns colour markup into plain text with coloured byte ranges, and writes markup that reads back
 * the same way. The reader copies text byte by byte and keeps a stack of colours whose top applies
 * to the stretch being written. Each colour tag closes that stretch before the stack changes, and
 * the end of the input closes the last one. Escaping replaces the one character that can start a
 * tag.
 */
#include "engine/ui/markup.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace eng {

namespace {

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

/** "#rrggbb" or "#rrggbbaa"; false for anything else. */
bool parse_color(std::string_view s, Color& out) {
    if (s.size() != 7 && s.size() != 9) return false;
    if (s[0] != '#') return false;
    // Alpha stays 1 when only six digits are given.
    float ch[4] = {1, 1, 1, 1};
    for (size_t i = 1, k = 0; i < s.size(); i += 2, ++k) {
        int hi = hex_digit(s[i]), lo = hex_digit(s[i + 1]);
        if (hi < 0 || lo < 0) return false;
        // Two digits make one byte: "80" is 8 * 16 + 0 = 128, or about 0.502.
        ch[k] = float(hi * 16 + lo) / 255.0f;
    }
    out = {ch[0], ch[1], ch[2], ch[3]};
    return true;
}

class Reader {
public:
    Reader(std::string_view src, Color base) : _src(src), _stack{base} {}

    MarkupText run() {
        size_t i = 0;
        while (i < _src.size()) {
            if (_src[i] == '[') {
                size_t close = _src.find(']', i);
                if (close != std::string_view::npos && tag(_src.substr(i + 1, close - i - 1))) {
                    i = close + 1;
                    continue;
                }
            }
            // A bracket that starts no tag is copied alone and reading resumes at the next byte,
            // so a tag inside is still found: "[[lb]" gives "[[".
            _out.plain.push_back(_src[i++]);
        }
        cut();
        return std::move(_out);
    }

private:
    /** Applies a tag; false when it is not one (then it is text). */
    bool tag(std::string_view t) {
        if (t == "lb") {
            _out.plain.push_back('[');
            return true;
        }
        Color c;
        if (t.starts_with("color=") && parse_color(t.substr(6), c)) {
            cut();
            _stack.push_back(c);
            return true;
        }
        if (t == "/color") {
            cut();
            // The base colour is never popped, so an unmatched "[/color]" vanishes from the text
            // and cut() still finds a colour on the stack.
            if (_stack.size() > 1) _stack.pop_back();
            return true;
        }
        return false;
    }
    /** Closes the stretch written since the last tag. */
    void cut() {
        uint32_t end = uint32_t(_out.plain.size());
        // Tags with no text between them leave no empty span.
        if (end > _from) _out.spans.push_back({_from, end, _stack.back()});
        _from = end;
    }

    std::string_view _src;
    std::vector<Color> _stack;
    MarkupText _out;
    uint32_t _from = 0;
};

}  // namespace

MarkupText parse_markup(std::string_view markup, Color base) { return Reader(markup, base).run(); }

std::string escape_markup(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // A lone "]" is already plain text, so "[hi]" becomes "[lb]hi]".
        if (c == '[') {
            out += "[lb]";
        } else {
            out.push_back(c);
        }
    }
    return out;
}

std::string colored_markup(std::string_view text, Color color) {
    // Clamping keeps each channel to two hex digits, and a value that is not finite becomes 0. 0.5
    // gives 127.5, which rounds to 128 and is written "80".
    auto byte = [](float v) { return std::isfinite(v) ? int(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)) : 0; };
    char tag[32];
    std::snprintf(tag, sizeof tag, "[color=#%02x%02x%02x%02x]", byte(color.r), byte(color.g), byte(color.b),
                  byte(color.a));
    return tag + escape_markup(text) + "[/color]";
}

}  // namespace eng
