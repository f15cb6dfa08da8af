#pragma once
// A plain panel: one style box over its rectangle.
#include "engine/ui/control.h"
#include "engine/ui/style_box.h"

namespace eng {

class Panel : public Control {
public:
    explicit Panel(StyleBox style = StyleBox::flat({0.1f, 0.1f, 0.1f, 0.9f}), std::string name = {})
        : Control(std::move(name)), _style(style) {}

    const StyleBox& style() const { return _style; }
    void set_style(StyleBox s) { _style = s; queue_redraw(); }

protected:
    void draw(Canvas& canvas) override { _style.draw(canvas, local_rect()); }

private:
    StyleBox _style;
};

}  // namespace eng
