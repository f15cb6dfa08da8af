/*
 * Takes the largest visible child on each axis as its minimum and centres every child
 * independently, so several children overlap.
 */
#include "engine/ui/center_container.h"

namespace eng {

Vec2 CenterContainer::minimum_size() const {
    Vec2 m;
    for_each_visible_child([&](Control& c) {
        Vec2 s = c.combined_minimum_size();
        m = {std::max(m.x, s.x), std::max(m.y, s.y)};
    });
    return m;
}

void CenterContainer::sort_children() {
    for_each_visible_child([&](Control& c) {
        Vec2 s = c.combined_minimum_size();
        // Flooring keeps positions whole: 33 px in 100 starts at 33, not 33.5.
        c.set_rect({std::floor((size().x - s.x) * 0.5f), std::floor((size().y - s.y) * 0.5f), s.x, s.y});
    });
}

}  // namespace eng
