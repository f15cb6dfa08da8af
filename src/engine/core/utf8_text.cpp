#include "engine/core/utf8_text.h"

#include <algorithm>

#include "engine/core/utf8_cursor.h"

namespace eng::utf8 {

size_t length(std::string_view s) {
    size_t n = 0;
    Utf8Cursor c(s);
    for (char32_t cp; c.next(cp);) ++n;
    return n;
}

std::u32string decode(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    Utf8Cursor c(s);
    for (char32_t cp; c.next(cp);) out.push_back(cp);
    return out;
}

void append(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    if (cp < 0x80) {
        out.push_back(char(cp));
    } else if (cp < 0x800) {
        out.push_back(char(0xC0 | (cp >> 6)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(char(0xE0 | (cp >> 12)));
        out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(char(0xF0 | (cp >> 18)));
        out.push_back(char(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    }
}

std::string encode(std::u32string_view cps) {
    std::string out;
    out.reserve(cps.size());
    for (char32_t cp : cps) append(out, cp);
    return out;
}

size_t step(std::string_view s) {
    Utf8Cursor c(s);
    char32_t cp = 0;
    if (!c.next(cp)) return 0;
    // A malformed byte reads as U+FFFD but is not spelled so: a step of one byte.
    std::string spelled;
    append(spelled, cp);
    return s.substr(0, spelled.size()) == spelled ? spelled.size() : 1;
}

size_t byte_offset(std::string_view s, size_t i) {
    size_t at = 0;
    for (size_t n = 0; n < i && at < s.size(); ++n) at += step(s.substr(at));
    return std::min(at, s.size());
}

std::string_view prefix(std::string_view s, size_t n) { return s.substr(0, byte_offset(s, n)); }

std::string_view trim(std::string_view s) {
    constexpr std::string_view SPACE = " \t\r\n\f\v";
    const size_t first = s.find_first_not_of(SPACE);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(SPACE) - first + 1);
}

}  // namespace eng::utf8
