#pragma once
// AUTO hunting: the client plays the fight by itself on the current map. Each frame step's
// movement runs one AUTO step, which drinks potions below the thresholds, keeps or changes the
// target, casts the strongest ready skill that reaches, puts the flying sword back on when the
// target is far, and returns the way to walk. Every cast and potion goes through the same calls
// as the player's own presses.
#include "engine/core/math.h"
#include "game/core/ports.h"

class QuilMain;

class QuilAuto {
public:
    static constexpr double POTION_EVERY = 1.0;   /**< s between potion checks */
    static constexpr double CAST_EVERY = 0.35;    /**< s after a cast before the next */
    static constexpr double KEEP_SLACK = 90.0;    /**< px beyond the basic range a target is kept */
    static constexpr double SWITCH_SHARE = 0.45;  /**< a new target must be this much nearer */
    static constexpr double HEAL_AT_PCT = 65.0;   /**< heal skills wait until hp% is at most this */
    static constexpr double CAST_SLACK = 30.0;    /**< px beyond a skill's range it is cast */
    static constexpr double REMOUNT_BEYOND = 1.6; /**< x the basic range: far enough to ride */
    static constexpr double WALK_BEYOND = 0.85;   /**< x the basic range: near enough to stand */

    explicit QuilAuto(QuilMain& main) : _main(main) {}
    QuilAuto(const QuilAuto&) = delete;
    QuilAuto& operator=(const QuilAuto&) = delete;

    /** The player's switch, with its notices; refused on during the own tribulation. */
    void _set_auto(bool on);
    /** Switches without a word (death, the own tribulation). */
    void _set_auto_silent(bool on);
    /** One AUTO step of game time: the movement for this frame. */
    eng::Vec2 _auto_tick(double dt);

    bool auto_on = false;           /**< never saved: every run starts with AUTO off */
    int auto_hp_pct = 40;           /**< percent below which a healing potion is drunk */
    int auto_mp_pct = 30;           /**< percent below which a mana potion is drunk */
    double _auto_pot_t = 0.0;       /**< s until the next potion check */
    double _auto_atk_t = 0.0;       /**< s until AUTO may cast again */
    double _auto_retarget_t = 0.0;  /**< s of pause before the next target (after a kill) */

private:
    void _step_potions(double dt, double hp_pct, double mp_pct);
    /** The target to fight this frame, kept or changed; false when there is none. */
    bool _choose(eng::Vec2& pos);
    void _step_casting(double dt, double dist, double hp_pct);
    void _step_remount(double dist, double basic_range);

    QuilMain& _main;
};
