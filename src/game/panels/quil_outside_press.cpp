/*
 * Reduces mouse and touch events to a position and a pointer number, then hands them to on_press
 * and on_release. A press that closes the popup stores its pointer in _pointer, and only that
 * pointer's release queues the rebuild, which resets _pointer through cancel.
 */
#include "game/panels/quil_outside_press.h"

#include <cmath>

#include "engine/input/input_event.h"
#include "engine/scene/scene_tree.h"
#include "game/panels/quil_panels.h"

bool QuilOutsidePress::input(const eng::InputEvent& event) {
    if (auto* b = event.as<eng::MouseButtonEvent>(); b && b->button == eng::MouseButton::Left) {
        if (b->pressed) {
            on_press(b->position, MOUSE);
        } else {
            on_release(MOUSE);
        }
    } else if (auto* t = event.as<eng::TouchEvent>()) {
        if (t->pressed) {
            on_press(t->position, t->index);
        } else {
            on_release(t->index);
        }
    }
    return false;
}

void QuilOutsidePress::on_press(eng::Vec2 at, int pointer) {
    const eng::Rect2 popup = _host._item_popup_rect;
    // clear_selection empties the rectangle, so a second press before the release stops here and
    // _pointer keeps the first one.
    if (_host._open_kind != "inventory" || !(popup.w > 0.0f && popup.h > 0.0f)) return;
    if (!std::isfinite(at.x) || !std::isfinite(at.y)) return;
    if (popup.has_point(_host._body->to_local(at))) return;
    _host.clear_selection();
    _pointer = pointer;
}

void QuilOutsidePress::on_release(int pointer) {
    // A first finger's release also comes as the emulated left button's.
    const bool same = pointer == _pointer || (pointer == MOUSE && _pointer == 0);
    if (!waiting() || !same || !tree()) return;
    // Both checks run again at the deferred call: this node may be gone by then, or another
    // rebuild may have cancelled the wait.
    tree()->call_deferred([this, life = lifetime()] {
        if (!life.expired() && waiting()) _host._rebuild();
    });
}
