#pragma once
// Readers of the messages the game server sends, one struct per type. Every field has a
// default, integers are truncated toward zero, ids stay as received (compare them with
// eng::same_id). A struct refers into the message it was read from and must not outlive it.
//
// Sections: [type] message type lookup · [sign-in] auth_ok, char_created, enter_ok,
// map_change · [world] players and monsters · [combat] cast_ok, combat, heal, shout ·
// [state] self, inv, loot · [text] chat_msg, system, error · [panels] rank_data,
// checkin_data, quest_data · [story] trial_state, tribulation · [death] dead, respawned
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/io/json.h"

class QuilServerMsgs {
public:
    using Json = eng::Json;

    // ---- [type] ---------------------------------------------------------------------------
    enum class Type : uint8_t {
        Unknown, AuthOk, CharCreated, EnterOk, MapChange, PlayerJoin, PlayerMove, PlayerVisual,
        PlayerLeave, MonsterSpawn, MonsterMove, Monsters, MonsterHp, MonsterDie, CastOk, Combat,
        Heal, Shout, Self, Inv, Loot, ChatMsg, System, RankData, CheckinData, QuestData,
        TrialState, Tribulation, Dead, Respawned, Error,
    };
    /** The type named by "t"; Unknown for a missing, non-text or unlisted "t". */
    static Type type_of(const Json& msg);

    // ---- [sign-in] ------------------------------------------------------------------------
    struct AuthOk {
        const Json& chr;  /**< character summary; an empty record when absent or not a record */
        bool has_char;    /**< false for a missing, null or empty "char": the account has none */
    };
    static AuthOk auth_ok(const Json& msg);

    struct CharCreated {
        const Json& chr;  /**< character summary, empty record by default */
    };
    static CharCreated char_created(const Json& msg);

    struct EnterOk {
        const Json& self;      /**< the whole own state, empty record by default */
        Json map;              /**< map_info; by default a record with only "id" = the state's "map" */
        const Json& players;   /**< list of player_entry */
        const Json& monsters;  /**< list of monster_entry */
    };
    static EnterOk enter_ok(const Json& msg);

    struct MapChange {
        Json map;              /**< map_info; a bare id becomes {"id": its text}; empty record by default */
        eng::Vec2 pos;         /**< arrival point, world px: "x", "y", else the state's, else (640, 1152) */
        const Json& players;
        const Json& monsters;
    };
    static MapChange map_change(const Json& msg, const Json& self_state);

    // ---- [world] --------------------------------------------------------------------------
    /** "player_join": "player"; "monster_spawn": "monster" (empty records by default). */
    static const Json& player_join(const Json& msg) { return eng::read_obj(msg, "player"); }
    static const Json& monster_spawn(const Json& msg) { return eng::read_obj(msg, "monster"); }
    /** "player_move" and "monster_move" are the entry itself: their keys stand beside "t". */

    struct PlayerVisual {
        const Json& id;      /**< player id as received; null when absent */
        const Json& visual;  /**< empty record by default */
    };
    static PlayerVisual player_visual(const Json& msg);

    /** "player_leave" and "monster_die": the id as received (null when absent). */
    static const Json& player_leave(const Json& msg) { return eng::read_any(msg, "id"); }
    static const Json& monster_die(const Json& msg) { return eng::read_any(msg, "id"); }

    /** "monsters": the list; elements that are not records are skipped by the reader of each. */
    static const Json& monsters(const Json& msg) { return eng::read_arr(msg, "list"); }

    struct MonsterHp {
        const Json& id;
        std::optional<double> hp;      /**< absent: keep the actor's current value */
        std::optional<double> hp_max;
    };
    static MonsterHp monster_hp(const Json& msg);

    // ---- [combat] -------------------------------------------------------------------------
    struct CastOk {
        int skill;      /**< skill index, -1 by default */
        double cd_s;    /**< cooldown in seconds: "cdMs" (600 by default) / 1000 */
    };
    static CastOk cast_ok(const Json& msg);

    struct Combat {
        const Json& src;                 /**< caster id, null when absent */
        bool src_is_player;              /**< "srcKind" is "player" (the default) */
        bool src_is_self;                /**< the caster is the own player (ids by text form) */
        const Json& target;              /**< the one hit, null when absent */
        bool target_is_monster;          /**< "targetKind" is "monster" (the default) */
        int skill;                       /**< 0..7, 0 by default */
        double dmg;                      /**< 0 or less counts as a miss */
        bool crit, miss, cast_only, hit_only, mark_explode;
        std::string shout;
        std::optional<double> target_hp;      /**< absent: the target's current value */
        std::optional<double> target_hp_max;
        int sect, branch, element;       /**< defaults: the own values for an own cast, else 0, 1, 0 */
        const Json& fx_targets;          /**< list of {x, y}; read points with fx_point */
        int stun_ms;
        std::string relation;            /**< "khac", "bi_khac", "duoc_sinh", "sinh_doi_thu" or neutral */
    };
    static Combat combat(const Json& msg, const Json& self_state);
    /** One element of "fxTargets": each coordinate defaults to 0. */
    static eng::Vec2 fx_point(const Json& p);

    struct Heal {
        const Json& target;
        std::optional<double> hp, hp_max;
        int amount;
    };
    static Heal heal(const Json& msg);

    struct Shout {
        const Json& src;
        std::string shout;
    };
    static Shout shout(const Json& msg);

    // ---- [state] --------------------------------------------------------------------------
    struct Self {
        bool levelup;              /**< the level rose (false by default) */
        bool breakthrough;         /**< the rise came from a tribulation success */
        std::optional<int> story;  /**< present: the opening-story step to act on */
        bool has_tribulation;      /**< the message carries "tribulation" */
    };
    static Self self(const Json& msg);

    struct Inv {
        const Json& items;     /**< list of item, empty by default */
        const Json& equipped;  /**< record slot -> item or null, empty by default */
    };
    static Inv inv(const Json& msg);

    struct Loot {
        int64_t tuvi;
        int64_t stones;
        const Json& items;  /**< list of records; name each with loot_item_name */
    };
    static Loot loot(const Json& msg);
    /** "name", else "def", else "vật phẩm". */
    static std::string loot_item_name(const Json& item);

    // ---- [text] ---------------------------------------------------------------------------
    struct ChatMsg {
        std::string name;  /**< "Đạo hữu" by default */
        std::string text;
    };
    static ChatMsg chat_msg(const Json& msg);
    static std::string system(const Json& msg) { return eng::read_str(msg, "text"); }

    struct Error {
        std::string msg;       /**< "Có lỗi xảy ra." by default */
        bool cast_rejected;
        int skill;             /**< -1 by default */
        std::string code;      /**< "cooldown", "bad_target", "out_of_range" for a rejected cast */
        double cd_remain_s;    /**< "cdRemainMs" / 1000, 0 by default */
    };
    static Error error(const Json& msg);

    // ---- [panels] -------------------------------------------------------------------------
    struct RankData {
        std::string kind;  /**< "level" by default */
        const Json& rows;
    };
    static RankData rank_data(const Json& msg);

    struct CheckinData {
        int day;             /**< days already claimed */
        bool claimed_today;
        const Json& rewards;
    };
    static CheckinData checkin_data(const Json& msg);

    struct QuestData {
        const Json& quest;             /**< server_quest; an empty record for none (null included) */
        std::optional<int> progress;   /**< overrides the quest's own when present */
        bool claimable;
    };
    static QuestData quest_data(const Json& msg);

    // ---- [story] --------------------------------------------------------------------------
    struct TrialState {
        std::string state;
        int wave;   /**< 1 by default */
        int total;  /**< 3 by default */
    };
    static TrialState trial_state(const Json& msg);

    struct Tribulation {
        std::string phase;     /**< "gather", "strike", "end"; anything else does nothing */
        const Json& id;
        bool is_self;          /**< id equals the own id by text form */
        eng::Vec2 pos;         /**< the own position for the own player, else 0 by default */
        std::string realm;
        int bolt;              /**< 1-based, 0 at gather */
        int bolts;             /**< 10 by default, at least 1 */
        std::optional<double> hp, hp_max;  /**< written only when present (1 when read bare) */
        int dmg;
        bool blocked, phu, success, insured;
        int64_t tuvi_loss;
    };
    static Tribulation tribulation(const Json& msg, const Json& self_state, eng::Vec2 self_pos);

    // ---- [death] --------------------------------------------------------------------------
    struct Dead {
        int64_t tuvi_loss;  /**< 0 by default */
        int respawn_in;     /**< seconds, 5 by default */
    };
    static Dead dead(const Json& msg);

    struct Respawned {
        std::optional<std::string> map;  /**< map id in text form, when present */
        std::optional<double> x, y;      /**< absent: the current own position */
        std::optional<double> hp;        /**< absent: the own actor's current value */
    };
    static Respawned respawned(const Json& msg);

    // ---- shared records -------------------------------------------------------------------
    /** Whether id names the own player ("id" of the state, 0 by default); a null id never does. */
    static bool is_own_id(const Json& id, const Json& self_state);
    /** An item's count: "qty", else "count", else 1. */
    static int item_count(const Json& item);

    QuilServerMsgs() = delete;
};
