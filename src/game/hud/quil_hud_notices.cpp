// The HUD's notices: the interact button, the death panel, the boss bar, the trial banner and the
// tribulation status. The interact button, the boss bar and the trial banner are set every frame,
// so they compare what they would show with what they show and touch the widgets only on a change.
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/progress_bar.h"
#include "game/hud/quil_cultivation_bar.h"
#include "game/hud/quil_hud.h"
#include "game/hud/quil_hud_kit.h"
#include "game/ui/quil_style.h"

namespace {

/** A real the caller computed: not finite counts as 0, so no text ever reads "nan". */
double finite_or_zero(double v) { return std::isfinite(v) ? v : 0.0; }

}  // namespace

void QuilHud::set_interact(std::string_view text) {
    if (!_built) return;
    if (!text.empty() && _interact_btn->text() != text) _interact_btn->set_text(std::string(text));
    _interact_btn->set_visible(!text.empty());
}

void QuilHud::show_dead(double seconds) {
    if (!_built) return;
    char text[128];
    std::snprintf(text, sizeof text, "Hồi sinh sau %d giây… (mất 2%% tu vi cấp hiện tại)",
                  eng::saturate_int(std::round(finite_or_zero(seconds))));
    _dead_l->set_text(text);
    _dead_panel->show();
}

void QuilHud::hide_dead() {
    if (_built) _dead_panel->hide();
}

void QuilHud::set_boss(std::string_view name, double hp, double hp_max) {
    if (!_built) return;
    hp = finite_or_zero(hp);
    hp_max = finite_or_zero(hp_max);
    const bool shown = !name.empty();
    const int hp_i = shown ? eng::saturate_int(std::ceil(hp)) : 0, max_i = shown ? eng::saturate_int(hp_max) : 0;
    if (_boss_shown.same(name, hp_i, max_i, shown)) return;
    _boss_shown.set(name, hp_i, max_i, shown);
    _boss_panel->set_visible(shown);
    if (!shown) return;
    char numbers[48];
    std::snprintf(numbers, sizeof numbers, "   %d / %d", hp_i, max_i);
    _boss_l->set_text("⚔ " + _boss_shown.text + numbers);
    QuilStyle::set_bar(*_boss_bar, hp, hp_max);
}

void QuilHud::set_trial(std::string_view text, double guardian_hp, double guardian_max) {
    if (!_built) return;
    guardian_hp = finite_or_zero(guardian_hp);
    guardian_max = finite_or_zero(guardian_max);
    const bool bar = !text.empty() && guardian_hp >= 0.0;
    const int hp_i = bar ? eng::saturate_int(guardian_hp) : 0, max_i = bar ? eng::saturate_int(guardian_max) : 0;
    if (_trial_shown.same(text, hp_i, max_i, bar)) return;
    _trial_shown.set(text, hp_i, max_i, bar);
    _trial_panel->set_visible(!text.empty());
    _trial_l->set_text(_trial_shown.text);
    _trial_bar->set_visible(bar);
    _trial_bar_l->set_visible(bar);
    if (!bar) return;
    char bar_text[64];
    std::snprintf(bar_text, sizeof bar_text, "Thí Luyện Thủ Hộ  %d / %d", hp_i, max_i);
    QuilHudKit::set_small_text(*_trial_bar_l, bar_text);
    QuilStyle::set_bar(*_trial_bar, guardian_hp, guardian_max);
}

void QuilHud::set_tribulation(int, int, std::string_view) {
    _trib_text = "ĐANG ĐỘ KIẾP";
    if (!_built) return;
    cultivation()._break_btn->hide();
    _layout();
}

void QuilHud::hide_tribulation() { _trib_text.clear(); }
