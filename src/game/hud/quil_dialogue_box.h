#pragma once
// The dialogue box near the bottom: the speaker's portrait, their title, a gold rule, the line
// and the button "Tiếp ▸", over the quest frame. Hidden until a line is shown; it takes the pointer.
// A line is typed out at TYPE_SPEED code points a second, laid out whole from the start so no
// word jumps lines; the portrait talks until the line shows whole or the box hides.
#include <cstddef>
#include <functional>
#include <string_view>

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
    static constexpr double TYPE_SPEED = 55.0;  /**< code points a second */

    QuilDialogueBox();
    /** Makes the contents; call once the box is in the tree. */
    void build(std::function<void()> on_next);

    /** Shows the box with the speaker's title and portrait and types the line from nothing. */
    void show_line(std::string_view speaker, std::string_view text);
    /** The typing step: the code points shown follow the time since the line began. */
    void step(double dt);
    /** Fewer code points shown than the line holds. */
    bool typing() const { return _shown < _length; }
    /** Shows the whole line at once. */
    void finish_typing();
    /** Hides the box; the portrait stops talking. */
    void close();

    QuilDialoguePortrait* _dialogue_portrait = nullptr;
    eng::Label* _title_l = nullptr;
    eng::Label* _text_l = nullptr;
    eng::Button* _next_btn = nullptr;

private:
    void show_count(size_t n);

    double _elapsed = 0.0;  /**< s the line has been typed */
    size_t _length = 0;     /**< code points of the line */
    size_t _shown = 0;
};
