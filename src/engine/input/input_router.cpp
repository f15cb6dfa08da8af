/*
 * Takes queued events in batches and offers each to nodes, then stages, then nodes again until a
 * handler takes it. route() delivers the original event first and then lets emulate_touch() send a
 * mouse form through the same deliver() path. _emulating carries the state of the first finger
 * from its press to its release.
 */
#include "engine/input/input_router.h"

#include <algorithm>
#include <utility>

#include "engine/scene/node.h"

namespace eng {

void InputRouter::push(InputEvent event) { _queue.push_back(std::move(event)); }

void InputRouter::dispatch() {
    // Swapping first keeps the loop's vector untouched when a handler pushes events, as those land
    // in _queue.
    _routing.swap(_queue);
    for (const InputEvent& e : _routing) route(e);
    _routing.clear();
}

bool InputRouter::route(const InputEvent& event) {
    // Cleared per event so that a request made during an earlier one cannot leak into this one.
    _keep_emulation = false;
    bool taken = deliver(event);
    emulate_touch(event, taken && !std::exchange(_keep_emulation, false));
    return taken;
}

void InputRouter::emulate_touch(const InputEvent& event, bool taken) {
    if (auto* t = event.as<TouchEvent>(); t && t->index == 0) {
        if (t->pressed) {
            // A taken press leaves this false, which also silences the drags and the release that
            // follow.
            _emulating = !taken;
            if (!_emulating) return;
        } else if (!std::exchange(_emulating, false)) {
            return;
        }
        MouseButtonEvent m{MouseButton::Left, t->pressed, t->position, 1, PointerOrigin::TouchEmulated};
        deliver(InputEvent{m, event.source});
    } else if (auto* d = event.as<TouchDragEvent>(); d && d->index == 0 && _emulating && !taken) {
        MouseMotionEvent m{d->position, d->relative, 1, PointerOrigin::TouchEmulated};
        deliver(InputEvent{m, event.source});
    }
}

bool InputRouter::deliver(const InputEvent& event) {
    // Runs before any handler, so key_held() and mouse_position() are current inside handlers and
    // even for taken events.
    track(event);
    if (walk(_root, event, &Node::input)) return true;
    for (size_t i = 0; i < _stages.size(); ++i) {
        if (_stages[i].stage->handle_input(event)) return true;
    }
    return walk(_root, event, &Node::unhandled_input);
}

bool InputRouter::walk(Node& node, const InputEvent& event, NodeHandler handler) {
    Node::BusyGuard busy(node);
    for (size_t i = node._children.size(); i-- > 0;) {
        // The bound is tested again because a handler may have shrunk the child list since i was
        // set.
        if (i < node._children.size() && walk(*node._children[i], event, handler)) return true;
    }
    return (node.*handler)(event);
}

void InputRouter::track(const InputEvent& event) {
    if (auto* k = event.as<KeyEvent>()) {
        size_t code = size_t(k->key);
        if (code < _held.size() && k->key != Key::Unknown) _held.set(code, k->pressed);
        _mods = k->mods;
    } else if (auto* b = event.as<MouseButtonEvent>()) {
        _mouse = b->position;
    } else if (auto* m = event.as<MouseMotionEvent>()) {
        _mouse = m->position;
    }
}

void InputRouter::add_stage(InputStage* stage, int priority) {
    if (!stage) return;
    remove_stage(stage);
    // Inserting before the first entry of equal or lower priority keeps the list descending:
    // adding 5 to 10, 5 gives 10, new 5, old 5.
    auto at = std::find_if(_stages.begin(), _stages.end(),
                           [priority](const StageEntry& s) { return s.priority <= priority; });
    _stages.insert(at, StageEntry{stage, priority});
}

void InputRouter::remove_stage(InputStage* stage) {
    std::erase_if(_stages, [stage](const StageEntry& s) { return s.stage == stage; });
}

bool InputRouter::key_held(Key key) const {
    size_t code = size_t(key);
    return code < _held.size() && _held.test(code);
}

}  // namespace eng
