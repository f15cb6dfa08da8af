#pragma once
// A horizontal bar: a background box over the whole rectangle and a fill box over the part the
// value reaches, from the left.
#include "engine/ui/control.h"
#include "engine/ui/range.h"
#include "engine/ui/style_box.h"

namespace eng {

class ProgressBar : public Control {
public:
    explicit ProgressBar(std::string name = {});

    void set_bounds(double min, double max);
    void set_value(double v);
    double value() const { return _range.value; }
    double min() const { return _range.min; }
    double max() const { return _range.max; }
    double ratio() const { return _range.ratio(); }
    void set_styles(StyleBox background, StyleBox fill);
    const StyleBox& background_style() const { return _bg; }
    const StyleBox& fill_style() const { return _fill; }
    /** The filled part, local coordinates. */
    Rect2 fill_rect() const;

protected:
    void draw(Canvas& canvas) override;

private:
    Range _range;
    StyleBox _bg;
    StyleBox _fill;
};

}  // namespace eng
