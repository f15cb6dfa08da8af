// Route guidance: starting and stopping it, planning each leg and following it every frame.
#include "game/core/quil_route.h"

#include "game/core/quil_main.h"

using eng::Json;
using eng::Vec2;

void QuilRoute::_quest_hint() {
    if (_path_active) {
        _path_cancel("Đã dừng tìm đường.");
        return;
    }
    const std::optional<QuilRouteDest> dest = _quest_destination();
    if (!dest) {
        // Without a destination the player only gets a toast naming the best known place: the
        // quest's map, then its target map, then the objective text, then the title.
        const Json& q = _main.quest;
        if (!q.is_object() || q.empty()) return;
        std::string map = eng::read_str(q, "map");
        if (map.empty()) map = eng::read_str(q, "targetMap");
        std::string where = !map.empty() ? _map_name(map) : eng::read_str(q, "objective");
        if (where.empty()) where = eng::read_str(q, "title");
        _main.hud->toast("Mục tiêu ở: " + where);
        return;
    }
    _path_dest_map = dest->map;
    _path_dest_pos = dest->pos;
    _path_label = dest->label;
    _path_active = true;
    _path_stuck_t = 0.0;
    // The first stuck check measures from here; a position left from an earlier route would
    // falsify it.
    _path_last_pos = _main.self_pos;
    if (!_path_plan_leg()) {
        _path_cancel("Không tìm được đường đến " + _path_label + ".");
        return;
    }
    if (_leg_on_dest_map) {
        _main.hud->toast("Đang tìm đường đến " + _path_label + "… (đẩy cần để dừng)");
        return;
    }
    // front() needs a portal in the list. It has one here: off the destination's map,
    // _path_plan_leg succeeds only after _leg_goal has found a route that is not empty.
    _main.hud->toast("Mục tiêu ở " + _map_name(_path_dest_map) + " qua cổng " +
                     _main.world->portal_sign_text(_path_route.front()) + " — đang tìm đường… (đẩy cần để dừng)");
}

// Keeps the destination and its label. msg may view a string built in the call's argument, which
// lives until the call returns, so it must not be stored.
void QuilRoute::_path_cancel(std::string_view msg) {
    _path_active = false;
    _path_points.clear();
    _path_route.clear();
    _main.world->set_path_marker(NO_POS, {});
    if (!msg.empty()) _main.hud->toast(msg);
}

bool QuilRoute::_path_plan_leg() {
    Vec2 goal;
    std::string label;
    if (!_leg_goal(goal, label)) {
        _path_points.clear();
        return false;
    }
    _path_points = _astar(_main.self_pos, goal);
    // The marker of an earlier plan is still up at this point. The callers in this file answer
    // false with _path_cancel, which takes it down.
    if (_path_points.empty()) return false;
    _main.world->set_path_marker(goal, label);
    return true;
}

bool QuilRoute::_leg_goal(Vec2& goal, std::string& label) {
    const std::string here = _main.world->map_id();
    // Recomputed with each plan; _quest_hint and _path_tick rely on this flag to tell a last leg
    // from a portal leg.
    _leg_on_dest_map = here == _path_dest_map;
    if (_leg_on_dest_map) {
        _path_route.clear();
        goal = _path_dest_pos;
        label = _path_label;
        return true;
    }
    _path_route = _portal_route(here, _path_dest_map);
    if (_path_route.empty()) return false;
    const Json& portal = _path_route.front();
    goal = _first_portal_pos();
    _portal_to = eng::read_str(portal, "to");
    label = eng::read_str(portal, "label");
    // The label falls back from the portal's own text to the name of the map it leads to, then to
    // a general word for a portal.
    if (label.empty() && !_portal_to.empty()) label = _map_name(_portal_to);
    if (label.empty()) label = "cổng dịch chuyển";
    return true;
}

std::vector<Vec2> QuilRoute::_astar(Vec2 from, Vec2 to) {
    const Vec2 size = _main.world->map_size();
    const QuilFlight flight = _main.actions._flying() ? QuilFlight::Flying : QuilFlight::Walking;
    const QuilWorldPort& world = *_main.world;
    const QuilAstar::Blocked blocked = [&world, flight](int col, int row) {
        // Tests a cell at its centre with the own collision radius, so the path keeps to places
        // where the character fits. The flight mode is read once and holds for the whole plan.
        return world.is_blocked(QuilAstar::centre(col, row), BLOCK_RADIUS, flight);
    };
    std::vector<Vec2> path;
    _planner.find(QuilAstar::cells_for(size.x), QuilAstar::cells_for(size.y), from, to, blocked, path);
    return path;
}

Vec2 QuilRoute::_path_tick(double dt) {
    if (_main._dead || !_path_active) return {};
    // The stuck check comes first because it may replace the waypoints or end the route; the steps
    // below then work on the fresh plan.
    if (!_check_stuck(dt)) return {};
    const Vec2 me = _main.self_pos;
    if (_leg_on_dest_map && me.distance_to(_path_dest_pos) <= ARRIVE) {
        _arrive();
        return {};
    }
    // Counts only from the front, so a later waypoint that happens to be near is not skipped. With
    // waypoints at 10, 25 and 60 px the first two go and the third becomes the target.
    size_t passed = 0;
    while (passed < _path_points.size() && me.distance_to(_path_points[passed]) <= WAYPOINT_REACH) ++passed;
    _path_points.erase(_path_points.begin(), _path_points.begin() + long(passed));
    if (_path_points.empty() && !_leg_on_dest_map && !_path_route.empty()) {
        if (me.distance_to(_first_portal_pos()) <= PORTAL_REACH) {
            // Asked again on later frames: the request is guarded by its cooldown, and a map
            // change plans the next leg.
            const Json& portal = _path_route.front();
            _main.actions._teleport(_portal_to, eng::read_num(portal, "toX", -1.0), eng::read_num(portal, "toY", -1.0));
            return {};
        }
        // The waypoints ran out too far from the portal, so the leg is planned again from the
        // current position.
        if (!_replan_or_cancel()) return {};
    }
    if (_path_points.empty()) {
        if (_leg_on_dest_map) {
            _arrive();
        } else {
            _path_cancel("Không tìm được đường tiếp đến " + _path_label + ".");
        }
        return {};
    }
    // _nav_toward returns zero within 14 px, but waypoints within 30 px were dropped above.
    // WAYPOINT_REACH has to stay larger than that dead zone, or the player could halt before a
    // waypoint that never counts as passed.
    return _main.motion._nav_toward(_path_points.front());
}

bool QuilRoute::_check_stuck(double dt) {
    _path_stuck_t += dt;
    if (!(_path_stuck_t > STUCK_EVERY)) return true;
    const bool stuck = _main.self_pos.distance_to(_path_last_pos) < STUCK_MOVED;
    // Timer and reference point restart at each check, stuck or not, so every check covers its own
    // stretch of about 2.5 s. Moving 20 px in that time is stuck, 24 px is not.
    _path_stuck_t = 0.0;
    _path_last_pos = _main.self_pos;
    return !stuck || _replan_or_cancel();
}

bool QuilRoute::_replan_or_cancel() {
    if (_path_plan_leg()) return true;
    _path_cancel(BLOCKED_TEXT);
    return false;
}

void QuilRoute::_arrive() { _path_cancel("Đã đến " + _path_label + "."); }

Vec2 QuilRoute::_first_portal_pos() const {
    // NO_POS lies so far off the map that a distance test against it fails, so no separate check
    // for an empty route is needed there.
    if (_path_route.empty()) return NO_POS;
    const Json& portal = _path_route.front();
    return {eng::read_float(portal, "x"), eng::read_float(portal, "y")};
}

std::string QuilRoute::_map_name(std::string_view map_id) const { return _main.defs().map_name(map_id); }
