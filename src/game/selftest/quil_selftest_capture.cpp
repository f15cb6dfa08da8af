/*
 * Tells the hook about a picture, then saves it through the rig's renderer and reports the
 * outcome.
 */
#include "game/selftest/quil_selftest_capture.h"

#include "engine/render/frame_renderer.h"
#include "engine/scene/scene_tree.h"
#include "game/selftest/quil_selftest_out.h"
#include "game/selftest/quil_selftest_rig.h"

// "shots" and "a.png" give "shots/a.png"; an empty folder gives the bare name.
std::string QuilSelftestCapture::join(std::string_view folder, std::string_view name) {
    std::string path(folder);
    if (!path.empty() && path.back() != '/' && path.back() != '\\') path += '/';
    return path + std::string(name);
}

eng::Task QuilSelftestCapture::_capture(std::string name) {
    if (on_capture) on_capture(name);
    if (_rig.main._screenshot_dir.empty()) co_return;
    co_await _rig.tree.frame_drawn();
    co_await _rig.tree.frame_drawn();
    const std::string path = join(_rig.main._screenshot_dir, name);
    // A null renderer takes the same failure branch as a save that returns false.
    eng::FrameRenderer* renderer = _rig.renderer;
    if (renderer && renderer->capture_png(path)) {
        _out.screenshot(path, renderer->frame_pixel_size());
    } else {
        _out.picture_not_written(path);
    }
}
