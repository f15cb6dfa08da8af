/*
 * Collapses many layout requests into one deferred sort and gives subclasses the shared rule for
 * placing a child in its cell.
 */
#include "engine/ui/container.h"

#include "engine/scene/scene_tree.h"

namespace eng {

void Container::queue_sort() {
    // Requests outside a tree are dropped; Control::enter_tree queues one on entry.
    if (_sort_queued || !tree()) return;
    _sort_queued = true;
    // The container may be gone before the deferred call runs, so a handle is captured instead of
    // this.
    Handle<Control> self(this);
    tree()->call_deferred([self] {
        if (auto* c = static_cast<Container*>(self.get())) c->sort_now();
    });
}

void Container::sort_now() {
    // Cleared first, so a change made while sorting can queue another sort.
    _sort_queued = false;
    Vec2 min = combined_minimum_size();
    if (size().x < min.x || size().y < min.y) set_size(size());  // the clamp grows it
    sort_children();
}

void Container::fit_child(Control& child, Rect2 cell) {
    Vec2 min = child.combined_minimum_size();
    Rect2 r = cell;
    auto axis = [](uint8_t flags, float start, float span, float need, float& out_pos, float& out_size) {
        // Fill wins over the shrink flags. Otherwise a need of 40 in a span of 100 starts at 30
        // centred, 60 at the end, or 0.
        if (flags & size_flag::Fill) {
            out_pos = start;
            out_size = span;
            return;
        }
        out_size = need;
        if (flags & size_flag::ShrinkCenter) {
            out_pos = start + (span - need) * 0.5f;
        } else if (flags & size_flag::ShrinkEnd) {
            out_pos = start + span - need;
        } else {
            out_pos = start;
        }
    };
    axis(child.h_size_flags(), cell.x, cell.w, min.x, r.x, r.w);
    axis(child.v_size_flags(), cell.y, cell.h, min.y, r.y, r.h);
    child.set_rect({std::floor(r.x), std::floor(r.y), std::round(r.w), std::round(r.h)});
}

}  // namespace eng
