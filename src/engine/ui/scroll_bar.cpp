#include "engine/ui/scroll_bar.h"

namespace eng {

ScrollBar::ScrollBar(std::string name) : Control(std::move(name)) {
    _track = StyleBox::flat({0.05f, 0.05f, 0.05f, 0.6f});
    _track.set_radius(8);
    _grabber = StyleBox::flat({0.6f, 0.6f, 0.6f, 0.9f});
    _grabber.set_radius(7);
    _grabber_hover = _grabber;
    _grabber_hover.bg = {0.8f, 0.8f, 0.8f, 1};
    _grabber_pressed = _grabber_hover;
}

void ScrollBar::set_extent(double max, double page) {
    _max = positive_or(max, 0.0);
    _page = positive_or(page, 0.0);
    _value = std::clamp(_value, 0.0, max_value());
    queue_redraw();
}

void ScrollBar::set_value(double v) {
    v = std::isfinite(v) ? std::clamp(v, 0.0, max_value()) : 0.0;
    if (v == _value) return;
    _value = v;
    queue_redraw();
}

void ScrollBar::user_set(double v) {
    double before = _value;
    set_value(v);
    if (_value != before) scrolled.emit(_value);
}

void ScrollBar::set_styles(StyleBox track, StyleBox grabber, StyleBox grabber_hover, StyleBox grabber_pressed) {
    _track = track;
    _grabber = grabber;
    _grabber_hover = grabber_hover;
    _grabber_pressed = grabber_pressed;
    queue_redraw();
}

Rect2 ScrollBar::grabber_rect() const {
    float h = size().y;
    float len = _max > 0.0 ? float(double(h) * std::min(1.0, _page / _max)) : h;
    len = std::clamp(len, std::min(MIN_GRABBER, h), h);
    double top = max_value() > 0.0 ? _value / max_value() : 0.0;
    return {0, std::round(float(top) * (h - len)), size().x, len};
}

bool ScrollBar::gui_input(const GuiEvent& e) {
    Rect2 g = grabber_rect();
    if (auto* b = e.event.as<MouseButtonEvent>(); b && b->button == MouseButton::Left) {
        _dragging = false;
        if (b->pressed && g.has_point(e.local)) {
            _dragging = true;
            _grab_y = e.local.y - g.y;
        } else if (b->pressed) {
            user_set(_value + (e.local.y < g.y ? -_page : _page));
        }
        queue_redraw();
        return true;
    }
    if (e.event.is<MouseMotionEvent>()) {
        bool over = g.has_point(e.local);
        if (over != _over_grabber) {
            _over_grabber = over;
            queue_redraw();
        }
        if (!_dragging) return false;
        float travel = size().y - g.h;
        if (travel > 0.0f) user_set(double((e.local.y - _grab_y) / travel) * max_value());
        return true;
    }
    return false;
}

void ScrollBar::draw(Canvas& canvas) {
    _track.draw(canvas, local_rect());
    const StyleBox& g = _dragging ? _grabber_pressed : (_over_grabber && is_hovered()) ? _grabber_hover : _grabber;
    g.draw(canvas, grabber_rect());
}

}  // namespace eng
