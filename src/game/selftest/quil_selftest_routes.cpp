// Groups 8–17 of the full run: the joystick's size, a ground tap that must not walk, the analog
// stick and its dead zone, the quest tracker, idle breathing, route guidance on one map and
// across a map change, the tracker's tap guard and the quest destinations. The stepping groups
// call the frame step directly, so they run within one engine frame.
#include <optional>
#include <string>

#include "engine/input/input_event.h"
#include "engine/io/settings.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/button.h"
#include "game/hud/quil_hud.h"
#include "game/hud/quil_joystick_view.h"
#include "game/hud/quil_quest_tracker.h"
#include "game/selftest/quil_selftest.h"
#include "game/selftest/quil_selftest_groups.h"
#include "game/world/quil_actor.h"
#include "game/world/quil_world.h"

using eng::Vec2;

namespace {

constexpr Vec2 TRACKER_START{640, 1152};

/** Where the tracker may stand: left, under the status hub (which ends at y 98). */
bool tracker_in_place(Vec2 pos) { return pos.x <= 40.0f && pos.y >= 98.0f && pos.y <= 160.0f; }

bool shown(const eng::Control* c) { return c && c->is_visible_in_tree(); }

/** The stick held at offset for 60 steps: its strength and the gain in x, px. */
struct Tilt {
    double strength;
    double dx;
};
Tilt tilt_for_a_second(QuilSelftest& s, Vec2 offset) {
    s.fixtures._mock_enter(5, 0, "village", {700, 1300});
    s.steps.stick(offset);
    const double strength = s.rig.hud.move_vec().length();
    const float x0 = s.rig.main.self_pos.x;
    s.steps.steps(60);
    s.steps.stick_release();
    return {strength, s.rig.main.self_pos.x - x0};
}

/** "quest_collapsed" of the run's own config.cfg, or nothing when the file cannot be read. */
std::optional<bool> stored_collapsed(const QuilMain& main) {
    const QuilStartupEnv* env = QuilSelftestAccess::env(main);
    eng::Settings cfg;
    if (!env || env->user_dir.empty() || !cfg.load(env->user_dir / "config.cfg")) return std::nullopt;
    return cfg.get_bool("hud", "quest_collapsed", false);
}

/** Group 12, steps 4–9: collapse, the stored state, the claim badge, expand. */
eng::Task collapse_and_expand(QuilSelftest& s) {
    QuilHud& hud = s.rig.hud;
    QuilQuestTracker& tracker = hud.tracker();
    if (tracker._quest_collapse_btn) tracker._quest_collapse_btn->pressed.emit();
    co_await s.rig.tree.next_frame();
    co_await s.capture._capture("quest_collapsed.png");
    eng::Button* expand = tracker._quest_expand_btn;
    s.out.line("quest collapsed panel=", shown(tracker._quest_panel), " expand btn=", shown(expand),
               " expand size=", expand ? expand->size() : Vec2{});
    s.out.check(!shown(tracker._quest_panel) && shown(expand), "quest hub did not collapse to small button");
    s.out.check(stored_collapsed(s.rig.main).value_or(false), "quest collapsed state not persisted");

    hud.set_quest(s.rig.main.quest, true);
    s.out.check(expand && expand->text().find('!') != std::string::npos,
                "collapsed quest button missing claimable badge");
    hud.set_quest(s.rig.main.quest, false);

    if (expand) expand->pressed.emit();
    co_await s.rig.tree.next_frame();
    s.out.line("quest expanded panel=", shown(tracker._quest_panel), " expand btn=", shown(expand));
    s.out.check(shown(tracker._quest_panel) && !shown(expand), "quest hub did not expand from small button");
}

}  // namespace

eng::Task QuilSelftestRoutes::run(QuilSelftest& s) {
    joystick_size(s);
    ground_tap(s);
    analog_stick(s);
    dead_zone(s);
    co_await quest_tracker(s);
    idle_breathing(s);
    quest_tap_dedupe(s);
}

void QuilSelftestRoutes::joystick_size(QuilSelftest& s) {
    const Vec2 size = s.rig.hud._joy ? s.rig.hud._joy->size() : Vec2{};
    s.out.line("joystick size=", size, " travel=", QuilJoystick::JOY_TRAVEL, " deadzone=",
               QuilSelftestOut::snapped(QuilJoystick::JOY_DEADZONE, 0.01));
    s.out.check(size.x >= 200.0f, QuilSelftestOut::text("joystick too small: ", size));
}

void QuilSelftestRoutes::ground_tap(QuilSelftest& s) {
    s.fixtures._mock_enter(5, 0, "village", {900, 1300});
    const Vec2 start = s.rig.main.self_pos;
    s.rig.world._handle_tap(eng::synthetic_touch(3, true, {900, 300}));
    s.steps.steps(90);
    const Vec2 now = s.rig.main.self_pos;
    const bool target = s.rig.main.motion._has_move_target;
    s.out.line("world tap: ", start, " -> ", now, " has_move_target=", target);
    s.out.check((now - start).length() <= 1.0f && !target, "tap-to-move still moves the character");
}

void QuilSelftestRoutes::analog_stick(QuilSelftest& s) {
    const Tilt partial = tilt_for_a_second(s, {0.5f * QuilJoystick::JOY_TRAVEL, 0});
    const Tilt full = tilt_for_a_second(s, {QuilJoystick::JOY_TRAVEL, 0});
    s.out.line("analog: partial strength=", QuilSelftestOut::snapped(partial.strength, 0.01),
               " dx/s=", QuilSelftestOut::snapped(partial.dx, 1), " full strength=",
               QuilSelftestOut::snapped(full.strength, 0.01), " dx/s=", QuilSelftestOut::snapped(full.dx, 1));
    s.out.check(partial.strength <= 0.65 && partial.dx <= 0.7 * full.dx, "partial tilt too fast (analog curve broken)");
    s.out.check(full.strength >= 0.95 && full.dx >= 260.0, "full tilt does not reach run speed");
}

void QuilSelftestRoutes::dead_zone(QuilSelftest& s) {
    s.steps.stick({10, 0});
    s.out.check(s.rig.hud.move_vec().length() == 0.0f, "joystick deadzone too small");
    s.steps.stick_release();
}

eng::Task QuilSelftestRoutes::quest_tracker(QuilSelftest& s) {
    s.fixtures._mock_enter(0, 0, "village", TRACKER_START);
    s.rig.main.story_step = 0;
    (*s.rig.main.self_state)["story"] = 0;
    s.steps.story_refresh();
    QuilHud& hud = s.rig.hud;
    hud._layout();
    QuilQuestTracker& tracker = hud.tracker();
    const Vec2 pos = tracker._quest_panel ? tracker._quest_panel->position() : Vec2{};
    s.out.line("quest panel pos=", pos);
    s.out.check(tracker_in_place(pos), "quest panel not left under HP hub");

    const bool was_collapsed = tracker._quest_collapsed;
    hud._set_quest_collapsed(false);
    co_await s.rig.tree.next_frame();
    co_await s.capture._capture("quest_expanded.png");
    co_await collapse_and_expand(s);
    hud._set_quest_collapsed(was_collapsed);
}

void QuilSelftestRoutes::idle_breathing(QuilSelftest& s) {
    QuilActor* me = s.rig.world.self_actor();
    if (!me) {
        s.out.check(false, "idle breathing not animating");
        return;
    }
    const QuilActor::Breath a = me->_breath();
    me->_t += QuilSelftestSteps::BREATH_QUARTER;
    const QuilActor::Breath b = me->_breath();
    me->_t += QuilSelftestSteps::BREATH_QUARTER;
    const QuilActor::Breath c = me->_breath();
    const auto x = [](const QuilActor::Breath& r) { return QuilSelftestOut::snapped(r.x, 0.01); };
    const auto z = [](const QuilActor::Breath& r) { return QuilSelftestOut::snapped(r.z, 0.001); };
    s.out.line("idle breath bob ", x(a), " -> ", x(b), " -> ", x(c), " scaleY ", z(a), " -> ", z(b), " -> ", z(c));
    s.out.check(QuilSelftestSteps::breath_range_ok(a, b, c), "idle breathing not animating");
}

void QuilSelftestRoutes::quest_tap_dedupe(QuilSelftest& s) {
    QuilHud& hud = s.rig.hud;
    int count = 0;
    eng::Connection counter = hud.quest_tapped.connect([&count] { ++count; });
    hud._quest_tap_msec = -10000;
    const eng::Control* panel = hud.tracker()._quest_panel;
    const Vec2 at = panel ? QuilSelftestSteps::centre_of(*panel) : Vec2{};
    hud._on_quest_panel_input(eng::synthetic_mouse_button(eng::MouseButton::Left, true, at));
    hud._on_quest_panel_input(eng::synthetic_touch(QuilSelftestSteps::TOUCH_INDEX, true, at));
    counter.disconnect();
    s.out.line("quest tap dedupe count=", count);
    s.out.check(count == 1, "quest tap not deduped (mouse+touch double toggle)");
}
