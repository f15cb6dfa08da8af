#include "game/hud/quil_cultivation_bar.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "game/hud/quil_hud_kit.h"
#include "game/ui/quil_style.h"

void QuilCultivationBar::build(eng::Node& parent, std::function<void()> on_breakthrough) {
    _bar = QuilHudKit::_framed_bar(parent, {{0, 0}, BAR_SIZE}, FILL, "assets/ui/hud_exp_bar.png");
    _bar->set_name("cultivation_bar");
    // The text rides on the frame, so it moves with the bar and never takes the bar's pointer.
    _text_l = QuilHudKit::_small_label(*_bar->parent_control(), {}, {{0, 0}, BAR_SIZE}, 12.0f);
    _break_btn = QuilStyle::button(parent, "ĐỘT PHÁ!", {{0, 0}, BUTTON_SIZE}, std::move(on_breakthrough), 18.0f,
                                   QuilStyle::Accent::Yes);
    _break_btn->set_name("breakthrough_btn");
    _break_btn->hide();
}

void QuilCultivationBar::place(eng::Vec2 size) {
    _bar->parent_control()->set_position({std::round((size.x - BAR_SIZE.x) * 0.5f), size.y - BAR_SIZE.y - 2.0f});
    _break_btn->set_position({std::round((size.x - BUTTON_SIZE.x) * 0.5f), size.y - BUTTON_FROM_BOTTOM});
}
