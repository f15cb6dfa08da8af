#pragma once
// A horizontal slider: a track and a grabber that the pointer drags; a press on the track jumps
// the grabber there. `value_changed` follows every change the pointer makes.
#include "engine/ui/control.h"
#include "engine/ui/range.h"
#include "engine/ui/style_box.h"

namespace eng {

class Slider : public Control {
public:
    static constexpr float GRABBER = 18.0f;  /**< px side of the grabber */

    explicit Slider(std::string name = {});

    void set_bounds(double min, double max, double step = 0.0);
    /** Sets the value without a signal. */
    void set_value(double v);
    double value() const { return _range.value; }
    void set_styles(StyleBox track, StyleBox grabber, StyleBox grabber_active);
    /** The pointer holds the grabber. */
    bool dragging() const { return _dragging; }

    Signal<double> value_changed;

protected:
    Vec2 minimum_size() const override { return {GRABBER * 2, GRABBER}; }
    bool gui_input(const GuiEvent& e) override;
    void draw(Canvas& canvas) override;
    void on_hover_changed(bool) override { queue_redraw(); }

private:
    void drag_to(float x);
    Rect2 grabber_rect() const;

    Range _range;
    StyleBox _track;
    StyleBox _grabber;
    StyleBox _grabber_active;
    bool _dragging = false;
};

}  // namespace eng
