#pragma once
// The colour markup of chat lines: "[color=#rrggbb]" or "[color=#rrggbbaa]" starts a colour,
// "[/color]" returns to the one before, "[lb]" writes a literal "[". Anything else in brackets
// is plain text. Text from outside (a player's message, a server's name) goes through
// escape_markup first, so it can never open or close a colour.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace eng {

struct ColorSpan {
    uint32_t begin = 0;  /**< byte offset in the plain text */
    uint32_t end = 0;
    Color color;
};

struct MarkupText {
    std::string plain;             /**< the text without tags */
    std::vector<ColorSpan> spans;  /**< coloured stretches, in order, not overlapping */
};

/** Reads markup; text outside any colour keeps base (it gets a span too). */
MarkupText parse_markup(std::string_view markup, Color base);
/** Makes text read back exactly as written. */
std::string escape_markup(std::string_view text);
/** "[color=#rrggbbaa]" + escaped text + "[/color]". */
std::string colored_markup(std::string_view text, Color color);

}  // namespace eng
