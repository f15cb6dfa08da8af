#pragma once
// Code-point helpers for UTF-8 text: counting, converting and cutting by code points, never by
// bytes. Malformed bytes read as U+FFFD (see Utf8Cursor), so any byte string is safe here.
#include <string>
#include <string_view>

namespace eng::utf8 {

/** Bytes of the first code point as read (1 for a malformed byte); 0 for empty text. */
size_t step(std::string_view s);
/** Number of code points. */
size_t length(std::string_view s);
/** Decodes to code points. */
std::u32string decode(std::string_view s);
/** Appends cp as UTF-8 (invalid code points become U+FFFD). */
void append(std::string& out, char32_t cp);
std::string encode(std::u32string_view cps);
/** Byte offset of code point index i (the end when i is past it). */
size_t byte_offset(std::string_view s, size_t i);
/** The first n code points. */
std::string_view prefix(std::string_view s, size_t n);
/** Without leading and trailing ASCII white space (safe on UTF-8: those bytes never occur inside a code point). */
std::string_view trim(std::string_view s);

}  // namespace eng::utf8
