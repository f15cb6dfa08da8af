#pragma once
// What the player does with the own character besides moving and casting: the mount and the
// flying sword with their locks, the dodge, the PK switch and attacks on other players, travel
// through portals, and the server's cries, heals and recruitment-trial states about the player's
// surroundings (quil_own_actions_msgs.cpp).
#include <cstdint>
#include <string>
#include <span>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/io/json.h"

class QuilMain;

class QuilOwnActions {
public:
    static constexpr int64_t TELEPORT_CD_MSEC = 1500;  /**< no second teleport request sooner */
    static constexpr int64_t COMBAT_LOCK_MSEC = 5000;  /**< no mounting this soon after a fight */
    static constexpr int64_t REMOUNT_MSEC = 6000;      /**< AUTO puts the mount back no sooner */
    static constexpr double DODGE_SPEED = 640.0;       /**< px/s of the dodge impulse */
    static constexpr double DODGE_CD = 0.9;            /**< s between dodges */
    static constexpr double PORTAL_TAP_REACH = 110.0;  /**< px from a tapped portal that enter it */
    static constexpr double CHOICE_DELAY = 1.6;        /**< s from a won trial to the sect choice */

    explicit QuilOwnActions(QuilMain& main) : _main(main) {}
    QuilOwnActions(const QuilOwnActions&) = delete;
    QuilOwnActions& operator=(const QuilOwnActions&) = delete;

    // ---- mount (quil_own_actions.cpp) --------------------------------------------------
    /** "sword" while riding or flying (any mount is the flying sword), "" on foot. */
    std::string _mount() const;
    bool _flying() const { return _mount() == "sword"; }
    /** The state's "mountPreview": every mount may be tried. */
    bool _mount_preview() const;
    /** Asks the server for a mount ("" on foot), after the unlock rule and the combat lock. */
    void _set_mount(std::string_view mount_id);
    /** The mount button: the next unlocked entry of the mount cycle. */
    void _cycle_mount();
    /** The key F. */
    void _toggle_fly() { _cycle_mount(); }
    /** Gets off before a fight, mirrored at once; under AUTO the mount is remembered. */
    void _dismount_for_combat();

    // ---- dodge, PK, taps, teleport (quil_own_actions.cpp) --------------------------------
    void _dodge();
    void _toggle_pk();
    /** Another player tapped: a PK attack with the switch on, else a hint. */
    void _on_player_tapped(const eng::Json& id);
    void _on_portal_tapped(const eng::Json& portal);
    /** Asks the server for another map; a negative arrival coordinate leaves it to the server. */
    void _teleport(std::string_view map_id, double to_x = -1.0, double to_y = -1.0);

    // ---- server messages (quil_own_actions_msgs.cpp) -----------------------------------
    void _on_shout(const eng::Json& msg);
    void _on_heal(const eng::Json& msg);
    void _on_trial(const eng::Json& msg);
    /** The own sect's master, for the dialogue texts. */
    std::string_view _sect_master_name() const;

    int64_t _portal_cd_until = 0;         /**< clock ms before which no teleport request goes out */
    int64_t _last_combat_msec = -100000;  /**< clock ms of the last fight the own player was in */
    std::string _auto_remount;            /**< the mount AUTO took off for a fight; "" none */
    int64_t _auto_remount_at = 0;         /**< clock ms from which AUTO may put it back */
    eng::Json trial = eng::Json::object();  /**< the last "trial_state" message, whole */

private:
    /** Not in the game view, or dead. */
    bool _idle() const;
    /** The combat lock's toast; false when the player may mount. */
    bool _combat_locked();
    void _trial_won();
    void _open_sect_choice();

    QuilMain& _main;
    eng::Connection _choice_timer;  /**< the won trial's wait for the sect choice */
};
