// Entry into the game view and map changes.
#include "game/core/quil_main.h"

#include "game/net/quil_server_msgs.h"

using eng::Json;
using Msgs = QuilServerMsgs;

// Builds the game view from the server's enter reply and moves the player between maps later on.
// Both paths clear the tribulations, set the map, place the own actor with the camera, add the
// players and monsters, and then bring the story and objective up to date. Entry always makes a
// new own actor, while a map change keeps the existing one. The position, facing, story step and
// quest are read through _state(), so the received state has to be stored before them.
void QuilMain::_on_enter(const Json& msg) {
    auto e = Msgs::enter_ok(msg);
    trib._trib_clear_all();
    _enter_game();
    *self_state = e.self;
    // With neither key in the message, the present bag and worn items stay as they are.
    if (eng::has_key(msg, "items") || eng::has_key(msg, "equipped")) {
        _apply_inv(eng::read_arr(msg, "items"), eng::read_obj(msg, "equipped"));
        _sync_panels();
        casting._update_potion_counts();
    }
    _set_map(e.map, false);
    self_pos = {eng::read_float(_state(), "x", 640.0f), eng::read_float(_state(), "y", 1152.0f)};
    const Json& dir = eng::read_any(_state(), "dir");
    _set_facing(dir.is_null() ? Json("down") : dir);
    world->make_self(_state());
    _place_self_and_snap();
    _upsert_all(e.players, e.monsters);
    hud->set_map_name(world->map_name());
    hud->set_self(self_state);
    trib._trib_sync_self();

    const Json* step = eng::find_key(_state(), "story");
    // A step in the state wins even when it is 0; the character summary counts only if the key is
    // absent, and 0 is the last resort.
    story_step = step ? eng::as_int(*step) : eng::read_int(_char_summary, "story", 0);
    world->refresh_story_npcs(story_step);
    story._derive_story_phase();

    // The tracker wants texts and the claim button must outlive the next objective refresh.
    const Json& server_quest = eng::read_any(_state(), "quest");
    // Wrapped under "quest" because _normalize_quest expects the shape of a quest message.
    quest = _normalize_quest(Json{{"quest", server_quest}});
    quest_claimable = eng::read_bool(_state(), "questClaimable");
    if (server_quest.is_object()) hud->set_quest(quest, quest_claimable);

    hud->add_chat("", "Chào mừng đến " + world->map_name() + ".", true);
    // Recorded so that a later map change naming this same map does not show the arrival banner
    // again.
    _last_map_id = world->map_id();
    _show_arrival();
    story._update_objective();
    story._maybe_intro_dialogue();
}

void QuilMain::_on_map_change(const Json& msg) {
    auto mc = Msgs::map_change(msg, _state());
    trib._trib_clear_all();
    _set_map(mc.map, true);
    self_pos = mc.pos;
    casting._target_id = nullptr;
    if (!world->self_actor()) world->make_self(_state());
    _place_self_and_snap();
    _upsert_all(mc.players, mc.monsters);
    hud->set_map_name(world->map_name());

    std::string id = world->map_id();
    bool changed = id != _last_map_id;
    _last_map_id = id;
    // The mark set by _on_respawned is used up once, and it brings the respawn banner even if the
    // map id is the same.
    if (_just_respawned) {
        _just_respawned = false;
        _show_arrival(true);
    } else if (changed) {
        _show_arrival();
    } else {
        _arrival_text = _arrival_line();
    }

    world->refresh_story_npcs(story_step);
    story._derive_story_phase();
    story._maybe_battle_dialogue();
    story._update_objective();
    // A route over several maps goes on here: its next leg is planned on the new map, and the
    // route is cancelled with a message if that fails.
    if (route._path_active && !route._path_plan_leg()) {
        route._path_cancel("Không tìm được đường tiếp đến " + route._path_label + ".");
    }
}

void QuilMain::_set_map(const Json& info, bool keep_self) {
    // Set-up drops every actor, so a corpse's pending removal must not touch the new map.
    _removals.clear();
    world->set_map(info, keep_self);
}

void QuilMain::_place_self_and_snap() {
    if (QuilActorPort* me = world->self_actor()) me->set_position(self_pos);
    world->set_cam_target(self_pos, true);
}

void QuilMain::_upsert_all(const Json& players, const Json& monsters) {
    for (const Json& p : players) {
        if (p.is_object()) world->upsert_player(p);
    }
    for (const Json& m : monsters) {
        if (m.is_object()) world->upsert_monster(m);
    }
}

void QuilMain::_apply_inv(const Json& items, const Json& equipped_rec) {
    inventory.clear();
    for (const Json& item : items) {
        if (item.is_object()) inventory.push_back(eng::make_json_ref(item));
    }
    // A worn item that is also in the bag is the same record, so an edit shows in both.
    equipped.clear();
    for (const auto& [slot, item] : equipped_rec.items()) {
        // Stays empty for a slot whose value is not an object, so the slot is still listed, with
        // nothing in it.
        eng::JsonRef rec;
        if (item.is_object()) {
            const Json& uid = eng::read_any(item, "uid");
            for (const eng::JsonRef& entry : inventory) {
                // Items without a uid are never paired. If the bag holds uid 7 and a slot names
                // uid 7, the slot takes the bag's record; an unmatched item gets a record of its
                // own.
                if (!uid.is_null() && eng::same_id(eng::read_any(*entry, "uid"), uid)) {
                    rec = entry;
                    break;
                }
            }
            if (!rec) rec = eng::make_json_ref(item);
        }
        equipped[slot] = rec;
    }
}
