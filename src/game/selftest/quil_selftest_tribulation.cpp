// Group 43 of the full run: the breakthrough dialog, then the player's own tribulation as the
// server tells it (fixtures' messages 1–6): the gathering storm with its darkness, shield,
// heartbeat and lock; the final bolt posed at six ages on the paused effects layer; the blocked
// bolt shattering the shield; success with the dawn and the clearing; failure's mood. Every
// message goes through the dispatcher; only the waits let the washes and the storm age.
#include <array>
#include <string>

#include "engine/audio/sound_player.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/check_box.h"
#include "engine/ui/label.h"
#include "game/core/quil_trib_confirm.h"
#include "game/fx/quil_fx_layer.h"
#include "game/hud/quil_hud.h"
#include "game/hud/quil_joystick.h"
#include "game/selftest/quil_selftest.h"
#include "game/selftest/quil_selftest_groups.h"
#include "game/selftest/quil_selftest_scope.h"
#include "game/world/quil_actor.h"
#include "game/world/quil_world.h"

using eng::Json;
using eng::Vec2;

namespace {

using Fx = QuilSelftestFixtures;

// The own player's id in the form the effects layer's queries take; final_bolt looks in _tribs
// under the text "1" instead.
const Json OWN_ID = 1;

// For printed values only. The checks compare the unrounded numbers, so a printed value that sits
// right on a limit does not tell which side of it the check saw.
double snapped(double v) { return QuilSelftestOut::snapped(v, 0.01); }

// A missing control counts as not shown, and a visible control under a hidden parent does too.
bool shown(const eng::Control* c) { return c && c->is_visible_in_tree(); }
bool pressed(const eng::Button* b) { return b && b->is_pressed(); }

/** The level-9 breakthrough's pill, charm and insurance pill. */
void add_breakthrough_items(QuilMain& main) {
    // The items go in before confirm_dialog opens the dialog, which is then expected to have both
    // check boxes ticked and its go button enabled.
    main.inventory.push_back(eng::make_json_ref(
        {{"uid", 21}, {"def", "pill_truc_co"}, {"name", "Trúc Cơ Đan"}, {"qty", 1}, {"rarity", 2}}));
    main.inventory.push_back(eng::make_json_ref(
        {{"uid", 22}, {"def", "do_kiep_phu"}, {"name", "Độ Kiếp Phù"}, {"qty", 2}, {"rarity", 3}}));
    main.inventory.push_back(eng::make_json_ref(
        {{"uid", 23}, {"def", "ho_kiep_dan_0"}, {"name", "Hộ Kiếp Đan (Trúc Cơ)"}, {"qty", 1}, {"rarity", 3}}));
}

// Builds message n around the player's present position and hands it over in the same call. No
// frame passes, so a value read right after it shows the immediate effect.
void send(QuilSelftest& s, int n) { s.rig.main._on_message(Fx::_msg_tribulation(n, s.rig.main.self_pos)); }

// Without an own actor the strain reads 0.0, which fails the minimum checks (0.3 and 0.85) instead
// of dereferencing null.
double own_strain(QuilSelftest& s) {
    const QuilActor* me = s.rig.world.self_actor();
    return me ? me->tribulation_strain() : 0.0;
}

bool banner_title(const QuilSelftest& s) { return shown(s.rig.main._banner_l); }
bool banner_any(const QuilSelftest& s) { return banner_title(s) || shown(s.rig.main._banner_sub); }
// A counter such as "3/10" matches. The gathering and strike checks require that the panel's text
// has no such count.
bool counts_bolts(const std::string& text) { return text.find("/10") != std::string::npos; }

}  // namespace

// The steps depend on their order: each one continues from the storm the previous one left, for
// instance the shield ring seen while gathering is the one that must be gone after message 3.
eng::Task QuilSelftestTribulation::run(QuilSelftest& s) {
    s.fixtures._mock_enter(9, 1, "town", {1920, 1440});
    s.rig.world.remove_player(2);
    add_breakthrough_items(s.rig.main);
    s._clear_banner();
    co_await confirm_dialog(s);
    co_await gather_and_lock(s);
    co_await final_bolt(s);
    co_await success_and_failure(s);
    s.rig.main.trib._trib_clear_all();
    if (QuilActor* me = s.rig.world.self_actor()) {
        // The strain is zeroed through the setter and also straight in the field, so the field
        // ends at exactly 0 whatever the setter does with its value.
        me->set_tribulation_strain(0.0);
        me->_trib_strain = 0.0;
    }
}

// Reads the dialog's own widgets. A missing dialog gives an empty title, unticked boxes and a
// disabled button, so the check fails without touching a null pointer.
eng::Task QuilSelftestTribulation::confirm_dialog(QuilSelftest& s) {
    s.rig.main.trib._show_trib_confirm();
    co_await s.rig.tree.seconds(0.4);
    co_await s.capture._capture("tribulation_confirm.png");
    const QuilTribConfirm* d = s.rig.main._trib_confirm;
    const bool visible = shown(d);
    const std::string title = d && d->_trib_title_l ? d->_trib_title_l->text() : std::string();
    const bool phu = d && pressed(d->_trib_phu_check);
    const bool dan = d && pressed(d->_trib_dan_check);
    const bool go_disabled = !d || !d->_trib_go_btn || d->_trib_go_btn->disabled();
    s.out.line("trib confirm visible=", visible, " title=", title, " phu=", phu, " dan=", dan,
               " go_disabled=", go_disabled);
    s.out.check(visible && !go_disabled && phu && dan && title.find("Trúc Cơ") != std::string::npos,
                "tribulation confirm dialog wrong");
    // The dialog is only hidden and its go button is not pressed; the tribulation itself starts
    // with message 1 in gather_and_lock.
    if (s.rig.main._trib_confirm) s.rig.main._trib_confirm->hide();
}

eng::Task QuilSelftestTribulation::gather_and_lock(QuilSelftest& s) {
    QuilMain& main = s.rig.main;
    const QuilFeedback& fb = main.feedback;
    send(s, 1);
    // The darkness and strain limits below (0.34 and 0.3) are tied to this wait; shortening it
    // samples the storm at an earlier age.
    co_await s.rig.tree.seconds(2.95);
    co_await s.capture._capture("tribulation_gather.png");
    const std::string counter = s.rig.hud.tribulation_text();
    const eng::SoundPlayer* amb = main.trib._trib_ambience.get();
    const bool amb_on = amb && amb->is_playing();
    const double strain = own_strain(s);
    s.out.line("trib gather dark=", snapped(fb._trib_dark_alpha), " fx=", s.rig.fx.tribulation_count(),
               " counter=", counter, " locked=", main._self_tribulating, " banner=", banner_title(s), "/",
               shown(main._banner_sub), " amb=", amb_on, " strain=", snapped(strain));
    // The ring has to be present here, or its absence after the blocked bolt in final_bolt would
    // prove nothing.
    const bool phu_ring = s.rig.fx.tribulation_phu(OWN_ID);
    s.out.line("trib zoom_target=", s.rig.world.zoom_target, " phu_ring=", phu_ring);
    s.out.check(!(s.rig.world.zoom_target > 0.65) && phu_ring, "tribulation zoom-out / phu ring wrong");
    s.out.check(fb._trib_dark_alpha >= 0.34 && s.rig.fx.tribulation_active(OWN_ID) && !counts_bolts(counter) &&
                    counter.find("ĐỘ KIẾP") != std::string::npos && !banner_any(s) && amb_on && strain >= 0.3 &&
                    main._self_tribulating,
                "tribulation gather state wrong");

    // The start is copied before the stick is pushed to full travel along x for 60 steps. The
    // player may end at most 1 unit away, and the stick is released before the check so that the
    // push does not run on into the next step.
    const Vec2 start = main.self_pos;
    s.steps.stick({QuilJoystick::JOY_TRAVEL, 0});
    s.steps.steps(60);
    s.steps.stick_release();
    s.out.line("trib move lock ", start, " -> ", main.self_pos);
    s.out.check(!((main.self_pos - start).length() > 1.0f), "movement not locked during tribulation");
}

eng::Task QuilSelftestTribulation::final_bolt(QuilSelftest& s) {
    // One picture for each age, numbered by index: age 0.08 has index 1 and goes to
    // tribulation_f1.png.
    static constexpr std::array<double, 6> BOLT_AGES{0.0, 0.08, 0.18, 0.35, 0.7, 1.2};  // s
    QuilFxLayer& fx = s.rig.fx;
    {
        // The paused layer keeps every record's age, so each picture shows the bolt's age as set.
        QuilSelftestScope scope(s.rig.tree);
        // The pause is set before message 2 arrives, so the strike is posed from its first moment.
        // The inner block limits the scope to these pictures, and message 3 is sent after it has
        // ended.
        scope.pause(fx);
        send(s, 2);
        co_await s.capture._capture("tribulation_strike.png");
        for (size_t i = 0; i < BOLT_AGES.size(); ++i) {
            // The record is looked up anew for each picture, since a pointer kept across the
            // awaited capture could outlive its record.
            if (quil_fx::trib_record* sky = fx._tribs.find("1")) sky->bolt_t = BOLT_AGES[i];
            // Writing bolt_t is a plain assignment that asks for no redraw, so the request has to
            // be made here before each capture.
            fx.queue_redraw();
            co_await s.capture._capture(QuilSelftestOut::text("tribulation_f", i, ".png"));
        }
    }
    const QuilFeedback& fb = s.rig.main.feedback;
    const std::string counter = s.rig.hud.tribulation_text();
    const bool dmg_num = fx.has_number_containing("-123");
    s.out.line("trib strike counter=", counter, " dmg_num=", dmg_num, " flash=", snapped(fb._trib_flash_alpha));
    // Darkness is judged by its target, which does not depend on how far the fade has come. The
    // flash is printed but not checked.
    s.out.check(!counts_bolts(counter) && dmg_num && !banner_any(s) && own_strain(s) >= 0.85 &&
                    fb._trib_dark_target >= 0.55 && !s.rig.main.sounds._thunder.empty(),
                "tribulation strike counter/damage/thunder wrong");

    send(s, 3);
    // Ring and shatter are read with no wait after message 3, so the swap from one to the other
    // must happen while the message is handled.
    const bool ring = fx.tribulation_phu(OWN_ID);
    const bool shatter = fx.tribulation_shatter(OWN_ID);
    s.out.line("trib phu after block ring=", ring, " shatter=", shatter, " zoom=", snapped(s.rig.world.zoom));
    s.out.check(fx.has_number_containing("PHÙ ĐỠ LÔI") && !ring && shatter,
                "tribulation blocked floater / phu shatter missing");
}

eng::Task QuilSelftestTribulation::success_and_failure(QuilSelftest& s) {
    QuilMain& main = s.rig.main;
    const QuilFeedback& fb = main.feedback;
    send(s, 4);
    const std::string counter = s.rig.hud.tribulation_text();
    s.out.line("trib end locked=", main._self_tribulating, " counter='", counter,
               "' dawn=", snapped(fb._trib_dawn_alpha));
    // The target zoom is compared, not the current zoom, so the check needs no wait for the
    // camera.
    s.out.check(!(std::abs(s.rig.world.zoom_target - QuilWorld::BASE_ZOOM) > 0.01),
                "tribulation zoom did not return after end");
    // Dawn must be at least 0.9 straight after message 4; this check therefore stays ahead of the
    // waits that let it age.
    s.out.check(!main._self_tribulating && counter.empty() && !banner_title(s) && fb._trib_dawn_alpha >= 0.9,
                "tribulation end did not unlock/hide panel");

    co_await s.rig.tree.seconds(0.55);
    co_await s.capture._capture("tribulation_dawn.png");
    // With the 0.55 s before the picture, the storm gets at least 2.95 s from message 4 to clear
    // its darkness and its effect record.
    co_await s.rig.tree.seconds(2.4);
    s.out.line("trib cleared dark=", snapped(fb._trib_dark_alpha), " fx=", s.rig.fx.tribulation_count());
    s.out.check(!(fb._trib_dark_alpha > 0.05) && s.rig.fx.tribulation_count() == 0,
                "tribulation overlay/FX not cleared after end");

    send(s, 5);
    // Messages 5 and 6 follow each other without a frame between them, so the mood checked below
    // is what both leave behind after 0.55 s.
    send(s, 6);
    co_await s.rig.tree.seconds(0.55);
    co_await s.capture._capture("tribulation_fail.png");
    const double strain = own_strain(s);
    s.out.line("trib fail strain=", snapped(strain), " somber=", snapped(fb._trib_somber_t),
               " banner=", banner_title(s));
    s.out.check(strain >= 0.85 && fb._trib_somber_t > 0.0 && !banner_title(s), "tribulation failure mood wrong");
}
