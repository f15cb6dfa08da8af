// Groups 33–37 of the full run: the spawn fade and a critical hit's hit-stop, knockback and
// number; the kill burst with its cultivation floater and AUTO's pause; AUTO keeping its target;
// the AUTO potion floater; shake, red flash and the low-HP vignette when the player is hit. The
// fabricated messages go straight to the handlers and the checks read their effects at once;
// only the waits let the clocks run.
#include <string>

#include "engine/scene/scene_tree.h"
#include "game/core/quil_main_vignette.h"
#include "game/fx/quil_fx_layer.h"
#include "game/hud/quil_hud.h"
#include "game/selftest/quil_selftest.h"
#include "game/selftest/quil_selftest_groups.h"
#include "game/world/quil_actor.h"
#include "game/world/quil_world.h"

using eng::Json;
using eng::Vec2;

namespace {

using Fx = QuilSelftestFixtures;

// A missing vignette reads as 0.0, so the warning check at low hp fails without it, while the
// check at healthy hp passes.
double vignette_alpha(const QuilSelftest& s) { return s.rig.main._vignette ? s.rig.main._vignette->alpha() : 0.0; }

double snapped(double v, double step) { return QuilSelftestOut::snapped(v, step); }

}  // namespace

// The order matters: the first step enters the map and places 501, the second reports 501 killed
// and turns AUTO on, and the third needs AUTO on and turns it off again.
eng::Task QuilSelftestCombat::run(QuilSelftest& s) {
    co_await spawn_and_crit(s);
    co_await kill_burst(s);
    sticky_target(s);
    auto_potion(s);
    co_await hurt_feedback(s);
}

eng::Task QuilSelftestCombat::spawn_and_crit(QuilSelftest& s) {
    s.fixtures._mock_enter(9, 1, "village_edge", {900, 960}, Json::array({Fx::_scene_monster(501), Fx::_scene_monster(502)}));
    QuilActor* dog = s.rig.world.monster_actor(501);
    // A missing actor counts as fully visible, 1.0, so the check for at most 0.35 fails instead of
    // passing unnoticed.
    const double fade0 = dog ? dog->spawn_fade_alpha() : 1.0;
    s.out.line("respawn fade alpha=", snapped(fade0, 0.01));
    s.out.check(fade0 <= 0.35, "monster did not fade in on spawn");
    co_await s.rig.tree.seconds(0.65);
    // Looked up afresh because the world ran during the wait, and a pointer taken before it may no
    // longer be the actor of 501.
    dog = s.rig.world.monster_actor(501);
    s.out.check(dog && dog->spawn_fade_alpha() >= 0.99, "monster fade-in never completed");

    s.rig.main.combat_view._on_combat(Fx::_msg_crit_on_501());
    const double hitstop = s.rig.main.feedback._hitstop_t;
    const Vec2 kb = dog ? dog->knockback_offset() : Vec2{};
    // Rounding serves the printed line alone; the checks below use the raw values.
    s.out.line("hitstop=", snapped(hitstop, 0.03), " kb=", kb, " nums=", s.rig.fx.active_numbers());
    s.out.check(hitstop > 0.0, "crit did not trigger hit-stop");
    s.out.check(kb.length() >= 4.0f, "crit did not knock the monster back");
    s.out.check(s.rig.fx.has_number_containing("86"), "damage number missing");
    co_await s.rig.tree.seconds(0.12);
    co_await s.capture._capture("combat_polish.png");
}

eng::Task QuilSelftestCombat::kill_burst(QuilSelftest& s) {
    QuilSelftestMovement::set_auto(s, true);
    s.rig.main._on_monster_die(Fx::_msg_kill_501());
    s.rig.main._on_loot(Fx::_msg_kill_loot());
    // Read right after the two handlers return, before a wait can let the burst run out.
    const bool burst = s.rig.fx.has_fx_kind("burst");
    const double retarget = s.rig.main.autohunt._auto_retarget_t;
    s.out.line("kill burst=", burst, " tuvi floater=", s.rig.fx.has_number_containing("tu vi"),
               " auto retarget=", snapped(retarget, 0.01));
    s.out.check(burst, "kill burst missing");
    // The 31 comes from the loot message, so this ties the floater to that amount, while the
    // printed line above looks just for "tu vi".
    s.out.check(s.rig.fx.has_number_containing("+31 tu vi"), "kill tu vi floater missing");
    s.out.check(retarget > 0.0, "AUTO did not breathe after kill");
    co_await s.rig.tree.seconds(0.15);
    co_await s.capture._capture("kill_floater.png");
}

void QuilSelftestCombat::sticky_target(QuilSelftest& s) {
    // From (900, 960): 504 stands 50 px away, 503 110 px.
    s.rig.world.upsert_monster(Fx::_scene_monster(503));
    s.rig.world.upsert_monster(Fx::_scene_monster(504));
    QuilAuto& autohunt = s.rig.main.autohunt;
    // The farther monster is made the current target, both in casting and in the world's
    // selection. A choice by distance alone would move to 504, so 503 still being the target after
    // the tick shows that AUTO held on to it.
    s.rig.main.casting._target_id = 503;
    s.rig.world.set_selected_monster(503);
    // The pause left by the kill is cleared so that it cannot hold back the single tick below.
    autohunt._auto_retarget_t = 0.0;
    // 99 is far above the 0.016 handed to the tick, so this timer cannot run down within it.
    autohunt._auto_pot_t = 99.0;
    autohunt._auto_tick(0.016);
    const std::string target = eng::id_text(s.rig.main.casting._target_id);
    s.out.line("AUTO sticky target=", target);
    s.out.check(target == "503", "AUTO yo-yoed off its current target");
    QuilSelftestMovement::set_auto(s, false);
}

void QuilSelftestCombat::auto_potion(QuilSelftest& s) {
    s.rig.main.casting._use_potion("hp", true);
    s.out.check(s.rig.fx.has_number_containing("AUTO"), "auto potion floater missing");
}

eng::Task QuilSelftestCombat::hurt_feedback(QuilSelftest& s) {
    QuilFeedback& fb = s.rig.main.feedback;
    // Zeroed so that what is read after each message comes from that message and not from an
    // earlier effect. No frame runs between the two hits.
    fb._shake_t = fb._shake_mag = fb._hurt_flash = 0.0;
    // 900 of 1000 is 90 % hp, which must leave the screen still; the second hit leaves 150 of
    // 1000, or 15 %, below the 20 % limit.
    s.rig.main.combat_view._on_combat(Fx::_msg_monster_hit(900));
    s.out.line("normal-hp hit shake=", fb._shake_t, " hurt_flash=", fb._hurt_flash);
    s.out.check(!(fb._shake_t > 0.0) && !(fb._hurt_flash > 0.0), "normal-HP monster hit shook/reddened screen");
    s.rig.main.combat_view._on_combat(Fx::_msg_monster_hit(150));
    s.out.line("low-hp hit shake=", fb._shake_t, " hurt_flash=", fb._hurt_flash);
    s.out.check(fb._shake_t > 0.0 && fb._hurt_flash >= 0.9, "low-HP (<20%) monster hit did not shake/redden");

    // A reference into the live own state, not a copy: the hp written here is what the
    // controller's next frame step reads.
    Json& state = *s.rig.main.self_state;
    state["hp"] = 110;
    state["hpMax"] = 1000;
    // Changing the state draws nothing by itself; one step by hand updates the vignette so that it
    // can be checked without waiting.
    s.rig.main._frame_step(0.016);
    s.out.line("lowhp alpha=", snapped(fb._lowhp_alpha, 0.01), " vignette=", snapped(vignette_alpha(s), 0.01));
    s.out.check(fb._lowhp_alpha >= 0.2 && vignette_alpha(s) >= 0.2, "low-HP vignette not warning");
    co_await s.rig.tree.seconds(0.25);
    co_await s.capture._capture("low_hp.png");

    // 86 % hp again. The flash is cleared too, so the remaining red can't be put down to the last
    // hit, and a single step must bring the vignette to 0.05 or less.
    state["hp"] = 860;
    fb._hurt_flash = 0.0;
    s.rig.main._frame_step(0.016);
    s.out.check(!(vignette_alpha(s) > 0.05), "vignette stuck on at healthy HP");
}
