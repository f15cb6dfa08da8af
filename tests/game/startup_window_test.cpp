/*
 * Checks the size and position of the desktop window as pure arithmetic, without opening one.
 * Usable screen areas and display scales go in, and the resulting rectangles are compared exactly,
 * rounding included.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/core/quil_window_fit.h"

namespace {

struct WindowCase {
    const char* what;
    QuilWindowRect usable_px;
    double scale;
    QuilWindowRect window;
};

}  // namespace

TEST(StartupWindow, DesktopWindowIsTheLargestFittingCanvasCentred) {
    // In the first case 1280 x 720 times 0.92 is 1178 x 662 after rounding, centred at (1920 -
    // 1178) / 2 = 371 and (1040 - 662) / 2 = 189. In the last the area is halved first, and its
    // origin of 25 is added to the centring offset.
    const WindowCase cases[] = {
        {"large screen clamps to 0.92", {0, 0, 1920, 1040}, 1.0, {371, 189, 1178, 662}},
        {"height limits the factor", {0, 0, 1280, 680}, 1.0, {85, 28, 1109, 624}},
        {"720 x 0.60625 rounds down from just under a half", {0, 0, 800, 600}, 1.0, {12, 82, 776, 436}},
        {"HiDPI works in logical units, origin included", {0, 50, 2880, 1750}, 2.0, {131, 131, 1178, 662}},
    };
    for (const auto& c : cases) EXPECT_EQ(QuilWindowFit::place(c.usable_px, c.scale), c.window) << c.what;
}

TEST(StartupWindow, TinyOrBrokenScreensStayWithinTheFactorRange) {
    // A screen smaller than the smallest window centres it with a negative offset, cut toward zero.
    EXPECT_EQ(QuilWindowFit::place({0, 0, 300, 200}, 1.0), (QuilWindowRect{-138, -62, 576, 324}));
    // Comparisons with NaN are false, so a plain minimum or maximum could let it through to the
    // window size.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A scale below 1 or not a number counts as 1.
    EXPECT_EQ(QuilWindowFit::place({0, 0, 1920, 1040}, 0.5), QuilWindowFit::place({0, 0, 1920, 1040}, 1.0));
    EXPECT_EQ(QuilWindowFit::place({0, 0, 1920, 1040}, nan), QuilWindowFit::place({0, 0, 1920, 1040}, 1.0));
    EXPECT_DOUBLE_EQ(QuilWindowFit::factor(nan, 720.0), QuilWindowFit::MIN_FACTOR);
}
