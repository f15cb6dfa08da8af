// The HUD's skill buttons: the four combat slots on two pages, the hotbar's seven keys, the
// assignment and its saving, and each frame's cooldown display and attack pulse.
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/defs/quil_defs.h"
#include "game/hud/quil_combat_cluster.h"
#include "game/hud/quil_cooldown_veil.h"
#include "game/hud/quil_hotbar.h"
#include "game/hud/quil_hud.h"
#include "game/hud/quil_hud_kit.h"
#include "game/hud/quil_skill_book.h"
#include "game/ui/quil_style.h"

namespace {

constexpr eng::Color LOCKED_TINT{0.55f, 0.55f, 0.6f};
constexpr eng::Color PAGE_FLASH{1.35f, 1.2f, 0.9f};
constexpr double PAGE_FLASH_S = 0.22;

/** Entry idx of the list, else the catalogue's placeholder for it. */
eng::Json skill_at(const eng::Json& skills, int sect, int idx, int branch) {
    // The sign is tested before the cast, since -1 as size_t would be a huge index.
    if (idx >= 0 && size_t(idx) < skills.size()) return skills[size_t(idx)];
    return QuilDefs::skill(sect, idx, branch);
}

/** The seconds label of a running cooldown: whole seconds above 9.95, else one decimal. */
void seconds_text(const QuilCooldownStore::Shown& s, char (&out)[16]) {
    // The limit is 9.95 because one decimal would round anything above it to "10.0". So 9.96 shows
    // "10", 9.94 shows "9.9" and 12.3 shows "13". The cap of 1e9 keeps the number to ten digits,
    // which fit the buffer.
    if (!s.running) out[0] = '\0';
    else if (s.left > 9.95) std::snprintf(out, sizeof out, "%.0f", std::min(std::ceil(s.left), 1e9));
    else std::snprintf(out, sizeof out, "%.1f", s.left);
}

/** Only a changed text reaches the label (short texts never leave the string's own buffer). */
void show_cooldown(QuilCooldownVeil& veil, eng::Label& label, const QuilCooldownStore::Shown& s) {
    veil.set_state(s.frac, s.flash);
    char text[16];
    seconds_text(s, text);
    if (label.text() != text) label.set_text(text);
}

}  // namespace

std::string QuilHud::skill_icon_path(int sect, int branch, int skill_id) {
    return QuilSkillBook::skill_icon_path(sect, branch, skill_id);
}

std::vector<int> QuilHud::hotbar_order() const {
    return QuilSkillBook::hotbar_order(eng::read_int(_state(), "sect", 0), eng::read_int(_state(), "branch", 1));
}

QuilSkillPage QuilHud::_default_page2(int sect, int branch) const { return QuilSkillBook::default_page2(sect, branch); }

void QuilHud::refresh_skills() {
    if (!_built) return;
    const eng::Json& st = _state();
    const int sect = eng::read_int(st, "sect", 0), branch = eng::read_int(st, "branch", 1);
    const int level = eng::read_int(st, "level", 0), mp = eng::read_int(st, "mp", 0);
    // Fetched once and shared by the slots and the hotbar, so they show the same list.
    const eng::Json skills = QuilDefs::skills(sect, branch);
    // Page 2's default depends on sect and branch, so it waits for a state that holds something.
    // Clearing the flag makes this happen once; a later refresh would otherwise overwrite the
    // player's own page 2. The default is not saved here, only with the next _save_assign.
    if (_page2_pending && st.is_object() && !st.empty()) {
        assign_pages[1] = QuilSkillBook::default_page2(skills);
        _page2_pending = false;
    }
    // The slots are refreshed on the desktop too, although the cluster is hidden there; the hotbar
    // only on the desktop.
    for (size_t i = 0; i < 4; ++i) _refresh_slot(i, skills, sect, branch, level, mp);
    if (is_pc) _refresh_hotbar(skills, sect, branch, level, mp);
}

void QuilHud::_refresh_slot(size_t slot, const eng::Json& skills, int sect, int branch, int level, int mp) {
    QuilCombatCluster& k = *_cluster;
    const int idx = assign()[slot];
    const eng::Json def = skill_at(skills, sect, idx, branch);
    k._slot_icon_paths[slot] = skill_icon_path(sect, branch, idx);
    k._slot_icons[slot]->set_texture(QuilStyle::tex(k._slot_icon_paths[slot]));
    const int unlock = QuilSkillBook::unlock_of(def);
    // Reaching the unlock level is enough: a skill of level 10 is locked at 9, with the label
    // "🔒10", and open at 10, with no label.
    const bool locked = unlock > level;
    QuilHudKit::set_small_text(*k._slot_labels[slot], locked ? "🔒" + std::to_string(unlock) : std::string());
    k._slot_tint[slot] = locked ? LOCKED_TINT : eng::Color{};
    k._slot_btns[slot]->set_modulate(k._slot_tint[slot]);
    // Only a look: the routing still reports a tap, and the controller says why nothing happens.
    k._slot_btns[slot]->set_disabled(locked || mp < eng::read_int(def, "mp", 0));
    k._slot_btns[slot]->set_tooltip(QuilSkillBook::slot_tooltip(def));
}

void QuilHud::_refresh_hotbar(const eng::Json& skills, int sect, int branch, int level, int mp) {
    QuilHotbar& h = *_hotbar;
    const std::vector<int> order = QuilSkillBook::hotbar_order(skills);
    // _show_cooldowns relies on this count to know how much of _hot_order is valid.
    h._hot_count = int(std::min(order.size(), size_t(QuilHotbar::KEYS)));
    for (size_t i = 0; i < size_t(QuilHotbar::KEYS); ++i) {
        const bool shown = i < order.size();
        h._hot_btns[i]->set_visible(shown);
        // A hidden key keeps its old _hot_order entry, so that entry must not be read without
        // checking _hot_count.
        if (!shown) continue;
        h._hot_order[i] = order[i];
        const eng::Json def = skill_at(skills, sect, order[i], branch);
        // Keys are numbered from 1 while i starts at 0. Key 3 reads "3 🔒20" while its skill is
        // locked until level 20, and "3" with the name once it is open.
        const int key = int(i) + 1, unlock = QuilSkillBook::unlock_of(def);
        const bool locked = unlock > level;
        h._hot_icons[i]->set_texture(QuilStyle::tex(skill_icon_path(sect, branch, order[i])));
        QuilHudKit::set_small_text(*h._hot_labels[i], locked ? std::to_string(key) + " 🔒" + std::to_string(unlock)
                                                            : std::to_string(key) + " " + eng::read_str(def, "name"));
        // Too little mp disables the button as well, but leaves the label as it is; only a lock
        // changes the text.
        h._hot_btns[i]->set_disabled(locked || mp < eng::read_int(def, "mp", 0));
        h._hot_btns[i]->set_tooltip(QuilSkillBook::hotbar_tooltip(def, key));
    }
}

void QuilHud::assign_skill(int slot, int skill_idx) {
    // A wrong slot is ignored, while a wrong skill index is pulled into 0..7, the range that the
    // settings accept.
    if (slot < 0 || slot > 3) return;
    const int idx = std::clamp(skill_idx, 0, 7);
    assign()[size_t(slot)] = idx;
    // Saved at once, then refresh_skills redraws the slot from the new assignment.
    _save_assign();
    refresh_skills();
    const eng::Json def = QuilDefs::skill(eng::read_int(_state(), "sect", 0), idx, eng::read_int(_state(), "branch", 1));
    // Slot 0 is named as the main button and slots 1 to 3 by their number; the page in the message
    // counts from 1.
    const std::string where = slot == 0 ? "nút chính" : "ô chiêu " + std::to_string(slot);
    toast("Đã gán " + eng::read_str(def, "name", "Chiêu") + " vào " + where + " (bảng " +
          std::to_string(skill_page + 1) + ")");
}

void QuilHud::toggle_skill_page() {
    // The mask looks only at the lowest bit, so the result is 0 or 1 whatever the old value was: 0
    // gives 1, 1 gives 0, and 3 gives 0.
    skill_page = 1 - (skill_page & 1);
    _save_assign();
    QuilHudKit::set_small_text(*_page_label, skill_page == 0 ? "1/2" : "2/2");
    _taps.flash_action(QuilCombatTaps::Action::Page, PAGE_FLASH, PAGE_FLASH_S);
    // The slots now stand for other skills, so their icons, locks and tooltips must be redrawn.
    refresh_skills();
    toast("Bảng kỹ năng " + std::to_string(skill_page + 1) + "/2");
}

// Writes both pages and the shown page together, so an assignment and a page turn go through the
// same save.
void QuilHud::_save_assign() { _settings.save_assign(assign_pages, skill_page); }

// Sets only the flag; _pulse_attack does the scaling and brings the button back to rest.
void QuilHud::set_highlight_attack(bool on) { _highlight_attack = on; }

double QuilHud::cooldown_remaining(int idx) const { return _cooldowns.remaining(idx, _now()); }

// Starting and asking must use the same clock, _now(), or the remaining time would be meaningless.
void QuilHud::start_cooldown(int idx, double cd) { _cooldowns.start(idx, cd, _now()); }

bool QuilHud::cooldown_ready(int idx) const { return _cooldowns.ready(idx, _now()); }

void QuilHud::_show_cooldowns() {
    // One reading of the clock for all widgets, so a skill shown in several places has the same
    // remaining time in each.
    const int64_t now = _now();
    QuilCombatCluster& k = *_cluster;
    // Cooldowns belong to the skill index and not to the slot, so a page turn shows the right ones
    // without moving any state.
    for (size_t i = 0; i < 4; ++i) show_cooldown(*k._slot_veils[i], *k._slot_cd_l[i], _cooldowns.shown(assign()[i], now));
    QuilHotbar& h = *_hotbar;
    for (size_t i = 0; i < size_t(QuilHotbar::KEYS); ++i) {
        // Keys from _hot_count on have no assigned skill and fall back to index i + 1, so key 7
        // uses 7.
        const int idx = int(i) < h._hot_count ? h._hot_order[i] : int(i) + 1;
        show_cooldown(*h._hot_veils[i], *h._hot_cd_l[i], _cooldowns.shown(idx, now));
    }
}

void QuilHud::_step_flashes(double dt) { _taps.step_flashes(dt, *_cluster, _auto_tint()); }

void QuilHud::_pulse_attack() {
    // The scale swings between 0.93 and 1.07. With the highlight off it is set back to exactly 1
    // once, and the comparison then spares further calls.
    if (_highlight_attack) _cluster->pulse_main(float(1.0 + 0.07 * std::sin(6.0 * _t)));
    else if (_cluster->_slot_btns[0]->scale().x != 1.0f) _cluster->pulse_main(1.0f);
}
