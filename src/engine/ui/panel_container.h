#pragma once
// A style box behind children that fill its content rectangle (the box's content margins).
#include "engine/ui/container.h"
#include "engine/ui/style_box.h"

namespace eng {

class PanelContainer : public Container {
public:
    explicit PanelContainer(StyleBox style = StyleBox::flat({0.1f, 0.1f, 0.1f, 0.9f}), std::string name = {})
        : Container(std::move(name)), _style(style) {
        set_pointer_filter(PointerFilter::Stop);  // a drawn panel is solid to the pointer
    }

    const StyleBox& style() const { return _style; }
    void set_style(StyleBox s);

protected:
    Vec2 minimum_size() const override;
    void sort_children() override;
    void draw(Canvas& canvas) override { _style.draw(canvas, local_rect()); }

private:
    StyleBox _style;
};

}  // namespace eng
