/*
 * Holds the colour a control paints over its area; changing it queues a redraw but no layout,
 * since the minimum does not depend on it.
 */
#pragma once
// A rectangle of one colour.
#include "engine/ui/control.h"

namespace eng {

class ColorRect : public Control {
public:
    explicit ColorRect(Color color = {1, 1, 1, 1}, std::string name = {}) : Control(std::move(name)), _color(color) {}

    Color color() const { return _color; }
    void set_color(Color c) { _color = c; queue_redraw(); }

protected:
    void draw(Canvas& canvas) override;

private:
    Color _color;
};

}  // namespace eng
