#pragma once
// The fixtures that put the client into the game without a server: a fabricated own state, gear
// items, a fake worn set for the foot-ring rule, and an entry that hands a fabricated "enter_ok"
// to the controller's own handler and then sets the bag, the worn gear, the chat and the quest
// tracker directly. Every mode but the login mode enters through _mock_enter.
#include <cstdint>
#include <string_view>

#include "engine/core/math.h"
#include "engine/io/json.h"

struct QuilSelftestRig;

class QuilSelftestFixtures {
public:
    using Json = eng::Json;

    /** A map of the entry: world px and whether it is safe. */
    struct MapSize {
        float w, h;
        bool safe;
    };
    /** The size table: the five maps the modes use, else 2816 × 1920 and not safe. */
    static MapSize map_size(std::string_view map_id);

    explicit QuilSelftestFixtures(QuilSelftestRig& rig) : _rig(rig) {}

    /** The own state, keys in the server's order; an empty look gets the default look (a
     *  grade-1 saber at +2 for a sect member), a non-empty one is used as given. */
    static Json _mock_self(int level, int sect, std::string_view map_id, eng::Vec2 pos,
                           const Json& visual = eng::empty_object());
    /** A mortal's look: no weapon, no skin, no mark. */
    static Json _plain_look();
    static Json _mock_gear(int64_t uid, std::string_view slot, int tier, int grade, int enhance);
    /** n entries "slot0".. each {"enhance": enhance}: only for the foot-ring rule. */
    static Json _mock_foot_set(int n, int enhance);
    /** The looks of the mount and wardrobe groups: 'A' the flying swordsman, 'B' a saber on the
     *  sword in the sect outfit, 'C' a saber rider, 'D' a saber on foot in the sect outfit. */
    static Json _mock_look(char which);
    /** The signature, tribulation and pose groups' look: a tier-1 grade-2 weapon of the type at
     *  +5 on a tier-1 robe, on foot, with the palm mark. */
    static Json _weapon_look(int weapon_type, std::string_view skin);
    /** A monster_entry record, "act" "idle"; an empty dir or an element below 0 leaves the key out. */
    static Json _mock_monster(int64_t id, std::string_view species, std::string_view name, int level, eng::Vec2 pos,
                              int hp, int element = 2, std::string_view dir = "down");
    /** The dog of the movement and mount groups: "Chó Hoang", level 2, 34 hp. */
    static Json _mock_dog(int64_t id, eng::Vec2 pos) { return _mock_monster(id, "cho_hoang", "Chó Hoang", 2, pos, 34); }
    /** The monsters of the scene and combat groups by id (201–203, 301, 401, 501–504); 503
     *  and 504 carry only id, species, name, level, position and hp. Null for another id. */
    static Json _scene_monster(int64_t id);
    // ---- the combat groups' fabricated messages ----------------------------------------------
    /** "cast_ok" for a skill with its cooldown, ms. */
    static Json _msg_cast_ok(int skill, int cd_ms);
    /** The player's critical hit of 86 on monster 501, which it leaves at 4 of 34. */
    static Json _msg_crit_on_501();
    /** Monster 501 killed by the player. */
    static Json _msg_kill_501();
    /** The kill's loot: 31 tu vi, 7 stones, no items. */
    static Json _msg_kill_loot();
    /** Monster 502 hits the player for 50, leaving hp of 1000. */
    static Json _msg_monster_hit(int hp);
    /** The own tribulation's messages 1–6 (gather, final bolt, blocked bolt, success; gather,
     *  failure) at the player's position; n outside 1..6 gives message 1. */
    static Json _msg_tribulation(int n, eng::Vec2 pos);
    /** The fabricated "enter_ok": own state, map record, the other player (id 2) and monsters. */
    static Json _mock_enter_msg(int level, int sect, std::string_view map_id, eng::Vec2 pos,
                                const Json& monsters, const Json& visual);

    /** A complete fresh entry into the game, within this call. */
    void _mock_enter(int level, int sect, std::string_view map_id, eng::Vec2 pos,
                     const Json& monsters = eng::empty_array(), const Json& visual = eng::empty_object());

private:
    QuilSelftestRig& _rig;
};
