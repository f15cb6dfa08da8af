#pragma once
// What one "combat" message shows and sounds: the caster's pose and battle cry, the target's hit
// points and knockback, hit-stop and shake, the effects of the cast by weapon type and skill
// (quil_combat_casts.cpp, tables in quil_combat_tables.*), the cast sound and the floating
// damage text. The server decides every outcome; this only mirrors the target's hit points and,
// for the own player, "hp" and "hpMax" of the state.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/io/json.h"
#include "game/core/quil_combat_tables.h"
#include "game/net/quil_server_msgs.h"

class QuilMain;
class QuilActorPort;
class QuilFxPort;

class QuilCombatView {
public:
    static constexpr int64_t SHOUT_REPEAT_MSEC = 900;  /**< the same cry of a caster floats once in this */
    static constexpr size_t MAX_FX_TARGETS = 64;       /**< strike points kept of a message, in order */
    static constexpr float HIT_RAISE = 84.0f;          /**< px from a target's feet to where it is hit */
    static constexpr float CAST_RAISE = 62.0f;         /**< px from a caster's feet to its hands */

    explicit QuilCombatView(QuilMain& main);
    QuilCombatView(const QuilCombatView&) = delete;
    QuilCombatView& operator=(const QuilCombatView&) = delete;

    /** Presents one "combat" message; the dispatcher calls it for every one. */
    void _on_combat(const eng::Json& msg);

    std::string _last_shout_key;          /**< caster id "|" cry of the last cry floated */
    int64_t _last_shout_msec = -100000;   /**< when, clock ms */

private:
    using Combat = QuilServerMsgs::Combat;
    using Row = quil_combat::SignatureRow;

    /** The actors and points of one message, with the fall-backs for who is not in view. */
    struct Scene {
        QuilActorPort* caster = nullptr;
        QuilActorPort* target = nullptr;
        eng::Vec2 target_pt;   /**< the target's feet */
        eng::Vec2 hit;         /**< where the target is struck */
        eng::Vec2 raised;      /**< the caster's hands */
        eng::Vec2 feet;        /**< the caster's feet */
        int dir = 1;           /**< the effects' mirror */
        bool own_target = false;
        bool own_sound = false;  /**< sounds at the own player's volume */
    };
    Scene _scene(const Combat& ev) const;

    // quil_combat_view.cpp: steps of every message
    void _note_own_involvement(const Combat& ev, const Scene& s);
    void _cast_pose(const Combat& ev, const Scene& s);
    void _float_cry(const Combat& ev, const Scene& s);
    void _hit_target(const Combat& ev, const Scene& s);
    void _own_blows(const Combat& ev);
    void _own_wounds(const eng::Json& msg, const Combat& ev, const Scene& s);
    void _stun(const Scene& s);
    void _damage_text(const Combat& ev, const Scene& s);

    // quil_combat_casts.cpp: a player's cast
    void _player_cast(const Combat& ev, const Scene& s);
    void _element_effects(const Combat& ev, const Scene& s, int weapon_type);
    void _signature(const Row& row, const Scene& s, int weapon_type);
    void _cast_sound(const Combat& ev, const Scene& s, int weapon_type);
    void _basic_projectile(const Scene& s, int weapon_type);
    void _weapon_effects(const Combat& ev, const Scene& s, int weapon_type);
    void _crit_burst(const eng::Json& msg, const Combat& ev, const Scene& s);
    /** The weapon type of a caster's sect and branch; 0 without a sect. */
    int _weapon_type(int sect, int branch) const;
    /** fxTargets into _targets, at most MAX_FX_TARGETS. */
    void _read_targets(const eng::Json& list);

    QuilFxPort& _fx() const;

    QuilMain& _main;
    std::vector<eng::Vec2> _targets;      /**< the message's strike points; capacity kept */
    std::vector<eng::Vec2> _target_only;  /**< the target point alone, for an empty list */
};
