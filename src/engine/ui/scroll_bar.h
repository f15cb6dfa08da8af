#pragma once
// A vertical scroll bar: a track and a grabber whose length shows the page against the whole.
// Dragging the grabber scrolls; a press on the track moves by a page. `value` runs from 0 to
// max - page.
#include "engine/ui/control.h"
#include "engine/ui/range.h"
#include "engine/ui/style_box.h"

namespace eng {

class ScrollBar : public Control {
public:
    static constexpr float MIN_WIDTH = 16.0f;    /**< px */
    static constexpr float MIN_GRABBER = 24.0f;  /**< px, along the bar */

    explicit ScrollBar(std::string name = {});

    /** The whole length and the page shown, px; the value is kept in range. */
    void set_extent(double max, double page);
    double max() const { return _max; }
    double page() const { return _page; }
    /** 0 .. max - page. */
    double value() const { return _value; }
    void set_value(double v);
    double max_value() const { return std::max(0.0, _max - _page); }
    void set_styles(StyleBox track, StyleBox grabber, StyleBox grabber_hover, StyleBox grabber_pressed);
    Rect2 grabber_rect() const;
    bool dragging() const { return _dragging; }

    /** The pointer moved the value. */
    Signal<double> scrolled;

protected:
    Vec2 minimum_size() const override { return {MIN_WIDTH, MIN_GRABBER}; }
    bool gui_input(const GuiEvent& e) override;
    void draw(Canvas& canvas) override;
    void on_hover_changed(bool) override { queue_redraw(); }

private:
    void user_set(double v);

    double _max = 0.0, _page = 0.0, _value = 0.0;  /**< px */
    StyleBox _track, _grabber, _grabber_hover, _grabber_pressed;
    bool _dragging = false;
    bool _over_grabber = false;
    float _grab_y = 0.0f;  /**< where on the grabber the drag holds it, px */
};

}  // namespace eng
