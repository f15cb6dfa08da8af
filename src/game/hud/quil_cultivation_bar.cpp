/*
 * Builds, places and fills the cultivation bar and the breakthrough button. build makes the
 * widgets and must run first, since place and show use their pointers unchecked. place sets
 * positions from the size it is given, while show takes level and progress from a state record, so
 * neither depends on the other.
 */
#include "game/hud/quil_cultivation_bar.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "game/defs/quil_defs.h"
#include "game/hud/quil_hud_kit.h"
#include "game/ui/quil_style.h"

void QuilCultivationBar::build(eng::Node& parent, std::function<void()> on_breakthrough) {
    _bar = QuilHudKit::_framed_bar(parent, {{0, 0}, BAR_SIZE}, FILL, "assets/ui/hud_exp_bar.png");
    _bar->set_name("cultivation_bar");
    _bar->set_pointer_filter(eng::PointerFilter::Stop);
    // The text rides on the frame, so it moves with the bar and never takes the bar's pointer.
    _text_l = QuilHudKit::_small_label(*_bar->parent_control(), {}, {{0, 0}, BAR_SIZE}, 12.0f);
    _break_btn = QuilStyle::button(parent, "ĐỘT PHÁ!", {{0, 0}, BUTTON_SIZE}, std::move(on_breakthrough), 18.0f,
                                   QuilStyle::Accent::Yes);
    _break_btn->set_name("breakthrough_btn");
    _break_btn->hide();
}

void QuilCultivationBar::place(eng::Vec2 size) {
    // For a 1281 wide area, x is (1281 - 520) / 2 = 380.5, rounded to 381 to keep the frame on
    // whole pixels. At height 720 the frame's top is 690 and the button's is 622.
    _bar->parent_control()->set_position({std::round((size.x - BAR_SIZE.x) * 0.5f), size.y - BAR_SIZE.y - 2.0f});
    _break_btn->set_position({std::round((size.x - BUTTON_SIZE.x) * 0.5f), size.y - BUTTON_FROM_BOTTOM});
}

void QuilCultivationBar::show(const eng::Json& state) {
    const int level = eng::read_int(state, "level", 0);
    const double tuvi = eng::read_num(state, "tuvi", 0.0), need = eng::read_num(state, "tuviNeed", 0.0);
    // Level 0, which a missing field also gives, shows an empty bar; a higher level without a
    // positive need shows a full one.
    if (level <= 0) {
        QuilStyle::set_bar(*_bar, 0.0, 1.0);
        QuilHudKit::set_small_text(*_text_l, std::string(MORTAL_TEXT));
    } else if (need > 0.0) {
        QuilStyle::set_bar(*_bar, tuvi, need);
        QuilHudKit::set_small_text(*_text_l, progress_text(tuvi, need));
    } else {
        QuilStyle::set_bar(*_bar, 1.0, 1.0);
        QuilHudKit::set_small_text(*_text_l, std::string(FULL_TEXT));
    }
    // The two values are compared directly, so the rounded percentage plays no part.
    _break_btn->set_visible(QuilDefs::is_realm_cap(level) && need <= tuvi);
}

std::string QuilCultivationBar::progress_text(double tuvi, double need) {
    // 12600 of 40000 gives 31.5. The floor of 1 keeps a need of zero from dividing by zero.
    double pct = tuvi * 100.0 / std::max(need, 1.0);
    // A share past a million percent says nothing more, and keeps the text short.
    pct = std::isnan(pct) ? 0.0 : std::clamp(pct, -1e6, 1e6);
    char share[32];
    std::snprintf(share, sizeof share, "%.1f%%", pct);
    return "Tu vi " + QuilStyle::fmt_num(tuvi) + " / " + QuilStyle::fmt_num(need) + " · " + share;
}
