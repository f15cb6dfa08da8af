#include "game/hud/quil_quest_tracker.h"

#include "engine/ui/button.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "engine/ui/nine_slice.h"
#include "game/hud/quil_hud_kit.h"
#include "game/ui/quil_style.h"

namespace {

constexpr float PAD = 14.0f;
constexpr float START_H = 96.0f;  /**< 58 + the smallest objective (24) + 14 */
constexpr eng::Vec2 COLLAPSE_SIZE{28.0f, 24.0f};
constexpr float HINT_W = 92.0f;

}  // namespace

void QuilQuestTracker::build(eng::Node& parent, std::function<void()> on_claim) {
    _quest_panel = parent.make_child<eng::Control>("quest_panel");
    _quest_panel->set_rect({POS, {WIDTH_TOUCH, START_H}});
    eng::Control& p = *_quest_panel;
    QuilHudKit::_nine(p, QuilHudKit::QUEST_FRAME, p.local_rect(), QuilHudKit::QUEST_FRAME_MARGIN)
        ->set_anchors_preset(eng::LayoutPreset::FullRect);
    _header_l = QuilStyle::label(p, "◆ NHIỆM VỤ CHÍNH", 13.0f, QuilStyle::GOLD, {PAD, 9}, QuilStyle::Bold::Yes);
    _hint_l = QuilStyle::label(p, "Tìm đường ▸", 12.0f, QuilStyle::MUTED, {}, QuilStyle::Bold::Yes,
                               eng::HAlign::Right);
    _quest_collapse_btn = QuilStyle::button(p, "−", {{0, 7}, COLLAPSE_SIZE}, {}, 16.0f);
    _quest_collapse_btn->set_name("quest_collapse");
    _quest_collapse_btn->set_tooltip("Thu gọn nhiệm vụ");
    _title_l = QuilStyle::label(p, {}, 17.0f, QuilStyle::INK, {PAD, 30});
    _title_l->set_font(QuilStyle::TITLE_ROLE, 17.0f);
    _objective_l = QuilStyle::label(p, {}, 14.0f, QuilStyle::INK, {PAD, 58}, QuilStyle::Bold::No, eng::HAlign::Left,
                                    eng::Wrap::Word);
    _objective_l->set_max_lines(4);
    _claim_btn = QuilStyle::button(p, "Nhận thưởng", {PAD, START_H - 2, 150, 36}, std::move(on_claim), 16.0f,
                                   QuilStyle::Accent::Yes);
    _claim_btn->hide();
    _quest_panel->hide();

    _quest_expand_btn = QuilStyle::button(parent, "◆ Nhiệm vụ ▸", {POS, {168, 38}}, {}, 15.0f, QuilStyle::Accent::Yes);
    _quest_expand_btn->set_name("quest_expand");
    _quest_expand_btn->set_tooltip("Mở nhiệm vụ");
    _quest_expand_btn->hide();
    set_width(WIDTH_TOUCH);
}

void QuilQuestTracker::set_width(float width) {
    _quest_panel->set_size({width, _quest_panel->size().y});
    const float collapse_x = width - PAD - COLLAPSE_SIZE.x + 4.0f;
    _quest_collapse_btn->set_position({collapse_x, 7});
    _hint_l->set_rect({collapse_x - 6.0f - HINT_W, 10, HINT_W, 18});
    _objective_l->set_size({width - 2 * PAD, _objective_l->size().y});
}

float QuilQuestTracker::taken_height() const {
    if (!_quest_has) return 0.0f;
    return _quest_collapsed ? COLLAPSED_H : _quest_panel->size().y + 8.0f;
}
