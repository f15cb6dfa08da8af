#pragma once
// Routes input events, device and synthetic alike, through three stages in this order:
//   1. observers: every node's input(), front to back (reverse tree order: last child first,
//      children before their parent);
//   2. the registered InputStages (the interface), highest priority first;
//   3. every node's unhandled_input(), front to back.
// The first handler that returns true stops the event. Nodes get events whether shown or not and
// whether their update is paused or not: a node that must ignore input while hidden checks
// is_visible_in_tree() itself.
//
// Touch emulation: the first finger (index 0) is also delivered as a left-button mouse sequence
// with PointerOrigin::TouchEmulated, right after its touch event. When any stage takes the touch
// press, that finger's emulated sequence is dropped; an emulated motion is dropped when its drag
// was taken; the emulated release always follows a delivered emulated press. A control that
// answers both touch and mouse therefore fires once per tap. A handler that takes a first-finger
// touch only to keep it from later stages, and wants its widgets to see the pointer form, calls
// keep_emulation() while handling it: the emulated sequence then goes out all the same.
#include <bitset>
#include <vector>

#include "engine/input/input_event.h"
#include "engine/input/input_stage.h"

namespace eng {

class Node;

class InputRouter {
public:
    explicit InputRouter(Node& root) : _root(root) {}
    InputRouter(const InputRouter&) = delete;
    InputRouter& operator=(const InputRouter&) = delete;

    /** Queues an event for the next dispatch (device events and injected ones share the queue). */
    void push(InputEvent event);
    /** Routes the queued events in order; events pushed meanwhile wait for the next dispatch. */
    void dispatch();
    /** Routes one event now, with touch emulation; true when some handler took it. */
    bool route(const InputEvent& event);

    /** The stage must be removed before it is destroyed. Equal priorities: the later added runs first. */
    void add_stage(InputStage* stage, int priority);
    void remove_stage(InputStage* stage);

    /** Whether the key is down (whoever took its events). */
    bool key_held(Key key) const;
    /** Called while handling a first-finger touch event: emulate it even though it is taken. */
    void keep_emulation() { _keep_emulation = true; }
    /** Modifier flags of the last key event. */
    uint8_t mods() const { return _mods; }
    /** The pointer's last position, canvas units (emulated touches move it too). */
    Vec2 mouse_position() const { return _mouse; }
    /** Forgets every held key (the window lost the focus). */
    void release_all_keys() { _held.reset(); }

private:
    struct StageEntry {
        InputStage* stage;
        int priority;
    };
    bool deliver(const InputEvent& event);
    using NodeHandler = bool (Node::*)(const InputEvent&);
    /** Offers the event to every node of the subtree front to back through handler; true once one takes it. */
    bool walk(Node& node, const InputEvent& event, NodeHandler handler);
    void track(const InputEvent& event);
    void emulate_touch(const InputEvent& touch, bool taken);

    Node& _root;
    std::vector<StageEntry> _stages;
    std::vector<InputEvent> _queue;
    std::vector<InputEvent> _routing;   /**< reused: the batch being dispatched */
    std::bitset<size_t(Key::Count)> _held;
    uint8_t _mods = MOD_NONE;
    Vec2 _mouse;
    bool _emulating = false;            /**< finger 0's press went out as a mouse press */
    bool _keep_emulation = false;       /**< set by a handler of the event being routed */
};

}  // namespace eng
