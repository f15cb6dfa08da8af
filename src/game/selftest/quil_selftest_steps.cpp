/*
 * Drives the client by hand for the checks: frame steps, stick and placement act at once through
 * the controller, HUD and world, while a touch is only queued and takes effect when a later frame
 * routes it. Callers therefore wait at least one frame after a touch before reading its result.
 */
#include "game/selftest/quil_selftest_steps.h"

#include <algorithm>

#include "engine/input/input_event.h"
#include "engine/input/input_router.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/control.h"
#include "game/hud/quil_hud.h"
#include "game/selftest/quil_selftest_rig.h"
#include "game/world/quil_world.h"

void QuilSelftestSteps::steps(int n) {
    for (int i = 0; i < n; ++i) _rig.main._frame_step(STEP);
}

int QuilSelftestSteps::steps_while(int n, const std::function<bool()>& keep_going, const std::function<void()>& after) {
    int done = 0;
    // The condition is asked before every step, so one that is false from the start runs nothing
    // and returns 0.
    while (done < n && keep_going()) {
        _rig.main._frame_step(STEP);
        ++done;
        if (after) after();
    }
    return done;
}

void QuilSelftestSteps::stick(eng::Vec2 offset) {
    // Claims the stick for this touch index before the position is updated, as a finger already
    // holding it would.
    _rig.hud.joystick()._joy_touch = STICK_TOUCH;
    _rig.hud._joy_update(_rig.hud._joy_centre() + offset);
}

void QuilSelftestSteps::stick_release() { _rig.hud._joy_release(); }

void QuilSelftestSteps::place_self(eng::Vec2 pos, eng::Vec2 cam) {
    _rig.main.self_pos = pos;
    if (QuilActor* me = _rig.world.self_actor()) me->set_position(pos);
    _rig.world.set_cam_target(cam, true);
}

void QuilSelftestSteps::story_refresh() {
    _rig.main.story._derive_story_phase();
    _rig.main.story._update_objective();
}

eng::Vec2 QuilSelftestSteps::centre_of(const eng::Control& c) { return c.global_rect().center(); }

void QuilSelftestSteps::touch(const eng::Control& c, bool pressed) {
    _rig.tree.input().push(eng::synthetic_touch(TOUCH_INDEX, pressed, centre_of(c)));
}

bool QuilSelftestSteps::breath_range_ok(const QuilActor::Breath& a, const QuilActor::Breath& b,
                                        const QuilActor::Breath& c) {
    const auto range = [](double p, double q, double r) { return std::max({p, q, r}) - std::min({p, q, r}); };
    return !(range(a.x, b.x, c.x) < 0.3 && range(a.z, b.z, c.z) < 0.003);
}
