// The message catalogue: defaults of the server message readers and the exact requests.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <tuple>

#include "game/net/quil_requests.h"
#include "game/net/quil_server_msgs.h"

using eng::Json;
using Msgs = QuilServerMsgs;
using Req = QuilRequests;

namespace {

// Text that does not parse becomes a null value instead of stopping the test, so a typo in a
// literal shows up further on as readers returning their defaults.
Json parse(std::string_view text) { return eng::parse_json(text).value_or(Json()); }

// When a server message type is added, its name joins the list and the expected count rises with
// it; the same name then belongs in the table of the hostile-message tests.
TEST(DispatchCatalogue, TypeLookupKnowsTheThirtyTypesOnly) {
    const char* known[] = {"auth_ok", "char_created", "enter_ok", "map_change", "player_join", "player_move",
                           "player_visual", "player_leave", "monster_spawn", "monster_move", "monsters",
                           "monster_hp", "monster_die", "cast_ok", "combat", "heal", "shout", "self", "inv",
                           "loot", "chat_msg", "system", "rank_data", "checkin_data", "quest_data",
                           "trial_state", "tribulation", "dead", "respawned", "error"};
    // The set catches two names that map to one enumerator. Each would pass the Unknown check
    // alone, but the set would then hold fewer than 30 entries.
    std::set<Msgs::Type> seen;
    for (const char* t : known) {
        Msgs::Type type = Msgs::type_of(Json{{"t", t}});
        EXPECT_NE(type, Msgs::Type::Unknown) << t;
        seen.insert(type);
    }
    EXPECT_EQ(seen.size(), 30u);
    // The lookup needs a record whose "t" is text with the exact spelling and case. "login" is a
    // request name, 3 is not text, "Self" differs by one capital, and the last two are not
    // records, though the array even holds "t" and "self" as elements.
    for (const Json& bad : {Json::object(), Json{{"t", "login"}}, Json{{"t", 3}}, Json{{"t", "Self"}}, Json("self"),
                            Json::array({"t", "self"})}) {
        EXPECT_EQ(Msgs::type_of(bad), Msgs::Type::Unknown) << bad.dump();
    }
}

TEST(DispatchCatalogue, BareMessagesReadTheirDefaults) {
    // The readers are called directly, without type_of, so the unknown type "x" does not matter
    // here. What counts is that every field they look for is absent.
    const Json bare = Json{{"t", "x"}};
    // This stands in for the player's own state. The readers compare ids with its id 7 and take
    // sect, branch and element from it for the player's own hits.
    const Json self7 = Json{{"id", 7}, {"sect", 2}, {"branch", 2}, {"element", 4}};

    EXPECT_EQ(Msgs::cast_ok(bare).skill, -1);
    // The message carries the cooldown as "cdMs" in milliseconds while the reader returns seconds,
    // so the default is 0.6 and not 600.
    EXPECT_DOUBLE_EQ(Msgs::cast_ok(bare).cd_s, 0.6);
    EXPECT_EQ(Msgs::dead(bare).tuvi_loss, 0);
    EXPECT_EQ(Msgs::dead(bare).respawn_in, 5);
    EXPECT_EQ(Msgs::trial_state(bare).wave, 1);
    EXPECT_EQ(Msgs::trial_state(bare).total, 3);
    EXPECT_EQ(Msgs::chat_msg(bare).name, "Đạo hữu");
    EXPECT_EQ(Msgs::error(bare).msg, "Có lỗi xảy ra.");
    EXPECT_EQ(Msgs::error(bare).skill, -1);
    EXPECT_EQ(Msgs::rank_data(bare).kind, "level");
    // The second argument is the state that supplies coordinates missing from the message. With
    // both empty, the fixed position 640, 1152 is left.
    EXPECT_EQ(Msgs::map_change(bare, Json::object()).pos, (eng::Vec2{640, 1152}));
    // A map change without a map gives an empty record, whereas entering the game without one
    // falls back to the town.
    EXPECT_EQ(Msgs::map_change(bare, Json::object()).map, Json::object());
    EXPECT_EQ(Msgs::enter_ok(bare).map, (Json{{"id", "town"}}));
    EXPECT_FALSE(Msgs::auth_ok(bare).has_char);
    // An absent map stays distinct from an empty name, so the dispatcher can tell a respawn on the
    // same map from one that needs a new map set up.
    EXPECT_FALSE(Msgs::respawned(bare).map.has_value());

    // The id 7.0 matches the state's 7, so ids are equal across number kinds. Being the player's
    // own, the tribulation takes the passed position 5, 6, and the missing "bolts" becomes 10.
    auto trib = Msgs::tribulation(Json{{"id", 7.0}}, self7, {5, 6});
    EXPECT_TRUE(trib.is_self);
    EXPECT_EQ(trib.pos, (eng::Vec2{5, 6}));
    EXPECT_EQ(trib.bolts, 10);
    // Id 8 is somebody else, so the player's position 5, 6 must not be used and the position stays
    // at its default.
    EXPECT_EQ(Msgs::tribulation(Json{{"id", 8}, {"bolts", -3}}, self7, {5, 6}).pos, (eng::Vec2{}));
    // A count that is present but too small is raised to 1 and does not take the default: -3 gives
    // 1, not 10.
    EXPECT_EQ(Msgs::tribulation(Json{{"bolts", -3}}, self7, {}).bolts, 1);

    // An id sent as text also matches: "7" is the same player as 7.
    auto own = Msgs::combat(Json{{"src", "7"}}, self7);
    EXPECT_TRUE(own.src_is_self);
    EXPECT_EQ(std::tie(own.sect, own.branch, own.element), std::make_tuple(2, 2, 4));
    auto other = Msgs::combat(Json{{"src", 8}}, self7);
    // A stranger's hit must not borrow the player's look. Without values in the message it gets
    // sect 0, branch 1 and element 0; note that the branch starts at 1.
    EXPECT_EQ(std::tie(other.sect, other.branch, other.element), std::make_tuple(0, 1, 0));
    EXPECT_TRUE(other.target_is_monster);
    // No "targetHp" means no value, which callers can tell apart from a target with 0 hit points.
    EXPECT_FALSE(other.target_hp.has_value());
    // Players and monsters may carry the same id, so a matching number is not enough: the source
    // kind must not say monster.
    EXPECT_FALSE(Msgs::combat(Json{{"src", 7}, {"srcKind", "monster"}}, self7).src_is_self);
}

TEST(DispatchCatalogue, NumbersAreTruncatedAndSaturated) {
    // One message holds fields of several types, since each reader picks out only what it needs.
    // The values cover fractions, text in place of a number, and a number far beyond 64 bits.
    Json msg = parse(R"({"skill":2.9,"cdMs":"fast","respawnIn":-4.7,"tuviLoss":1e300,"wave":"2"})");
    EXPECT_EQ(Msgs::cast_ok(msg).skill, 2);
    EXPECT_DOUBLE_EQ(Msgs::cast_ok(msg).cd_s, 0.6);
    // Truncation goes towards zero: -4.7 gives -4, where rounding down would give -5.
    EXPECT_EQ(Msgs::dead(msg).respawn_in, -4);
    // Converting 1e300 straight to a 64-bit integer is undefined in C++, so the reader has to
    // limit the value before the cast.
    EXPECT_EQ(Msgs::dead(msg).tuvi_loss, INT64_MAX);
    // Text is not turned into a number here, unlike in id comparisons: "2" counts as a wrong kind
    // and the wave takes its default 1.
    EXPECT_EQ(Msgs::trial_state(msg).wave, 1);
}

TEST(DispatchCatalogue, IdsStayAsReceivedAndMapIdsBecomeText) {
    Json msg = parse(R"({"id":12.0,"map":7})");
    // The id keeps its JSON kind because it is sent back in requests. Reading it as an integer
    // would turn 12.0 into 12 in the attack below.
    EXPECT_TRUE(Msgs::monster_die(msg).is_number_float());
    // A bare map id is wrapped into a record and becomes text on the way, so 7 ends as {"id": "7"}
    // and later code can treat map ids as strings.
    EXPECT_EQ(Msgs::map_change(msg, Json::object()).map, (Json{{"id", "7"}}));
    EXPECT_EQ(Msgs::respawned(msg).map, "7");
    EXPECT_EQ(eng::dump_json(Req::attack(Msgs::monster_die(msg), 3)), R"({"t":"attack","target":12.0,"skill":3})");
}

TEST(DispatchCatalogue, ItemCountsAndLootNames) {
    // "qty" wins when both keys are present, "count" is the second choice, and an entry with no
    // usable number counts as one item.
    EXPECT_EQ(Msgs::item_count(parse(R"({"qty":3,"count":9})")), 3);
    EXPECT_EQ(Msgs::item_count(parse(R"({"count":9})")), 9);
    EXPECT_EQ(Msgs::item_count(parse(R"({"qty":"x"})")), 1);
    EXPECT_EQ(Msgs::loot_item_name(parse(R"({"name":"Da Sói","def":"skin"})")), "Da Sói");
    EXPECT_EQ(Msgs::loot_item_name(parse(R"({"def":"skin"})")), "skin");
    // The name 5 is not text and there is no "def" to fall back on, so the generic word for an
    // item is used.
    EXPECT_EQ(Msgs::loot_item_name(parse(R"({"name":5})")), "vật phẩm");
}

// Whole strings are compared, so a request fails on an extra key, a missing key, a different key
// order or another number form. For example, the integer 2 given as y to move must come out as
// 2.0.
TEST(DispatchCatalogue, RequestsCarryExactlyTheirKeys) {
    const Json uid = 1001;
    // Some rows pin down optional parts. A negative toX is left out while 0 is sent, a pk_attack
    // without a skill sends 0, a buy without a quantity sends 1, and use_potion is a use_item
    // without an element.
    const std::pair<Json, const char*> cases[] = {
        {Req::login("lam", "secret1"), R"({"t":"login","u":"lam","p":"secret1"})"},
        {Req::register_account("lam", "secret1"), R"({"t":"register","u":"lam","p":"secret1"})"},
        {Req::create_char("Lâm", "f"), R"({"t":"create_char","name":"Lâm","gender":"f"})"},
        {Req::enter(), R"({"t":"enter"})"},
        {Req::move(1.5, 2, "left", "run"), R"({"t":"move","x":1.5,"y":2.0,"dir":"left","act":"run"})"},
        {Req::pk_attack(Json(42)), R"({"t":"pk_attack","target":42,"skill":0})"},
        {Req::pk_toggle(true), R"({"t":"pk_toggle","on":true})"},
        {Req::mount_toggle(""), R"({"t":"mount_toggle","mount":""})"},
        {Req::teleport("forest"), R"({"t":"teleport","map":"forest"})"},
        {Req::teleport("forest", 0, 30), R"({"t":"teleport","map":"forest","toX":0.0,"toY":30.0})"},
        {Req::teleport("forest", -1, 30), R"({"t":"teleport","map":"forest","toY":30.0})"},
        {Req::use_item(uid, 3), R"({"t":"use_item","uid":1001,"element":3})"},
        {Req::use_potion(Json("p-1")), R"({"t":"use_item","uid":"p-1"})"},
        {Req::equip(uid), R"({"t":"equip","uid":1001})"},
        {Req::enhance(uid), R"({"t":"enhance","uid":1001})"},
        {Req::sell(uid), R"({"t":"sell","uid":1001})"},
        {Req::unequip(Json("weapon")), R"({"t":"unequip","slot":"weapon"})"},
        {Req::buy(Json("hp_potion_s")), R"({"t":"buy","item":"hp_potion_s","qty":1})"},
        {Req::buy_gear(2, Json("armor"), 1), R"({"t":"buy_gear","tier":2,"slot":"armor","grade":1})"},
        {Req::noicong_up(), R"({"t":"noicong_up"})"},
        {Req::congphap_learn(1, "book_a"), R"({"t":"congphap_learn","slot":1,"book":"book_a"})"},
        {Req::set_skin("vip1"), R"({"t":"set_skin","skin":"vip1"})"},
        {Req::mount_preview(false), R"({"t":"mount_preview","on":false})"},
        {Req::buy_phi_kiem("tanquang"), R"({"t":"buy_phi_kiem","id":"tanquang"})"},
        {Req::set_phi_kiem("tanquang"), R"({"t":"set_phi_kiem","id":"tanquang"})"},
        {Req::checkin(), R"({"t":"checkin"})"},
        {Req::giftcode(Json("ABC")), R"({"t":"giftcode","code":"ABC"})"},
        {Req::rank("power"), R"({"t":"rank","kind":"power"})"},
        {Req::chat("Chào"), R"({"t":"chat","text":"Chào"})"},
        {Req::quest_claim(), R"({"t":"quest_claim"})"},
        {Req::join_sect(1, 2, 3), R"({"t":"join_sect","sect":1,"branch":2,"element":3})"},
        {Req::breakthrough(true, false), R"({"t":"breakthrough","usePhu":true,"useDan":false})"},
        {Req::story_advance(4), R"({"t":"story_advance","step":4})"},
        {Req::story_advance_spot(4, 2), R"({"t":"story_advance","step":4,"spot":2})"},
        {Req::story_advance_npc(4, "yen"), R"({"t":"story_advance","step":4,"npc":"yen"})"},
        {Req::story_advance_npc_count(4, "yen", 3), R"({"t":"story_advance","step":4,"npc":"yen","count":3})"},
        {Req::daily_quest_spot("d1"), R"({"t":"daily_quest_spot","id":"d1"})"},
        {Req::daily_quest_accept(Json(5)), R"({"t":"daily_quest_accept","id":5})"},
        {Req::daily_quest_claim(Json(5)), R"({"t":"daily_quest_claim","id":5})"},
        {Req::side_quest_accept(Json("s")), R"({"t":"side_quest_accept","id":"s"})"},
        {Req::side_quest_claim(Json("s")), R"({"t":"side_quest_claim","id":"s"})"},
        {Req::trial_start(), R"({"t":"trial_start"})"},
        {Req::talk(), R"({"t":"talk"})"},
    };
    for (const auto& [msg, text] : cases) EXPECT_EQ(eng::dump_json(msg), text);
}

}  // namespace
