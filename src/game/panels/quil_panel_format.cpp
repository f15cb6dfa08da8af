/*
 * Formats into a stack buffer and makes a second pass into the string only when the text has 160
 * characters or more; a formatting error gives an empty string.
 */
#include "game/panels/quil_panel_format.h"

#include <cstdarg>
#include <cstdio>

std::string panel_printf(const char* fmt, ...) {
    char buf[160];
    va_list args, again;
    va_start(args, fmt);
    // The first pass uses up args, so the second needs its own copy.
    va_copy(again, args);
    const int n = std::vsnprintf(buf, sizeof buf, fmt, args);
    va_end(args);
    std::string out;
    if (n >= 0 && size_t(n) < sizeof buf) {
        out.assign(buf, size_t(n));
    } else if (n > 0) {
        out.resize(size_t(n));
        std::vsnprintf(out.data(), out.size() + 1, fmt, again);
    }
    va_end(again);
    return out;
}
