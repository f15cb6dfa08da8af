// Groups 8–17 of the full run: the joystick's size, a ground tap that must not walk, the analog
// stick and its dead zone, the quest tracker, idle breathing, route guidance on one map and
// across a map change, the tracker's tap guard and the quest destinations. The stepping groups
// call the frame step directly, so they run within one engine frame.
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include "engine/input/input_event.h"
#include "engine/io/settings.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/button.h"
#include "game/core/quil_route.h"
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
constexpr Vec2 FOREST_PORTAL{3648, 1344};  /**< the village's portal to "village_edge", world px */
constexpr float PORTAL_NEAR = 80.0f;       /**< px from it where the server would move the player */
// Step budgets for steps_while. At the 60 steps that tilt_for_a_second counts as one second, 3600
// steps are a minute of walking and 7200 are two.
constexpr int NPC_ROUTE_STEPS = 3600;
constexpr int CROSS_MAP_STEPS = 7200;

/** Where the tracker may stand: left, under the status hub (which ends at y 98). */
bool tracker_in_place(Vec2 pos) { return pos.x <= 40.0f && pos.y >= 98.0f && pos.y <= 160.0f; }

// A control that was never built counts as not shown, so callers can pass the tracker's pointers
// unchecked.
bool shown(const eng::Control* c) { return c && c->is_visible_in_tree(); }

/** The stick held at offset for 60 steps: its strength and the gain in x, px. */
struct Tilt {
    double strength;
    // Signed: a move to the left is negative. It covers 60 steps, so it is logged as px per
    // second.
    double dx;
};
// Each call enters the village afresh at the same point, so the runs for two offsets start alike
// and their dx can be compared.
Tilt tilt_for_a_second(QuilSelftest& s, Vec2 offset) {
    s.fixtures._mock_enter(5, 0, "village", {700, 1300});
    s.steps.stick(offset);
    // Strength is read while the stick is still held, and x0 after the entry, so the jump to the
    // start point is not counted as movement.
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
    // A controller without an environment, an empty user directory and a file that does not load
    // all give nullopt. A file that loads without the key gives false instead, from the default
    // below.
    if (!env || env->user_dir.empty() || !cfg.load(env->user_dir / "config.cfg")) return std::nullopt;
    return cfg.get_bool("hud", "quest_collapsed", false);
}

/** Group 12, steps 4–9: collapse, the stored state, the claim badge, expand. */
eng::Task collapse_and_expand(QuilSelftest& s) {
    QuilHud& hud = s.rig.hud;
    QuilQuestTracker& tracker = hud.tracker();
    // Emitting the button's own signal runs whatever is connected to it, as a real press would.
    // Without a button nothing collapses, and the check on the panel and the expand button reports
    // it.
    if (tracker._quest_collapse_btn) tracker._quest_collapse_btn->pressed.emit();
    co_await s.rig.tree.next_frame();
    co_await s.capture._capture("quest_collapsed.png");
    eng::Button* expand = tracker._quest_expand_btn;
    s.out.line("quest collapsed panel=", shown(tracker._quest_panel), " expand btn=", shown(expand),
               " expand size=", expand ? expand->size() : Vec2{});
    s.out.check(!shown(tracker._quest_panel) && shown(expand), "quest hub did not collapse to small button");
    // Reads the state back from disk, not from the tracker. value_or(false) turns an unreadable
    // file into a failed check.
    s.out.check(stored_collapsed(s.rig.main).value_or(false), "quest collapsed state not persisted");

    // The second argument is what should put the "!" on the collapsed button. It is set back to
    // false after the check, so the badge does not stay on for the expand step and the groups
    // after it.
    hud.set_quest(s.rig.main.quest, true);
    s.out.check(expand && expand->text().find('!') != std::string::npos,
                "collapsed quest button missing claimable badge");
    hud.set_quest(s.rig.main.quest, false);

    if (expand) expand->pressed.emit();
    co_await s.rig.tree.next_frame();
    s.out.line("quest expanded panel=", shown(tracker._quest_panel), " expand btn=", shown(expand));
    s.out.check(shown(tracker._quest_panel) && !shown(expand), "quest hub did not expand from small button");
}

/** What the server would send after the teleport request at the forest portal: a map without
 *  portals of its own, so the world view takes the document's. */
eng::Json forest_map_change() {
    return eng::Json{{"t", "map_change"},
                     {"map",
                      {{"id", "village_edge"},
                       {"name", "Rừng Sau Thôn"},
                       {"w", 4224},
                       {"h", 2880},
                       {"safe", false},
                       {"portals", eng::Json::array()}}},
                     {"x", 480},
                     {"y", 1440}};
}

/** A destination without a point counts as (0, 0), one without a map as "". */
Vec2 dest_pos(const std::optional<QuilRouteDest>& d) { return d ? d->pos : Vec2{}; }
std::string dest_map(const std::optional<QuilRouteDest>& d) { return d ? d->map : std::string(); }
std::string dest_text(const std::optional<QuilRouteDest>& d) {
    // A missing destination prints as an empty map and the origin, " (0, 0)"; a found one as, for
    // example, "assembly (480, 1440)".
    return QuilSelftestOut::text(dest_map(d), " ", dest_pos(d));
}

/** The state's fields written, then where the current quest leads. */
std::optional<QuilRouteDest> destination_at(QuilMain& main, int step,
                                            std::initializer_list<std::pair<const char*, int>> fields) {
    // Steps count from zero while the log lines count quests from one: step 8 is quest9 and step
    // 26 is quest27.
    main.story_step = step;
    // Only the listed keys are written; the others keep what an earlier call left. The order of
    // calls in quest_destinations therefore matters: the storyPhase of 0 set for quest10 is not
    // written again for the quests after it.
    for (const auto& [key, value] : fields) (*main.self_state)[key] = value;
    return main.route._quest_destination();
}

/** The current opening quest's objective spot with that index, when the document has it. */
std::optional<Vec2> objective_spot(const QuilMain& main, size_t index) {
    // Looks at the quest that is current now, so story_step must be set first, here through
    // destination_at. An index past the end or an entry that is not an object gives nullopt.
    const eng::Json& spots = eng::read_arr(eng::read_obj(main._current_opening_quest(), "objective"), "spots");
    if (index >= spots.size() || !spots[index].is_object()) return std::nullopt;
    return Vec2{eng::read_float(spots[index], "x"), eng::read_float(spots[index], "y")};
}

bool within(Vec2 a, Vec2 b, float px) { return a.distance_to(b) <= px; }

}  // namespace

// The order is part of the test. idle_breathing and route_to_npc make no entry of their own: they
// use the actor, position and story step 0 that quest_tracker sets up. quest_tap_dedupe and
// quest_destinations likewise go on from the state cross_map_route leaves.
eng::Task QuilSelftestRoutes::run(QuilSelftest& s) {
    joystick_size(s);
    ground_tap(s);
    analog_stick(s);
    dead_zone(s);
    co_await quest_tracker(s);
    idle_breathing(s);
    route_to_npc(s);
    co_await cross_map_route(s);
    quest_tap_dedupe(s);
    quest_destinations(s);
}

void QuilSelftestRoutes::joystick_size(QuilSelftest& s) {
    // A joystick that was not built measures (0, 0) and so fails the width check. Only the width
    // is compared.
    const Vec2 size = s.rig.hud._joy ? s.rig.hud._joy->size() : Vec2{};
    s.out.line("joystick size=", size, " travel=", QuilJoystick::JOY_TRAVEL, " deadzone=",
               QuilSelftestOut::snapped(QuilJoystick::JOY_DEADZONE, 0.01));
    s.out.check(size.x >= 200.0f, QuilSelftestOut::text("joystick too small: ", size));
}

void QuilSelftestRoutes::ground_tap(QuilSelftest& s) {
    s.fixtures._mock_enter(5, 0, "village", {900, 1300});
    const Vec2 start = s.rig.main.self_pos;
    // The touch goes straight to the world's tap handler, and the 90 steps that follow give a
    // wrongly started walk time to show.
    s.rig.world._handle_tap(eng::synthetic_touch(3, true, {900, 300}));
    s.steps.steps(90);
    const Vec2 now = s.rig.main.self_pos;
    const bool target = s.rig.main.motion._has_move_target;
    s.out.line("world tap: ", start, " -> ", now, " has_move_target=", target);
    // Both parts count: the player may drift at most 1 px, and no move target may remain, so a
    // target that was stored but not yet walked to fails too.
    s.out.check((now - start).length() <= 1.0f && !target, "tap-to-move still moves the character");
}

void QuilSelftestRoutes::analog_stick(QuilSelftest& s) {
    const Tilt partial = tilt_for_a_second(s, {0.5f * QuilJoystick::JOY_TRAVEL, 0});
    const Tilt full = tilt_for_a_second(s, {QuilJoystick::JOY_TRAVEL, 0});
    s.out.line("analog: partial strength=", QuilSelftestOut::snapped(partial.strength, 0.01),
               " dx/s=", QuilSelftestOut::snapped(partial.dx, 1), " full strength=",
               QuilSelftestOut::snapped(full.strength, 0.01), " dx/s=", QuilSelftestOut::snapped(full.dx, 1));
    // Judged on the raw values; snapped only shortens the log. If full tilt covers 280 px, half
    // tilt may cover at most 196. Were both to stand still, 0 <= 0 would pass here, and the full
    // tilt check below catches that case.
    s.out.check(partial.strength <= 0.65 && partial.dx <= 0.7 * full.dx, "partial tilt too fast (analog curve broken)");
    s.out.check(full.strength >= 0.95 && full.dx >= 260.0, "full tilt does not reach run speed");
}

void QuilSelftestRoutes::dead_zone(QuilSelftest& s) {
    s.steps.stick({10, 0});
    // Compared with exactly zero: inside the dead zone the vector must vanish, not merely be
    // small. No step is run, so the player's position plays no part.
    s.out.check(s.rig.hud.move_vec().length() == 0.0f, "joystick deadzone too small");
    s.steps.stick_release();
}

eng::Task QuilSelftestRoutes::quest_tracker(QuilSelftest& s) {
    s.fixtures._mock_enter(0, 0, "village", TRACKER_START);
    s.rig.main.story_step = 0;
    (*s.rig.main.self_state)["story"] = 0;
    // Called once both story_step and the state's "story" hold 0, so the refresh sees the two in
    // agreement.
    s.steps.story_refresh();
    QuilHud& hud = s.rig.hud;
    hud._layout();
    QuilQuestTracker& tracker = hud.tracker();
    // Without a panel the position is (0, 0). Its y lies above the 98 that tracker_in_place asks
    // for, so the check fails rather than passing on a missing panel.
    const Vec2 pos = tracker._quest_panel ? tracker._quest_panel->position() : Vec2{};
    s.out.line("quest panel pos=", pos);
    s.out.check(tracker_in_place(pos), "quest panel not left under HP hub");

    // The player's own setting is kept and put back at the end. In between the tracker is forced
    // open, because collapse_and_expand starts from the expanded panel.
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
    // The actor's clock is moved by hand, so the three samples lie a fixed time apart whatever the
    // frame rate. Three tell more than two: a wave can have the same value on both sides of its
    // peak, and the third sample then differs.
    me->_t += QuilSelftestSteps::BREATH_QUARTER;
    const QuilActor::Breath b = me->_breath();
    me->_t += QuilSelftestSteps::BREATH_QUARTER;
    const QuilActor::Breath c = me->_breath();
    const auto x = [](const QuilActor::Breath& r) { return QuilSelftestOut::snapped(r.x, 0.01); };
    const auto z = [](const QuilActor::Breath& r) { return QuilSelftestOut::snapped(r.z, 0.001); };
    s.out.line("idle breath bob ", x(a), " -> ", x(b), " -> ", x(c), " scaleY ", z(a), " -> ", z(b), " -> ", z(c));
    s.out.check(QuilSelftestSteps::breath_range_ok(a, b, c), "idle breathing not animating");
}

void QuilSelftestRoutes::route_to_npc(QuilSelftest& s) {
    QuilMain& main = s.rig.main;
    QuilRoute& route = main.route;
    route._quest_hint();
    s.out.line("path active=", route._path_active, " dest=", route._path_dest_map, " ", route._path_dest_pos,
               " waypoints=", route._path_points.size());
    s.out.check(route._path_active, "auto-path did not start");
    // Walks until the route ends itself or the budget is spent. The verdict comes from the
    // distance measured afterwards, so a route that gave up early or never finished fails as well.
    s.steps.steps_while(NPC_ROUTE_STEPS, [&route] { return route._path_active; });
    const double dist = main.self_pos.distance_to(route._path_dest_pos);
    s.out.line("path to NPC done, self=", main.self_pos, " dist=", QuilSelftestOut::snapped(dist, 1));
    s.out.check(dist <= 90.0, "auto-path did not reach quest NPC");
}

eng::Task QuilSelftestRoutes::cross_map_route(QuilSelftest& s) {
    QuilMain& main = s.rig.main;
    QuilRoute& route = main.route;
    QuilWorld& world = s.rig.world;
    s.fixtures._mock_enter(3, 0, "village", {1280, 1152});
    main.story_step = 2;
    (*main.self_state)["story"] = 2;
    route._quest_hint();
    s.out.line("cross-map path dest=", route._path_dest_map, " ", route._path_dest_pos, " leg marker=",
               world.path_marker, " points=", route._path_points);
    s.out.check(route._path_dest_map == "village_edge", "cross-map destination wrong");

    bool crossed = false;
    s.steps.steps_while(
        CROSS_MAP_STEPS, [&route] { return route._path_active; },
        [&] {
            // Stands in for the server: once the player is within 80 px of the portal on the
            // village map, the map change is delivered. crossed keeps it to one delivery, since
            // this runs again on later steps.
            if (crossed || world.map_id() != "village" || !within(main.self_pos, FOREST_PORTAL, PORTAL_NEAR)) return;
            crossed = true;
            main._on_map_change(forest_map_change());
        });
    const double dist = main.self_pos.distance_to(route._path_dest_pos);
    s.out.line("cross-map done crossed=", crossed, " map=", world.map_id(), " self=", main.self_pos,
               " dist=", QuilSelftestOut::snapped(dist, 1));
    // All three parts are needed. A route that stops at the portal has not crossed, and the
    // distance to the destination means something only on the destination's map.
    s.out.check(crossed && world.map_id() == "village_edge" && dist <= 110.0, "cross-map auto-path failed");
    co_await s.rig.tree.seconds(0.4);
    co_await s.capture._capture("pathfind_hud.png");
}

void QuilSelftestRoutes::quest_tap_dedupe(QuilSelftest& s) {
    QuilHud& hud = s.rig.hud;
    int count = 0;
    eng::Connection counter = hud.quest_tapped.connect([&count] { ++count; });
    // Puts the last accepted tap far into the past, so the first event below is not dropped as a
    // repeat of an earlier one.
    hud._quest_tap_msec = -10000;
    const eng::Control* panel = hud.tracker()._quest_panel;
    const Vec2 at = panel ? QuilSelftestSteps::centre_of(*panel) : Vec2{};
    // One press arriving as both a mouse and a touch event, at the same point and with no frame
    // between. Exactly one signal must come out: 0 would be a lost tap, 2 a double toggle.
    hud._on_quest_panel_input(eng::synthetic_mouse_button(eng::MouseButton::Left, true, at));
    hud._on_quest_panel_input(eng::synthetic_touch(QuilSelftestSteps::TOUCH_INDEX, true, at));
    // The handler holds a reference to the local count, so it must be disconnected before this
    // function returns.
    counter.disconnect();
    s.out.line("quest tap dedupe count=", count);
    s.out.check(count == 1, "quest tap not deduped (mouse+touch double toggle)");
}

void QuilSelftestRoutes::quest_destinations(QuilSelftest& s) {
    QuilMain& main = s.rig.main;
    const auto q9 = destination_at(main, 8, {{"storyPhase", 1}, {"storyProg", 0}, {"sect", 3}});
    s.out.line("quest9 return dest=", dest_text(q9));
    s.out.check(dest_map(q9) == "assembly", "quest9 phase1 does not path to return NPC");

    const auto q10 = destination_at(main, 9, {{"storyPhase", 0}, {"storyProg", 2}});
    // With storyProg 2 the next spot is the one at index 2. The lookup comes after destination_at,
    // which makes quest10 the current quest.
    const std::optional<Vec2> spot = objective_spot(main, 2);
    s.out.line("quest10 collect dest=", dest_text(q10), " want=", spot.value_or(Vec2{}));
    s.out.check(spot && within(dest_pos(q10), *spot, 1.0f), "collect quest does not path to next spot");

    const auto q14 = destination_at(main, 13, {{"storyProg", 0}});
    s.out.line("quest14 scripted dest=", dest_text(q14));
    s.out.check(within(dest_pos(q14), {2250, 1440}, 1.0f), "scripted quest does not path to scripted centre");

    const auto q8 = destination_at(main, 7, {});
    s.out.line("quest8 trial dest=", dest_text(q8));
    s.out.check(dest_map(q8) == "assembly", "trial quest does not path to assembly");

    // The same quest before any progress and with 99, meant to lie past the kills it asks for. The
    // destination must move by at least 10 px between the two; if neither call finds one, both
    // count as (0, 0) and the check fails.
    const auto before = destination_at(main, 26, {{"storyProg", 0}});
    const auto after = destination_at(main, 26, {{"storyProg", 99}});
    s.out.line("quest27 dest before=", dest_text(before), " after=", dest_text(after));
    s.out.check(dest_pos(before).distance_to(dest_pos(after)) >= 10.0f, "kill_reach destination does not sequence kills first");
}
