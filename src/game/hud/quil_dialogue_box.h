#pragma once
// The dialogue box near the bottom: the speaker's portrait, their title, a gold rule, the line
// and the button "Tiếp ▸", over the quest frame. Hidden until a line is shown; it takes the pointer.
#include <functional>

#include "engine/ui/control.h"

namespace eng {
class Button;
class Label;
}  // namespace eng
class QuilDialoguePortrait;

class QuilDialogueBox : public eng::Control {
public:
    static constexpr eng::Vec2 SIZE{760.0f, 190.0f};
    static constexpr float FROM_BOTTOM = 242.0f;

    QuilDialogueBox();
    /** Makes the contents; call once the box is in the tree. */
    void build(std::function<void()> on_next);

    QuilDialoguePortrait* _dialogue_portrait = nullptr;
    eng::Label* _title_l = nullptr;
    eng::Label* _text_l = nullptr;
    eng::Button* _next_btn = nullptr;
};
