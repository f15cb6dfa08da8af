#include "engine/app/app.h"

#include <cmath>

#include "engine/platform/input_feed.h"
#include "engine/platform/window.h"
#include "engine/render/frame_renderer.h"
#include "engine/scene/scene_tree.h"

namespace eng {

App::App(SceneTree& tree, Clock& clock, AppDevices devices, AppOptions options)
    : _tree(tree), _clock(clock), _dev(devices), _opt(options), _last_seconds(clock.seconds()) {
    _tree.use_clock(_clock);
    if (!std::isfinite(_opt.fixed_step) || _opt.fixed_step < 0.0) _opt.fixed_step = 0.0;
    if (!std::isfinite(_opt.max_step) || _opt.max_step <= 0.0) _opt.max_step = 0.1;
}

int App::run() {
    while (!finished()) step_frame();
    return exit_code();
}

bool App::finished() const { return _closed || _tree.quit_requested(); }

int App::exit_code() const { return _tree.quit_requested() ? _tree.exit_code() : 0; }

double App::next_frame_time() {
    if (_opt.fixed_step > 0.0) {
        _clock.advance_ms(_opt.fixed_step * 1000.0);
        _last_seconds = _clock.seconds();
        return _opt.fixed_step;
    }
    double now = _clock.seconds();
    double dt = now - _last_seconds;
    _last_seconds = now;
    return clamp(dt, 0.0, _opt.max_step);
}

void App::step_frame() {
    double dt = next_frame_time();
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
    return Viewport::fit(_dev.window ? _dev.window->pixel_size() : _opt.headless_pixels);
}

Viewport App::logical_viewport() const {
    return Viewport::fit(_dev.window ? _dev.window->size() : _opt.headless_pixels);
}

}  // namespace eng
