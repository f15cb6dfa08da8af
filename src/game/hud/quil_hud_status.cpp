// The HUD's status side: the player's state in the status hub, the cultivation bar, the mount
// button and the menu's marks; the objective strip; the quest tracker, its collapsing, its taps
// and the claim button's pulse.
#include <cmath>
#include <string>

#include "engine/scene/scene_tree.h"
#include "engine/ui/button.h"
#include "game/defs/quil_defs.h"
#include "game/hud/quil_combat_cluster.h"
#include "game/hud/quil_cultivation_bar.h"
#include "game/hud/quil_hud.h"
#include "game/hud/quil_hud_kit.h"
#include "game/hud/quil_hud_menu.h"
#include "game/hud/quil_objective_strip.h"
#include "game/hud/quil_quest_tracker.h"
#include "game/hud/quil_status_hub.h"
#include "game/world/quil_world_looks.h"

namespace {

constexpr eng::Color MOUNTED_TINT{1.15f, 1.05f, 0.8f};
constexpr std::string_view ON_FOOT_LABEL = "Tọa kỵ";

}  // namespace

void QuilHud::set_self(const eng::JsonRef& state) {
    _self = state;
    _show_self();
    refresh_skills();
}

void QuilHud::_show_self() {
    if (!_built) return;
    const eng::Json& st = _state();
    const eng::TextureRegion avatar =
        QuilWorldLooks::char_tex(eng::read_int(st, "sect", 0), eng::read_str(st, "gender", "m"), -1,
                                 QuilWorldLooks::skin_of(st), eng::read_int(st, "branch", 0));
    _status_hub->show(st, avatar);
    _cultivation->show(st);
    _show_mount(QuilWorldLooks::mount_of(st));
    _menu->set_state("pk", eng::read_bool(st, "pk") ? QuilHudMenu::ON : "");
}

void QuilHud::_show_mount(const std::string& mount) {
    const bool mounted = !mount.empty();
    _menu->set_state("fly", mounted ? QuilHudMenu::ON : "");
    std::string_view label = ON_FOOT_LABEL;
    if (mounted && !QuilDefs::mount_def(mount).short_label.empty()) label = QuilDefs::mount_def(mount).short_label;
    QuilHudKit::set_small_text(*_cluster->_mount_l, std::string(label));
    _mount_btn->set_modulate(mounted ? MOUNTED_TINT : eng::Color{});
}

// ---- objective and quest --------------------------------------------------------------------

void QuilHud::set_objective(std::string_view text) {
    if (!_built) return;
    _objective->set_text(text);
    _layout();
}

void QuilHud::set_quest(const eng::Json& quest, bool claimable) {
    if (!_built) return;
    _tracker->set_quest(quest, claimable);
    _layout();
}

void QuilHud::_set_quest_collapsed(bool collapsed) {
    if (!_built) return;
    _tracker->set_collapsed(collapsed);
    _settings.save_quest_collapsed(collapsed);
    _layout();
}

void QuilHud::_on_quest_panel_input(const eng::InputEvent& event) {
    bool press = false;
    if (const auto* b = event.as<eng::MouseButtonEvent>()) press = b->pressed && b->button == eng::MouseButton::Left;
    else if (const auto* t = event.as<eng::TouchEvent>()) press = t->pressed;
    if (!press) return;
    // A touch arrives twice (the touch and its emulated press): the second is within the gap.
    const int64_t now = _now();
    if (now - _quest_tap_msec < QUEST_TAP_GAP_MS) return;
    _quest_tap_msec = now;
    quest_tapped.emit();
}

void QuilHud::_pulse_claim() {
    if (_tracker->claim_showing()) _tracker->pulse_claim(float(1.0 + 0.06 * std::sin(5.0 * _t)));
}
