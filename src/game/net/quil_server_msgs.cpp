/*
 * Turns received JSON messages into small typed structs, supplying a default where a key is
 * missing. A caller first asks type_of for the kind, then calls the matching reader; the readers
 * don't look at "t" themselves, so a wrong match yields mostly defaults rather than an error. No
 * state is kept: readers that need the player's own id, position or skill values take self_state
 * or self_pos as arguments. Many results hold references into msg, so msg has to be a named object
 * that stays alive and unchanged while the struct is in use.
 */
#include "game/net/quil_server_msgs.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

using eng::Json;
using eng::read_any;
using eng::read_arr;
using eng::read_bool;
using eng::read_int;
using eng::read_int64;
using eng::read_num;
using eng::read_obj;
using eng::read_str;

namespace {

using Type = QuilServerMsgs::Type;

// The size is written out, so a new type needs its enum value, its row and a larger count. Too
// many rows fail to compile; too few leave blank entries that map an empty name to Unknown, the
// enum's zero value.
constexpr std::array<std::pair<std::string_view, Type>, 30> TYPE_NAMES{{
    {"auth_ok", Type::AuthOk},           {"char_created", Type::CharCreated},
    {"enter_ok", Type::EnterOk},         {"map_change", Type::MapChange},
    {"player_join", Type::PlayerJoin},   {"player_move", Type::PlayerMove},
    {"player_visual", Type::PlayerVisual}, {"player_leave", Type::PlayerLeave},
    {"monster_spawn", Type::MonsterSpawn}, {"monster_move", Type::MonsterMove},
    {"monsters", Type::Monsters},        {"monster_hp", Type::MonsterHp},
    {"monster_die", Type::MonsterDie},   {"cast_ok", Type::CastOk},
    {"combat", Type::Combat},            {"heal", Type::Heal},
    {"shout", Type::Shout},              {"self", Type::Self},
    {"inv", Type::Inv},                  {"loot", Type::Loot},
    {"chat_msg", Type::ChatMsg},         {"system", Type::System},
    {"rank_data", Type::RankData},       {"checkin_data", Type::CheckinData},
    {"quest_data", Type::QuestData},     {"trial_state", Type::TrialState},
    {"tribulation", Type::Tribulation},  {"dead", Type::Dead},
    {"respawned", Type::Respawned},      {"error", Type::Error},
}};

// Keeps "not sent" apart from a sent 0: hp 0 comes back as 0, while a missing, null or text hp
// gives nullopt and lets the caller keep its current value.
std::optional<double> read_opt_num(const Json& msg, std::string_view key) {
    const Json* v = eng::find_key(msg, key);
    if (!v || !v->is_number()) return std::nullopt;
    return eng::as_num(*v, 0.0);
}

// Unlike read_opt_num, a boolean also counts as present here; null, text, lists and records don't.
std::optional<int> read_opt_int(const Json& msg, std::string_view key) {
    const Json* v = eng::find_key(msg, key);
    if (!v || (!v->is_number() && !v->is_boolean())) return std::nullopt;
    return eng::as_int(*v);
}

}  // namespace

QuilServerMsgs::Type QuilServerMsgs::type_of(const Json& msg) {
    const Json* t = eng::find_key(msg, "t");
    if (!t || !t->is_string()) return Type::Unknown;
    // The is_string test above must come first, because get_ref throws on a value of another type.
    // The reference avoids copying the name for each lookup.
    const std::string& name = t->get_ref<const std::string&>();
    // The match is exact and case-sensitive, and the names are unique, so row order doesn't affect
    // the result.
    for (const auto& [text, type] : TYPE_NAMES) {
        if (text == name) return type;
    }
    return Type::Unknown;
}

bool QuilServerMsgs::is_own_id(const Json& id, const Json& self_state) {
    // Must precede the fallback below, so that a message without an id isn't taken for the own
    // player.
    if (id.is_null()) return false;
    const Json* own = eng::find_key(self_state, "id");
    // With own id 12, only an id matching 12 is own. While the state has no id, or a null one, the
    // id whose text is "0" counts as own instead.
    return own && !own->is_null() ? eng::same_id(id, *own) : eng::id_text(id) == "0";
}

// ---- sign-in ---------------------------------------------------------------------------------

QuilServerMsgs::AuthOk QuilServerMsgs::auth_ok(const Json& msg) {
    const Json& chr = read_obj(msg, "char");
    return {chr, !chr.empty()};
}

QuilServerMsgs::CharCreated QuilServerMsgs::char_created(const Json& msg) {
    return {read_obj(msg, "char")};
}

QuilServerMsgs::EnterOk QuilServerMsgs::enter_ok(const Json& msg) {
    const Json& self = read_obj(msg, "self");
    const Json* map = eng::find_key(msg, "map");
    // Held by value because the fallback record is built here and a reference to it would dangle.
    // If "map" isn't a record, a state with "map" = "forest" gives {"id": "forest"}, and one
    // without it gives {"id": "town"}.
    Json info = map && map->is_object() ? *map : Json{{"id", read_str(self, "map", "town")}};
    return {self, std::move(info), read_arr(msg, "players"), read_arr(msg, "monsters")};
}

QuilServerMsgs::MapChange QuilServerMsgs::map_change(const Json& msg, const Json& self_state) {
    const Json& map = read_any(msg, "map");
    // Null is tested before id_text so that an absent map becomes an empty record, not a record
    // with a made-up id. A bare 7 becomes {"id": "7"}.
    Json info = map.is_object() ? map : map.is_null() ? Json::object() : Json{{"id", eng::id_text(map)}};
    // Each axis falls back on its own: a message with only "x" = 200 and a state with "y" = 900
    // arrive at (200, 900).
    eng::Vec2 pos{eng::read_float(msg, "x", eng::read_float(self_state, "x", 640.0f)),
                  eng::read_float(msg, "y", eng::read_float(self_state, "y", 1152.0f))};
    return {std::move(info), pos, read_arr(msg, "players"), read_arr(msg, "monsters")};
}

// ---- world -----------------------------------------------------------------------------------

QuilServerMsgs::PlayerVisual QuilServerMsgs::player_visual(const Json& msg) {
    return {read_any(msg, "id"), read_obj(msg, "visual")};
}

QuilServerMsgs::MonsterHp QuilServerMsgs::monster_hp(const Json& msg) {
    // The two values are independent; a message may update hp and leave the maximum absent.
    return {read_any(msg, "id"), read_opt_num(msg, "hp"), read_opt_num(msg, "hpMax")};
}

// ---- combat ----------------------------------------------------------------------------------

QuilServerMsgs::CastOk QuilServerMsgs::cast_ok(const Json& msg) {
    // 1500 ms gives 1.5 s, and a missing "cdMs" gives 0.6 s. The -1 default can't be confused with
    // skill 0, which is a real index.
    return {read_int(msg, "skill", -1), read_num(msg, "cdMs", 600.0) / 1000.0};
}

QuilServerMsgs::Combat QuilServerMsgs::combat(const Json& msg, const Json& self_state) {
    const Json& src = read_any(msg, "src");
    bool src_player = read_str(msg, "srcKind", "player") == "player";
    // The kind is checked as well as the id, so a monster whose id equals the player's is never
    // own. This flag also picks the defaults below: with "branch" = 2 in the state, an own cast
    // lacking that key reads 2, anyone else's reads 1.
    bool own = src_player && is_own_id(src, self_state);
    // Designated initializers must follow the struct's declaration order, so a new field goes in
    // the same place in both.
    return {
        .src = src,
        .src_is_player = src_player,
        .src_is_self = own,
        .target = read_any(msg, "target"),
        .target_is_monster = read_str(msg, "targetKind", "monster") == "monster",
        .skill = read_int(msg, "skill", 0),
        .dmg = read_num(msg, "dmg", 0.0),
        .crit = read_bool(msg, "crit"),
        .miss = read_bool(msg, "miss"),
        .cast_only = read_bool(msg, "castOnly"),
        .hit_only = read_bool(msg, "hitOnly"),
        .mark_explode = read_bool(msg, "markExplode"),
        .shout = read_str(msg, "shout"),
        .target_hp = read_opt_num(msg, "targetHp"),
        .target_hp_max = read_opt_num(msg, "targetHpMax"),
        .sect = read_int(msg, "sect", own ? read_int(self_state, "sect", 0) : 0),
        .branch = read_int(msg, "branch", own ? read_int(self_state, "branch", 1) : 1),
        .element = read_int(msg, "element", own ? read_int(self_state, "element", 0) : 0),
        .fx_targets = read_arr(msg, "fxTargets"),
        .stun_ms = read_int(msg, "stunMs", 0),
        .relation = read_str(msg, "relation"),
    };
}

eng::Vec2 QuilServerMsgs::fx_point(const Json& p) {
    return {eng::read_float(p, "x", 0.0f), eng::read_float(p, "y", 0.0f)};
}

QuilServerMsgs::Heal QuilServerMsgs::heal(const Json& msg) {
    return {read_any(msg, "target"), read_opt_num(msg, "hp"), read_opt_num(msg, "hpMax"),
            read_int(msg, "amount", 0)};
}

QuilServerMsgs::Shout QuilServerMsgs::shout(const Json& msg) {
    return {read_any(msg, "src"), read_str(msg, "shout")};
}

// ---- state -----------------------------------------------------------------------------------

QuilServerMsgs::Self QuilServerMsgs::self(const Json& msg) {
    // Filled by position: the two leading booleans could be swapped without a compile error, so
    // keep the order of the struct. A story step of 0 is present and differs from no step.
    return {read_bool(msg, "levelup"), read_bool(msg, "breakthrough"), read_opt_int(msg, "story"),
            eng::has_key(msg, "tribulation")};
}

QuilServerMsgs::Inv QuilServerMsgs::inv(const Json& msg) {
    return {read_arr(msg, "items"), read_obj(msg, "equipped")};
}

QuilServerMsgs::Loot QuilServerMsgs::loot(const Json& msg) {
    return {read_int64(msg, "tuvi", 0), read_int64(msg, "stones", 0), read_arr(msg, "items")};
}

std::string QuilServerMsgs::loot_item_name(const Json& item) {
    std::string name = read_str(item, "name");
    // An empty "name" counts as missing, and so does an empty "def", so the result is never empty.
    if (name.empty()) name = read_str(item, "def");
    return name.empty() ? std::string("vật phẩm") : name;
}

int QuilServerMsgs::item_count(const Json& item) {
    // A numeric "qty" wins even when it is 0: {"qty": 0, "count": 5} gives 0. "count" is read only
    // if "qty" is missing or neither a number nor a boolean.
    if (auto qty = read_opt_int(item, "qty")) return *qty;
    return read_int(item, "count", 1);
}

// ---- text ------------------------------------------------------------------------------------

QuilServerMsgs::ChatMsg QuilServerMsgs::chat_msg(const Json& msg) {
    return {read_str(msg, "name", "Đạo hữu"), read_str(msg, "text")};
}

QuilServerMsgs::Error QuilServerMsgs::error(const Json& msg) {
    // The remaining cooldown is converted to seconds, as in cast_ok: 2500 ms gives 2.5.
    return {read_str(msg, "msg", "Có lỗi xảy ra."), read_bool(msg, "castRejected"),
            read_int(msg, "skill", -1), read_str(msg, "code"), read_num(msg, "cdRemainMs", 0.0) / 1000.0};
}

// ---- panels ----------------------------------------------------------------------------------

QuilServerMsgs::RankData QuilServerMsgs::rank_data(const Json& msg) {
    return {read_str(msg, "kind", "level"), read_arr(msg, "rows")};
}

QuilServerMsgs::CheckinData QuilServerMsgs::checkin_data(const Json& msg) {
    return {read_int(msg, "day", 0), read_bool(msg, "claimedToday"), read_arr(msg, "rewards")};
}

QuilServerMsgs::QuestData QuilServerMsgs::quest_data(const Json& msg) {
    // An absent progress stays nullopt, so it can't overwrite the quest's own progress with 0.
    return {read_obj(msg, "quest"), read_opt_int(msg, "progress"), read_bool(msg, "claimable")};
}

// ---- story -----------------------------------------------------------------------------------

QuilServerMsgs::TrialState QuilServerMsgs::trial_state(const Json& msg) {
    return {read_str(msg, "state"), read_int(msg, "wave", 1), read_int(msg, "total", 3)};
}

QuilServerMsgs::Tribulation QuilServerMsgs::tribulation(const Json& msg, const Json& self_state,
                                                        eng::Vec2 self_pos) {
    const Json& id = read_any(msg, "id");
    bool own = is_own_id(id, self_state);
    // Only the default depends on ownership: coordinates in the message still win, axis by axis.
    // Another player's tribulation without them lands at (0, 0).
    eng::Vec2 def = own ? self_pos : eng::Vec2{};
    // "bolts" is raised to at least 1, so 0 or -3 reads as 1 and a share such as bolt / bolts
    // never divides by zero. "bolt" itself isn't limited to that total.
    return {
        .phase = read_str(msg, "phase"),
        .id = id,
        .is_self = own,
        .pos = {eng::read_float(msg, "x", def.x), eng::read_float(msg, "y", def.y)},
        .realm = read_str(msg, "realm"),
        .bolt = read_int(msg, "bolt", 0),
        .bolts = std::max(1, read_int(msg, "bolts", 10)),
        .hp = read_opt_num(msg, "hp"),
        .hp_max = read_opt_num(msg, "hpMax"),
        .dmg = read_int(msg, "dmg", 0),
        .blocked = read_bool(msg, "blocked"),
        .phu = read_bool(msg, "phu"),
        .success = read_bool(msg, "success"),
        .insured = read_bool(msg, "insured"),
        .tuvi_loss = read_int64(msg, "tuviLoss", 0),
    };
}

// ---- death -----------------------------------------------------------------------------------

QuilServerMsgs::Dead QuilServerMsgs::dead(const Json& msg) {
    return {read_int64(msg, "tuviLoss", 0), read_int(msg, "respawnIn", 5)};
}

QuilServerMsgs::Respawned QuilServerMsgs::respawned(const Json& msg) {
    const Json& map = read_any(msg, "map");
    std::optional<std::string> id;
    // The id is copied out as text, so a numeric 7 becomes "7"; a null or missing map leaves it
    // unset. "x" and "y" are optional separately, so callers must handle just one being present.
    if (!map.is_null()) id = eng::id_text(map);
    return {std::move(id), read_opt_num(msg, "x"), read_opt_num(msg, "y"), read_opt_num(msg, "hp")};
}
