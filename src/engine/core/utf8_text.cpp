/*
 * Walks UTF-8 text by code points, with the same validity rule as Utf8Cursor, so counts, decoded
 * text and byte offsets agree even on malformed bytes.
 */
#include "engine/core/utf8_text.h"

#include <algorithm>
#include <iterator>

#include <utf8/unchecked.h>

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
    // The byte count is an upper bound, since a code point takes at least one byte.
    out.reserve(s.size());
    Utf8Cursor c(s);
    for (char32_t cp; c.next(cp);) out.push_back(cp);
    return out;
}

void append(std::string& out, char32_t cp) {
    // The unchecked append does no validation, so a surrogate such as 0xD800 must be replaced
    // first.
    if (!::utf8::internal::is_code_point_valid(cp)) cp = 0xFFFD;
    ::utf8::unchecked::append(cp, std::back_inserter(out));
}

std::string encode(std::u32string_view cps) {
    std::string out;
    out.reserve(cps.size());
    for (char32_t cp : cps) append(out, cp);
    return out;
}

size_t step(std::string_view s) {
    if (s.empty()) return 0;
    const char* it = s.data();
    const bool ok = ::utf8::internal::validate_next(it, s.data() + s.size()) == ::utf8::internal::UTF8_OK;
    return ok ? static_cast<size_t>(it - s.data()) : 1;
}

size_t byte_offset(std::string_view s, size_t i) {
    size_t at = 0;
    // Walks from the start, so cost grows with i. In "aéb" index 2 gives 1 + 2 = 3.
    for (size_t n = 0; n < i && at < s.size(); ++n) at += step(s.substr(at));
    return std::min(at, s.size());
}

std::string_view prefix(std::string_view s, size_t n) { return s.substr(0, byte_offset(s, n)); }

std::string_view trim(std::string_view s) {
    constexpr std::string_view SPACE = " \t\r\n\f\v";
    const size_t first = s.find_first_not_of(SPACE);
    if (first == std::string_view::npos) return {};
    // A non-space byte was found above, so find_last_not_of cannot return npos here.
    return s.substr(first, s.find_last_not_of(SPACE) - first + 1);
}

}  // namespace eng::utf8
