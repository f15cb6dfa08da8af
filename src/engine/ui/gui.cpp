/*
 * Routes input events to controls and keeps the state this needs: focus, hover, pointer capture, a
 * holder per finger and the list of outermost controls. A pointer event goes to its holder or is
 * picked by position and offered to a control and its ancestors, while key and text events start
 * at the focus owner. Controls are kept between events as handles, which can turn out empty. An
 * outermost control must be adopted before picking can find it, and forgotten when it leaves so
 * that no state still refers to it.
 */
#include "engine/ui/gui.h"

#include <algorithm>
#include <utility>

#include "engine/input/input_event.h"
#include "engine/render/font_library.h"
#include "engine/scene/overlay_layer.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/container.h"
#include "engine/ui/control.h"

namespace eng {

Gui::Gui(SceneTree& tree, FontLibrary& fonts) : _tree(tree), _fonts(fonts), _roles(fonts) {
    _tree.input().add_stage(this, STAGE_PRIORITY);
    _tree.set_gui(this);
    // Controls already in the tree are picked up here; later ones arrive through adopt.
    adopt_tree(_tree.root());
}

Gui::~Gui() {
    _tree.input().remove_stage(this);
    // The slot is cleared only while it still names this object, so another Gui registered since
    // then stays in place.
    if (_tree.gui() == this) _tree.set_gui(nullptr);
}

void Gui::set_viewport_size(Vec2 size) {
    // The negated comparisons also reject NaN, which a plain <= 0 test would let through.
    if (!(size.x > 0.0f) || !(size.y > 0.0f) || !std::isfinite(size.x) || !std::isfinite(size.y)) return;
    if (size == _viewport) return;
    _viewport = size;
    relayout(_tree.root());
    viewport_changed.emit(size);
}

void Gui::relayout(Node& node) {
    // Only the outermost controls anchor to the viewport; their children follow their sizes.
    if (auto* c = dynamic_cast<Control*>(&node)) {
        c->apply_anchors();
        return;
    }
    for (size_t i = 0; i < node.child_count(); ++i) relayout(*node.child(i));
}

// ---- focus and hover ------------------------------------------------------------------------

Control* Gui::focus_owner() const { return _focus.get(); }
Control* Gui::hovered() const { return _hover.get(); }
Control* Gui::pointer_capture() const { return _capture.get(); }
void Gui::cancel_capture() { _capture.reset(); }

void Gui::set_focus(Control* control) {
    // A refused control leaves the present focus untouched; only an explicit null clears it.
    if (control && (control->focus_mode() == FocusMode::None || control->tree() != &_tree)) return;
    Control* old = _focus.get();
    if (old == control) return;
    // Stored before either notification, so a handler that asks for the focus owner already sees
    // the new one.
    _focus = Handle<Control>(control);
    if (old) old->notify_focus(false);
    // The old owner's handler may have moved the focus again; only announce what still holds.
    if (control && _focus.get() == control) control->notify_focus(true);
}

const std::string* Gui::tooltip_due(int64_t delay_ms) const {
    // The wait runs from the last change of hover or pointer position: with _hover_since at 1000
    // and a delay of 500, nothing is due before 1500.
    if (!_hover_by_mouse || _tree.clock().msec() - _hover_since < delay_ms) return nullptr;
    for (Control* c = _hover.get(); c; c = c->parent_control()) {
        if (!c->tooltip().empty()) return &c->tooltip();
    }
    return nullptr;
}

void Gui::set_hovered(Control* c) {
    Control* old = _hover.get();
    if (old == c) return;
    _hover = Handle<Control>(c);
    _hover_since = _tree.clock().msec();
    if (old) old->notify_hover(false);
    if (c) c->notify_hover(true);
}

void Gui::adopt_tree(Node& node) {
    if (auto* c = dynamic_cast<Control*>(&node)) adopt(c);
    for (size_t i = 0; i < node.child_count(); ++i) adopt_tree(*node.child(i));
}

// Each handle is reset before its control is notified, so a handler no longer finds the leaving
// control as focus owner or hovered. Capture and touches are dropped without a notification.
void Gui::forget(Control* control) {
    std::erase_if(_roots, [control](const Handle<Control>& h) { return h.get() == control; });
    if (_focus.get() == control) {
        _focus.reset();
        control->notify_focus(false);
    }
    if (_hover.get() == control) {
        _hover.reset();
        control->notify_hover(false);
    }
    if (_capture.get() == control) _capture.reset();
    for (auto& t : _touch) {
        if (t.get() == control) t.reset();
    }
}

// ---- picking --------------------------------------------------------------------------------

void Gui::adopt(Control* control) {
    // A root has no control above it short of a layer (a layer inside a control starts anew).
    for (Node* p = control->parent(); p && !dynamic_cast<OverlayLayer*>(p); p = p->parent()) {
        if (dynamic_cast<Control*>(p)) return;
    }
    // The constructor's walk and a control's own entry may both report the same control, so
    // duplicates are filtered out.
    for (const Handle<Control>& h : _roots) {
        if (h.get() == control) return;
    }
    _roots.push_back(Handle<Control>(control));
}

int Gui::layer_z(const Node& n) {
    // The nearest enclosing layer decides, starting with the node itself; a node outside any layer
    // gets the world's band.
    for (const Node* p = &n; p; p = p->parent()) {
        if (auto* layer = dynamic_cast<const OverlayLayer*>(p)) return layer->z_index();
    }
    return int(Layer::World) * OverlayLayer::Z_BAND;
}

size_t Gui::index_in_parent(const Node& n) {
    const Node* p = n.parent();
    for (size_t i = 0; p && i < p->child_count(); ++i) {
        if (p->child(i) == &n) return i;
    }
    return 0;
}

bool Gui::in_front(const Node& a, const Node& b) {
    // Tree order: below their lowest common ancestor, the later sibling's branch is in front.
    auto depth = [](const Node* n) {
        int d = 0;
        for (; n; n = n->parent()) ++d;
        return d;
    };
    const Node* x = &a;
    const Node* y = &b;
    int dx = depth(x), dy = depth(y);
    // Both nodes are first brought to equal depth. If a is at depth 5 and b at depth 3, x climbs
    // two steps; landing on b means that a lies inside it. Otherwise both climb together until
    // they are siblings, whose indexes decide.
    for (; dx > dy; --dx) x = x->parent();
    for (; dy > dx; --dy) y = y->parent();
    if (x == y) return &a != x;  // a lies inside b: children are in front of their parent
    while (x->parent() != y->parent()) x = x->parent(), y = y->parent();
    return index_in_parent(*x) > index_in_parent(*y);
}

Control* Gui::control_at(Vec2 p) {
    // Only the interface's own subtrees are walked; the world's nodes are never visited.
    std::erase_if(_roots, [](const Handle<Control>& h) { return !h; });
    Control* best = nullptr;
    const Control* best_root = nullptr;
    int best_z = 0;
    for (const Handle<Control>& h : _roots) {
        Control* root = h.get();
        if (root->tree() != &_tree || !root->is_visible_in_tree()) continue;
        int z = layer_z(*root);
        // A root that could not beat the current hit is skipped without walking its subtree. best
        // changes only on a hit, so a front root that the point misses does not hide the ones
        // behind it.
        if (best && (z < best_z || (z == best_z && !in_front(*root, *best_root)))) continue;
        // pick_in multiplies in the node's own transform, so it must be given the parent's;
        // passing the root's global transform would apply the root twice.
        Affine2 base = root->parent() ? root->parent()->global_transform() : Affine2{};
        if (Control* hit = pick_in(*root, base, p)) {
            best = hit;
            best_root = root;
            best_z = z;
        }
    }
    return best;
}

Control* Gui::pick_in(Node& node, const Affine2& parent, Vec2 p) {
    if (!node.visible() || node.is_queued_for_deletion()) return nullptr;
    auto* c = dynamic_cast<Control*>(&node);
    if (!c && dynamic_cast<OverlayLayer*>(&node)) return nullptr;  // a layer inside: a root of its own
    Affine2 m = parent * node.transform();
    Vec2 local;
    if (c) {
        local = m.inverse().apply(p);
        // Clipped children are hidden outside; a container's children are placed inside it.
        bool bounded = c->clips_contents() || dynamic_cast<Container*>(c);
        // For other controls the walk goes on even when the point is outside, because their
        // children may stick out of the rectangle.
        if (bounded && !c->has_point(local)) return nullptr;
    }
    // Children are tried last to first and before the control itself, matching the drawing order
    // from the front. A control that ignores the pointer can therefore still have children that
    // are hit.
    for (size_t i = node.child_count(); i-- > 0;) {
        if (Control* hit = pick_in(*node.child(i), m, p)) return hit;
    }
    if (c && c->pointer_filter() != PointerFilter::Ignore && c->has_point(local)) return c;
    return nullptr;
}

// ---- delivery -------------------------------------------------------------------------------

bool Gui::send(Control& c, const InputEvent& e, Vec2 canvas_point) {
    GuiEvent ge{e, c.to_local(canvas_point)};
    // Cleared before the signal so that an acceptance left from an earlier event cannot count for
    // this one.
    c._accepted = false;
    c.gui_event.emit(ge);
    bool accepted = std::exchange(c._accepted, false);
    // gui_input stands to the left of || so that it runs even when a signal handler has already
    // accepted the event.
    return c.gui_input(ge) || accepted;
}

Control* Gui::bubble(Control* target, const InputEvent& e, Vec2 p) {
    for (Control* c = target; c; c = c->parent_control()) {
        // A control that ignores the pointer is passed over, but the walk continues with its
        // parents.
        if (c->pointer_filter() == PointerFilter::Ignore || !c->is_visible_in_tree()) continue;
        // send comes first, so a stopping control still receives the event that it keeps from its
        // parents.
        if (send(*c, e, p) || c->pointer_filter() == PointerFilter::Stop) return c;
    }
    return nullptr;
}

bool Gui::handle_input(const InputEvent& e) {
    if (e.is<MouseButtonEvent>()) return mouse_button(e);
    if (e.is<MouseMotionEvent>()) return mouse_motion(e);
    if (e.is<TouchEvent>() || e.is<TouchDragEvent>()) return touch(e);
    if (e.is<MouseWheelEvent>()) return wheel(e);
    return keyboard(e);
}

bool Gui::mouse_button(const InputEvent& e) {
    const auto& b = *e.as<MouseButtonEvent>();
    if (Control* held = _capture.get(); held && !b.pressed) {
        // The capture ends before the release is delivered, so the control's handler already sees
        // the pointer as free.
        _capture.reset();
        send(*held, e, b.position);
        return true;
    }
    Control* taker = bubble(control_at(b.position), e, b.position);
    // A release without a holder is still offered by position, but it changes neither focus nor
    // capture.
    if (!b.pressed) return taker != nullptr;
    if (!taker) {
        set_focus(nullptr);
        return false;
    }
    _capture = Handle<Control>(taker);
    if (taker->focus_mode() != FocusMode::None) set_focus(taker);
    return true;
}

bool Gui::mouse_motion(const InputEvent& e) {
    const auto& m = *e.as<MouseMotionEvent>();
    Control* under = control_at(m.position);
    // This compares with the previous position, so it must come before _pointer is updated. Motion
    // reported at the same point does not restart the wait.
    if (m.position != _pointer) _hover_since = _tree.clock().msec();  // tooltips wait for rest
    _pointer = m.position;
    _hover_by_mouse = m.origin == PointerOrigin::Mouse;
    // Hover follows the control under the pointer even while another one holds the capture and
    // receives the motion.
    set_hovered(under);
    // A device reports its held buttons faithfully; injected motion may leave them out.
    if (m.buttons == 0 && e.source == EventSource::Device) _capture.reset();
    if (Control* held = _capture.get()) {
        send(*held, e, m.position);
        return true;
    }
    return bubble(under, e, m.position) != nullptr;
}

bool Gui::touch(const InputEvent& e) {
    int index = 0;
    bool pressed = false, drag = false;
    Vec2 at;
    if (auto* t = e.as<TouchEvent>()) {
        index = t->index, pressed = t->pressed, at = t->position;
    } else {
        auto* d = e.as<TouchDragEvent>();
        index = d->index, drag = true, at = d->position;
    }
    if (index < 0 || index >= MAX_TOUCHES) return false;
    Handle<Control>& slot = _touch[size_t(index)];
    bool taken = false;
    // Drags and releases go to the control that took this finger's press, wherever the finger is
    // now. A drag with no holder is offered to nobody.
    if (Control* held = slot.get(); held && (drag || !pressed)) {
        if (!pressed && !drag) slot.reset();
        send(*held, e, at);
        taken = true;
    } else if (!drag) {
        Control* taker = bubble(control_at(at), e, at);
        // A release without a holder also gets here, but only a press may claim the slot.
        if (taker && pressed) slot = Handle<Control>(taker);
        taken = taker != nullptr;
    }
    // Widgets react to the emulated pointer form of the first finger: let it through.
    if (taken && index == 0) _tree.input().keep_emulation();
    return taken;
}

bool Gui::wheel(const InputEvent& e) {
    // The wheel goes up to the nearest control that scrolls, whatever stops the pointer on the
    // way; a stopping control under the pointer still keeps it from the world view.
    Vec2 at = e.as<MouseWheelEvent>()->position;
    bool stopped = false;
    for (Control* c = control_at(at); c; c = c->parent_control()) {
        if (c->pointer_filter() == PointerFilter::Ignore || !c->is_visible_in_tree()) continue;
        if (send(*c, e, at)) return true;
        // Stopping is only remembered here, so the walk can still reach a scrolling ancestor; the
        // result matters if none of them takes the wheel.
        stopped = stopped || c->pointer_filter() == PointerFilter::Stop;
    }
    return stopped;
}

bool Gui::keyboard(const InputEvent& e) {
    Control* f = _focus.get();
    // Without a visible focus owner no key is taken, Tab included.
    if (!f || !f->is_visible_in_tree()) return false;
    // Key events carry no position, so the control's own origin stands in for the pointer.
    if (send(*f, e, f->global_position())) return true;
    auto* k = e.as<KeyEvent>();
    if (!k || k->key != Key::Tab) return false;
    // The focus moves on the press only, but the release of Tab is reported as taken too.
    if (k->pressed) focus_next((k->mods & MOD_SHIFT) ? -1 : 1);
    return true;
}

void Gui::collect_focusable(Node& node, std::vector<Control*>& out) const {
    // A hidden node excludes its whole subtree.
    if (!node.visible()) return;
    if (auto* c = dynamic_cast<Control*>(&node); c && c->focus_mode() == FocusMode::All) out.push_back(c);
    for (size_t i = 0; i < node.child_count(); ++i) collect_focusable(*node.child(i), out);
}

void Gui::focus_next(int direction) {
    // Tab order is tree order among the visible controls that take the focus from keys.
    std::vector<Control*> order;
    collect_focusable(_tree.root(), order);
    if (order.empty()) return;
    auto it = std::find(order.begin(), order.end(), _focus.get());
    long n = long(order.size());
    // An owner missing from the list counts as no position: forward then starts at entry 0,
    // backward at the last one.
    long at = it == order.end() ? (direction > 0 ? -1 : 0) : long(it - order.begin());
    // The remainder can be negative in C++, hence the added n: from entry 0 of 3 going back, -1 %
    // 3 is -1, plus 3 gives 2, the last entry.
    set_focus(order[size_t(((at + direction) % n + n) % n)]);
}

}  // namespace eng
