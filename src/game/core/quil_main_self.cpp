// The player's own state: merging "self", the banners it raises, facing and nameplate helpers.
#include "game/core/quil_main.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "game/net/quil_server_msgs.h"
#include "game/world/quil_actor.h"

using eng::Json;
using Msgs = QuilServerMsgs;

namespace {

/** The four facings that sprites use, as values made once. */
const std::array<Json, 4>& facing_values() {
    // Built on the first call and kept until the program ends, so references into it can be handed
    // out freely.
    static const std::array<Json, 4> values = {Json("down"), Json("right"), Json("up"), Json("left")};
    return values;
}

/** Deep equality that ignores key order inside records. */
bool same_value(const Json& a, const Json& b) {
    // With equal sizes, finding each key of a in b proves the key sets are the same, so {"x": 1,
    // "y": 2} equals {"y": 2, "x": 1}. Arrays still compare in order.
    if (a.is_object() && b.is_object()) {
        if (a.size() != b.size()) return false;
        for (const auto& [key, value] : a.items()) {
            const Json* other = eng::find_key(b, key);
            if (!other || !same_value(value, *other)) return false;
        }
        return true;
    }
    if (a.is_array() && b.is_array()) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), same_value);
    }
    return a == b;
}

}  // namespace

// Level, sect and look are copied before the merge, because _merge_self overwrites them in place
// and the later steps need old and new side by side. The HUD, the actor and the panels are updated
// after the merge, so they see the new state.
void QuilMain::_on_self(const Json& msg) {
    int old_level = eng::read_int(_state(), "level", 0);
    int old_sect = eng::read_int(_state(), "sect", 0);
    Json old_visual = eng::read_obj(_state(), "visual");
    auto s = Msgs::self(msg);

    _merge_self(msg);
    hud->set_self(self_state);
    if (s.has_tribulation) trib._trib_sync_self();
    _refresh_self_actor();
    // Stored before the level, sect and quest steps below, so whatever they read from story_step
    // is already the new value.
    if (s.story) story_step = *s.story;
    _on_level_rise(msg, old_level);
    // The look is rebuilt only when "visual" differs in content; a message that repeats the same
    // look costs just the comparison.
    if (!same_value(old_visual, eng::read_obj(_state(), "visual"))) {
        world->refresh_self_look(_state());
        if (QuilActorPort* me = world->self_actor()) me->set_sub_text(_nameplate_sub());
    }
    int sect = eng::read_int(_state(), "sect", 0);
    // A change to 0 is no joining, so only a new sect of 1 or more starts the ceremony.
    if (sect != old_sect && sect >= 1) _on_sect_joined();
    if (s.story) {
        world->refresh_story_npcs(story_step);
        story._derive_story_phase();
        story._update_objective();
    }
    world->set_player_level(eng::read_int(_state(), "level", 0));
    _sync_panels();
    if (panels->is_open()) panels->refresh();
    story._derive_story_phase();
    story._update_objective();
}

// Top-level keys replace the old values and keys missing from the message stay. With {"hp": 90,
// "mp": 40} held, a message {"hp": 75} gives {"hp": 75, "mp": 40}. A nested record is replaced
// whole, not merged.
void QuilMain::_merge_self(const Json& msg) {
    if (!msg.is_object()) return;
    Json& state = *self_state;
    if (!state.is_object()) state = Json::object();
    for (const auto& [key, value] : msg.items()) {
        if (key != "t") state[key] = value;
    }
}

// Each value falls back to what the actor already shows, so a partial state does not blank its
// bars or name. Without an actor there is nothing to update.
void QuilMain::_refresh_self_actor() {
    QuilActorPort* me = world->self_actor();
    if (!me) return;
    me->set_hp(eng::read_num(_state(), "hp", me->hp()));
    me->set_hp_max(eng::read_num(_state(), "hpMax", me->hp_max()));
    me->set_display_name(eng::read_str(_state(), "name", me->display_name()));
    me->set_sub_text(_nameplate_sub());
}

void QuilMain::_on_level_rise(const Json& msg, int old_level) {
    // The flags come from the message itself: merged into the state they would linger.
    int level = eng::read_int(_state(), "level", 0);
    // Either sign is enough: the message's flag or a higher level than before. Going from 4 to 5
    // without the flag still counts.
    if (!eng::read_bool(msg, "levelup") && level <= old_level) return;
    // An old level of 0 means that no level was known before, so the ceremony runs in place of the
    // level banner.
    if (old_level == 0 && level >= 1) {
        dialogue._cultivation_ceremony();
        return;
    }
    // A message flagged as a breakthrough raises no banner or effect here.
    if (eng::read_bool(msg, "breakthrough")) return;
    show_banner("Đột phá " + _defs->realm_text(eng::read_str(_state(), "realm"), level),
                "Lv " + std::to_string(level), 3.4);
    casting._spawn_self_fx("levelup");
}

// Relies on the merged state: _on_self calls it after _merge_self, so sect, branch and element are
// the new ones.
void QuilMain::_on_sect_joined() {
    int sect = eng::read_int(_state(), "sect", 0);
    std::string name = _defs->sect_name(sect);
    world->refresh_self_look(_state());
    if (QuilActorPort* me = world->self_actor()) me->set_sub_text(_nameplate_sub());
    show_banner("Đệ tử " + name,
                _defs->branch_name(sect, eng::read_int(_state(), "branch", 1)) + " · Hệ " +
                    _defs->element_name(eng::read_int(_state(), "element", 0)) + " · Con đường đã định",
                3.4);
    _ceremony_t = 2.6;
    casting._spawn_self_fx("levelup");
    hud->toast("Đã học chiêu thức của " + name + "!");
    std::vector<QuilDialogueLine> welcome = story._resolve_dialogue(_defs->sect_choice_dialogue(sect));
    if (!welcome.empty()) dialogue._show_dialogue(std::move(welcome));
}

// An unknown or zero maximum counts as full health, which also avoids the division by zero. 30 of
// 120 gives 0.25; a missing "hp" gives 1.0.
double QuilMain::_hp_frac() const {
    double hp_max = eng::read_num(_state(), "hpMax", 0.0);
    if (hp_max <= 0.0) return 1.0;
    return std::clamp(eng::read_num(_state(), "hp", hp_max) / hp_max, 0.0, 1.0);
}

// The sect is added only from 1 upwards; without one the text is the realm alone.
std::string QuilMain::_nameplate_sub() const {
    std::string text = _defs->realm_text(eng::read_str(_state(), "realm"), eng::read_int(_state(), "level", 0));
    int sect = eng::read_int(_state(), "sect", 0);
    if (sect >= 1) text += " · " + _defs->sect_name(sect);
    return text;
}

// Accepts a name out of the eight facings, reduced to one of the four that sprites use, or a
// number whose sign picks the side: -1 gives left, 0 and 1 give right. Other values leave
// self_facing as it is.
void QuilMain::_set_facing(const Json& f) {
    if (f.is_string()) {
        for (std::string_view name : QuilActor::FACINGS8) {
            if (name == f.get_ref<const std::string&>()) self_facing = QuilActor::cardinal_of(name);
        }
    } else if (f.is_number()) {
        self_facing = eng::as_num(f) < 0.0 ? "left" : "right";
    }
    // Up and down count as 1 here; only left gives -1.
    self_dir = self_facing == "left" ? -1 : 1;
    if (QuilActorPort* me = world->self_actor()) me->set_facing(_facing_value());
}

// Looks the result up among the shared values, so _set_facing gets a ready Json and no new one is
// made.
void QuilMain::_face_toward(eng::Vec2 point) {
    const std::string_view facing = QuilActor::facing_from_vec(point - self_pos, self_facing);
    for (const Json& value : facing_values()) {
        if (value.get_ref<const std::string&>() == facing) _set_facing(value);
    }
}

// Returns a reference into the static table, with "down" as the fallback when self_facing matches
// none of the four.
const Json& QuilMain::_facing_value() const {
    for (const Json& value : facing_values()) {
        if (value.get_ref<const std::string&>() == self_facing) return value;
    }
    return facing_values()[0];
}

// The offset of 84 applies only to a real actor; the fallback comes back unchanged.
eng::Vec2 QuilMain::_actor_world_pos(const QuilActorPort* actor, eng::Vec2 fallback) {
    return actor ? actor->position() - eng::Vec2{0.0f, 84.0f} : fallback;
}

// Quests are numbered one above the step: step 0 gives quest 1 and step 27 gives quest 28. From
// step 28 on the record is empty.
const Json& QuilMain::_current_opening_quest() const {
    if (story_step >= 28) return eng::empty_object();
    return defs().opening_quest(story_step + 1);
}
