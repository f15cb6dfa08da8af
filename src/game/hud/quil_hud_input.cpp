/*
 * Turns raw touch and mouse events into press, release and drag calls keyed by a pointer number,
 * and reports whether the HUD took them. A press is offered to the combat slots and actions first,
 * then to the joystick, then to the dodge button. Whoever takes it remembers the pointer, in the
 * press record, in the joystick or in _dodge_held, and later events are matched by that number. A
 * slot press only starts a record; its effect comes at release or from the HUD's long-press step.
 */
#include "game/hud/quil_hud_input.h"

#include "engine/input/input_event.h"
#include "engine/ui/button.h"
#include "engine/ui/gui.h"
#include "game/hud/quil_combat_cluster.h"
#include "game/hud/quil_combat_taps.h"
#include "game/hud/quil_dialogue_box.h"
#include "game/hud/quil_hud.h"
#include "game/hud/quil_joystick.h"

namespace {

constexpr eng::Color DODGE_HELD{1.25f, 1.15f, 0.9f};

}  // namespace

bool QuilHudInput::route(const eng::InputEvent& e) {
    if (const auto* t = e.as<eng::TouchEvent>()) return t->pressed ? press(t->index, t->position) : release(t->index, t->position);
    if (const auto* d = e.as<eng::TouchDragEvent>()) return drag(d->index, d->position);
    if (const auto* b = e.as<eng::MouseButtonEvent>()) {
        if (b->origin != eng::PointerOrigin::Mouse || b->button != eng::MouseButton::Left) return false;
        return b->pressed ? press(QuilJoystick::MOUSE, b->position) : release(QuilJoystick::MOUSE, b->position);
    }
    if (const auto* m = e.as<eng::MouseMotionEvent>()) {
        // The mouse keeps its motion for the controls' hover; only the knob follows it.
        if (m->origin == eng::PointerOrigin::Mouse) drag(QuilJoystick::MOUSE, m->position);
        return false;
    }
    return false;
}

// Everything below works in HUD coordinates, so the point is converted once here. The order
// decides who wins where areas overlap, and a joystick that is already driven ignores further
// pointers.
bool QuilHudInput::press(int pointer, eng::Vec2 at) {
    const eng::Vec2 p = _hud.to_local(at);
    if (combat_press(pointer, p)) return true;
    QuilJoystick& joy = _hud.joystick();
    if (!joy.driven() && joystick_takes(p)) {
        joy._joy_touch = pointer;
        joy._joy_update(p);
        return true;
    }
    // slot_of() comes first because a pointer that cannot be tracked could not be released either,
    // so it never starts a dodge.
    if (slot_of(pointer) >= 0 && cluster_free_at(p) && _hud.taps().on_dodge(p, _hud.cluster())) {
        set_dodge_held(pointer, true);
        _hud.dodge_pressed.emit();
        return true;
    }
    return false;
}

// Nothing here asks whether the spot is free. A press that was taken must also end if a panel
// opened meanwhile or the finger slid elsewhere, so only the pointer number counts.
bool QuilHudInput::release(int pointer, eng::Vec2 at) {
    const eng::Vec2 p = _hud.to_local(at);
    auto& record = _hud.taps()._press;
    if (record && record->pointer == pointer) {
        _hud._combat_release(p);
        return true;
    }
    QuilJoystick& joy = _hud.joystick();
    if (joy.driven() && joy._joy_touch == pointer) {
        joy._joy_release();
        return true;
    }
    if (holds_dodge(pointer)) {
        set_dodge_held(pointer, false);
        return true;
    }
    return false;
}

bool QuilHudInput::drag(int pointer, eng::Vec2 at) {
    QuilJoystick& joy = _hud.joystick();
    if (!joy.driven() || joy._joy_touch != pointer) return false;
    joy._joy_update(_hud.to_local(at));
    return true;
}

bool QuilHudInput::combat_press(int pointer, eng::Vec2 p) {
    if (!cluster_free_at(p)) return false;
    QuilCombatTaps& taps = _hud.taps();
    const int slot = taps.slot_at(p, _hud.cluster());
    if (slot >= 0) {
        // The time stored here is what the long press is measured from, and the slot is what the
        // release point is compared with.
        taps._press = QuilCombatTaps::PressRecord{slot, p, _hud._now(), pointer, false};
        return true;
    }
    const auto action = taps.action_at(p, _hud.cluster());
    if (!action) return false;
    // An action that accept() turns down is still consumed, so the tap does not fall through to
    // the joystick or the world.
    if (taps.accept(*action, _hud._now())) _hud._act(*action);
    return true;
}

// The capture area is a circle around the joystick's centre. An open chat blocks the joystick but
// not the cluster.
bool QuilHudInput::joystick_takes(eng::Vec2 p) const {
    if (_hud._chat_open || _hud.panels_open || _hud.dialogue_open() || !free_at(p)) return false;
    return p.distance_to(_hud.joystick()._joy_centre()) <= QuilJoystick::CAPTURE;
}

bool QuilHudInput::free_at(eng::Vec2 p) const {
    if (_hud.is_pc || !_hud.is_visible_in_tree()) return false;
    eng::Gui* g = _hud.gui();
    // control_at() is asked in global coordinates, so the local point is transformed back. With no
    // gui there is nothing to hit and the point counts as free.
    return !g || !g->control_at(_hud.global_transform().apply(p));
}

bool QuilHudInput::cluster_free_at(eng::Vec2 p) const {
    return !_hud.panels_open && !_hud.dialogue_open() && !_hud._picker_shown() && free_at(p);
}

// Touches 0 to 9 keep their index, the mouse gets the last place, 10, and other numbers give -1.
int QuilHudInput::slot_of(int pointer) {
    if (pointer == QuilJoystick::MOUSE) return POINTERS - 1;
    return pointer >= 0 && pointer < POINTERS - 1 ? pointer : -1;
}

bool QuilHudInput::holds_dodge(int pointer) const {
    const int s = slot_of(pointer);
    return s >= 0 && _dodge_held[size_t(s)];
}

void QuilHudInput::set_dodge_held(int pointer, bool held) {
    const int s = slot_of(pointer);
    if (s < 0) return;
    _dodge_held[size_t(s)] = held;
    bool any = false;
    // The tint goes only when the last holder lets go: with fingers 0 and 3 down, lifting 0 leaves
    // the button lit.
    for (bool h : _dodge_held) any = any || h;
    _hud.cluster()._dodge_btn->set_modulate(any ? DODGE_HELD : eng::Color{});
}
