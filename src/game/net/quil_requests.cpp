/*
 * Builds the JSON records the client sends, each a fresh object returned by value with no state
 * kept between calls. Three helpers do the shared work: typed starts a record with its "t", with
 * adds one key to that, and credentials adds the sign-in pair. The public builders pick the
 * literal type name and append their remaining keys; the story ones extend one another's record.
 * Nothing is sent or checked here, so out-of-range numbers and empty strings go into the record as
 * given.
 */
#include "game/net/quil_requests.h"

using eng::Json;

namespace {

// Starting from an explicit object keeps a record with no further keys, such as enter's, an object
// holding just "t"; the remaining builders add to it afterwards.
Json typed(std::string_view t) {
    Json msg = Json::object();
    msg["t"] = t;
    return msg;
}

// Taking value as a Json by value lets one helper serve text, numbers, booleans and ids: the
// argument is converted or copied at the call, then moved in, so the caller's own Json is left
// untouched. Passing "t" as key would overwrite the type.
Json with(std::string_view t, std::string_view key, Json value) {
    Json msg = typed(t);
    msg[std::string(key)] = std::move(value);
    return msg;
}

Json credentials(std::string_view t, std::string_view user, std::string_view pass) {
    Json msg = typed(t);
    msg["u"] = user;
    msg["p"] = pass;
    return msg;
}

}  // namespace

// ---- account ---------------------------------------------------------------------------------

Json QuilRequests::login(std::string_view user, std::string_view pass) {
    // Sign-in and registration share one record shape and differ only in "t", so a change to
    // credentials affects both.
    return credentials("login", user, pass);
}
Json QuilRequests::register_account(std::string_view user, std::string_view pass) {
    return credentials("register", user, pass);
}
Json QuilRequests::create_char(std::string_view name, std::string_view gender) {
    Json msg = with("create_char", "name", name);
    msg["gender"] = gender;
    return msg;
}
Json QuilRequests::enter() { return typed("enter"); }
Json QuilRequests::join_sect(int sect, int branch, int element) {
    Json msg = with("join_sect", "sect", sect);
    msg["branch"] = branch;
    msg["element"] = element;
    return msg;
}

// ---- movement and combat ---------------------------------------------------------------------

Json QuilRequests::move(double x, double y, std::string_view dir, std::string_view act) {
    Json msg = with("move", "x", x);
    msg["y"] = y;
    msg["dir"] = dir;
    msg["act"] = act;
    return msg;
}
Json QuilRequests::attack(const Json& target, int skill) {
    Json msg = with("attack", "target", target);
    msg["skill"] = skill;
    return msg;
}
// Takes no skill from the caller: the key is still sent, fixed at 0, so the record has the same
// keys as attack's and differs in "t".
Json QuilRequests::pk_attack(const Json& target) {
    Json msg = with("pk_attack", "target", target);
    msg["skill"] = 0;
    return msg;
}
Json QuilRequests::pk_toggle(bool on) { return with("pk_toggle", "on", on); }
Json QuilRequests::mount_toggle(std::string_view mount) { return with("mount_toggle", "mount", mount); }
Json QuilRequests::teleport(std::string_view map, double to_x, double to_y) {
    Json msg = with("teleport", "map", map);
    // Each coordinate is tested alone, so (320, -1) sends "toX" without "toY". Zero is a real
    // coordinate and is sent; any negative value, not just -1, leaves its key out.
    if (to_x >= 0) msg["toX"] = to_x;
    if (to_y >= 0) msg["toY"] = to_y;
    return msg;
}
Json QuilRequests::breakthrough(bool use_phu, bool use_dan) {
    Json msg = with("breakthrough", "usePhu", use_phu);
    msg["useDan"] = use_dan;
    return msg;
}

// ---- items -----------------------------------------------------------------------------------

Json QuilRequests::use_item(const Json& uid, int element) {
    Json msg = with("use_item", "uid", uid);
    msg["element"] = element;
    return msg;
}
// Shares the type "use_item" with use_item; the absent "element" key is what tells the two records
// apart, so don't add a default for it here.
Json QuilRequests::use_potion(const Json& uid) { return with("use_item", "uid", uid); }
Json QuilRequests::equip(const Json& uid) { return with("equip", "uid", uid); }
Json QuilRequests::enhance(const Json& uid) { return with("enhance", "uid", uid); }
Json QuilRequests::sell(const Json& uid) { return with("sell", "uid", uid); }
// Names the worn place rather than an item, unlike the neighbouring builders that take a uid.
Json QuilRequests::unequip(const Json& slot) { return with("unequip", "slot", slot); }
Json QuilRequests::buy(const Json& item, int qty) {
    Json msg = with("buy", "item", item);
    msg["qty"] = qty;
    return msg;
}
Json QuilRequests::buy_gear(int tier, const Json& slot, int grade) {
    Json msg = with("buy_gear", "tier", tier);
    msg["slot"] = slot;
    msg["grade"] = grade;
    return msg;
}

// ---- cosmetics -------------------------------------------------------------------------------

Json QuilRequests::set_skin(std::string_view skin) { return with("set_skin", "skin", skin); }
Json QuilRequests::mount_preview(bool on) { return with("mount_preview", "on", on); }
Json QuilRequests::buy_phi_kiem(std::string_view id) { return with("buy_phi_kiem", "id", id); }
Json QuilRequests::set_phi_kiem(std::string_view id) { return with("set_phi_kiem", "id", id); }

// ---- panels ----------------------------------------------------------------------------------

Json QuilRequests::noicong_up() { return typed("noicong_up"); }
Json QuilRequests::congphap_learn(int slot, std::string_view book) {
    Json msg = with("congphap_learn", "slot", slot);
    msg["book"] = book;
    return msg;
}
Json QuilRequests::checkin() { return typed("checkin"); }
// The code stays a Json, so a number is sent as a number and text as text; rank and chat below
// always send text.
Json QuilRequests::giftcode(const Json& code) { return with("giftcode", "code", code); }
Json QuilRequests::rank(std::string_view kind) { return with("rank", "kind", kind); }
Json QuilRequests::chat(std::string_view text) { return with("chat", "text", text); }

// ---- quests ----------------------------------------------------------------------------------

Json QuilRequests::quest_claim() { return typed("quest_claim"); }
// Base of the story records: the variants below call it and add keys, so a key added here reaches
// all of them.
Json QuilRequests::story_advance(int step) { return with("story_advance", "step", step); }
Json QuilRequests::story_advance_spot(int step, int spot) {
    Json msg = story_advance(step);
    msg["spot"] = spot;
    return msg;
}
Json QuilRequests::story_advance_npc(int step, std::string_view npc) {
    Json msg = story_advance(step);
    msg["npc"] = npc;
    return msg;
}
// Builds on the npc variant, so (3, "a", 5) gives "t" = "story_advance", "step" = 3, "npc" = "a",
// "count" = 5.
Json QuilRequests::story_advance_npc_count(int step, std::string_view npc, int count) {
    Json msg = story_advance_npc(step, npc);
    msg["count"] = count;
    return msg;
}
// The id is text here, while the accept and claim builders take a Json and so keep a numeric id
// numeric.
Json QuilRequests::daily_quest_spot(std::string_view id) { return with("daily_quest_spot", "id", id); }
Json QuilRequests::daily_quest_accept(const Json& id) { return with("daily_quest_accept", "id", id); }
Json QuilRequests::daily_quest_claim(const Json& id) { return with("daily_quest_claim", "id", id); }
Json QuilRequests::side_quest_accept(const Json& id) { return with("side_quest_accept", "id", id); }
Json QuilRequests::side_quest_claim(const Json& id) { return with("side_quest_claim", "id", id); }
Json QuilRequests::trial_start() { return typed("trial_start"); }
Json QuilRequests::talk() { return typed("talk"); }
