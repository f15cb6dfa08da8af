#pragma once
// The frame loop. One thread; each frame:
//   0. real-time runs with a window wait first when the frame pacer says so (swaps that do not
//      wait for the display, a minimised window); fixed-step and headless runs never wait;
//   1. the frame time: the clock's real elapsed time clamped to max_step after a stall, or, in
//      fixed-step mode, exactly fixed_step, the manual clock being advanced by the same amount;
//   2. poll the device events into the tree's input queue (when there is an event source);
//   3. the tree's step: input routing, timers and tasks, process, deferred calls, frees;
//   4. draw and present (when there is a renderer), then tell the tree the frame is drawn.
// Without a window or renderer it runs headless: tests and the self-test step frames by hand with
// step_frame(). run() loops until the window is closed (exit code 0) or the tree asks to quit.
#include <optional>

#include "engine/app/frame_pacer.h"
#include "engine/core/clock.h"
#include "engine/core/math.h"
#include "engine/scene/viewport.h"

namespace eng {

class InputFeed;
class FrameRenderer;
class SceneTree;
class Window;

struct AppOptions {
    double fixed_step = 0.0;       /**< seconds per frame; above 0 selects fixed-step mode */
    double max_step = 0.1;         /**< real-time mode: longest frame time after a stall, seconds */
    Color clear_color{0, 0, 0, 1}; /**< the spare band and the canvas background */
    Vec2 headless_pixels = Viewport::BASE_CANVAS;  /**< target size when rendering without a window */
    /** The canvas fitted into the window; tools that lay the interface out for the whole window
     *  set it to the window's size. */
    Vec2 canvas = Viewport::BASE_CANVAS;
};

/** The devices the loop uses; each may be null. */
struct AppDevices {
    Window* window = nullptr;
    InputFeed* events = nullptr;
    FrameRenderer* renderer = nullptr;
};

class App {
public:
    /** The tree reads its clock from here on. In fixed-step mode the clock should be a manual one:
     *  the loop moves it. */
    App(SceneTree& tree, Clock& clock, AppDevices devices, AppOptions options = {});
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    /** Runs frames until the window closes or the tree asks to quit; the exit code. */
    int run();
    /** One whole frame. */
    void step_frame();
    /** Whether run() would stop now. */
    bool finished() const;
    int exit_code() const;
    /** The canvas placement in the target's pixels (what the last frame was drawn with). */
    Viewport pixel_viewport() const;
    /** The canvas placement in the window's logical units (what pointer events are mapped with). */
    Viewport logical_viewport() const;
    SceneTree& tree() { return _tree; }
    Clock& clock() { return _clock; }
    /** From the next frame on, this canvas is fitted into the window. */
    void set_canvas(Vec2 size) { _opt.canvas = size; }
    /** The pacer of a real-time run with a window; null for fixed-step and headless runs. */
    const FramePacer* pacer() const { return _pacer ? &*_pacer : nullptr; }

private:
    /** Step 0: waits until the pacer lets the next frame start. */
    void wait_for_frame();
    double next_frame_time();
    void present();

    SceneTree& _tree;
    Clock& _clock;
    AppDevices _dev;
    AppOptions _opt;
    double _last_seconds;          /**< clock reading at the previous frame, seconds */
    bool _closed = false;          /**< the window was closed */
    std::optional<FramePacer> _pacer;
};

}  // namespace eng
