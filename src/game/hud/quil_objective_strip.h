#pragma once
// The objective strip at the top centre: "Mục tiêu: " and the objective over the quest frame, in
// one line or two; hidden until an objective is set. It takes the pointer (a tap asks for the way).
#include "engine/ui/control.h"

namespace eng {
class Label;
}

class QuilObjectiveStrip : public eng::Control {
public:
    static constexpr eng::Vec2 ONE_LINE{320.0f, 42.0f};  /**< px, the smallest strip */
    static constexpr float TOP = 12.0f;

    QuilObjectiveStrip();
    /** Makes the contents; call once the strip is in the tree. */
    void build();

    eng::Label* _text_l = nullptr;
};
