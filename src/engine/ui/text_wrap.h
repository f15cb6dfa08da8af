#pragma once
// Breaks text into lines: at every newline, and, with a width, between words so that no line is
// wider than the width. A word is split (between code points) only when it does not fit on a
// line by itself. Spaces at a break are dropped. Every paragraph gives at least one line.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/render/font.h"

namespace eng {

class FontLibrary;

struct TextLine {
    uint32_t begin = 0;  /**< byte offset of the line in the text */
    uint32_t end = 0;    /**< one past its last byte */
    float width = 0.0f;  /**< local units */
};

enum class Wrap { Off, Word };

/** Lines of text for a width (ignored with Wrap::Off); replaces out's contents. */
void wrap_text(FontLibrary& fonts, Font font, std::string_view text, float width, Wrap wrap,
               std::vector<TextLine>& out);

}  // namespace eng
