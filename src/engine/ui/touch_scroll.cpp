/*
 * Turns left-button presses and motion into scrolling and lets the list glide after a release.
 * on_button starts and ends a gesture, on_motion promotes a press to a drag and moves _pos, and
 * process runs the glide only while no gesture is busy. _pos is the offset they share:
 * apply_position clamps it and passes it on rounded, and when the list is at rest process reads it
 * back from the container.
 */
#include "engine/ui/touch_scroll.h"

#include <cmath>

#include "engine/scene/scene_tree.h"
#include "engine/ui/button.h"
#include "engine/ui/gui.h"

namespace eng {

namespace {

bool finite_point(Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

bool is_inside(const Node* n, const Node* ancestor) {
    for (; n; n = n->parent()) {
        if (n == ancestor) return true;
    }
    return false;
}

}  // namespace

TouchScroll::TouchScroll(std::string name) : ScrollContainer(std::move(name)) {
    set_scroll_mode(ScrollMode::Auto);
    // The list itself takes a press on its empty parts, so it never falls through to the world.
    set_pointer_filter(PointerFilter::Stop);
}

TouchScroll::Snapshot TouchScroll::snapshot() const { return {_pos, _velocity}; }

void TouchScroll::restore(const Snapshot& s) {
    // A gesture left running would keep busy() true, and process would never run the restored
    // glide.
    end_gesture();
    _pos = std::isfinite(s.position) ? s.position : 0.0;
    _velocity = std::isfinite(s.velocity) ? std::clamp(s.velocity, -MAX_FLING, MAX_FLING) : 0.0;
    // Before its first layout the list has nothing to scroll and would clamp the offset to 0.
    _pending = max_scroll() == 0;
    if (!_pending) apply_position();
}

// The sign is flipped because content moves against the offset: y going from 500 to 400 in 100 ms
// at scale 1 gives +1000 px/s, further down the list.
double TouchScroll::fling_velocity(const Sample& first, const Sample& last, size_t count, double s) {
    if (count < 2) return 0.0;
    const double dt = double(last.msec - first.msec) / 1000.0;
    if (dt < MIN_SAMPLE_SPAN) return 0.0;
    const double v = -double(last.y - first.y) / dt / s;
    if (!std::isfinite(v) || std::abs(v) < MIN_FLING) return 0.0;
    return std::clamp(v, -MAX_FLING, MAX_FLING);
}

// ---- input ----------------------------------------------------------------------------------

bool TouchScroll::input(const InputEvent& event) {
    if (auto* b = event.as<MouseButtonEvent>(); b && b->button == MouseButton::Left) return on_button(*b);
    if (auto* m = event.as<MouseMotionEvent>()) return on_motion(*m);
    return false;
}

bool TouchScroll::on_button(const MouseButtonEvent& b) {
    if (!is_visible_in_tree() || !finite_point(b.position)) {
        if (!b.pressed) end_gesture();  // a list hidden mid-gesture must not stay busy
        return false;
    }
    const Vec2 p = b.position;
    if (b.pressed) {
        _velocity = 0.0;
        end_gesture();
        const Rect2 r = global_rect();
        const bool on_bar = v_scroll_bar().visible() && p.x >= r.x + r.w - BAR_MARGIN;
        if (max_scroll() == 0 || !r.has_point(p) || on_bar) return false;
        _tracking = true;
        _press_pos = _last_pos = p;
        // The wheel or the bar may have scrolled since the last process, so the drag starts from
        // the container's current offset.
        _pos = scroll_v();
        add_sample(now(), p.y);
        return false;  // the row under the press shows pressed as usual
    }
    // The flag and the samples must be read before end_gesture clears them. A drag has at least
    // two samples, from the press and from the motion that began it, so the index of the last one
    // cannot underflow.
    const bool dragged = _dragging;
    if (dragged) {
        const Sample& first = _samples[_first];
        const Sample& last = _samples[(_first + _count - 1) % SAMPLE_CAPACITY];
        _velocity = fling_velocity(first, last, _count, scale_on_canvas());
    }
    end_gesture();
    if (!dragged) return false;  // a tap: the row's button clicks
    if (Gui* g = gui()) g->cancel_capture();
    return true;
}

bool TouchScroll::on_motion(const MouseMotionEvent& m) {
    if (!busy() || !is_visible_in_tree() || !finite_point(m.position)) return false;
    const Vec2 p = m.position;
    const double s = scale_on_canvas();
    if (!_dragging) {
        if ((p - _press_pos).length() < DRAG_THRESHOLD) return false;
        start_drag();
        _pos -= double(p.y - _press_pos.y) / s;  // from the press point: the first px are not lost
    } else {
        // At scale 0.5, moving up 20 canvas units adds 40 content px.
        _pos -= double(p.y - _last_pos.y) / s;
    }
    _last_pos = p;
    apply_position();
    add_sample(now(), p.y);
    return true;
}

void TouchScroll::start_drag() {
    _dragging = true;
    _tracking = false;
    cancel_pressed_buttons(*this);
    if (Gui* g = gui(); g && is_inside(g->focus_owner(), this)) g->set_focus(nullptr);
}

void TouchScroll::cancel_pressed_buttons(Node& node) {
    for (size_t i = 0; i < node.child_count(); ++i) {
        Node& c = *node.child(i);
        if (auto* b = dynamic_cast<Button*>(&c); b && !b->toggle_mode() && b->is_held()) b->cancel_press();
        cancel_pressed_buttons(c);
    }
}

// Leaves _velocity alone, because a release sets the fling just before calling this.
void TouchScroll::end_gesture() {
    _tracking = false;
    _dragging = false;
    _first = 0;
    _count = 0;
}

void TouchScroll::add_sample(int64_t msec, float y) {
    if (_count == SAMPLE_CAPACITY) {
        _first = (_first + 1) % SAMPLE_CAPACITY;
        --_count;
    }
    // With _first 250 and _count 10 the new sample goes to 260 % 256 = 4.
    _samples[(_first + _count) % SAMPLE_CAPACITY] = {msec, y};
    ++_count;
    // Two samples stay even when the older is outside the window, so a speed can still be
    // computed.
    while (_count > 2 && msec - _samples[_first].msec > SAMPLE_WINDOW_MS) {
        _first = (_first + 1) % SAMPLE_CAPACITY;
        --_count;
    }
}

// ---- position -------------------------------------------------------------------------------

void TouchScroll::apply_position() {
    // Clamping _pos itself means a drag past an end stores no overshoot, so reversing moves the
    // content at once. The fraction stays in _pos, so steps too small to change the rounded offset
    // still add up.
    _pos = std::clamp(_pos, 0.0, double(max_scroll()));
    set_scroll_v(int(std::lround(_pos)));
}

void TouchScroll::process(double dt) {
    if (busy()) return;
    if (std::abs(_velocity) > 1.0) {
        const double wanted = _pos + _velocity * dt;
        _pos = wanted;
        // A restored glide goes on unclamped until the content has its size.
        if (!_pending) {
            apply_position();
            if (_pos != wanted) _velocity = 0.0;  // an end of the list was reached
        }
        // The exponential makes the decay independent of the frame rate: after one second 3600
        // px/s is about 162, however many steps it took.
        _velocity *= std::exp(-FRICTION * dt);
        if (std::abs(_velocity) < REST_SPEED) _velocity = 0.0;
    } else if (!_pending) {
        // Skipped while a restore is pending, as it would overwrite the restored position.
        _pos = scroll_v();  // follows the wheel, the bar and code
    }
}

void TouchScroll::sort_children() {
    // The base layout comes first, so that the clamp in apply_position uses the new content size.
    ScrollContainer::sort_children();
    if (_pending) {
        _pending = false;
        apply_position();
    }
}

void TouchScroll::exit_tree() {
    // The release may not reach a list outside the tree, which would then stay busy.
    end_gesture();
    ScrollContainer::exit_tree();
}

float TouchScroll::scale_on_canvas() const {
    const Affine2 t = global_transform();
    // The length of (c, d) is unaffected by rotation. The floor of 0.25 limits one canvas unit to
    // 4 content px.
    const float s = std::sqrt(t.c * t.c + t.d * t.d);
    return std::isfinite(s) ? std::max(s, 0.25f) : 1.0f;
}

// Without a tree all samples get time 0, and the zero span gives no fling.
int64_t TouchScroll::now() const { return tree() ? tree()->clock().msec() : 0; }

}  // namespace eng
