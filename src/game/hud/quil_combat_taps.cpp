/*
 * Matches points to buttons by the stored placement, and reads the cluster only for visibility and
 * tints. place must therefore be given the same placement as the cluster, or taps and pictures
 * part. Hit tests change nothing; accept and the flash methods hold the state, and step_flashes
 * writes it to the buttons.
 */
#include "game/hud/quil_combat_taps.h"

#include "engine/ui/button.h"
#include "game/hud/quil_combat_cluster.h"

namespace {

bool in_square(eng::Rect2 square, float margin, eng::Vec2 p) { return square.grown(margin).has_point(p); }

}  // namespace

int QuilCombatTaps::slot_at(eng::Vec2 p, const QuilCombatCluster& k) const {
    // Grown squares may overlap; the lowest slot index then wins.
    for (size_t i = 0; i < 4; ++i) {
        if (k._slot_btns[i]->visible() && in_square(_placement.slots[i], QuilHudLayout::SLOTS[i].tap_margin, p))
            return int(i);
    }
    return -1;
}

std::optional<QuilCombatTaps::Action> QuilCombatTaps::action_at(eng::Vec2 p, const QuilCombatCluster& k) const {
    struct Spot {
        Action action;
        const eng::Button* button;
        eng::Rect2 square;
        float margin;
    };
    // Dodge is not listed: it has its own test and no Action value, hence no repeat guard here.
    const Spot spots[] = {
        {Action::Hp, k._hp_btn, _placement.hp, QuilHudLayout::HP.tap_margin},
        {Action::Mp, k._mp_btn, _placement.mp, QuilHudLayout::MP.tap_margin},
        {Action::Auto, k._auto_btn, _placement.auto_btn, QuilHudLayout::AUTO.tap_margin},
        {Action::Page, k._page_btn, _placement.page, QuilHudLayout::PAGE.tap_margin},
    };
    for (const Spot& s : spots) {
        if (s.button->visible() && in_square(s.square, s.margin, p)) return s.action;
    }
    return std::nullopt;
}

bool QuilCombatTaps::on_dodge(eng::Vec2 p, const QuilCombatCluster& k) const {
    return k._dodge_btn->visible() && in_square(_placement.dodge, QuilHudLayout::DODGE.tap_margin, p);
}

bool QuilCombatTaps::accept(Action a, int64_t now_ms) {
    int64_t& last = _last_tap[size_t(a)];
    // A refused tap does not renew the time. After one accepted at 1000 ms, 1100 is refused but
    // 1160 passes. The starting value of -100000 lets a first tap at time 0 through.
    if (now_ms - last < GUARD_MS) return false;
    last = now_ms;
    return true;
}

void QuilCombatTaps::flash_slot(int slot) {
    // Ignores -1, so a result of slot_at can be passed directly.
    if (slot >= 0 && slot < 4) _slot_flash[size_t(slot)].start(TAP_TINT, TAP_FLASH_S);
}

void QuilCombatTaps::flash_action(Action a, eng::Color tint, double seconds) {
    _action_flash[size_t(a)].start(tint, seconds);
}

void QuilCombatTaps::step_flashes(double dt, QuilCombatCluster& k, eng::Color auto_tint) {
    for (size_t i = 0; i < 4; ++i) {
        if (_slot_flash[i].step(dt)) k._slot_btns[i]->set_modulate(k._slot_tint[i] * _slot_flash[i].tint());
    }
    // Must keep the order of Action, whose values index both this array and _action_flash.
    eng::Button* buttons[] = {k._hp_btn, k._mp_btn, k._auto_btn, k._page_btn};
    for (size_t i = 0; i < size_t(ACTIONS); ++i) {
        // When step returns false the button's modulate is left as it is.
        if (!_action_flash[i].step(dt)) continue;
        const eng::Color base = Action(i) == Action::Auto ? auto_tint : eng::Color{};
        buttons[i]->set_modulate(base * _action_flash[i].tint());
    }
}
