#pragma once
// How the base canvas sits in the window: scaled by the largest factor that fits, aspect kept,
// centred; the spare band on one axis stays empty. A pure value: build it from the window's size
// in logical units to map pointer events, or in pixels to place drawing.
#include "engine/core/math.h"

namespace eng {

struct Viewport {
    static constexpr Vec2 BASE_CANVAS{1280.0f, 720.0f};

    Vec2 canvas = BASE_CANVAS;        /**< canvas size, canvas units */
    Vec2 window = BASE_CANVAS;        /**< window size, logical units or pixels */
    float scale = 1.0f;               /**< window units per canvas unit */
    Vec2 offset;                      /**< top-left of the canvas in the window */

    /** A window of non-positive or non-finite size maps 1:1 (nothing to fit into). */
    static Viewport fit(Vec2 window_size, Vec2 canvas_size = BASE_CANVAS) {
        Viewport v;
        v.canvas = canvas_size;
        v.window = window_size;
        float sx = window_size.x / canvas_size.x, sy = window_size.y / canvas_size.y;
        float s = std::min(sx, sy);
        if (!(s > 0.0f) || !std::isfinite(s)) {
            v.window = canvas_size;
            return v;
        }
        v.scale = s;
        v.offset = {(window_size.x - canvas_size.x * s) * 0.5f, (window_size.y - canvas_size.y * s) * 0.5f};
        return v;
    }

    Affine2 canvas_to_window() const { return {scale, 0, 0, scale, offset.x, offset.y}; }
    Vec2 to_window(Vec2 canvas_point) const { return canvas_point * scale + offset; }
    Vec2 to_canvas(Vec2 window_point) const { return (window_point - offset) / scale; }
    /** The canvas's area in the window. */
    Rect2 window_rect() const { return {offset, canvas * scale}; }
    /** Whether a window point falls on the canvas rather than in the spare band. */
    bool on_canvas(Vec2 window_point) const { return window_rect().has_point(window_point); }
};

}  // namespace eng
