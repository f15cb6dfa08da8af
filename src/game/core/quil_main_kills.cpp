// Monster deaths and their delayed removal, loot, the own death and respawn.
#include "game/core/quil_main.h"

#include <algorithm>

#include "game/net/quil_server_msgs.h"

using eng::Json;
using eng::Vec2;
using Msgs = QuilServerMsgs;

namespace {

// Handles what follows a kill and the player's own death. A dead monster stays drawn and is queued
// in _removals; _run_due_removals takes it away once its time is up, or a spawn under the same id
// does so earlier. The place and time of the last kill are shared with the loot handler, which
// uses them to choose between floating numbers and a toast. Death stops the automatic actions, and
// respawn restores the actor and leaves a mark for the next map change.
constexpr int64_t CORPSE_MSEC = 1400;     /**< a dead monster stays drawn this long */
constexpr int64_t LOOT_FLOAT_MSEC = 1600; /**< loot this soon after a kill floats at the corpse */

/** A coordinate from the server as px, kept finite in float. */
float to_px(double v) { return static_cast<float>(std::clamp(v, -1.0e9, 1.0e9)); }

std::string joined(const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& p : parts) out += (out.empty() ? "" : ", ") + p;
    return out;
}

}  // namespace

void QuilMain::_on_monster_die(const Json& msg) {
    const Json& id = Msgs::monster_die(msg);
    QuilActorPort* actor = world->monster_actor(id);
    Vec2 pos = world->monster_world_pos(id);
    // An x below -90000 is treated as no usable position, and the actor's own is taken if there is
    // one.
    if (pos.x < -90000.0f && actor) pos = actor->position();
    _last_kill_pos = pos;
    _last_kill_msec = _now();
    if (actor) {
        actor->set_dead(true);
        bool boss = actor->boss();
        QuilFxPort& fx = world->fx();
        fx.spawn_burst(pos - Vec2{0, 56}, boss ? eng::Color{1.0f, 0.62f, 0.3f} : eng::Color{1.0f, 0.8f, 0.4f}, boss);
        fx.spawn_ring(pos - Vec2{0, 4}, {1.0f, 0.78f, 0.38f}, boss ? 110.0f : 64.0f);
        if (boss) {
            feedback._add_shake(6.0, 0.35);
            // Only ever lengthens the pause: with 0.2 already set it stays 0.2, with 0.05 it
            // becomes 0.09.
            feedback._hitstop_t = std::max(feedback._hitstop_t, 0.09);
        }
    }
    if (autohunt.auto_on) autohunt._auto_retarget_t = std::max(autohunt._auto_retarget_t, 0.28);
    // The null test comes first so that having no target is never compared with the id.
    if (!casting._target_id.is_null() && eng::same_id(casting._target_id, id)) casting._clear_target();
    // Queued even without an actor; such an entry removes nothing, because _drop_corpse asks for
    // the same non-null actor.
    _removals.push_back({id, actor, _now() + CORPSE_MSEC});
}

void QuilMain::_run_due_removals() {
    int64_t now = _now();
    std::erase_if(_removals, [&](const PendingRemoval& r) {
        // A monster that died at 10000 is due at 11400: it is kept at 11399 and handled at 11400.
        // The entry leaves the queue whether or not a corpse was still there.
        if (now < r.due_msec) return false;
        _drop_corpse(r);
        return true;
    });
}

void QuilMain::_drop_corpse(const PendingRemoval& r) {
    // Only the very actor that died, still dead: a monster that came back under the id stays.
    QuilActorPort* actor = world->monster_actor(r.id);
    // The stored pointer is only compared, never followed, since its actor may be gone by now; the
    // calls go to the actor just looked up.
    if (actor && actor == r.actor && actor->dead()) world->remove_monster(r.id);
}

void QuilMain::_on_monster_spawn(const Json& msg) {
    const Json& entry = Msgs::monster_spawn(msg);
    const Json& id = eng::read_any(entry, "id");
    // A monster born again under the id of a corpse is a new one: the corpse goes at once, so
    // the entry makes a fresh actor and the corpse's timer cannot take it away.
    std::erase_if(_removals, [&](const PendingRemoval& r) {
        if (!eng::same_id(r.id, id)) return false;
        _drop_corpse(r);
        return true;
    });
    // Has to come after the corpse is dropped, or the entry would update the dead actor.
    world->upsert_monster(entry);
}

void QuilMain::_on_loot(const Json& msg) {
    auto loot = Msgs::loot(msg);
    std::vector<std::string> names;
    for (const Json& item : loot.items) {
        if (item.is_object()) names.push_back(Msgs::loot_item_name(item));
    }
    std::string tuvi = "+" + std::to_string(loot.tuvi) + " tu vi";
    std::string stones = "+" + std::to_string(loot.stones) + " Linh Thạch";
    // After a kill at 5000, loot at 6599 floats and loot at 6600 goes to the toast. Loot with
    // items only always takes the toast, as there is no number to float.
    if (_now() - _last_kill_msec < LOOT_FLOAT_MSEC && (loot.tuvi > 0 || loot.stones > 0)) {
        QuilFxPort& fx = world->fx();
        // The two numbers start 34 px apart in height so that they do not cover each other.
        if (loot.tuvi > 0) fx.spawn_number(_last_kill_pos - Vec2{0, 58}, tuvi, {1.0f, 0.86f, 0.38f}, 27, 1.35f);
        if (loot.stones > 0) fx.spawn_number(_last_kill_pos - Vec2{0, 24}, stones, {0.75f, 0.92f, 1.0f}, 20, 1.1f);
        if (!names.empty()) hud->toast("Rơi: " + joined(names));
        return;
    }
    std::vector<std::string> parts;
    if (loot.tuvi > 0) parts.push_back(tuvi);
    if (loot.stones > 0) parts.push_back(stones);
    parts.insert(parts.end(), names.begin(), names.end());
    // Loot with no gains and no items shows nothing.
    if (!parts.empty()) hud->toast("Nhận được: " + joined(parts));
}

void QuilMain::_on_dead(const Json& msg) {
    auto d = Msgs::dead(msg);
    _dead = true;
    _self_tribulating = false;
    hud->hide_tribulation();
    trib._trib_drop_self();
    // Autohunt, route and target are all dropped here, so none of them keeps steering a dead
    // character.
    autohunt._set_auto_silent(false);
    route._path_cancel();
    casting._clear_target();
    feedback._hurt_flash = 1.0;
    feedback._add_shake(7.0, 0.4);
    if (QuilActorPort* me = world->self_actor()) me->set_dead(true);
    std::string loss = d.tuvi_loss > 0 ? "Mất " + std::to_string(d.tuvi_loss) + " tu vi · " : "Không mất tu vi · ";
    show_banner("Đã ngã xuống", loss + "hồi sinh sau " + std::to_string(d.respawn_in) + " giây", 3.4);
    hud->show_dead(d.respawn_in);
}

void QuilMain::_on_respawned(const Json& msg) {
    auto r = Msgs::respawned(msg);
    _dead = false;
    // The next _on_map_change reads and clears this to choose the respawn banner.
    _just_respawned = true;
    feedback._hurt_flash = 0.0;
    hud->hide_dead();
    // The map is set again only for a non-empty id that differs from the current one; otherwise
    // the world and the pending removals stay as they are.
    if (r.map && !r.map->empty() && *r.map != world->map_id()) {
        _set_map(Json{{"id", *r.map}}, true);
        hud->set_map_name(world->map_name());
    }
    // A missing coordinate keeps its current value. The effects below are placed from self_pos, so
    // it is set before them.
    self_pos = {to_px(r.x.value_or(self_pos.x)), to_px(r.y.value_or(self_pos.y))};
    if (QuilActorPort* me = world->self_actor()) {
        me->set_dead(false);
        me->begin_spawn_fade();
        me->set_hp(r.hp.value_or(me->hp()));
    }
    QuilFxPort& fx = world->fx();
    fx.spawn_strip(self_pos, "heal", 1, 0.9f);
    fx.spawn_ring(self_pos - Vec2{0, 6}, {0.55f, 1.0f, 0.65f}, 72.0f);
    story._update_objective();
}
