#pragma once
// Reads UTF-8 one code point at a time. Malformed bytes (stray continuation bytes, overlong
// forms, surrogates, truncated sequences) read as U+FFFD and advance by one byte, so any
// byte string can be drawn and measured.
#include <cstdint>
#include <string_view>

#include <utf8/core.h>

namespace eng {

class Utf8Cursor {
public:
    explicit Utf8Cursor(std::string_view s) : _s(s) {}
    /** The next code point into cp; false at the end. */
    bool next(char32_t& cp);

private:
    std::string_view _s;
    size_t _pos = 0;
};

inline bool Utf8Cursor::next(char32_t& cp) {
    if (_pos >= _s.size()) return false;
    const char* it = _s.data() + _pos;
    uint32_t v = 0;
    if (::utf8::internal::validate_next(it, _s.data() + _s.size(), v) == ::utf8::internal::UTF8_OK) {
        cp = v;
        _pos = static_cast<size_t>(it - _s.data());
    } else {
        cp = 0xFFFD;
        ++_pos;
    }
    return true;
}

}  // namespace eng
