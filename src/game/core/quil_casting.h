#pragma once
// Every cast of the own player goes through _try_attack: the local checks the server would
// refuse anyway, the target choice, the pose, then "move" (act "atk") and "attack". A cast stays
// pending until the server answers or 800 ms pass; a press meanwhile, or in a cooldown's last
// 0.4 s, waits in a one-press buffer for 900 ms. Potions go out as "use_item"
// (quil_casting_potions.cpp).
#include <cstdint>
#include <string_view>

#include "engine/core/math.h"
#include "engine/io/json.h"
#include "game/core/ports.h"

class QuilMain;

class QuilCasting {
public:
    static constexpr int64_t PENDING_MSEC = 800;    /**< an unanswered cast stops blocking after this */
    static constexpr int64_t BUFFER_MSEC = 900;     /**< a buffered press is dropped after this */
    static constexpr double BUFFER_WITHIN = 0.4;    /**< s of cooldown left in which a press waits */
    static constexpr double CHOSEN_SLACK = 60.0;    /**< px beyond the range the chosen target counts */
    static constexpr double NEAREST_SLACK = 70.0;   /**< px beyond the range another monster counts */
    static constexpr double APPROACH_REACH = 900.0; /**< px within which a swing walks to a monster */
    static constexpr double ACTION_REACH = 420.0;   /**< px from an "action" quest's giver that count */
    static constexpr float DASH_SPEED = 620.0f;     /**< px/s of a dash skill's impulse */
    static constexpr int64_t POT_WARN_MSEC = 8000;  /**< the no-potion toast is not repeated sooner */

    explicit QuilCasting(QuilMain& main) : _main(main) {}
    QuilCasting(const QuilCasting&) = delete;
    QuilCasting& operator=(const QuilCasting&) = delete;

    /** One cast of skill 0..7, or the reason it cannot go. */
    void _try_attack(int skill_idx, bool is_retry = false);
    void _on_cast_ok(const eng::Json& msg);
    void _on_cast_error(const eng::Json& msg);
    void _buffer_skill(int idx);
    void _flush_buffered_skill();
    /** The frame step's expiry of a cast the server left unanswered, then the buffer. */
    void _expire_pending_cast();
    /** The living monster strictly nearest the player within max_dist px, or null. The record
     *  is this component's own copy, valid until the next call. */
    const QuilMonsterSnapshot* _nearest_monster(double max_dist);
    /** No chosen monster, and none selected in the world view. */
    void _clear_target();
    void _spawn_self_fx(std::string_view kind);

    // ---- potions (quil_casting_potions.cpp) --------------------------------------------
    /** The uid of the first potion of that kind ("hp" or "mp") in the bag, or null. */
    const eng::Json* _potion_uid(std::string_view kind) const;
    int _potion_count(std::string_view kind) const;
    void _update_potion_counts();
    /** Drinks one potion; by_auto marks AUTO's own, with its low-stock warning. */
    void _use_potion(std::string_view kind, bool by_auto = false);

    eng::Json _target_id;              /**< the chosen monster's id as received; null for none */
    int _pending_cast_skill = -1;      /**< the skill awaiting the server's answer; -1 none */
    int64_t _pending_cast_at = 0;      /**< when it was sent, clock ms */
    bool _pending_cast_retry = false;  /**< the pending cast is already the one retry */
    int _buffered_skill = -1;          /**< the one buffered press; -1 none */
    int64_t _buffered_until = 0;       /**< clock ms after which the press is dropped */
    int64_t _pot_warn_until = 0;       /**< clock ms before which the no-potion toast stays quiet */
    int _action_count = 0;             /**< presses counted for an "action" quest */
    int _action_quest_n = 0;           /**< that quest's number */

private:
    struct Target {
        eng::Json id;
        eng::Vec2 pos;
    };
    /** A press near the giver of an "action" quest counts for it instead of casting. */
    bool _count_action_press();
    /** The chosen target within reach, else the nearest; false when none. */
    bool _pick_target(double range, Target& out);
    /** No target in reach: a swing, and a walk to a monster within 900 px. */
    void _swing_and_approach();
    void _cast(int skill_idx, bool is_retry, const eng::Json& skill, bool heal_type, const Target* target);

    QuilMain& _main;
    QuilMonsterSnapshot _nearest;  /**< the last _nearest_monster answer */
};
