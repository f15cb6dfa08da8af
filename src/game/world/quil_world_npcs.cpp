// Non-player characters of the map and the own character's actor.
#include "game/defs/quil_defs.h"
#include "game/ui/quil_style.h"
#include "game/world/quil_world.h"
#include "game/world/quil_world_looks.h"

namespace {

using eng::Json;

constexpr eng::Color SKELETON_BODY{0.62f, 0.55f, 0.45f};
constexpr eng::Color NPC_BODY{0.55f, 0.32f, 0.14f};
constexpr eng::Color GHOST_TINT{0.78f, 0.92f, 1.0f, 0.72f};

eng::Color sect_body(const Json& state) { return QuilDefs::sect_color(eng::read_int(state, "sect", 0)).darkened(0.15f); }

std::string realm_sub(const Json& state) {
    return QuilDefs::realm_text(eng::read_str(state, "realm", ""), eng::read_int(state, "level", 0));
}

/** The parts of the own look that come from the state: the look record, outfit and mount. */
void apply_own_look(QuilActor& a, const Json& state) {
    if (const Json& v = eng::read_any(state, "visual"); v.is_object()) a.set_visual(v);
    a.skin = QuilWorldLooks::skin_of(state);
    a.mount = QuilWorldLooks::mount_of(state);
    a.flying = a.mount == "sword";
}

}  // namespace

// ---- NPCs ---------------------------------------------------------------------------------------

void QuilWorld::_spawn_npcs() {
    for (const QuilNpcSpot& spot : QuilDefs::td_npcs(_map_id)) {
        auto* a = _make_actor();
        a->npc_id = spot.id;
        std::string sub(spot.realm);
        // A realm "A" with a sub "B" reads "A · B"; when only one of them is set it stands alone,
        // without the dot.
        if (!spot.sub.empty()) sub = spot.realm.empty() ? std::string(spot.sub) : sub + " · " + std::string(spot.sub);
        a->setup("npc", std::string(spot.id), spot.name, sub, spot.id == "skeleton" ? SKELETON_BODY : NPC_BODY,
                 QuilStyle::GOLD, spot.h > 0 ? double(spot.h) : CHAR_H);
        a->set_position({spot.x, spot.y});
        a->set_facing_name("down");
        // The record holds its own copy of the id and the position, so npc_pos can answer without
        // asking the actor.
        _npcs.push_back({eng::Handle<QuilActor>(a), std::string(spot.id), {spot.x, spot.y}});
    }
}

void QuilWorld::_clear_npcs() {
    for (NpcRecord& n : _npcs) {
        if (QuilActor* a = n.actor.get()) a->queue_free();
    }
    _npcs.clear();
}

// Finds hidden NPCs too, unlike nearest_npc, which skips them.
eng::Vec2 QuilWorld::npc_pos(std::string_view npc_id) const {
    for (const NpcRecord& n : _npcs) {
        if (n.id == npc_id) return n.pos;
    }
    return NO_POS;
}

QuilNpcNear QuilWorld::nearest_npc(eng::Vec2 pos, double max_dist) const {
    const NpcRecord* best = nullptr;
    // The limit doubles as the first distance to beat, and the comparison is strict. With a limit
    // of 100 and NPCs at 100, 60 and 60, the first is out of reach and the second wins.
    double best_d = max_dist;
    for (const NpcRecord& n : _npcs) {
        const QuilActor* a = n.actor.get();
        if (!a || !a->visible()) continue;
        const double d = pos.distance_to(n.pos);
        if (d < best_d) {
            best = &n;
            best_d = d;
        }
    }
    if (!best) return {};
    // The actor can be used without a test here because the loop only picks records whose actor it
    // found.
    return {true, best->id, best_d, best->actor->name_text()};
}

// Works out the state from the story number alone, so a lower number undoes a higher one:
// "luc_dang" shows at 19 and is hidden at 20, and "hua_lao" is a ghost from 28 on. Actors made
// anew by _spawn_npcs do not have these changes until this runs again.
void QuilWorld::refresh_story_npcs(int story) {
    for (NpcRecord& n : _npcs) {
        QuilActor* a = n.actor.get();
        if (!a) continue;
        if (n.id == "luc_dang") a->set_visible(story < 20);
        if (n.id != "hua_lao") continue;
        a->set_display_name("Hứa Thủ Nguyên");
        const bool ghost = story >= 28;
        a->sub_text = ghost ? "Trúc Cơ viên mãn · Hồn ma đình làng" : "Trúc Cơ viên mãn · Trưởng thôn";
        a->set_modulate(ghost ? GHOST_TINT : eng::Color{});
        a->queue_redraw();
    }
}

// ---- the own actor ------------------------------------------------------------------------------

QuilActor* QuilWorld::make_self(const Json& state) {
    // The former own actor goes first, so a repeated call does not leave two of them on the map.
    if (QuilActor* old = _self.get()) old->queue_free();
    auto* a = _make_actor();
    a->is_self = true;
    a->level = eng::read_int(state, "level", 0);
    a->gender = eng::read_str(state, "gender", "m");
    a->element = eng::read_int(state, "element", 0);
    const Json& id = eng::read_any(state, "id");
    a->setup("player", id.is_number() || id.is_string() ? id : Json(0), eng::read_str(state, "name", ""),
             realm_sub(state), sect_body(state), QuilStyle::GOLD, CHAR_H);
    apply_own_look(*a, state);
    // The fallback is the centre of the map, so the map's size has to be set before this for it to
    // fit.
    const eng::Vec2 at{eng::read_float(state, "x", float(map_w / 2)), eng::read_float(state, "y", float(map_h / 2))};
    a->set_position(at);
    const Json& dir = eng::read_any(state, "dir");
    a->set_facing(dir.is_null() ? Json("down") : dir);
    _self = eng::Handle<QuilActor>(a);
    // Snaps, so the view starts at the actor, within the map's limits, instead of gliding over
    // from the old centre.
    set_cam_target(at, true);
    return a;
}

// Without an own actor this makes one, which also snaps the camera. Otherwise position, facing,
// name and id stay as they are, and only the look, the level and the texts and colours drawn from
// the state change.
void QuilWorld::refresh_self_look(const Json& state) {
    QuilActor* a = _self.get();
    if (!a) {
        make_self(state);
        return;
    }
    a->level = eng::read_int(state, "level", a->level);
    a->gender = eng::read_str(state, "gender", a->gender);
    a->element = eng::read_int(state, "element", 0);
    a->body_color = sect_body(state);
    a->sub_text = realm_sub(state);
    apply_own_look(*a, state);
    a->queue_redraw();
}

// Only changes which actor counts as the own one: the former actor is not freed, and the camera
// does not move.
void QuilWorld::set_self_actor(QuilActor* actor) { _self = eng::Handle<QuilActor>(actor); }
