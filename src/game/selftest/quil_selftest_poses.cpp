// Groups 44 and 45 of the full run: the sword swing posed at eight phases in each of four
// facings on a paused actor (pictures only), and the idle weapon's rules (sheathed below level
// 40, the flourish from level 40 after four still seconds and back into the sheath, the fan at
// the hip, the weapon held while attacking).
#include <array>
#include <string>

#include "engine/scene/scene_tree.h"
#include "game/hud/quil_hud.h"
#include "game/selftest/quil_selftest.h"
#include "game/selftest/quil_selftest_groups.h"
#include "game/selftest/quil_selftest_scope.h"
#include "game/world/quil_actor.h"
#include "game/world/quil_world.h"

using eng::Json;

namespace {

using Fx = QuilSelftestFixtures;

constexpr int SWORD = 5;
constexpr int FAN = 6;
const eng::Vec2 SPOT{1920, 1440};

/** A fresh sword user at SPOT in the village, the banner taken away; its own actor. */
QuilActor* enter_sword_user(QuilSelftest& s, int level) {
    s.fixtures._mock_enter(level, 3, "village", SPOT, eng::empty_array(), Fx::_weapon_look(SWORD, "tl"));
    s._clear_banner();
    return s.rig.world.self_actor();
}

}  // namespace

eng::Task QuilSelftestPoses::run(QuilSelftest& s) {
    co_await posed_swings(s);
    co_await idle_weapon(s);
}

eng::Task QuilSelftestPoses::posed_swings(QuilSelftest& s) {
    static constexpr std::array<std::string_view, 4> FACINGS{"right", "down", "left", "up"};
    static constexpr std::array<int, 8> PHASES{0, 14, 28, 38, 45, 55, 62, 80};  // hundredths of the swing
    enter_sword_user(s, 20);
    if (s.rig.main._screenshot_dir.empty()) co_return;
    s.rig.hud.set_visible(false);
    if (QuilActor* me = s.rig.world.self_actor()) me->weapon_type = SWORD;
    co_await s.rig.tree.seconds(0.6);
    {
        // Nothing may change the pose between setting it and the picture.
        QuilSelftestScope scope(s.rig.tree);
        QuilActor* me = s.rig.world.self_actor();
        s.out.check(me != nullptr, "posed actor missing");
        if (me) scope.pause(*me);
        scope.pause(s.rig.main);
        for (std::string_view facing : FACINGS) {
            for (int hundredths : PHASES) {
                me = s.rig.world.self_actor();
                if (!me) break;
                const double phase = hundredths / 100.0;
                me->set_facing(Json(facing));
                me->_attack_t = phase > 0.0 ? QuilActor::ATTACK_DUR * (1.0 - phase) : 0.0;
                me->act = phase > 0.0 ? "atk" : "idle";
                me->queue_redraw();
                char name[32];
                std::snprintf(name, sizeof name, "arm_%.*s_%02d.png", int(facing.size()), facing.data(), hundredths);
                co_await s.capture._capture(name);
            }
        }
    }
    s.rig.hud.set_visible(true);
}

eng::Task QuilSelftestPoses::idle_weapon(QuilSelftest& s) {
    QuilActor* me = enter_sword_user(s, 39);
    if (!s.out.check(me != nullptr, "idle weapon actor missing")) co_return;
    me->act = "idle";
    me->_loop_t = -1.0;
    me->_idle_t = 0.0;
    s.out.line("idle weapon Lv39 state=", me->weapon_state(), " level=", me->level);
    s.out.check(me->weapon_state() == "sheathed_back", "idle sword not sheathed on back");

    me->_idle_t = QuilActor::IDLE_LOOP_DELAY + 5.0;
    me->_update_idle_weapon(0.02);
    s.out.line("idle weapon Lv39 after long still=", me->weapon_state());
    s.out.check(me->weapon_state() == "sheathed_back", "idle weapon looped below Hóa Thần (Lv40)");

    me->level = QuilActor::IDLE_LOOP_MIN_LEVEL;
    me->_idle_t = QuilActor::IDLE_LOOP_DELAY - 0.01;
    me->_update_idle_weapon(0.02);
    s.out.line("idle weapon Lv40 after still=", me->weapon_state());
    s.out.check(me->weapon_state() == "loop", "idle weapon loop did not start at Hóa Thần");
    me->_update_idle_weapon(QuilActor::IDLE_LOOP_DUR + 0.01);
    s.out.check(me->weapon_state() == "sheathed_back", "idle weapon did not return to sheath");

    me->weapon_type = FAN;
    s.out.check(me->weapon_state() == "sheathed_hip", "fan not sheathed at hip");
    me->weapon_type = SWORD;
    me->play_attack();
    s.out.check(me->weapon_state() == "held", "weapon not held while attacking");
    me->_attack_t = 0.0;
    me->act = "idle";
    co_await s.capture._capture("idle_weapon.png");
}
