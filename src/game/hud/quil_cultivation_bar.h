#pragma once
// The cultivation bar centred on the bottom edge (a framed sky-blue bar with its text over it)
// and the breakthrough button above it, hidden until the player may break through.
#include <functional>

#include "engine/core/math.h"

namespace eng {
class Button;
class Label;
class Node;
class ProgressBar;
}  // namespace eng

class QuilCultivationBar {
public:
    static constexpr eng::Vec2 BAR_SIZE{520.0f, 28.0f};
    static constexpr eng::Vec2 BUTTON_SIZE{168.0f, 38.0f};
    static constexpr float BUTTON_FROM_BOTTOM = 98.0f;
    static constexpr eng::Color FILL{0.45f, 0.78f, 1.0f};

    /** Builds the bar, its text, then the button (hidden), as the last children of parent. */
    void build(eng::Node& parent, std::function<void()> on_breakthrough);
    void place(eng::Vec2 size);

    eng::ProgressBar* _bar = nullptr;
    eng::Label* _text_l = nullptr;
    eng::Button* _break_btn = nullptr;
};
