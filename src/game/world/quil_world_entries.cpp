// Other players and monsters: entries from the server applied key by key, removal, lookups,
// snapshots and the selection.
#include "game/defs/quil_defs.h"
#include "game/ui/quil_style.h"
#include "game/world/quil_world.h"

namespace {

using eng::Json;

constexpr eng::Color MONSTER_ACCENT{1.0f, 0.4f, 0.3f};

/** An entry's id: a number or a text as received, else 0. */
Json id_of(const Json& entry) {
    const Json& id = eng::read_any(entry, "id");
    return id.is_number() || id.is_string() ? id : Json(0);
}

// Each axis falls back on its own: with a default of (10, 20), an entry holding only x = 50 gives
// (50, 20).
eng::Vec2 pos_of(const Json& entry, eng::Vec2 def) {
    return {eng::read_float(entry, "x", def.x), eng::read_float(entry, "y", def.y)};
}

bool has(const Json& entry, std::string_view key) { return eng::has_key(entry, key); }

std::string level_text(int level) { return "Lv " + std::to_string(level); }

}  // namespace

// Without an own actor there is no own id to match, so the answer is false and the id counts as
// another player's.
bool QuilWorld::_is_self_id(const Json& id) const {
    const QuilActor* me = _self.get();
    return me && eng::same_id(id, me->entity_id);
}

// ---- players ------------------------------------------------------------------------------------

void QuilWorld::upsert_player(const Json& entry) {
    const Json id = id_of(entry);
    if (_is_self_id(id)) return;  // the own character is never another player
    QuilWorldRecord* r = _players.find(id);
    // An unknown id gets an actor and a record first. New and known players then both go through
    // _apply_player, so a first entry and a later update may hold any subset of the keys.
    if (!r) {
        auto* a = _make_actor();
        a->setup("player", id, eng::read_str(entry, "name", "Đạo hữu"), "", QuilStyle::GOLD.darkened(0.15f),
                 QuilStyle::GOLD, CHAR_H);
        const eng::Vec2 at = pos_of(entry, {});
        // Only a new actor is put on the spot directly. Later positions change the record's target
        // and leave the node where it is.
        a->set_position(at);
        r = &_players.add(id, a, at);
    }
    _apply_player(*r, entry);
}

// Touches only what the entry has keys for, and each read falls back to the present value where
// there is one. An entry of just an id and hp thus changes health alone.
void QuilWorld::_apply_player(QuilWorldRecord& r, const Json& e) {
    QuilActor* a = r.actor.get();
    if (!a) return;
    if (has(e, "x") || has(e, "y")) r.target = pos_of(e, r.target);
    if (has(e, "dir")) a->set_facing(eng::read_any(e, "dir"));
    if (has(e, "act")) {
        a->act = eng::read_str(e, "act", a->act);
        // Tested whenever the entry carries "act", not only when the value changes, so two entries
        // in a row with "atk" start the attack twice. An entry without the key starts nothing,
        // even if the stored act is still "atk".
        if (a->act == "atk") a->play_attack();
    }
    if (has(e, "hp")) a->set_hp(eng::read_num(e, "hp", a->hp()));
    if (has(e, "hpMax")) a->set_hp_max(eng::read_num(e, "hpMax", a->hp_max()));
    if (has(e, "name")) a->set_display_name(eng::read_str(e, "name", a->name_text()));
    if (has(e, "gender")) a->gender = eng::read_str(e, "gender", a->gender);
    if (has(e, "element")) a->element = eng::read_int(e, "element", a->element);
    if (has(e, "sect")) a->body_color = QuilDefs::sect_color(eng::read_int(e, "sect", 0)).darkened(0.15f);
    if (has(e, "level")) a->level = eng::read_int(e, "level", a->level);
    // Has to follow the level line above, because the text is built from the stored level; an
    // entry with only a realm reuses the level already known.
    if (has(e, "level") || has(e, "realm")) a->sub_text = QuilDefs::realm_text(eng::read_str(e, "realm", ""), a->level);
    if (const Json& v = eng::read_any(e, "visual"); v.is_object()) a->set_visual(v);
    if (has(e, "skin")) a->skin = eng::read_str(e, "skin", a->skin);
    if (has(e, "mount")) {
        a->mount = eng::read_str(e, "mount", a->mount);
        // Derived from the mount each time that key arrives, so an empty mount also ends the
        // flying state.
        a->flying = a->mount == "sword";
    }
    a->queue_redraw();
}

// Reuses upsert_player with a two-key entry, so nothing but the look changes. The lookup comes
// first because upsert_player would otherwise create an unknown id as a new player at (0, 0) with
// the default name.
void QuilWorld::apply_player_visual(const Json& id, const Json& visual) {
    if (_is_self_id(id) || !_players.find(id)) return;
    upsert_player(Json{{"id", id}, {"visual", visual}});
}

void QuilWorld::remove_player(const Json& id) { _players.remove(id); }

QuilActor* QuilWorld::player_actor(const Json& id) {
    // The own actor lives in _self, and upsert_player refuses its id, so it has to be answered
    // before the search in _players.
    if (_is_self_id(id)) return _self.get();
    QuilWorldRecord* r = _players.find(id);
    return r ? r->actor.get() : nullptr;
}

Json QuilWorld::player_info(const Json& id) const {
    const QuilWorldRecord* r = _players.find(id);
    const QuilActor* a = r ? r->actor.get() : nullptr;
    if (!a) return Json::object();
    // The position is the record's target, the last one received, which can differ from where the
    // actor's node stands.
    return {{"id", id},           {"name", a->name_text()}, {"x", r->target.x},
            {"y", r->target.y},   {"pk", a->pk},            {"flying", a->flying}};
}

// ---- monsters -----------------------------------------------------------------------------------

void QuilWorld::upsert_monster(const Json& entry) {
    const Json id = id_of(entry);
    QuilWorldRecord* r = _monsters.find(id);
    // The species is read only here, when the record is made; _apply_monster never changes it. The
    // boss flag, by contrast, can change with any later entry.
    if (!r) {
        const std::string species = eng::read_str(entry, "species", "");
        const bool boss = eng::read_bool(entry, "boss");
        auto* a = _make_actor();
        a->species = species;
        a->is_boss = boss;
        a->setup("monster", id, eng::read_str(entry, "name", QuilDefs::monster_name(species)),
                 level_text(eng::read_int(entry, "level", 1)), monster_col(species), MONSTER_ACCENT,
                 monster_h(species, boss));
        const eng::Vec2 at = pos_of(entry, {});
        a->set_position(at);
        a->begin_spawn_fade();
        r = &_monsters.add(id, a, at);
        r->species = species;
        r->boss = boss;
    }
    _apply_monster(*r, entry);
}

void QuilWorld::_apply_monster(QuilWorldRecord& r, const Json& e) {
    QuilActor* a = r.actor.get();
    if (!a) return;
    // Sets the record and the actor together: monsters_snapshot reads the flag from the record, so
    // the two must agree.
    if (has(e, "boss")) r.boss = a->is_boss = eng::read_bool(e, "boss");
    if (has(e, "name")) a->set_display_name(eng::read_str(e, "name", a->name_text()));
    if (has(e, "level")) a->sub_text = level_text(eng::read_int(e, "level", 1));
    if (has(e, "x") || has(e, "y")) r.target = pos_of(e, r.target);
    if (has(e, "dir")) a->set_facing(eng::read_any(e, "dir"));
    if (has(e, "act")) {
        a->act = eng::read_str(e, "act", a->act);
        // Monsters attack on the word "attack", whereas players do so on "atk".
        if (a->act == "attack") a->play_attack();
    }
    if (has(e, "hp")) a->set_hp(eng::read_num(e, "hp", a->hp()));
    if (has(e, "hpMax")) a->set_hp_max(eng::read_num(e, "hpMax", a->hp_max()));
    if (has(e, "element")) a->element = eng::read_int(e, "element", a->element);
    a->queue_redraw();
}

void QuilWorld::remove_monster(const Json& id) { _monsters.remove(id); }

QuilActor* QuilWorld::monster_actor(const Json& id) {
    QuilWorldRecord* r = _monsters.find(id);
    return r ? r->actor.get() : nullptr;
}

eng::Vec2 QuilWorld::monster_world_pos(const Json& id) const {
    const QuilWorldRecord* r = _monsters.find(id);
    // Comes from the record, so it is known even when the actor is gone; an unknown id gives
    // NO_POS.
    return r ? r->target : NO_POS;
}

// Returns a reference to one member list that each call refills, so a caller that needs the values
// after the next call must copy them. Slots follow the order of the records, so after a removal
// the same index may describe another monster.
const std::vector<QuilMonsterSnapshot>& QuilWorld::monsters_snapshot() {
    _snapshot.resize(_monsters.size());
    for (size_t i = 0; i < _monsters.size(); ++i) {
        const QuilWorldRecord& r = _monsters.records()[i];
        QuilMonsterSnapshot& s = _snapshot[i];
        const QuilActor* a = r.actor.get();
        if (s.id != r.id) s.id = r.id;  // copies reuse what the list already holds
        s.pos = r.target;
        // A record whose actor is gone still takes a slot, with zero health, an empty name and
        // dead set to false.
        s.hp = a ? a->hp() : 0.0;
        s.hp_max = a ? a->hp_max() : 0.0;
        s.dead = a && a->dead();
        s.species = r.species;
        s.boss = r.boss;
        s.name.assign(a ? std::string_view(a->name_text()) : std::string_view());
    }
    return _snapshot;
}

// Null clears the selection. Ids that are not both whole numbers are compared by their text form,
// which is made once here for the wanted id rather than once per record.
void QuilWorld::set_selected_monster(const Json& id) {
    const std::string want = id.is_null() ? std::string() : eng::id_text(id);
    for (QuilWorldRecord& r : _monsters.records()) {
        QuilActor* a = r.actor.get();
        if (!a) continue;
        // Whole-number ids compare as numbers: AUTO selects its target every frame.
        const bool sel = !id.is_null() && (r.id.is_number_integer() && id.is_number_integer()
                                               ? r.id == id
                                               : eng::id_text(r.id) == want);
        // Reads the old flag before the next line overwrites it, so the pulse plays once when a
        // monster becomes selected and not again on every repeated call.
        if (sel && !a->selected) a->play_target_pulse();
        a->selected = sel;
    }
}
