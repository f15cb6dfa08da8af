#pragma once
// Shows the tooltip of whatever a real mouse pointer rests on: a small box with the text, beside
// the pointer and kept on screen. Put one on the front layer; it never takes the pointer.
#include <string>

#include "engine/ui/control.h"
#include "engine/ui/style_box.h"

namespace eng {

class TooltipView : public Control {
public:
    static constexpr int64_t DELAY_MS = 600;       /**< rest before a tooltip shows */
    static constexpr Vec2 OFFSET{14.0f, 20.0f};    /**< px from the pointer */

    explicit TooltipView(std::string name = "tooltip");

    void set_style(StyleBox box) { _box = box; queue_redraw(); }
    void set_font(FontRole role, float size, Color color);
    /** The text shown now; empty while hidden. */
    const std::string& shown_text() const { return _text; }

protected:
    void process(double dt) override;
    void draw(Canvas& canvas) override;

private:
    void show_text(const std::string& text);

    StyleBox _box;
    FontRole _role;
    float _size = 15.0f;
    Color _color{1, 1, 1, 1};
    std::string _text;
};

}  // namespace eng
