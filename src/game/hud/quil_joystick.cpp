/*
 * Turns a pointer's position into a knob offset held within the travel, then into one of eight
 * directions with an eased strength; releasing clears pointer, movement and knob together.
 */
#include "game/hud/quil_joystick.h"

#include <cmath>

#include "game/hud/quil_joystick_view.h"

namespace {

constexpr float STEP = eng::PI / 4.0f;  /**< the eight directions */

/** The nearest multiple of 45 degrees; a half-way angle goes to the one farther from zero. */
float snapped(float angle) {
    const float k = angle / STEP;
    // The nudge keeps a half-way angle that rounding left just short, such as k = 0.49995, from
    // falling back to 0.
    return std::round(k + std::copysign(1e-4f, k)) * STEP;
}

}  // namespace

eng::Vec2 QuilJoystick::move_for(eng::Vec2 v) {
    const float m = v.length() / JOY_TRAVEL;
    // Written negated so that a NaN length also gives no movement.
    if (!(m >= JOY_DEADZONE)) return {};
    const float t = std::min(1.0f, (m - JOY_DEADZONE) / (1.0f - JOY_DEADZONE));
    // Smoothstep: a knob 61% out gives t = 0.5 and strength 0.3 + 0.7 * 0.5 = 0.65.
    const float strength = 0.3f + 0.7f * t * t * (3.0f - 2.0f * t);
    return eng::Vec2::from_angle(snapped(v.angle())) * strength;
}

eng::Vec2 QuilJoystick::_joy_centre() const {
    if (!_joy) return {};
    return _joy->position() + _joy->size() * 0.5f;
}

void QuilJoystick::_joy_update(eng::Vec2 point) {
    eng::Vec2 v = point - _joy_centre();
    if (!std::isfinite(v.x) || !std::isfinite(v.y)) v = {};
    if (v.length() > JOY_TRAVEL) v = v.normalized() * JOY_TRAVEL;
    move_vec = move_for(v);
    if (_joy) _joy->set_knob(v, true);
}

void QuilJoystick::_joy_release() {
    _joy_touch = NONE;
    move_vec = {};
    if (_joy) _joy->set_knob({}, false);
}
