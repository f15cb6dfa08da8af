// The touch layout's combat controls: potions and AUTO as the controller shows them, what a tap
// on the cluster does, the long press that opens the skill picker, and the picker itself.
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/defs/quil_defs.h"
#include "game/hud/quil_combat_cluster.h"
#include "game/hud/quil_dialogue_box.h"
#include "game/hud/quil_hud.h"
#include "game/hud/quil_hud_kit.h"
#include "game/hud/quil_hud_menu.h"
#include "game/hud/quil_skill_picker.h"

namespace {

// Used as a modulate: red and blue drop below 1 and green rises above it, so the button turns
// green without a second texture.
constexpr eng::Color AUTO_ON_TINT{0.65f, 1.25f, 0.75f};

void show_count(eng::Button& button, eng::Label& label, int count) {
    QuilHudKit::set_small_text(label, "x" + std::to_string(count));
    // Only a look: a tap on an empty potion is still reported.
    button.set_disabled(count <= 0);
}

}  // namespace

// Counts are not stored here, so a call before the HUD is built leaves no trace and has to be
// repeated afterwards.
void QuilHud::set_potions(int hp_count, int mp_count) {
    if (!_built) return;
    show_count(*_cluster->_hp_btn, *_cluster->_hp_count_l, hp_count);
    show_count(*_cluster->_mp_btn, *_cluster->_mp_count_l, mp_count);
}

void QuilHud::set_auto(bool on) {
    // Stored before the built check, so an early call is still remembered and _auto_tint() reports
    // it later.
    auto_on = on;
    if (!_built) return;
    _menu->set_state("auto", on ? QuilHudMenu::ON : "");
    _auto_btn->set_modulate(_auto_tint());
}

eng::Color QuilHud::_auto_tint() const { return auto_on ? AUTO_ON_TINT : eng::Color{}; }

bool QuilHud::_picker_shown() const { return _picker && _picker->visible(); }

void QuilHud::_cast_slot(int slot) {
    if (slot < 0 || slot > 3) return;
    _taps.flash_slot(slot);
    // An assignment of 0 stands for the basic attack; another value is emitted as the skill index.
    const int idx = assign()[size_t(slot)];
    if (idx == 0) attack_pressed.emit();
    else skill_pressed.emit(idx);
}

void QuilHud::_act(QuilCombatTaps::Action a) {
    _taps.flash_action(a);
    switch (a) {
        case QuilCombatTaps::Action::Hp: potion_pressed.emit("hp"); break;
        case QuilCombatTaps::Action::Mp: potion_pressed.emit("mp"); break;
        // Only asks for the toggle. auto_on and the tint change when set_auto() is called with the
        // result.
        case QuilCombatTaps::Action::Auto: menu_pressed.emit("auto_toggle"); break;
        case QuilCombatTaps::Action::Page: toggle_skill_page(); break;
    }
}

void QuilHud::_step_long_press() {
    auto& record = _taps._press;
    if (!record || record->fired || _now() - record->msec < QuilCombatTaps::LONG_PRESS_MS) return;
    // Set before the picker opens, so the next step does not open it again and the release that
    // follows does nothing. The record itself stays until that release.
    record->fired = true;
    _open_picker(record->slot);
}

void QuilHud::_combat_release(eng::Vec2 at) {
    // Requires a live record, which QuilHudInput::release() checks first. It is copied because the
    // reset below would destroy it.
    const QuilCombatTaps::PressRecord r = *_taps._press;
    _taps._press.reset();
    if (r.fired) return;
    // Covers a release that arrives after the limit but before _step_long_press() saw it. A
    // shorter press casts only if it ends on its own slot: down on 2 and up on 3 does nothing.
    if (_now() - r.msec >= QuilCombatTaps::LONG_PRESS_MS) _open_picker(r.slot);
    else if (_taps.slot_at(at, *_cluster) == r.slot) _cast_slot(r.slot);
}

void QuilHud::_open_picker(int slot) {
    if (!_built || slot < 0 || slot > 3) return;
    // An earlier picker, even a hidden one, is queued for deletion, and the handle then moves to
    // the new one.
    if (_picker) _picker->queue_free();
    auto* picker = make_child<QuilSkillPicker>();
    _picker = eng::Handle<QuilSkillPicker>(picker);
    const int sect = eng::read_int(_state(), "sect", 0), branch = eng::read_int(_state(), "branch", 1);
    picker->build(
        slot, skill_page + 1, QuilDefs::skills(sect, branch), eng::read_int(_state(), "level", 0),
        assign()[size_t(slot)],
        [this, slot](int idx) {
            assign_skill(slot, idx);
            if (_picker) _picker->hide();
        },
        [this] {
            if (_picker) _picker->hide();
        });
    // Sits 370 px in from the right edge and never above y 120: a height of 720 gives 210, while
    // 600 would give 90 and is raised to 120.
    picker->set_position({size().x - 370.0f, std::max(120.0f, size().y - 510.0f)});
}
