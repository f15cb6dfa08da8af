#include "engine/ui/margin_container.h"

namespace eng {

namespace {
float nonneg(float v) { return std::isfinite(v) && v > 0.0f ? v : 0.0f; }
}

MarginContainer::MarginContainer(float margin, std::string name) : Container(std::move(name)) {
    set_margins(margin, margin, margin, margin);
}

void MarginContainer::set_margins(float left, float top, float right, float bottom) {
    _m[0] = nonneg(left), _m[1] = nonneg(top), _m[2] = nonneg(right), _m[3] = nonneg(bottom);
    queue_sort();
    update_minimum_size();
}

Vec2 MarginContainer::minimum_size() const {
    Vec2 m;
    for_each_visible_child([&](Control& c) {
        Vec2 s = c.combined_minimum_size();
        m = {std::max(m.x, s.x), std::max(m.y, s.y)};
    });
    return {m.x + _m[0] + _m[2], m.y + _m[1] + _m[3]};
}

void MarginContainer::sort_children() {
    Rect2 in{_m[0], _m[1], std::max(0.0f, size().x - _m[0] - _m[2]), std::max(0.0f, size().y - _m[1] - _m[3])};
    for_each_visible_child([&](Control& c) { fit_child(c, in); });
}

}  // namespace eng
