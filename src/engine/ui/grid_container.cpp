/*
 * Lays out visible children in a grid by numbering them in order and turning each number into a
 * column and a row. The minimum size and the placement both start from the same measuring pass.
 * Placement then widens the expanding columns and rows before positioning the cells.
 */
#include "engine/ui/grid_container.h"

#include <vector>

namespace eng {

namespace {

float total(const std::vector<float>& v, float sep) {
    float t = 0.0f;
    for (float x : v) t += x;
    // Gaps lie only between entries: 10, 20 and 30 with a gap of 4 give 60 + 8 = 68. An empty list
    // is caught because size() - 1 would wrap around.
    return v.empty() ? 0.0f : t + sep * float(v.size() - 1);
}

/** Spreads extra over the marked entries equally. */
void spread(std::vector<float>& v, const std::vector<bool>& marked, float extra) {
    int n = 0;
    for (bool m : marked) n += m ? 1 : 0;
    if (n == 0 || extra <= 0.0f) return;
    for (size_t i = 0; i < v.size(); ++i) {
        if (marked[i]) v[i] += extra / float(n);
    }
}

}  // namespace

GridContainer::GridContainer(int columns, Vec2 separation, std::string name)
    : Container(std::move(name)), _columns(std::max(1, columns)), _sep(separation) {}

void GridContainer::set_columns(int n) {
    _columns = std::max(1, n);
    queue_sort();
    update_minimum_size();
}

void GridContainer::set_separation(Vec2 s) {
    _sep = {std::max(0.0f, s.x), std::max(0.0f, s.y)};
    queue_sort();
}

void GridContainer::measure(std::vector<float>& cols, std::vector<float>& rows, std::vector<bool>& col_x,
                            std::vector<bool>& row_x) const {
    int i = 0;
    for_each_visible_child([&](Control& c) {
        // i counts visible children only, so a hidden one leaves no hole. With three columns, i =
        // 5 lands in column 2, row 1. The division relies on _columns being at least 1.
        size_t col = size_t(i % _columns), row = size_t(i / _columns);
        if (cols.size() <= col) cols.resize(col + 1, 0.0f), col_x.resize(col + 1, false);
        if (rows.size() <= row) rows.resize(row + 1, 0.0f), row_x.resize(row + 1, false);
        Vec2 m = c.combined_minimum_size();
        cols[col] = std::max(cols[col], m.x);
        rows[row] = std::max(rows[row], m.y);
        if (c.h_size_flags() & size_flag::Expand) col_x[col] = true;
        if (c.v_size_flags() & size_flag::Expand) row_x[row] = true;
        ++i;
    });
}

Vec2 GridContainer::minimum_size() const {
    std::vector<float> cols, rows;
    std::vector<bool> cx, rx;
    measure(cols, rows, cx, rx);
    return {total(cols, _sep.x), total(rows, _sep.y)};
}

void GridContainer::sort_children() {
    std::vector<float> cols, rows;
    std::vector<bool> cx, rx;
    measure(cols, rows, cx, rx);
    // With a width of 200, a gap of 4 and two expanding columns of 50 and 30, the spare 116 makes
    // them 108 and 88, starting at 0 and 112.
    spread(cols, cx, size().x - total(cols, _sep.x));
    spread(rows, rx, size().y - total(rows, _sep.y));
    int i = 0;
    float y = 0.0f;
    std::vector<float> xs(cols.size(), 0.0f);
    for (size_t c = 1; c < cols.size(); ++c) xs[c] = xs[c - 1] + cols[c - 1] + _sep.x;
    for_each_visible_child([&](Control& c) {
        size_t col = size_t(i % _columns), row = size_t(i / _columns);
        if (col == 0 && row > 0) y += rows[row - 1] + _sep.y;
        fit_child(c, {xs[col], y, cols[col], rows[row]});
        ++i;
    });
}

}  // namespace eng
