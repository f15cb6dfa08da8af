#pragma once
// The quest tracker under the status hub (header, route hint, collapse button, title, objective,
// claim button, over the quest frame) and the expand button shown in its place while it is
// collapsed. Both are hidden until a quest is set. It shows what it is given; the HUD saves the
// collapsed state and turns taps on the tracker into quest_tapped.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/io/json.h"
#include "engine/ui/text_wrap.h"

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
    static constexpr float WRAP_W = 300.0f;      /**< px the objective is measured at */
    static constexpr float TEXT_SIZE = 14.0f;    /**< the objective, regular */
    static constexpr float CLAIM_H = 46.0f;      /**< px the claim button adds */
    static constexpr std::string_view EXPAND_TEXT = "◆ Nhiệm vụ ▸";
    static constexpr std::string_view EXPAND_CLAIM_TEXT = "◆ Nhiệm vụ ! ▸";

    struct Actions {
        std::function<void()> claim;
        std::function<void(bool collapsed)> collapse;  /**< "−" asks true, the expand button false */
    };

    /** The objective line of a quest record: objective (else desc), "  (progress/target)" when
     *  the target is above 1, and "Thưởng: " with the reward on a second line. */
    static std::string objective_text(const eng::Json& quest);
    /** The tracker's height for an objective of that wrapped height (px). */
    static float height_for(float text_h, bool claim);

    /** Builds the tracker, then the expand button, as the last children of parent. */
    void build(eng::Node& parent, Actions actions);
    /** Shows a quest record (title, objective, claim button exactly when claimable); an empty
     *  record hides the tracker, its expand button and the claim button. */
    void set_quest(const eng::Json& quest, bool claimable);
    /** Shows the tracker or, collapsed, the expand button in its place (with a quest). */
    void set_collapsed(bool collapsed);
    /** Width of the tracker; the collapse button and the hint follow its right edge. */
    void set_width(float width);
    /** Room the tracker (or the expand button) takes below its top; 0 without a quest. */
    float taken_height() const;
    /** The claim button scaled by s about its centre while it shows (1: its own place). */
    void pulse_claim(float s);
    /** Whether the claim button can be seen: a claim waits and the tracker is shown. */
    bool claim_showing() const;

    bool _quest_has = false;         /**< a quest is shown */
    bool _quest_claimable = false;
    bool _quest_collapsed = false;
    eng::Control* _quest_panel = nullptr;
    eng::Label* _header_l = nullptr;
    eng::Label* _hint_l = nullptr;   /**< "Tìm đường ▸": the pointer goes through to the tracker */
    eng::Button* _quest_collapse_btn = nullptr;
    eng::Label* _title_l = nullptr;
    eng::Label* _objective_l = nullptr;
    eng::Button* _claim_btn = nullptr;
    eng::Button* _quest_expand_btn = nullptr;

private:
    void show_state();
    /** Height of the objective wrapped at WRAP_W; also fits the label to it. */
    float fit_objective(const std::string& text);

    eng::Vec2 _claim_pos;                /**< the claim button's own top-left */
    std::vector<eng::TextLine> _lines;   /**< scratch for measuring the objective */
};
