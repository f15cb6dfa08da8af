#pragma once
// The skill picker a long press on a combat slot opens: a framed list of the player's sect and
// branch's skills, the one now on the slot as an accent button and the ones not learnt yet
// disabled. Choosing one assigns it to the slot; "✕" closes the picker.
#include <functional>
#include <string>
#include <vector>

#include "engine/io/json.h"
#include "engine/ui/panel.h"

namespace eng {
class Button;
class Label;
}  // namespace eng

class QuilSkillPicker : public eng::Panel {
public:
    static constexpr float WIDTH = 350.0f;
    static constexpr float ROW_H = 36.0f;

    QuilSkillPicker();

    /** "Gán chiêu vào nút chính · bảng 1", "Gán chiêu vào ô 2 · bảng 2". */
    static std::string title_for(int slot, int page);
    /** The skill's name ("Chiêu <idx>" without one), and its level while it is not learnt. */
    static std::string label_for(const eng::Json& skill, int idx, int level);

    /** Makes the list; call once the picker is in the tree. current: the skill now on the slot. */
    void build(int slot, int page, const eng::Json& skills, int level, int current, std::function<void(int)> choose,
               std::function<void()> close);

    int slot() const { return _slot; }
    eng::Button* close_button() const { return _close; }
    const std::vector<eng::Button*>& buttons() const { return _buttons; }

private:
    int _slot = 0;
    eng::Label* _title = nullptr;
    eng::Button* _close = nullptr;
    std::vector<eng::Button*> _buttons;  /**< by skill index */
};
