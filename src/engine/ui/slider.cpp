#include "engine/ui/slider.h"

namespace eng {

Slider::Slider(std::string name) : Control(std::move(name)) {
    _track = StyleBox::flat({0.1f, 0.1f, 0.1f, 1});
    _track.set_radius(3);
    _grabber = StyleBox::flat({0.8f, 0.8f, 0.8f, 1});
    _grabber.set_radius(GRABBER * 0.5f);
    _grabber_active = _grabber;
    _grabber_active.bg = {1, 1, 1, 1};
}

void Slider::set_bounds(double min, double max, double step) {
    _range.step = positive_or(step, 0.0);
    _range.set_bounds(min, max);
    queue_redraw();
}

void Slider::set_value(double v) {
    if (_range.set(v)) queue_redraw();
}

void Slider::set_styles(StyleBox track, StyleBox grabber, StyleBox grabber_active) {
    _track = track;
    _grabber = grabber;
    _grabber_active = grabber_active;
    queue_redraw();
}

Rect2 Slider::grabber_rect() const {
    float travel = std::max(0.0f, size().x - GRABBER);
    return {std::round(travel * float(_range.ratio())), (size().y - GRABBER) * 0.5f, GRABBER, GRABBER};
}

void Slider::drag_to(float x) {
    float travel = std::max(1.0f, size().x - GRABBER);
    double t = std::clamp(double((x - GRABBER * 0.5f) / travel), 0.0, 1.0);
    if (_range.set(_range.min + t * (_range.max - _range.min))) {
        queue_redraw();
        value_changed.emit(_range.value);
    }
}

bool Slider::gui_input(const GuiEvent& e) {
    if (auto* b = e.event.as<MouseButtonEvent>(); b && b->button == MouseButton::Left) {
        _dragging = b->pressed;
        if (b->pressed) drag_to(e.local.x);
        queue_redraw();
        return true;
    }
    if (e.event.is<MouseMotionEvent>() && _dragging) {
        drag_to(e.local.x);
        return true;
    }
    return false;
}

void Slider::draw(Canvas& canvas) {
    float h = std::max(4.0f, size().y * 0.25f);
    _track.draw(canvas, {0, (size().y - h) * 0.5f, size().x, h});
    (_dragging || is_hovered() ? _grabber_active : _grabber).draw(canvas, grabber_rect());
}

}  // namespace eng
