/*
 * Measures and places visible children in a row or column with a single routine: along and across
 * pick the coordinate, so the two orientations share every step. The minimum is the sum along the
 * axis and the largest child across it. Sorting first sets aside room for non-expanding children
 * and separations, then divides the rest, then hands out cells in child order.
 */
#include "engine/ui/box_container.h"

#include <vector>

namespace eng {

namespace {

float along(Vec2 v, bool vertical) { return vertical ? v.y : v.x; }
float across(Vec2 v, bool vertical) { return vertical ? v.x : v.y; }

struct Slot {
    Control* child;
    float min;      /**< along the axis */
    float size;     /**< given along the axis */
    bool expand;
    bool fixed;     /**< an expanding child held at its minimum */
};

}  // namespace

void BoxContainer::set_separation(float px) {
    _sep = positive_or(px, 0.0f);
    queue_sort();
}

Vec2 BoxContainer::minimum_size() const {
    float sum = 0.0f, wide = 0.0f;
    int n = 0;
    for_each_visible_child([&](Control& c) {
        Vec2 m = c.combined_minimum_size();
        sum += along(m, _vertical);
        wide = std::max(wide, across(m, _vertical));
        ++n;
    });
    // Gaps lie only between neighbours: three children at 4 px add 8, one child or none adds
    // nothing.
    if (n > 1) sum += _sep * float(n - 1);
    return _vertical ? Vec2{wide, sum} : Vec2{sum, wide};
}

void BoxContainer::sort_children() {
    std::vector<Slot> slots;
    float fixed_total = 0.0f;
    for_each_visible_child([&](Control& c) {
        uint8_t flags = _vertical ? c.v_size_flags() : c.h_size_flags();
        float m = along(c.combined_minimum_size(), _vertical);
        bool expand = flags & size_flag::Expand;
        slots.push_back({&c, m, m, expand, false});
        if (!expand) fixed_total += m;
    });
    if (slots.empty()) return;
    float room = along(size(), _vertical) - fixed_total - _sep * float(slots.size() - 1);
    // Share the room by ratio; a child whose share is below its minimum keeps the minimum and
    // leaves the sharing, and the rest share again.
    for (bool again = true; again;) {
        again = false;
        // With room 100, equal ratios and minimums 70 and 10, both shares start at 50. The first
        // child is held at 70, so the second pass gives the other 30.
        float ratios = 0.0f, left = room;
        for (Slot& s : slots) {
            if (!s.expand) continue;
            if (s.fixed) left -= s.min;
            else ratios += s.child->stretch_ratio();
        }
        for (Slot& s : slots) {
            if (!s.expand || s.fixed) continue;
            float share = ratios > 0.0f ? left * s.child->stretch_ratio() / ratios : 0.0f;
            if (share < s.min) {
                s.fixed = again = true;
                s.size = s.min;
                // Fixing a child changes both left and ratios, so the pass restarts. Each restart
                // fixes one more slot, which bounds the loop.
                break;
            }
            s.size = share;
        }
    }
    float at = 0.0f, cross = across(size(), _vertical);
    for (Slot& s : slots) {
        Rect2 cell = _vertical ? Rect2{0, at, cross, s.size} : Rect2{at, 0, s.size, cross};
        fit_child(*s.child, cell);
        at += s.size + _sep;
    }
}

}  // namespace eng
