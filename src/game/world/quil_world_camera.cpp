/*
 * Keeps a camera centre and a zoom, and turns them into the scale and position of the view's own
 * node. A requested centre is clamped to the map before it is stored, then written to the node,
 * while the visible area and tap positions are worked out from the same two values.
 */
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "engine/ui/gui.h"
#include "game/world/quil_world.h"

namespace {

/** One axis of the camera clamp: a map narrower than the view is centred. */
float clamp_axis(float p, double extent, double vis) {
    // An 800 px map under a 1000 px view gives 400; a NaN or infinite position also ends at the
    // middle.
    if (extent <= vis || !std::isfinite(p)) return float(extent * 0.5);
    return float(eng::clamp(double(p), vis * 0.5, extent - vis * 0.5));
}

}  // namespace

eng::Vec2 QuilWorld::view_size() const {
    const eng::Gui* gui = tree() ? tree()->gui() : nullptr;
    return gui ? gui->viewport_size() : eng::Viewport::BASE_CANVAS;
}

eng::Vec2 QuilWorld::visible_world_size() const { return view_size() / float(std::max(zoom, 0.05)); }

eng::Rect2 QuilWorld::visible_rect() const {
    const eng::Vec2 size = visible_world_size();
    return {cam - size * 0.5f, size};
}

void QuilWorld::set_zoom_target(double z) {
    if (std::isfinite(z)) zoom_target = eng::clamp(z, 0.35, 1.0);
}

eng::Vec2 QuilWorld::screen_to_world(eng::Vec2 pos) const {
    return cam + (pos - view_size() * 0.5f) / float(std::max(zoom, 0.05));
}

eng::Vec2 QuilWorld::clamp_cam(eng::Vec2 p) const {
    const eng::Vec2 vis = visible_world_size();
    return {clamp_axis(p.x, map_w, vis.x), clamp_axis(p.y, map_h, vis.y)};
}

void QuilWorld::set_cam_target(eng::Vec2 p, bool snap) {
    const eng::Vec2 target = clamp_cam(p);
    // Covers 18% of the remaining way per call: from 100 towards 200 it reaches 118, then about
    // 132.8.
    cam = snap ? target : cam.lerp(target, 0.18f);
    _apply_cam();
}

void QuilWorld::_apply_cam() {
    const float z = float(zoom);
    set_scale({z, z});
    set_position(view_size() * 0.5f - cam * z);
}
