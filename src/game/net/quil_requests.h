#pragma once
// Builders of the messages the client sends: one function per type, exact keys, "t" first.
// Ids, uids and other values the server gave are passed back exactly as received (Json).
// The callers validate (trimming, lengths); these only shape the record.
//
// Sections: [account] · [movement and combat] · [items] · [cosmetics] · [panels] · [quests]
#include <string>
#include <string_view>

#include "engine/io/json.h"

class QuilRequests {
public:
    using Json = eng::Json;

    // ---- [account] ------------------------------------------------------------------------
    static Json login(std::string_view user, std::string_view pass);
    static Json register_account(std::string_view user, std::string_view pass);
    static Json create_char(std::string_view name, std::string_view gender);
    static Json enter();
    static Json join_sect(int sect, int branch, int element);

    // ---- [movement and combat] --------------------------------------------------------------
    /** dir: "down", "right", "up", "left"; act: "idle", "walk", "run", "fly", "dodge", "atk". */
    static Json move(double x, double y, std::string_view dir, std::string_view act);
    /** target: a monster id as received, or the own id for a skill without a target. */
    static Json attack(const Json& target, int skill);
    static Json pk_attack(const Json& target);
    static Json pk_toggle(bool on);
    /** mount: "sword", or "" to go on foot. */
    static Json mount_toggle(std::string_view mount);
    /** "toX" and "toY" are added only when 0 or more; -1 leaves the arrival to the server. */
    static Json teleport(std::string_view map, double to_x = -1, double to_y = -1);
    static Json breakthrough(bool use_phu, bool use_dan);

    // ---- [items] --------------------------------------------------------------------------
    /** From the bag: with the chosen element. */
    static Json use_item(const Json& uid, int element);
    /** A potion: the uid alone. */
    static Json use_potion(const Json& uid);
    static Json equip(const Json& uid);
    static Json enhance(const Json& uid);
    static Json sell(const Json& uid);
    static Json unequip(const Json& slot);
    static Json buy(const Json& item, int qty = 1);
    static Json buy_gear(int tier, const Json& slot, int grade);

    // ---- [cosmetics] ----------------------------------------------------------------------
    static Json set_skin(std::string_view skin);
    static Json mount_preview(bool on);
    static Json buy_phi_kiem(std::string_view id);
    static Json set_phi_kiem(std::string_view id);

    // ---- [panels] -------------------------------------------------------------------------
    static Json noicong_up();
    static Json congphap_learn(int slot, std::string_view book);
    static Json checkin();
    static Json giftcode(const Json& code);
    /** kind: "level" or "power". */
    static Json rank(std::string_view kind);
    static Json chat(std::string_view text);

    // ---- [quests] -------------------------------------------------------------------------
    static Json quest_claim();
    static Json story_advance(int step);
    static Json story_advance_spot(int step, int spot);
    static Json story_advance_npc(int step, std::string_view npc);
    static Json story_advance_npc_count(int step, std::string_view npc, int count);
    static Json daily_quest_spot(std::string_view id);
    static Json daily_quest_accept(const Json& id);
    static Json daily_quest_claim(const Json& id);
    static Json side_quest_accept(const Json& id);
    static Json side_quest_claim(const Json& id);
    static Json trial_start();
    static Json talk();

    QuilRequests() = delete;
};
