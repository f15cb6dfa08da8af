/*
 * Fits a 1280x720 canvas into windows of several shapes and checks the scale, the centring offset
 * and the mapping of points in both directions. One table carries the window shapes, degenerate
 * ones included, and a second test looks at the bands left beside the canvas.
 */
#include <gtest/gtest.h>

#include "engine/scene/viewport.h"

using eng::Vec2;
using eng::Viewport;

TEST(Viewport, FitsTheBaseCanvasWithItsAspectKept) {
    struct Case {
        const char* what;
        Vec2 window;
        float scale;
        Vec2 offset;
        Vec2 window_point;  // maps to canvas_point
        Vec2 canvas_point;
    };
    const Case cases[] = {
        {"same size", {1280, 720}, 1.0f, {0, 0}, {640, 360}, {640, 360}},
        {"wider: bands left and right", {1600, 720}, 1.0f, {160, 0}, {160, 0}, {0, 0}},
        {"taller: bands above and below", {1280, 1000}, 1.0f, {0, 140}, {1280, 860}, {1280, 720}},
        {"half size", {640, 360}, 0.5f, {0, 0}, {320, 180}, {640, 360}},
        {"window 1178x662", {1178, 662}, 662.0f / 720.0f, {(1178 - 1280 * (662.0f / 720.0f)) / 2, 0},
         {589, 331}, {640, 360}},
        {"HiDPI pixels", {2560, 1440}, 2.0f, {0, 0}, {2560, 1440}, {1280, 720}},
        {"zero window maps 1:1", {0, 0}, 1.0f, {0, 0}, {10, 20}, {10, 20}},
        {"NaN window maps 1:1", {std::nanf(""), 720}, 1.0f, {0, 0}, {10, 20}, {10, 20}},
    };
    for (const Case& c : cases) {
        // The smaller side ratio wins and the spare length is split evenly: 1600x720 gives
        // min(1.25, 1) = 1, and 1600 - 1280 = 320 px leaves an offset of 160.
        Viewport v = Viewport::fit(c.window);
        EXPECT_NEAR(v.scale, c.scale, 1e-5f) << c.what;
        EXPECT_NEAR(v.offset.x, c.offset.x, 1e-3f) << c.what;
        EXPECT_NEAR(v.offset.y, c.offset.y, 1e-3f) << c.what;
        Vec2 canvas = v.to_canvas(c.window_point);
        EXPECT_NEAR(canvas.x, c.canvas_point.x, 1e-2f) << c.what;
        EXPECT_NEAR(canvas.y, c.canvas_point.y, 1e-2f) << c.what;
        Vec2 back = v.to_window(canvas);
        EXPECT_NEAR(back.x, c.window_point.x, 1e-2f) << c.what;
        EXPECT_NEAR(back.y, c.window_point.y, 1e-2f) << c.what;
        EXPECT_EQ(v.canvas_to_window().apply(c.canvas_point), v.to_window(c.canvas_point)) << c.what;
    }
}

TEST(Viewport, SpareBandIsOffTheCanvas) {
    Viewport v = Viewport::fit({1600, 720});
    // The canvas covers x from 160 to 160 + 1280 = 1440, so 100 and 1500 fall in the bands and 800
    // is its centre.
    EXPECT_FALSE(v.on_canvas({100, 360}));
    EXPECT_TRUE(v.on_canvas({800, 360}));
    EXPECT_FALSE(v.on_canvas({1500, 360}));
    EXPECT_EQ(v.window_rect(), eng::Rect2(160, 0, 1280, 720));
}
