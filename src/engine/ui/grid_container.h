#pragma once
// Children in rows of a fixed number of columns, in order. Each column is as wide as its widest
// child and each row as tall as its tallest; columns (rows) with an expanding child share the
// spare width (height) equally.
#include "engine/ui/container.h"

namespace eng {

class GridContainer : public Container {
public:
    explicit GridContainer(int columns = 1, Vec2 separation = {4, 4}, std::string name = {});

    void set_columns(int n);
    int columns() const { return _columns; }
    void set_separation(Vec2 s);

protected:
    Vec2 minimum_size() const override;
    void sort_children() override;

private:
    /** Column widths and row heights of the minimum sizes, with the expand marks. */
    void measure(std::vector<float>& cols, std::vector<float>& rows, std::vector<bool>& col_x,
                 std::vector<bool>& row_x) const;

    int _columns;
    Vec2 _sep;  /**< px between columns, between rows */
};

}  // namespace eng
