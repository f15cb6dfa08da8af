/*
 * Shows one quest as a framed panel, with an expand button that stands in for it while collapsed.
 * build makes both hidden and has to run before the setters, which use the widget pointers
 * unchecked. set_quest formats the record, measures the wrapped objective and sizes the panel from
 * that height. It and set_collapsed both end in show_state, which picks the panel, the expand
 * button or neither from the two flags.
 */
#include "game/hud/quil_quest_tracker.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/render/font_library.h"
#include "engine/ui/button.h"
#include "engine/ui/control.h"
#include "engine/ui/gui.h"
#include "engine/ui/label.h"
#include "engine/ui/nine_slice.h"
#include "game/hud/quil_hud_kit.h"
#include "game/ui/quil_style.h"

namespace {

constexpr float PAD = 14.0f;
constexpr float TEXT_Y = 58.0f;     /**< the objective's top; above it header and title */
constexpr float MIN_TEXT_H = 24.0f; /**< the objective's room, clamped */
constexpr float MAX_TEXT_H = 64.0f;
constexpr float TEXT_GAP = 8.0f;
// 96 px, the height before a quest is measured; height_for(0, false) gives the same.
constexpr float START_H = TEXT_Y + MIN_TEXT_H + PAD;
constexpr eng::Vec2 COLLAPSE_SIZE{28.0f, 24.0f};
constexpr eng::Vec2 CLAIM_SIZE{150.0f, 36.0f};
constexpr float HINT_W = 92.0f;

// The gap is added before the clamp: 30 px of text gets 38 px of room, no text gets 24, and 90 px
// of text stops at 64.
float objective_room(float text_h) { return std::clamp(text_h + TEXT_GAP, MIN_TEXT_H, MAX_TEXT_H); }

}  // namespace

std::string QuilQuestTracker::objective_text(const eng::Json& quest) {
    std::string text = eng::read_str(quest, "objective");
    if (text.empty()) text = eng::read_str(quest, "desc");
    const int target = eng::read_int(quest, "target", 0);
    // A missing target reads as 0 and shows no counter, like a target of 1; progress 2 with target
    // 5 appends "  (2/5)".
    if (target > 1) {
        char count[40];
        std::snprintf(count, sizeof count, "  (%d/%d)", eng::read_int(quest, "progress", 0), target);
        text += count;
    }
    const std::string reward = eng::read_str(quest, "reward");
    if (!reward.empty()) text += "\nThưởng: " + reward;
    return text;
}

// A 30 px objective gives 58 + 38 + 14 = 110, or 156 with the claim button's share.
float QuilQuestTracker::height_for(float text_h, bool claim) {
    return TEXT_Y + objective_room(text_h) + PAD + (claim ? CLAIM_H : 0.0f);
}

void QuilQuestTracker::build(eng::Node& parent, Actions actions) {
    _quest_panel = parent.make_child<eng::Control>("quest_panel");
    _quest_panel->set_rect({POS, {WIDTH_TOUCH, START_H}});
    eng::Control& p = *_quest_panel;
    QuilHudKit::_nine(p, QuilHudKit::QUEST_FRAME, p.local_rect(), QuilHudKit::QUEST_FRAME_MARGIN)
        ->set_anchors_preset(eng::LayoutPreset::FullRect);
    _header_l = QuilStyle::label(p, "◆ NHIỆM VỤ CHÍNH", 13.0f, QuilStyle::GOLD, {PAD, 9}, QuilStyle::Bold::Yes);
    _hint_l = QuilStyle::label(p, "Tìm đường ▸", 12.0f, QuilStyle::MUTED, {}, QuilStyle::Bold::Yes,
                               eng::HAlign::Right);
    // Both callbacks below hold their own copy, since they run after the actions parameter is
    // gone.
    auto collapse = actions.collapse;
    _quest_collapse_btn = QuilStyle::button(p, "−", {{0, 7}, COLLAPSE_SIZE}, [collapse] { collapse(true); }, 16.0f);
    _quest_collapse_btn->set_name("quest_collapse");
    _quest_collapse_btn->set_tooltip("Thu gọn nhiệm vụ");
    _title_l = QuilStyle::label(p, {}, 17.0f, QuilStyle::INK, {PAD, 30});
    _title_l->set_font(QuilStyle::TITLE_ROLE, 17.0f);
    _objective_l = QuilStyle::label(p, {}, TEXT_SIZE, QuilStyle::INK, {PAD, TEXT_Y}, QuilStyle::Bold::No,
                                    eng::HAlign::Left, eng::Wrap::Word);
    _claim_pos = {PAD, START_H - 2.0f};
    _claim_btn = QuilStyle::button(p, "Nhận thưởng", {_claim_pos, CLAIM_SIZE}, std::move(actions.claim), 16.0f,
                                   QuilStyle::Accent::Yes);
    _claim_btn->hide();
    _quest_panel->hide();

    // A child of parent, not of the panel, because hiding the panel would otherwise hide the
    // button that brings it back.
    _quest_expand_btn = QuilStyle::button(parent, std::string(EXPAND_TEXT), {POS, {168, 38}},
                                          [collapse] { collapse(false); }, 15.0f, QuilStyle::Accent::Yes);
    _quest_expand_btn->set_name("quest_expand");
    _quest_expand_btn->set_tooltip("Mở nhiệm vụ");
    _quest_expand_btn->hide();
    // Gives the collapse button and the hint their x, which they were created without.
    set_width(WIDTH_TOUCH);
}

void QuilQuestTracker::set_quest(const eng::Json& quest, bool claimable) {
    _quest_has = quest.is_object() && !quest.empty();
    _quest_claimable = _quest_has && claimable;
    // Without a quest the old texts and sizes stay in the hidden panel; the flags alone take it
    // off the screen.
    if (_quest_has) {
        _title_l->set_text(eng::read_str(quest, "title", "Nhiệm vụ"));
        const std::string text = objective_text(quest);
        const float text_h = fit_objective(text);
        _objective_l->set_text(text);
        // The button's top lies 2 px above the bottom the tracker has without it.
        _claim_pos.y = height_for(text_h, false) - 2.0f;
        _quest_panel->set_size({_quest_panel->size().x, height_for(text_h, _quest_claimable)});
        // Has to follow the update of _claim_pos, from which it places the button; it also undoes
        // a scale left by an earlier pulse.
        pulse_claim(1.0f);
    }
    _claim_btn->set_visible(_quest_claimable);
    _quest_expand_btn->set_text(std::string(_quest_claimable ? EXPAND_CLAIM_TEXT : EXPAND_TEXT));
    show_state();
}

float QuilQuestTracker::fit_objective(const std::string& text) {
    eng::Gui* g = _quest_panel->gui();
    // No gui means no fonts to measure with: 0 leads to the smallest panel height, and the label
    // keeps its size and line limit.
    if (!g) return 0.0f;
    const eng::Font f = g->font(QuilStyle::REGULAR_ROLE, TEXT_SIZE);
    eng::wrap_text(g->fonts(), f, text, WRAP_W, eng::Wrap::Word, _lines);
    const float line_h = g->fonts().metrics(f).line_height;
    const float text_h = float(_lines.size()) * line_h;
    const float room = objective_room(text_h);
    // As many lines as the clamped room holds; the rest is cut at a line, not mid-glyph.
    const int fits = line_h > 0.0f ? int(std::floor((room - TEXT_GAP) / line_h + 1e-3f)) : 1;
    // Five 18 px lines make 90 px, the room clamps to 64, and (64 - 8) / 18 floors to 3 lines. The
    // 1e-3 keeps an exact fit from losing a line to rounding, and the max keeps one line when even
    // that is taller than the room.
    _objective_l->set_max_lines(std::max(1, fits));
    _objective_l->set_size({_objective_l->size().x, room});
    // Returned unclamped, since height_for adds the gap and clamps by itself.
    return text_h;
}

void QuilQuestTracker::set_collapsed(bool collapsed) {
    _quest_collapsed = collapsed;
    show_state();
}

void QuilQuestTracker::show_state() {
    _quest_panel->set_visible(_quest_has && !_quest_collapsed);
    _quest_expand_btn->set_visible(_quest_has && _quest_collapsed);
}

void QuilQuestTracker::set_width(float width) {
    _quest_panel->set_size({width, _quest_panel->size().y});
    // At a width of 324 the collapse button starts at x 286, the hint at 188, and the objective
    // gets 296 px.
    const float collapse_x = width - PAD - COLLAPSE_SIZE.x + 4.0f;
    _quest_collapse_btn->set_position({collapse_x, 7});
    _hint_l->set_rect({collapse_x - 6.0f - HINT_W, 10, HINT_W, 18});
    _objective_l->set_size({width - 2 * PAD, _objective_l->size().y});
}

float QuilQuestTracker::taken_height() const {
    if (!_quest_has) return 0.0f;
    return _quest_collapsed ? COLLAPSED_H : _quest_panel->size().y + 8.0f;
}

void QuilQuestTracker::pulse_claim(float s) {
    eng::Button& b = *_claim_btn;
    b.set_scale({s, s});
    // Shifts by half the size change so the centre stays put: at s = 1.1 the 150 by 36 button
    // moves 7.5 px left and 1.8 px up.
    b.set_position(_claim_pos + b.size() * ((1.0f - s) * 0.5f));
}

// The flag alone is not enough: a collapsed tracker hides the panel, and the button with it, while
// the claim still waits.
bool QuilQuestTracker::claim_showing() const { return _quest_claimable && _claim_btn->is_visible_in_tree(); }
