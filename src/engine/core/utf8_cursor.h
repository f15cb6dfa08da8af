#pragma once
// Reads UTF-8 one code point at a time. Malformed bytes (stray continuation bytes, overlong
// forms, surrogates, truncated sequences) read as U+FFFD and advance by one byte, so any
// byte string can be drawn and measured.
#include <string_view>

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
    auto byte = [this](size_t i) { return static_cast<unsigned char>(_s[i]); };
    unsigned char b0 = byte(_pos);
    int len = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
    cp = 0xFFFD;
    if (len == 0 || _pos + size_t(len) > _s.size()) {
        ++_pos;
        return true;
    }
    char32_t v = len == 1 ? b0 : (b0 & (0x7F >> len));
    for (int i = 1; i < len; ++i) {
        unsigned char b = byte(_pos + size_t(i));
        if ((b & 0xC0) != 0x80) {
            ++_pos;
            return true;
        }
        v = (v << 6) | (b & 0x3F);
    }
    static constexpr char32_t MinOf[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (v < MinOf[len] || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) {
        ++_pos;
        return true;
    }
    cp = v;
    _pos += size_t(len);
    return true;
}

}  // namespace eng
