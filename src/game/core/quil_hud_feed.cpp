/*
 * Feeds the HUD's minimap, trial line and boss bar from one monster list per frame. step keeps a
 * pointer to the world's list, and both bar updates scan that same list, so step has to run before
 * them; until its first call they see an empty list. Each bar takes the first match in list order.
 * The list belongs to the world, and the pointer is taken anew at each step.
 */
#include "game/core/quil_hud_feed.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <numbers>

#include "game/core/quil_main.h"
#include "game/core/quil_state_view.h"

using eng::Json;

namespace {

/** Trial states in which no guardian is fought. */
constexpr std::array<std::string_view, 5> TRIAL_OVER = {"", "done", "complete", "completed", "won"};

bool is_guardian(const QuilMonsterSnapshot& m) {
    return m.name.find("Thủ Hộ") != std::string::npos || m.species == "yeu_thu";
}

}  // namespace

float QuilHudFeed::facing_angle(std::string_view facing) {
    constexpr float pi = std::numbers::pi_v<float>;
    if (facing == "right") return 0.0f;
    if (facing == "left") return pi;
    if (facing == "up") return -pi / 2.0f;
    // "down" and any unknown word both end here, facing down the screen.
    return pi / 2.0f;
}

void QuilHudFeed::step() {
    QuilWorldPort& world = *_main.world;
    _snapshot = &world.monsters_snapshot();
    _refresh_roster();
    const eng::Vec2 size = world.map_size();
    _main.hud->set_minimap(QuilMinimap{
        .map_w = size.x,
        .map_h = size.y,
        .self = _main.self_pos,
        .monsters = *_snapshot,
        .portals = world.map_portals(),
        .npcs = _roster_dots,
        .terrain = world.minimap_terrain(),
        .facing_ang = facing_angle(_main.self_facing),
    });
}

void QuilHudFeed::_refresh_roster() {
    std::string map = _main.world->map_id();
    // The flag matters at the start: _roster_map is still empty then, and an empty map id would
    // otherwise match without its characters having been looked up.
    if (_roster_known && map == _roster_map) return;
    _roster_dots.clear();
    for (const QuilNpcSpot& spot : _main.defs().td_npcs(map)) _roster_dots.push_back({spot.x, spot.y});
    _roster_map = std::move(map);
    _roster_known = true;
}

void QuilHudFeed::_update_guardian_bar() {
    const Json& trial = _main.actions.trial;
    if (!trial.is_object() || trial.empty()) return;
    const std::string_view state = quil_text_of(trial, "state");
    for (std::string_view over : TRIAL_OVER) {
        if (state == over) return;
    }
    for (const QuilMonsterSnapshot& m : snapshot()) {
        if (!is_guardian(m)) continue;
        char line[96];
        const int n = std::snprintf(line, sizeof line, "Thí luyện — Đợt %d/%d", eng::read_int(trial, "wave", 1),
                                    eng::read_int(trial, "total", 3));
        // snprintf returns the full length it wanted, or a negative value on error, which max
        // turns into an empty line. Two ints fit well within 96 bytes, so n never passes the
        // buffer; a longer text would need an upper limit too.
        _trial_line.assign(line, size_t(std::max(0, n)));
        _main.hud->set_trial(_trial_line, m.hp, m.hp_max);
        return;
    }
}

void QuilHudFeed::_update_boss_bar() {
    for (const QuilMonsterSnapshot& m : snapshot()) {
        if (!m.boss || !(m.hp > 0.0)) continue;
        const Json& target = _main.casting._target_id;
        const bool chosen = !target.is_null() && quil_same_id(m.id, target);
        // A boss at 500/500 is passed over unless targeted, while one at 499/500 qualifies. The
        // search then goes on, so an untouched boss does not hide a hurt one further down the
        // list.
        if (!(m.hp < m.hp_max) && !chosen) continue;
        _main.hud->set_boss(m.name.empty() ? std::string_view("Boss") : std::string_view(m.name), m.hp, m.hp_max);
        return;
    }
    // Sent whenever no boss qualifies, so that a bar from an earlier frame does not linger.
    _main.hud->set_boss("", 0.0, 0.0);
}
