// Short number texts and bar ranges, by the edge each row guards.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/ui/quil_style.h"

namespace {

// Feeds tables of numbers to fmt_num and bar_range and compares the results, with no widget or
// fixture involved. Each row carries its inputs, the expected output and a note, printed on
// failure, naming the edge it covers.
struct NumCase {
    double n;
    const char* text;
    const char* guards;
};

// Rounding to a whole number comes first and the suffix is picked from the result: 9999.5 becomes
// 10000 and so 10.0K. 999999 is still below a million, so 999.999 thousand prints as 1000.0K.
// Infinity is held to 1e15.
TEST(StyleFmtNum, ShortTexts) {
    const double inf = std::numeric_limits<double>::infinity();
    const NumCase cases[] = {
        {0, "0", "zero"},
        {9999, "9999", "four digits stay whole: the K step is 10,000, not 1,000"},
        {1234.6, "1235", "rounds before printing"},
        {9999.4, "9999", "rounds down below the K step"},
        {9999.5, "10.0K", "the whole-number step comes before the K test"},
        {10000, "10.0K", "first K value"},
        {12345, "12.3K", "one decimal"},
        {999999, "1000.0K", "just below the M step stays in K"},
        {1000000, "1.0M", "first M value"},
        {2500000, "2.5M", "M with a decimal"},
        {-15000, "-15.0K", "negative K"},
        {-42.5, "-43", "halves away from zero on the negative side"},
        {-0.4, "0", "no negative zero"},
        {std::nan(""), "0", "NaN reads as zero"},
        {inf, "1000000000.0M", "infinity is held to a finite bound"},
        {-inf, "-1000000000.0M", "negative infinity likewise"},
    };
    for (const NumCase& c : cases) EXPECT_EQ(QuilStyle::fmt_num(c.n), c.text) << c.guards;
}

struct BarCase {
    double cur, mx, max, value;
    const char* guards;
};

// The value is clamped to the corrected maximum: 5 of 0 gives maximum 1 and value 1. NaN equals
// nothing, itself included, so a NaN passed through would fail its row.
TEST(StyleBarRange, MaximumAtLeastOneAndValueClamped) {
    const double inf = std::numeric_limits<double>::infinity();
    const BarCase cases[] = {
        {40, 80, 80, 40, "ordinary"},
        {0, 0, 1, 0, "a maximum of 0 shows a bar of maximum 1"},
        {5, 0, 1, 1, "and a value above it full"},
        {120, 100, 100, 100, "above the maximum: full"},
        {-5, 100, 100, 0, "negative: empty"},
        {3, -20, 1, 1, "negative maximum counts as 1"},
        {std::nan(""), 50, 50, 0, "NaN value: empty"},
        {10, std::nan(""), 1, 1, "NaN maximum: 1"},
        {inf, 10, 10, 10, "infinite value: full"},
    };
    for (const BarCase& c : cases) {
        QuilStyle::BarRange r = QuilStyle::bar_range(c.cur, c.mx);
        EXPECT_EQ(r.max, c.max) << c.guards;
        EXPECT_EQ(r.value, c.value) << c.guards;
    }
    // Here the maximum only has to be finite, with no exact number expected, and the value 7 must
    // pass unchanged.
    QuilStyle::BarRange r = QuilStyle::bar_range(7, inf);
    EXPECT_TRUE(std::isfinite(r.max)) << "an infinite maximum keeps the ratio defined";
    EXPECT_EQ(r.value, 7);
}

}  // namespace
