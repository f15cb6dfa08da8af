/*
 * Builds JSON records shaped like the server's messages and feeds an entry made of them to the
 * game's controller. Small builders make looks, monsters, gear and combat messages; the own state
 * takes in a look, and the entry message takes in the own state, the map, another player and the
 * monsters. The builders are static and keep no state, so equal arguments give equal records. Only
 * the entry itself touches the running game, through the rig, and it must hand over the message
 * before it fills the bag, chat and quest, which go on top of what the handler set up.
 */
#include "game/selftest/quil_selftest_fixtures.h"

#include "game/defs/quil_defs.h"
#include "game/hud/quil_hud.h"
#include "game/selftest/quil_selftest_rig.h"
#include "game/world/quil_world.h"

using eng::Json;

namespace {

/** The look's key as text; "" when it is absent or not a text. */
std::string look_text(const Json& look, std::string_view key) { return eng::read_str(look, key); }

// Weapon type and palm mark follow the arguments: sect 0 gives type 0 and any sect from 1 up gives
// type 1, while the mark needs level 1. The weapon record is present even for sect 0; the plain
// look is the one with a null weapon.
Json default_look(int level, int sect) {
    return Json{{"robeTier", 0},
                {"weapon", {{"type", sect >= 1 ? 1 : 0}, {"tier", 0}, {"grade", 1}, {"enhance", 2}}},
                {"backart", nullptr},
                {"wheel", nullptr},
                {"flying", false},
                {"pk", false},
                {"skin", ""},
                {"palmMark", level >= 1}};
}

// Placed relative to the own player, so it is near in whatever map is entered: from (900, 960) it
// stands at (1140, 1020). Its id 2 must stay different from the own id 1. The skin is written both
// at the top level and in the look, and the two should be changed together.
Json other_player(eng::Vec2 pos) {
    return Json{{"id", 2},          {"name", "Vuv Avoru"},     {"gender", "f"},  {"sect", 2},
                {"branch", 1},      {"element", 3},            {"level", 12},    {"realm", ""},
                {"x", pos.x + 240}, {"y", pos.y + 60},         {"dir", "left"},  {"dirX", -1},
                {"act", "idle"},    {"hp", 900},               {"hpMax", 1100},  {"skin", "f2"},
                {"visual",
                 {{"robeTier", 1},
                  {"weapon", {{"type", 3}, {"tier", 1}, {"grade", 3}, {"enhance", 10}}},
                  {"backart", nullptr},
                  {"wheel", nullptr},
                  {"flying", false},
                  {"pk", false},
                  {"skin", "f2"},
                  {"palmMark", true}}}};
}

}  // namespace

// The match is exact and case-sensitive, and an unknown id quietly gets the last line's size
// rather than an error. A new map used by a mode needs its own line if its size or safety differs.
QuilSelftestFixtures::MapSize QuilSelftestFixtures::map_size(std::string_view map_id) {
    if (map_id == "village" || map_id == "town") return {3840, 2688, true};
    if (map_id == "village_edge") return {4224, 2880, false};
    if (map_id == "intro") return {2880, 2112, true};
    if (map_id == "assembly") return {3456, 2496, true};
    return {2816, 1920, false};
}

Json QuilSelftestFixtures::_mock_look(char which) {
    struct Row {
        char id;
        int robe, type, tier, grade, enhance;
        bool flying;
        const char* skin;
        const char* mount;  // null: no "mount" key
    };
    // A null mount and an empty one are different cases: 'A' gets no "mount" key at all, while 'D'
    // gets the key with an empty text. The own state treats the two differently.
    static constexpr Row ROWS[] = {{'A', 2, 5, 2, 3, 10, true, "m4", nullptr},
                                   {'B', 2, 1, 2, 3, 10, true, "tc", "sword"},
                                   {'C', 1, 1, 1, 2, 5, false, "tc", "sword"},
                                   {'D', 2, 1, 2, 3, 10, false, "tc", ""}};
    // Starts at the first row, so an unknown letter gives the look of 'A'.
    const Row* r = &ROWS[0];
    for (const Row& row : ROWS) {
        if (row.id == which) r = &row;
    }
    Json look{{"robeTier", r->robe},
              {"weapon", {{"type", r->type}, {"tier", r->tier}, {"grade", r->grade}, {"enhance", r->enhance}}},
              {"backart", nullptr},
              {"wheel", nullptr},
              {"flying", r->flying},
              {"pk", false},
              {"skin", r->skin},
              {"palmMark", true}};
    // The null test also keeps a null pointer from being turned into a JSON text.
    if (r->mount) look["mount"] = r->mount;
    return look;
}

Json QuilSelftestFixtures::_weapon_look(int weapon_type, std::string_view skin) {
    return Json{{"robeTier", 1},
                {"weapon", {{"type", weapon_type}, {"tier", 1}, {"grade", 2}, {"enhance", 5}}},
                {"backart", nullptr},
                {"wheel", nullptr},
                {"flying", false},
                {"pk", false},
                {"skin", skin},
                {"palmMark", true}};
}

// The one hp argument fills both "hp" and "hpMax", so a monster starts at full health; a wounded
// one needs its "hp" changed afterwards.
Json QuilSelftestFixtures::_mock_monster(int64_t id, std::string_view species, std::string_view name, int level,
                                         eng::Vec2 pos, int hp, int element, std::string_view dir) {
    Json m{{"id", id},     {"species", species}, {"name", name}, {"level", level},
           {"x", pos.x},   {"y", pos.y},         {"act", "idle"}, {"hp", hp},
           {"hpMax", hp}};
    if (!dir.empty()) m["dir"] = dir;
    // 0 is written as an element; just negative values mean "no key".
    if (element >= 0) m["element"] = element;
    return m;
}

Json QuilSelftestFixtures::_scene_monster(int64_t id) {
    struct Row {
        int64_t id;
        const char *species, *name;
        int level;
        float x, y;
        const char* dir;  // "" for none
        int hp, element;  // element -1 for none
        bool boss;
    };
    // The ids and positions are tied to the checks that use them. The combat group enters at (900,
    // 960) and depends on 503 standing farther away than 504, so moving either can make its target
    // check meaningless.
    static constexpr Row ROWS[] = {
        {201, "soi_nhiem", "Sói Nhiễm", 12, 1100, 1000, "left", 300, 3, false},
        {202, "ma_troi_dam", "Ma Trơi Đầm", 22, 700, 900, "down", 500, 3, false},
        {203, "hac_phong_lang_vuong", "Hắc Phong Lang Vương", 17, 1250, 1250, "left", 3000, 3, true},
        {301, "cho_hoang", "Chó Hoang", 2, 1450, 900, "left", 200, 2, false},
        {401, "cho_hoang", "Chó Hoang", 2, 1020, 960, "left", 500, 2, false},
        {501, "cho_hoang", "Chó Hoang", 2, 1030, 930, "left", 34, 2, false},
        {502, "khi_rung", "Khỉ Rừng", 5, 760, 1080, "right", 110, 2, false},
        {503, "cho_hoang", "Chó Hoang", 2, 1010, 960, "", 34, -1, false},
        {504, "cho_hoang", "Chó Hoang", 2, 950, 960, "", 34, -1, false},
    };
    for (const Row& r : ROWS) {
        if (r.id != id) continue;
        // The row's empty dir and element -1 pass straight through, and the builder leaves those
        // keys out.
        Json m = _mock_monster(r.id, r.species, r.name, r.level, {r.x, r.y}, r.hp, r.element, r.dir);
        // The builder always writes "act", so it has to be taken out afterwards. The negative
        // element doubles as the mark of a bare record: a new row with -1 loses its "act" as well.
        if (r.element < 0) m.erase("act");  // the bare records of an upsert
        // Written just for a boss; other records have no "boss" key rather than a false one.
        if (r.boss) m["boss"] = true;
        return m;
    }
    return nullptr;
}

Json QuilSelftestFixtures::_msg_cast_ok(int skill, int cd_ms) {
    return Json{{"t", "cast_ok"}, {"skill", skill}, {"cdMs", cd_ms}};
}

// Source 1 is the id given to the own player, and 501 must already be in the world for the
// knockback to be seen. The combat check looks for the text "86", so the damage and that check
// change together.
Json QuilSelftestFixtures::_msg_crit_on_501() {
    return Json{{"t", "combat"},     {"src", 1},         {"srcKind", "player"}, {"target", 501},
                {"targetKind", "monster"}, {"skill", 1}, {"dmg", 86},            {"crit", true},
                {"targetHp", 4},     {"targetHpMax", 34}, {"relation", "khac"},  {"elemMod", 1.15}};
}

// The killer is the own id 1, which makes this the player's kill.
Json QuilSelftestFixtures::_msg_kill_501() { return Json{{"t", "monster_die"}, {"id", 501}, {"killerId", 1}}; }

// The amount 31 is repeated in the combat group's check for "+31 tu vi".
Json QuilSelftestFixtures::_msg_kill_loot() {
    return Json{{"t", "loot"}, {"tuvi", 31}, {"stones", 7}, {"items", Json::array()}};
}

// The maximum stays at 1000, so hp reads as tenths of a percent: 150 means 15 %. The argument is
// the hp left after the hit, and the 50 damage is not subtracted from it.
Json QuilSelftestFixtures::_msg_monster_hit(int hp) {
    return Json{{"t", "combat"},     {"src", 502}, {"srcKind", "monster"}, {"target", 1}, {"targetKind", "player"},
                {"skill", 0},        {"dmg", 50},  {"targetHp", hp},       {"targetHpMax", 1000}};
}

Json QuilSelftestFixtures::_msg_tribulation(int n, eng::Vec2 pos) {
    struct Row {
        const char* phase;
        int bolt, dmg;
        bool blocked;
        int hp;
        int success;  // -1: no "success", "tuviLoss" pair
        int tuvi_loss;
        bool insured;
        int phu;      // -1: no "phu"
    };
    // One row per message, in the order of n. Rows 1 to 4 are the insured run that succeeds, rows
    // 5 and 6 the uninsured one that fails.
    static constexpr Row ROWS[] = {{"gather", 0, 0, false, 860, -1, 0, true, 1},
                                   {"strike", 10, 123, false, 180, -1, 0, true, -1},
                                   {"strike", 4, 0, true, 180, -1, 0, true, -1},
                                   {"end", 10, 0, false, 1000, 1, 0, true, -1},
                                   {"gather", 0, 0, false, 300, -1, 0, false, -1},
                                   {"end", 6, 0, false, 1, 0, 1352, false, -1}};
    // n counts from 1 and the array from 0, so n = 4 reads ROWS[3], the successful end. The range
    // test comes before the indexing, so 0 or 7 falls back to the first row.
    const Row& r = ROWS[n >= 1 && n <= 6 ? n - 1 : 0];
    Json m{{"t", "tribulation"}, {"id", 1},         {"name", "Hứa Phàm"}, {"x", pos.x},
           {"y", pos.y},         {"realm", "Trúc Cơ"}, {"bolts", 10},     {"phase", r.phase},
           {"bolt", r.bolt},     {"dmg", r.dmg},     {"blocked", r.blocked}, {"hp", r.hp},
           {"hpMax", 1000},      {"insured", r.insured}};
    // The row's number has three meanings: -1 leaves both keys out, 0 is failure and 1 success.
    // Message 6 thus carries "success" false with "tuviLoss" 1352, and message 4 carries true with
    // a loss of 0.
    if (r.success >= 0) {
        m["success"] = r.success == 1;
        m["tuviLoss"] = r.tuvi_loss;
    }
    // Here too -1 means no key, which differs from a false value.
    if (r.phu >= 0) m["phu"] = r.phu == 1;
    return m;
}

Json QuilSelftestFixtures::_mock_self(int level, int sect, std::string_view map_id, eng::Vec2 pos,
                                      const Json& visual) {
    // Null, an empty object and anything that is not an object all lead to the default look.
    const bool given = visual.is_object() && !visual.empty();
    const Json look = given ? visual : default_look(level, sect);
    const bool flying = eng::read_bool(look, "flying");
    // A "mount" key decides, even when its text is empty; without one, flying implies the sword.
    // Look 'A' flies without the key and gets "sword", 'D' keeps its empty text, and 'C' gets
    // "sword" from its key though it does not fly.
    const std::string mount = eng::has_key(look, "mount") ? look_text(look, "mount") : (flying ? "sword" : "");
    // The top-level "skin", "flying" and "pk" are read from the same look that goes into "visual",
    // so the two places cannot disagree. "mountSelected" takes the look's own text without the
    // flying fallback: for 'A' it is empty while "mount" is "sword".
    return Json{{"id", 1},
                {"name", "Hứa Phàm"},
                {"gender", "m"},
                {"sect", sect},
                {"skin", look_text(look, "skin")},
                {"branch", 1},
                {"element", sect >= 1 ? 1 : 0},
                {"noicong", 12},
                {"noicongCost", {{"stones", 4200}, {"tuvi", 16900}}},
                {"flying", flying},
                {"pk", eng::read_bool(look, "pk")},
                {"mount", mount},
                {"mountSelected", look_text(look, "mount")},
                {"mountPreview", true},
                {"phiKiem", eng::read_str(look, "phiKiem", "tanquang")},
                {"phiKiemOwned", {"tanquang", "thanhphong", "bichthuy", "kimlien"}},
                {"level", level},
                {"realm", QuilDefs::realm_text("", level)},
                {"tuvi", 420},
                {"tuviNeed", 900},
                {"hp", 860},
                {"hpMax", 1000},
                {"mp", 240},
                {"mpMax", 300},
                {"atk", 128},
                {"def", 64},
                {"stones", 12500},
                {"power", 4520},
                {"map", map_id},
                {"x", pos.x},
                {"y", pos.y},
                {"dir", "down"},
                {"dirX", 1},
                {"story", 20},
                {"storyProg", 0},
                {"sideQuests", Json::array()},
                {"visual", look}};
}

Json QuilSelftestFixtures::_plain_look() {
    return Json{{"robeTier", -1}, {"weapon", nullptr}, {"backart", nullptr}, {"wheel", nullptr},
                {"flying", false}, {"pk", false},      {"skin", ""},          {"palmMark", false}};
}

Json QuilSelftestFixtures::_mock_gear(int64_t uid, std::string_view slot, int tier, int grade, int enhance) {
    // The name and minimum level are derived from the tier through the game's definitions, and
    // "rarity" repeats the grade. The stats are fixed and do not grow with tier, grade or
    // enhancement.
    return Json{{"uid", uid},
                {"def", "equip_" + std::string(slot)},
                {"slot", slot},
                {"name", QuilDefs::gear_item_name(tier, slot)},
                {"tier", tier},
                {"grade", grade},
                {"rarity", grade},
                {"level", QuilDefs::tier_min_level(tier)},
                {"enhance", enhance},
                {"qty", 1},
                {"stats", {{"atk", 190}, {"def", 65}, {"hp", 940}, {"mp", 463}}}};
}

// n = 2 gives "slot0" and "slot1"; 0 or less gives an empty object, not null.
Json QuilSelftestFixtures::_mock_foot_set(int n, int enhance) {
    Json set = Json::object();
    for (int i = 0; i < n; ++i) set["slot" + std::to_string(i)] = Json{{"enhance", enhance}};
    return set;
}

Json QuilSelftestFixtures::_mock_enter_msg(int level, int sect, std::string_view map_id, eng::Vec2 pos,
                                           const Json& monsters, const Json& visual) {
    // The same size fills both the short and the long keys of the map record, so the two pairs
    // always agree. The spawn point is the player's own position.
    const MapSize size = map_size(map_id);
    const Json map{{"id", map_id},       {"name", QuilDefs::map_name(map_id)},
                   {"w", size.w},        {"width", size.w},
                   {"h", size.h},        {"height", size.h},
                   {"safe", size.safe},  {"portals", Json::array()},
                   {"spawnX", pos.x},    {"spawnY", pos.y}};
    return Json{{"t", "enter_ok"},
                {"self", _mock_self(level, sect, map_id, pos, visual)},
                {"map", map},
                {"players", Json::array({other_player(pos)})},
                {"monsters", monsters.is_array() ? monsters : Json::array()}};
}

void QuilSelftestFixtures::_mock_enter(int level, int sect, std::string_view map_id, eng::Vec2 pos,
                                       const Json& monsters, const Json& visual) {
    QuilMain& main = _rig.main;
    // Runs first because the handler gets a whole new entry; the direct settings below then
    // replace the bag, chat and quest, and the greeting reads the map's name from the world.
    main._on_enter(_mock_enter_msg(level, sect, map_id, pos, monsters, visual));

    // The order counts: the worn weapon and robe are taken below by index 2 and 3, so a record
    // inserted before them would shift what is worn.
    main.inventory = {
        eng::make_json_ref({{"uid", 11}, {"def", "hp_potion_s"}, {"name", "Hồi Huyết Đan (Nhỏ)"}, {"qty", 5}, {"rarity", 0}}),
        eng::make_json_ref({{"uid", 12}, {"def", "mp_potion_s"}, {"name", "Hồi Linh Đan (Nhỏ)"}, {"qty", 3}, {"rarity", 0}}),
        eng::make_json_ref(_mock_gear(14, "weapon", 0, 1, 2)),
        eng::make_json_ref(_mock_gear(15, "robe", 0, 2, 0)),
    };
    // The worn pieces are the bag's own records: an edit of one shows in both.
    main.equipped = {{"weapon", main.inventory[2]}, {"robe", main.inventory[3]}};
    // Assigning the bag and worn gear changes just the data; the panels and potion counts are
    // refreshed once both are in place.
    main._sync_panels();
    main.casting._update_potion_counts();

    _rig.hud.clear_chat();
    _rig.hud.add_chat("", "Chào mừng đến " + _rig.world.map_name() + ".", true);

    main.quest = Json{{"id", "q3"},
                      {"title", "Diệt Chó Hoang ở Rừng Sau Thôn"},
                      {"objective", "Đánh bại Chó Hoang"},
                      {"progress", 4},
                      {"target", 8},
                      {"reward", "600 tu vi · 300 Linh Thạch"},
                      {"map", "village_edge"}};
    main.quest_claimable = false;
    // The tracker is handed the same record and the same unclaimable state as the controller, at 4
    // of 8, so both show an unfinished quest.
    _rig.hud.set_quest(main.quest, false);
}
