#pragma once
// The quest tracker under the status hub (header, route hint, collapse button, title, objective,
// claim button, over the quest frame) and the expand button shown in its place while it is
// collapsed. Both are hidden until a quest is set.
#include <functional>

#include "engine/core/math.h"

namespace eng {
class Button;
class Control;
class Label;
class Node;
}  // namespace eng

class QuilQuestTracker {
public:
    static constexpr eng::Vec2 POS{16.0f, 106.0f};
    static constexpr float WIDTH_PC = 420.0f;
    static constexpr float WIDTH_TOUCH = 324.0f;
    static constexpr float COLLAPSED_H = 50.0f;  /**< room the expand button takes */

    /** Builds the tracker, then the expand button, as the last children of parent. */
    void build(eng::Node& parent, std::function<void()> on_claim);
    /** Width of the tracker; the collapse button and the hint follow its right edge. */
    void set_width(float width);
    /** Room the tracker (or the expand button) takes below its top; 0 without a quest. */
    float taken_height() const;

    bool _quest_has = false;         /**< a quest is shown */
    bool _quest_collapsed = false;
    eng::Control* _quest_panel = nullptr;
    eng::Label* _header_l = nullptr;
    eng::Label* _hint_l = nullptr;   /**< "Tìm đường ▸": the pointer goes through to the tracker */
    eng::Button* _quest_collapse_btn = nullptr;
    eng::Label* _title_l = nullptr;
    eng::Label* _objective_l = nullptr;
    eng::Button* _claim_btn = nullptr;
    eng::Button* _quest_expand_btn = nullptr;
};
