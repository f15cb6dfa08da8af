/*
 * Drives a scene tree frame by frame from a clock and optional devices. The constructor repairs
 * the options and decides whether frames are paced; run() then repeats step_frame() until the
 * window closes or the tree quits. Waiting uses the steady clock, while the tree's frame time
 * comes from the clock passed in, so the two need not agree.
 */
#include "engine/app/app.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "engine/platform/input_feed.h"
#include "engine/platform/window.h"
#include "engine/render/frame_renderer.h"
#include "engine/scene/scene_tree.h"

namespace eng {

namespace {

/** Below this much waiting left, the loop yields instead of sleeping, so frames start evenly. */
constexpr double SPIN_TAIL = 0.002;
/** Longest sleep while minimised before asking the window again, seconds. */
constexpr double HIDDEN_SLICE = 0.01;

// The pacer's start times are on this time line, so waits must be measured with it too.
double steady_seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void sleep_for(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

/** Sleeps for the bulk of the wait and yields for the rest. */
void wait_until(double t) {
    // The remainder is read again on each pass because a sleep may overrun. With 10 ms left it
    // sleeps about 8 ms and yields through the last 2; a time already past returns at once.
    for (double left = t - steady_seconds(); left > 0.0; left = t - steady_seconds()) {
        if (left > SPIN_TAIL) {
            sleep_for(left - SPIN_TAIL);
        } else {
            std::this_thread::yield();
        }
    }
}

}  // namespace

App::App(SceneTree& tree, Clock& clock, AppDevices devices, AppOptions options)
    : _tree(tree), _clock(clock), _dev(devices), _opt(options), _last_seconds(clock.seconds()) {
    _tree.use_clock(_clock);
    // Must precede the pacer test below: a NaN or negative step becomes 0, which selects real
    // time.
    if (!std::isfinite(_opt.fixed_step) || _opt.fixed_step < 0.0) _opt.fixed_step = 0.0;
    if (!std::isfinite(_opt.max_step) || _opt.max_step <= 0.0) _opt.max_step = 0.1;
    if (_dev.window && _opt.fixed_step == 0.0) {
        _pacer.emplace(_dev.window->swap_interval_set(), _dev.window->refresh_rate());
    }
}

int App::run() {
    while (!finished()) step_frame();
    return exit_code();
}

bool App::finished() const { return _closed || _tree.quit_requested(); }

// If the window closes and the tree also asked to quit, the tree's code wins.
int App::exit_code() const { return _tree.quit_requested() ? _tree.exit_code() : 0; }

double App::next_frame_time() {
    if (_opt.fixed_step > 0.0) {
        _clock.advance_ms(_opt.fixed_step * 1000.0);
        // Keeps the last reading level with the advanced clock.
        _last_seconds = _clock.seconds();
        return _opt.fixed_step;
    }
    double now = _clock.seconds();
    double dt = now - _last_seconds;
    _last_seconds = now;
    // After a 250 ms stall with a 0.1 s limit the tree gets 0.1 s; the rest is dropped, since the
    // last reading has already moved on. A clock that went backwards gives 0.
    return clamp(dt, 0.0, _opt.max_step);
}

void App::wait_for_frame() {
    if (!_pacer) return;
    // A pacer exists only when there is a window, so the pointer needs no check here.
    bool shown = _dev.window->shown();
    const double start = _pacer->next_start(shown);
    if (shown) {
        wait_until(start);
    } else {
        // In slices, so that a window shown again gets its normal pace at once.
        for (double left = start - steady_seconds(); left > 0.0 && !shown; left = start - steady_seconds()) {
            sleep_for(std::min(left, HIDDEN_SLICE));
            shown = _dev.window->shown();
        }
    }
    // Reports the real start after the wait, with the visibility last seen, because the next start
    // is counted from it.
    _pacer->started(steady_seconds(), shown);
}

void App::step_frame() {
    wait_for_frame();
    double dt = next_frame_time();
    // A quit does not cut the frame short: it is still stepped and drawn, and run() stops before
    // the next one.
    if (_dev.events && _dev.events->poll(_tree.input(), logical_viewport()) == PollResult::Quit) _closed = true;
    _tree.step(dt);
    present();
    _tree.notify_frame_drawn();
}

void App::present() {
    if (!_dev.renderer) return;
    Viewport vp = pixel_viewport();
    _dev.renderer->render(_tree.draw(vp), vp.window, _opt.clear_color);
    if (_dev.window) _dev.window->swap();
}

Viewport App::pixel_viewport() const {
    return Viewport::fit(_dev.window ? _dev.window->pixel_size() : _opt.headless_pixels, _opt.canvas);
}

Viewport App::logical_viewport() const {
    return Viewport::fit(_dev.window ? _dev.window->size() : _opt.headless_pixels, _opt.canvas);
}

}  // namespace eng
