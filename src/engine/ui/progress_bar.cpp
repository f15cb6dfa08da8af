#include "engine/ui/progress_bar.h"

namespace eng {

ProgressBar::ProgressBar(std::string name) : Control(std::move(name)) {
    _bg = StyleBox::flat({0.1f, 0.1f, 0.1f, 0.9f});
    _fill = StyleBox::flat({0.3f, 0.7f, 0.3f, 1});
    set_pointer_filter(PointerFilter::Ignore);
}

void ProgressBar::set_bounds(double min, double max) {
    _range.set_bounds(min, max);
    queue_redraw();
}

void ProgressBar::set_value(double v) {
    if (_range.set(v)) queue_redraw();
}

void ProgressBar::set_styles(StyleBox background, StyleBox fill) {
    _bg = background;
    _fill = fill;
    queue_redraw();
}

Rect2 ProgressBar::fill_rect() const {
    return {0, 0, std::round(size().x * float(_range.ratio())), size().y};
}

void ProgressBar::draw(Canvas& canvas) {
    _bg.draw(canvas, local_rect());
    Rect2 f = fill_rect();
    if (f.w > 0.0f) _fill.draw(canvas, f);
}

}  // namespace eng
