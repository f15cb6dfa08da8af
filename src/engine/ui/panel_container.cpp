#include "engine/ui/panel_container.h"

namespace eng {

void PanelContainer::set_style(StyleBox s) {
    _style = s;
    queue_redraw();
    queue_sort();
    update_minimum_size();
}

Vec2 PanelContainer::minimum_size() const {
    Vec2 m;
    for_each_visible_child([&](Control& c) {
        Vec2 s = c.combined_minimum_size();
        m = {std::max(m.x, s.x), std::max(m.y, s.y)};
    });
    return m + _style.minimum_size();
}

void PanelContainer::sort_children() {
    Rect2 in = _style.content_rect(local_rect());
    for_each_visible_child([&](Control& c) { fit_child(c, in); });
}

}  // namespace eng
