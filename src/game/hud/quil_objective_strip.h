#pragma once
// The objective strip at the top centre: "Mục tiêu: " and the objective over the quest frame, in
// one line or two; hidden until an objective is set. It takes the pointer (a tap asks for the way).
#include <string_view>

#include "engine/ui/control.h"

namespace eng {
class Label;
}

class QuilObjectiveStrip : public eng::Control {
public:
    static constexpr eng::Vec2 ONE_LINE{320.0f, 42.0f};  /**< px, the smallest strip */
    static constexpr float TWO_LINES_H = 62.0f;
    static constexpr float TOP = 12.0f;
    static constexpr float FONT_SIZE = 16.0f;          /**< bold */
    static constexpr float TEXT_INSET = 12.0f;         /**< px of frame left and right of the text */

    /** The strip's size for a text of that single-line width (px) in a viewport that wide:
     *  the text plus 28 px, at least 320, at most min(600, the room between the status hub and
     *  the minimap); one line while the text fits, else two. */
    static eng::Vec2 size_for(float text_w, float viewport_w);

    QuilObjectiveStrip();
    /** Makes the contents; call once the strip is in the tree. */
    void build();
    /** Shows "Mục tiêu: " and the objective, measured once here; "" hides the strip. */
    void set_text(std::string_view objective);
    /** Sizes the strip for the viewport's width (the layout pass calls it). */
    void fit(float viewport_w);

    eng::Label* _text_l = nullptr;

private:
    float _text_w = 0.0f;  /**< px, the shown text on one line */
};
