/*
 * Stands in for the world, effects, HUD, panels, network, screens, sect choice and game data, so a
 * test can drive a controller and then inspect what it asked for. Methods that log pass a name and
 * a lambda building the arguments to one shared CallLog, so calls made on different doubles keep
 * their relative order. State that later queries depend on is updated outside those lambdas and
 * stays right when the log only counts. FakeWorld feeds its registries from messages and answers
 * actor lookups, snapshots and collision tests from them, while RecordingFx keeps end times
 * against a clock moved by advance(). Actors belong to FakeWorld, and the pointers it hands out
 * last only until the actor is replaced or removed.
 */
#include "support/recording_ports.h"

#include <algorithm>

#include "game/fx/quil_fx_kinds.h"
#include "game/fx/quil_fx_strips.h"

using eng::Json;
using eng::Vec2;

namespace {

Json point(Vec2 p) { return Json::array({p.x, p.y}); }
// Alpha is left out, so two colours that differ only in opacity look the same in the log.
Json colour(eng::Color c) { return Json::array({c.r, c.g, c.b}); }

}  // namespace

// ---- CallLog ---------------------------------------------------------------------------------

size_t CallLog::count(std::string_view name) const {
    // Looks at kept calls only: with keep_args false the list stays empty and this answers 0,
    // while total still advances.
    size_t n = 0;
    for (const Call& c : calls) n += c.name == name ? 1 : 0;
    return n;
}

// The reference points into the call list. Another logged call may reallocate that list, so copy
// the value before driving the controller further.
const Json& CallLog::last(std::string_view name) const {
    for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
        if (it->name == name) return it->args;
    }
    return eng::null_json();
}

// Oldest first. The pointers go stale once another call is logged or the log is cleared.
std::vector<const CallLog::Call*> CallLog::all(std::string_view name) const {
    std::vector<const Call*> out;
    for (const Call& c : calls) {
        if (c.name == name) out.push_back(&c);
    }
    return out;
}

// ---- effects ---------------------------------------------------------------------------------

void RecordingFx::_live(std::string_view kind, double dur) {
    // The map's transparent comparator lets find() take the view directly, so a string is built
    // only the first time a kind is seen.
    auto it = _ends.find(kind);
    if (it == _ends.end()) it = _ends.emplace(std::string(kind), 0.0).first;
    // Ends are absolute ages, and the later one wins. A big burst at age 0 ends at 0.75; a small
    // one at age 0.1 would end at 0.65, so the kind still lives until 0.75.
    it->second = std::max(it->second, _age + dur);
}

// The age keeps running. Forgetting the end times is enough, since later spawns count from the
// current age.
void RecordingFx::clear_all() {
    _log.add("fx.clear_all");
    _ends.clear();
}
void RecordingFx::spawn_fx(Vec2 pos, std::string_view kind, int dir, std::string_view tex, eng::Color color) {
    // Done before logging and outside the lambda, so lifetimes are tracked even when arguments are
    // not kept.
    _live(kind, kind == "levelup" ? 1.4 : 0.55);
    _log.add("spawn_fx", [&] {
        return Json{{"pos", point(pos)}, {"kind", kind}, {"dir", dir}, {"tex", tex}, {"color", colour(color)}};
    });
}
void RecordingFx::spawn_strip(Vec2 pos, std::string_view name, int dir, float scale) {
    // All strips share the kind "strip", whatever their name. A row of 6 frames lives 6 / 12 = 0.5
    // s; an unknown name is still logged but leaves nothing alive.
    if (const quil_fx::StripRow* row = quil_fx::find_strip(name)) _live("strip", row->frames / 12.0);
    _log.add("spawn_strip", [&] { return Json{{"pos", point(pos)}, {"name", name}, {"dir", dir}, {"scale", scale}}; });
}
void RecordingFx::spawn_projectile_strip(Vec2 from, Vec2 to, std::string_view name, float scale) {
    // The lifetime is the flight time at 800 px/s, held within 0.24 to 0.5 s: 100 px gives 0.125
    // and is raised to 0.24, 320 px gives 0.4, and 1000 px gives 1.25 and is cut to 0.5.
    if (quil_fx::find_strip(name)) _live("strip", std::clamp((to - from).length() / 800.0, 0.24, 0.5));
    _log.add("spawn_projectile_strip",
             [&] { return Json{{"from", point(from)}, {"to", point(to)}, {"name", name}, {"scale", scale}}; });
}
void RecordingFx::spawn_number(Vec2 pos, std::string_view text, eng::Color color, float size, float pop) {
    // Numbers get no lifetime, so has_fx_kind never reports them because of this call.
    _log.add("spawn_number", [&] {
        return Json{{"pos", point(pos)}, {"text", text}, {"color", colour(color)}, {"size", size}, {"pop", pop}};
    });
}
void RecordingFx::spawn_burst(Vec2 pos, eng::Color color, bool big, bool ring) {
    _live("burst", big ? 0.75 : 0.55);
    _log.add("spawn_burst",
             [&] { return Json{{"pos", point(pos)}, {"color", colour(color)}, {"big", big}, {"ring", ring}}; });
}
void RecordingFx::spawn_ring(Vec2 pos, eng::Color color, float radius) {
    _live("ring", 0.45);
    _log.add("spawn_ring", [&] { return Json{{"pos", point(pos)}, {"color", colour(color)}, {"radius", radius}}; });
}
void RecordingFx::spawn_glow(std::string_view kind, Vec2 pos, int dir, eng::Color color, float scale, Vec2 to_pos,
                             const std::vector<Vec2>& targets, const Json& clone, int weapon_type) {
    _live(kind, quil_fx::glow_dur(kind));
    _log.add("spawn_glow", [&] {
        // The targets are copied into the log entry as points, so the caller may reuse its vector
        // afterwards.
        Json pts = Json::array();
        for (Vec2 t : targets) pts.push_back(point(t));
        return Json{{"kind", kind},     {"pos", point(pos)}, {"dir", dir},    {"color", colour(color)},
                    {"scale", scale},   {"to", point(to_pos)}, {"targets", pts}, {"clone", clone},
                    {"weapon_type", weapon_type}};
    });
}
bool RecordingFx::has_fx_kind(std::string_view kind) const {
    auto it = _ends.find(kind);
    // The end is exclusive: a ring spawned at age 0 is gone once the age reaches 0.45. A kind
    // never spawned, or cleared, has no entry and is not alive.
    return it != _ends.end() && _age < it->second;
}
// The tribulation calls are log entries only; they neither start nor end a lifetime seen by
// has_fx_kind.
void RecordingFx::tribulation_gather(const Json& id, Vec2 pos, bool phu) {
    _log.add("tribulation_gather", [&] { return Json{{"id", id}, {"pos", point(pos)}, {"phu", phu}}; });
}
void RecordingFx::tribulation_strike(const Json& id, Vec2 pos, bool blocked, int bolt, int bolts, bool phu) {
    _log.add("tribulation_strike", [&] {
        return Json{{"id", id}, {"pos", point(pos)}, {"blocked", blocked}, {"bolt", bolt}, {"bolts", bolts}, {"phu", phu}};
    });
}
void RecordingFx::tribulation_end(const Json& id, Vec2 pos, bool success) {
    _log.add("tribulation_end", [&] { return Json{{"id", id}, {"pos", point(pos)}, {"success", success}}; });
}
void RecordingFx::tribulation_remove(const Json& id) {
    _log.add("tribulation_remove", [&] { return Json{{"id", id}}; });
}
void RecordingFx::tribulation_clear() { _log.add("tribulation_clear"); }

// ---- world -----------------------------------------------------------------------------------

FakeActor* FakeWorld::monster(std::string_view id) {
    // This registry has the plain string comparator, so the view must become a string before the
    // lookup.
    auto it = monsters.find(std::string(id));
    return it == monsters.end() ? nullptr : it->second.get();
}

// Destroys the monster and other-player actors, so pointers obtained for them before the change
// must not be used after it. The own actor survives only with keep_self. Walls, portals, map size
// and character spots stay as last set.
void FakeWorld::set_map(const Json& info, bool keep_self) {
    _log.add("set_map", [&] { return Json{{"info", info}, {"keep_self", keep_self}}; });
    current_map = eng::read_str(info, "id", "town");
    // Needs current_map from the line above: a record with neither key gives "town" and "Map
    // town".
    current_name = eng::read_str(info, "name", "Map " + current_map);
    // The registry and its order list must be emptied together, because monsters_snapshot looks up
    // each ordered key and throws on one that is missing.
    monsters.clear();
    monster_order.clear();
    players.clear();
    player_actors.clear();
    if (!keep_self) me.reset();
}

Json FakeWorld::map_identity(std::string_view mid) const {
    // An empty id asks about the current map.
    std::string id = mid.empty() ? current_map : std::string(mid);
    return Json{{"title", "Title " + id}, {"sub", "Sub " + id}};
}

QuilActorPort* FakeWorld::make_self(const Json& state) {
    _log.add("make_self", [&] { return Json{{"state", state}}; });
    // Replaces an earlier own actor, which ends the pointer returned for it. The world keeps
    // ownership of the new one.
    me = std::make_unique<FakeActor>();
    me->name = eng::read_str(state, "name");
    self_id = eng::id_text(eng::read_any(state, "id"));
    return me.get();
}

QuilActorPort* FakeWorld::player_actor(const Json& id) {
    const std::string key = eng::id_text(id);
    // The own actor is tried first, and only while it exists: self_id outlives it when set_map
    // drops it. An empty self_id matches no one.
    if (me && !self_id.empty() && key == self_id) return me.get();
    auto it = player_actors.find(key);
    return it == player_actors.end() ? nullptr : it->second.get();
}

FakeActor& FakeWorld::add_player_actor(const Json& id, Vec2 pos) {
    auto& slot = player_actors[eng::id_text(id)];
    // Adding the same id again makes a fresh actor and destroys the old one, unlike
    // upsert_monster. Adding other ids leaves the returned reference valid.
    slot = std::make_unique<FakeActor>();
    slot->id = id;
    slot->pos = pos;
    return *slot;
}

Json FakeWorld::player_info(const Json& id) const {
    auto it = players.find(eng::id_text(id));
    // An unregistered player gives an empty object, which callers can tell from a known player
    // whose fields are at their defaults.
    if (it == players.end()) return Json::object();
    const Json& e = it->second;
    return {{"id", id},
            {"name", eng::read_str(e, "name")},
            {"x", eng::read_num(e, "x")},
            {"y", eng::read_num(e, "y")},
            {"pk", eng::read_bool(e, "pk")},
            {"flying", eng::read_bool(e, "flying")}};
}

std::string FakeWorld::portal_sign_text(const Json& portal) const {
    return "Sign(" + eng::read_str(portal, "to") + ")";
}

void FakeWorld::refresh_self_look(const Json& state) {
    _log.add("refresh_self_look", [&] { return Json{{"state", state}}; });
}

void FakeWorld::set_cam_target(Vec2 p, bool snap) {
    _log.add("set_cam_target", [&] { return Json{{"pos", point(p)}, {"snap", snap}}; });
}

void FakeWorld::upsert_player(const Json& entry) {
    _log.add("upsert_player", [&] { return entry; });
    // The entry replaces the stored one whole. If a second entry carries no "name", the earlier
    // name is lost rather than merged in.
    players[eng::id_text(eng::read_any(entry, "id"))] = entry;
}

void FakeWorld::apply_player_visual(const Json& id, const Json& visual) {
    _log.add("apply_player_visual", [&] { return Json{{"id", id}, {"visual", visual}}; });
}

void FakeWorld::remove_player(const Json& id) {
    _log.add("remove_player", [&] { return Json{{"id", id}}; });
    // Drops the registered entry only; an actor put in by add_player_actor stays until the map
    // changes.
    players.erase(eng::id_text(id));
}

void FakeWorld::upsert_monster(const Json& entry) {
    _log.add("upsert_monster", [&] { return entry; });
    const Json& id = eng::read_any(entry, "id");
    // A missing or null id is filed under 0, and the new actor's id gets the same value, so key
    // and id agree.
    const std::string key = eng::id_text(id.is_null() ? Json(0) : id);
    // Indexing inserts an empty slot for an unknown key; the null pointer is what marks the
    // monster as new.
    auto& slot = monsters[key];
    // Like the real view: a known id keeps its actor (dead or not) and takes the present keys.
    if (!slot) {
        // Boss flag and species are read only here, so later entries cannot change them. The key
        // joins the order list only here too, which keeps snapshots free of duplicates.
        slot = std::make_unique<FakeActor>();
        slot->id = id.is_null() ? Json(0) : id;
        slot->boss_v = eng::read_bool(entry, "boss");
        slot->species = eng::read_str(entry, "species");
        monster_order.push_back(key);
    }
    // Only keys present are applied: a monster at (10, 20) that receives just x = 30 moves to (30,
    // 20).
    if (eng::has_key(entry, "name")) slot->name = eng::read_str(entry, "name");
    if (eng::has_key(entry, "x")) slot->pos.x = eng::read_float(entry, "x");
    if (eng::has_key(entry, "y")) slot->pos.y = eng::read_float(entry, "y");
    // The current value is the fallback, so a partial entry keeps it; a new actor starts from 100
    // of 100. Reaching zero here does not set the dead flag.
    slot->hp_v = eng::read_num(entry, "hp", slot->hp_v);
    slot->hp_max_v = eng::read_num(entry, "hpMax", slot->hp_max_v);
}

void FakeWorld::remove_monster(const Json& id) {
    _log.add("remove_monster", [&] { return Json{{"id", id}}; });
    // Both containers must lose the key. An unknown id changes neither.
    monsters.erase(eng::id_text(id));
    std::erase(monster_order, eng::id_text(id));
}

Vec2 FakeWorld::collide(Vec2 pos, float radius, QuilFlight) const {
    // The margin grows with the body: radius 14 gives 50, which on a 2560 px wide map keeps x
    // within 50 to 2510.
    const float edge = 36.0f + radius;
    // The inner max keeps the bounds in order on a map narrower than two margins, where std::clamp
    // would otherwise have undefined behaviour; the position then lands on the margin.
    pos.x = std::clamp(pos.x, edge, std::max(edge, width - edge));
    pos.y = std::clamp(pos.y, edge, std::max(edge, height - edge));
    // One pass in list order, each wall tested against the position as the walls before it left
    // it.
    for (const eng::Rect2& wall : walls) {
        const eng::Rect2 r = wall.grown(radius);
        if (!r.has_point(pos)) continue;
        // Across the nearest edge, as the real view does.
        const float left = pos.x - r.x, right = r.x + r.w - pos.x, top = pos.y - r.y, bottom = r.y + r.h - pos.y;
        // With a grown wall spanning 100 to 200 on both axes and a position of (110, 150), the
        // distances are 10, 90, 50 and 50, so x becomes 99.
        const float nearest = std::min({left, right, top, bottom});
        // Exact comparison is sound because nearest is a copy of one of the four. Ties go left,
        // right, top, then bottom. The extra pixel puts the position clearly outside the grown
        // wall.
        if (nearest == left) pos.x = r.x - 1.0f;
        else if (nearest == right) pos.x = r.x + r.w + 1.0f;
        else if (nearest == top) pos.y = r.y - 1.0f;
        else pos.y = r.y + r.h + 1.0f;
    }
    return pos;
}

bool FakeWorld::is_blocked(Vec2 pos, float radius, QuilFlight) const {
    // Counted before any early return, so every probe is included whatever its answer.
    ++blocked_tests;
    // Only walls block here; the map's margin is applied by collide alone.
    for (const eng::Rect2& wall : walls) {
        if (wall.grown(radius).has_point(pos)) return true;
    }
    return false;
}

const std::vector<QuilMonsterSnapshot>& FakeWorld::monsters_snapshot() {
    // The buffer is reused between calls, so the returned reference shows the newest snapshot
    // after the next call. Every field below is rewritten because a reused element still holds an
    // earlier monster's values.
    _snapshot.resize(monster_order.size());
    for (size_t i = 0; i < monster_order.size(); ++i) {
        const FakeActor& a = *monsters.at(monster_order[i]);
        QuilMonsterSnapshot& s = _snapshot[i];
        s.id = a.id;
        s.pos = a.pos;
        s.hp = a.hp_v;
        s.hp_max = a.hp_max_v;
        s.dead = a.dead_v;
        s.species = a.species;
        s.boss = a.boss_v;
        s.name = a.name;
    }
    return _snapshot;
}

QuilActorPort* FakeWorld::monster_actor(const Json& id) { return monster(eng::id_text(id)); }

Vec2 FakeWorld::monster_world_pos(const Json& id) const {
    auto it = monsters.find(eng::id_text(id));
    // An unknown monster answers with a point far outside the map, the same one npc_pos uses, so
    // callers need no separate failure result.
    return it == monsters.end() ? Vec2{-99999.0f, -99999.0f} : it->second->pos;
}

void FakeWorld::set_selected_monster(const Json& id) {
    _log.add("set_selected_monster", [&] { return Json{{"id", id}}; });
    selected = id;
}

void FakeWorld::refresh_story_npcs(int story) {
    _log.add("refresh_story_npcs", [&] { return Json{{"story", story}}; });
}

QuilNpcNear FakeWorld::nearest_npc(eng::Vec2 pos, double max_dist) const {
    QuilNpcNear best;
    // Starting from the limit makes one strict comparison do both jobs: a character at exactly
    // max_dist is out of reach, and of two equally near the first by id wins. With a limit of 100
    // and distances 80 then 60, both are taken in turn and 60 remains.
    best.dist = max_dist;
    for (const auto& [id, at] : npc_spots) {
        const double d = pos.distance_to(at);
        if (d < best.dist) best = {true, id, d, id};
    }
    // When nothing was near enough, a default record is returned so that the limit does not leak
    // out as a distance.
    return best.found ? best : QuilNpcNear{};
}

void FakeWorld::set_quest_spots(const Json& spots) {
    _log.add("set_quest_spots", [&] { return Json{{"spots", spots}}; });
    quest_spots = spots;
}

void FakeWorld::set_path_marker(eng::Vec2 at, std::string_view label) {
    _log.add("set_path_marker", [&] { return Json{{"x", at.x}, {"y", at.y}, {"label", label}}; });
    marker = at;
    marker_label = label;
}

// ---- HUD, panels, network, screens, sect choice ----------------------------------------------

void RecordingHud::set_self(const eng::JsonRef& state) {
    // A null state is logged as JSON null instead of being dereferenced.
    _log.add("set_self", [&] { return Json{{"state", state ? *state : Json()}}; });
}
void RecordingHud::set_map_name(std::string_view name) {
    _log.add("set_map_name", [&] { return Json{{"name", name}}; });
}
void RecordingHud::set_quest(const Json& quest, bool claimable) {
    _log.add("set_quest", [&] { return Json{{"quest", quest}, {"claimable", claimable}}; });
}
void RecordingHud::add_chat(std::string_view name, std::string_view text, bool system) {
    _log.add("add_chat", [&] { return Json{{"name", name}, {"text", text}, {"system", system}}; });
}
void RecordingHud::toast(std::string_view text) {
    _log.add("toast", [&] { return Json{{"text", text}}; });
}
void RecordingHud::show_dead(double seconds) {
    _log.add("show_dead", [&] { return Json{{"seconds", seconds}}; });
}
void RecordingHud::hide_dead() { _log.add("hide_dead"); }
void RecordingHud::set_tribulation(int bolt, int bolts, std::string_view phase) {
    _log.add("set_tribulation", [&] { return Json{{"bolt", bolt}, {"bolts", bolts}, {"phase", phase}}; });
}
void RecordingHud::hide_tribulation() { _log.add("hide_tribulation"); }
void RecordingHud::set_auto(bool on) {
    _log.add("set_auto", [&] { return Json{{"on", on}}; });
}
void RecordingHud::set_potions(int hp_count, int mp_count) {
    _log.add("set_potions", [&] { return Json{{"hp", hp_count}, {"mp", mp_count}}; });
}
void RecordingHud::show_dialogue(std::string_view speaker, std::string_view text) {
    dialogue = true;
    // No timer ends the typing here: it lasts until dialogue_finish_typing is called or a test
    // clears the flag.
    typing = true;
    _log.add("show_dialogue", [&] { return Json{{"speaker", speaker}, {"text", text}}; });
}
void RecordingHud::hide_dialogue() {
    dialogue = false;
    _log.add("hide_dialogue");
}
void RecordingHud::dialogue_finish_typing() {
    typing = false;
    _log.add("dialogue_finish_typing");
}
void RecordingHud::set_interact(std::string_view text) {
    _log.add("set_interact", [&] { return Json{{"text", text}}; });
}
void RecordingHud::set_objective(std::string_view text) {
    _log.add("set_objective", [&] { return Json{{"text", text}}; });
}
void RecordingHud::set_highlight_attack(bool on) {
    _log.add("set_highlight_attack", [&] { return Json{{"on", on}}; });
}
void RecordingHud::set_panels_open(bool open) {
    _log.add("set_panels_open", [&] { return Json{{"open", open}}; });
}
void RecordingHud::set_minimap(const QuilMinimap& m) {
    // Logged without arguments; the contents are read from the minimap field instead.
    _log.add("set_minimap");
    // Filled by position, so the values must follow the order of Minimap's fields. Monsters and
    // characters are copied element by element to outlive the caller's ranges.
    minimap = {m.map_w,
               m.map_h,
               m.self,
               {m.monsters.begin(), m.monsters.end()},
               m.portals,
               {m.npcs.begin(), m.npcs.end()},
               m.terrain,
               m.facing_ang};
}
void RecordingHud::set_trial(std::string_view text, double guardian_hp, double guardian_max) {
    _log.add("set_trial", [&] { return Json{{"text", text}, {"hp", guardian_hp}, {"max", guardian_max}}; });
}
void RecordingHud::set_boss(std::string_view name, double hp, double hp_max) {
    _log.add("set_boss", [&] { return Json{{"name", name}, {"hp", hp}, {"max", hp_max}}; });
}
void RecordingHud::assign_skill(int slot, int skill_idx) {
    _log.add("assign_skill", [&] { return Json{{"slot", slot}, {"skill", skill_idx}}; });
}
void RecordingHud::start_cooldown(int idx, double cd) {
    _log.add("start_cooldown", [&] { return Json{{"idx", idx}, {"cd", cd}}; });
    // The entry's presence makes the skill not ready, even with 0 seconds. It does not run down; a
    // test erases it to make the skill ready again.
    cooldowns[idx] = cd;
}

void RecordingPanels::open_panel(std::string_view kind) {
    _log.add("open_panel", [&] { return Json{{"kind", kind}}; });
    // Asking for "a" when closed opens it, asking again closes it, and asking for "b" while "a" is
    // open stays open and switches the kind.
    open = !(open && open_kind == kind);
    // Uses the new open state, so a closed panel leaves no kind behind.
    open_kind = open ? std::string(kind) : std::string();
}
void RecordingPanels::close() {
    _log.add("panels.close");
    open = false;
    open_kind.clear();
}
void RecordingPanels::refresh() { _log.add("panels.refresh"); }
void RecordingPanels::show_rank(std::string_view kind, const Json& rows) {
    _log.add("show_rank", [&] { return Json{{"kind", kind}, {"rows", rows}}; });
}
void RecordingPanels::show_checkin(int day, bool claimed, const Json& rewards) {
    _log.add("show_checkin", [&] { return Json{{"day", day}, {"claimed", claimed}, {"rewards", rewards}}; });
}

bool RecordingNet::send(const Json& msg) {
    // A refused message leaves no trace in the log or in sent, so both hold accepted messages
    // only.
    if (!accepts) return false;
    _log.add("send", [&] { return msg; });
    // Kept apart from the log, so messages can be read even when the log only counts.
    sent.push_back(msg);
    return true;
}

void RecordingScreens::set_login_status(std::string_view text) {
    _log.add("set_login_status", [&] { return Json{{"text", text}}; });
}
void RecordingScreens::show_banner(std::string_view text, std::string_view sub, double dur) {
    _log.add("show_banner", [&] { return Json{{"text", text}, {"sub", sub}, {"dur", dur}}; });
}

void RecordingSectChoice::show_choice(std::string_view g) {
    open = true;
    gender = g;
    _log.add("show_choice", [&] { return Json{{"gender", g}}; });
}
void RecordingSectChoice::hide_choice() {
    open = false;
    _log.add("hide_choice");
}

// ---- data ------------------------------------------------------------------------------------

const Json& FakeDefs::skill(int, int idx, int) const {
    // Sect and branch play no part; an index outside the list gives the shared empty record.
    if (idx < 0 || size_t(idx) >= skill_list.size()) return eng::empty_object();
    return skill_list[size_t(idx)];
}

std::string FakeDefs::realm_text(std::string_view realm, int level) const {
    // A given realm text wins. Otherwise levels are grouped by ten through integer division, so
    // level 25 reads "Realm2".
    return realm.empty() ? "Realm" + std::to_string(level / 10) : std::string(realm);
}
const Json& FakeDefs::branch_def(int sect, int branch) const {
    // Built once and kept for the program's life, because the method returns references into it.
    static const Json table = [] {
        Json t = Json::array();
        for (int s = 1; s <= 3; ++s) {
            // Pushed sect by sect, giving weapon types 1 and 2 for sect 1, 3 and 4 for sect 2, and
            // 5 and 6 for sect 3. The index below relies on this order.
            for (int b = 1; b <= 2; ++b) t.push_back({{"id", b}, {"weaponType", 2 * (s - 1) + b}});
        }
        return t;
    }();
    if (sect < 1 || sect > 3) return eng::empty_object();
    // Sect 2, branch 2 gives index 2 * 1 + 1 = 3, the fourth record, with weapon type 4.
    return table[size_t(2 * (sect - 1) + (branch == 2 ? 1 : 0))];
}

std::string FakeDefs::branch_name(int sect, int branch) const {
    return "Branch" + std::to_string(sect) + "." + std::to_string(branch);
}
