/*
 * Turns window points into synthetic left-button events and queues them on the input router.
 * Nothing reacts inside these calls, so a caller has to let a frame pass before it looks at the
 * outcome.
 */
#include "game/selftest/quil_selftest_input.h"

#include "engine/input/input_event.h"
#include "engine/input/input_router.h"
#include "engine/scene/scene_tree.h"
#include "game/selftest/quil_selftest_rig.h"

QuilSelftestInput::QuilSelftestInput(eng::InputRouter& router, ViewportFn logical_viewport)
    : _router(router), _logical_viewport(std::move(logical_viewport)) {}

QuilSelftestInput QuilSelftestInput::of(QuilSelftestRig& rig) {
    const QuilStartupEnv* env = QuilSelftestAccess::env(rig.main);
    // Without start-up data the mapping function stays empty, and to_canvas then returns its point
    // unchanged.
    return QuilSelftestInput(rig.tree.input(), env ? env->logical_viewport : ViewportFn{});
}

eng::Vec2 QuilSelftestInput::to_canvas(eng::Vec2 window_point) const {
    return _logical_viewport ? _logical_viewport().to_canvas(window_point) : window_point;
}

void QuilSelftestInput::click(eng::Vec2 window_point) {
    push_left(window_point, true);
    push_left(window_point, false);
}

void QuilSelftestInput::press(eng::Vec2 window_point) { push_left(window_point, true); }

void QuilSelftestInput::push_left(eng::Vec2 window_point, bool pressed) {
    _router.push(eng::synthetic_mouse_button(eng::MouseButton::Left, pressed, to_canvas(window_point)));
}
