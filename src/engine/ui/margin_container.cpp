/*
 * Insets its visible children by a margin on each side: the minimum size is the largest child
 * minimum on each axis plus the margins, and sorting fits each of those children into the same
 * inner rectangle, so several of them share one area.
 */
#include "engine/ui/margin_container.h"

namespace eng {

MarginContainer::MarginContainer(float margin, std::string name) : Container(std::move(name)) {
    set_margins(margin, margin, margin, margin);
}

void MarginContainer::set_margins(float left, float top, float right, float bottom) {
    const float sides[4] = {left, top, right, bottom};
    for (int i = 0; i < 4; ++i) _m[i] = positive_or(sides[i], 0.0f);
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
    // Margins wider than the container leave a size of 0, not a negative one: 10 and 10 in a width
    // of 15 give 0.
    Rect2 in{_m[0], _m[1], std::max(0.0f, size().x - _m[0] - _m[2]), std::max(0.0f, size().y - _m[1] - _m[3])};
    for_each_visible_child([&](Control& c) { fit_child(c, in); });
}

}  // namespace eng
