/*
 * Checks that trimming strips ASCII whitespace, form feed and vertical tab included, from both
 * ends while inner spaces and multi-byte letters stay.
 */
#include <gtest/gtest.h>

#include "engine/core/utf8_text.h"

TEST(Utf8Text, TrimDropsOuterAsciiSpaceOnlyAndKeepsLetters) {
    struct Case { std::string_view in, want; };
    const Case cases[] = {
        {"  tieu_long \t\r\n", "tieu_long"}, {"", ""}, {" \f\v ", ""},
        {"Đăng nhập ", "Đăng nhập"},        {"\u00a0x\u00a0", "\u00a0x\u00a0"},  // no-break space is a letter's business
    };
    for (const auto& c : cases) EXPECT_EQ(eng::utf8::trim(c.in), c.want) << c.in;
}
