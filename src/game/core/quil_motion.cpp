/*
 * Turns the competing sources of movement into one vector per frame, and that vector into the own
 * character's new position. step chooses the vector in _movement, applies it with impulses and
 * collision in _move, then passes the result to the own actor and the camera. _step_portals and
 * _step_report read the self_pos and act that step leaves behind, so they see the current frame
 * only when called after it. The dodge impulse is set by QuilOwnActions and fades here.
 */
#include "game/core/quil_motion.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/scene/scene_tree.h"
#include "game/core/quil_main.h"
#include "game/core/quil_state_view.h"
#include "game/core/quil_trib_confirm.h"
#include "game/net/quil_requests.h"

using eng::Json;
using eng::Key;
using eng::Vec2;

namespace {

constexpr float MIN_INPUT = 0.05f;    /**< shorter movement counts as none */
constexpr float WALK_BELOW = 0.72f;   /**< on foot, weaker input walks instead of running */
constexpr float IMPULSE_MIN = 30.0f;  /**< px/s below which an impulse no longer pushes */
constexpr float NAV_DEAD_ZONE = 14.0f;
constexpr float NAV_PROBE = 52.0f;    /**< px ahead that a steering direction must be free */
/** Frame times summed in floating point leave crumbs: 0.1 s less six sixtieths is not zero. */
constexpr double TIME_CRUMB = 1e-9;
/** Turns tried around an obstacle, radians, positive clockwise on screen. */
constexpr std::array<float, 7> NAV_TURNS = {0.0f, 0.6f, -0.6f, 1.2f, -1.2f, 1.9f, -1.9f};

// One NaN or infinite component zeroes the whole vector. Let through, it would reach self_pos, and
// since each new position is built on the last, the player could not recover from it.
Vec2 finite_or_zero(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y) ? v : Vec2{}; }

}  // namespace

// sect_choice and _trib_confirm may be null and are tested first; hud has to exist. Blocking
// silences input, AUTO, route and approach alike, but an impulse already under way still pushes,
// because _move runs with a zero vector.
bool QuilMotion::_blocked() const {
    const QuilHudPort& hud = *_main.hud;
    return hud.chat_focused() || hud.dialogue_open() || (_main.sect_choice && _main.sect_choice->shown()) ||
           _main._dead || _main._self_tribulating || (_main._trib_confirm && _main._trib_confirm->visible());
}

void QuilMotion::step(double dt) {
    const Vec2 mv = _movement(dt);
    // The fallback that _move overrides; it stays when nothing moves the player and when _move is
    // skipped for a dead one.
    act = "idle";
    _dodge_cd = std::max(0.0, _dodge_cd - dt);
    if (!_main._dead) _move(mv, dt);
    if (QuilActorPort* me = _main.world->self_actor()) {
        me->set_position(_main.self_pos);
        me->set_act(act);
        me->set_facing(_main._facing_value());
    }
    _main.world->set_cam_target(_main.self_pos, false);
}

// Later sources win: the joystick replaces the keys, AUTO replaces both, and the approach
// overrides the route. While blocked, the route and the approach are not cancelled here, only not
// advanced.
Vec2 QuilMotion::_movement(double dt) {
    if (_blocked()) return {};
    Vec2 mv;
    const Vec2 keys = _key_vector();
    // Normalized so that two keys are no faster than one: (1, -1) has length 1.41 and becomes 1.
    // With Shift the length is 0.42, below WALK_BELOW, so on foot the character walks at 0.42 *
    // 300 = 126 px/s when the mount factor is 1.
    if (keys != Vec2{}) mv = keys.normalized() * float(_shift_held() ? SHIFT_WALK : 1.0);
    const Vec2 joystick = finite_or_zero(_main.hud->move_vec());
    if (joystick.length() > MIN_INPUT) mv = joystick;
    if (mv.length() > MIN_INPUT) {
        _approach_target = false;
        if (_main.route._path_active) _main.route._path_cancel();
    }
    if (_main.autohunt.auto_on) {
        // AUTO plays for the player: the input above only stopped an approach and a route.
        if (_main.route._path_active) _main.route._path_cancel();
        return finite_or_zero(_main.autohunt._auto_tick(dt));
    }
    if (_main.route._path_active && mv.length() < MIN_INPUT) mv = finite_or_zero(_main.route._path_tick(dt));
    // Runs after the route, so an approach in progress replaces the route's direction for this
    // frame.
    _approach(mv);
    return mv;
}

Vec2 QuilMotion::_key_vector() const {
    eng::SceneTree* tree = _main.tree();
    if (!tree) return {};
    const eng::InputRouter& in = tree->input();
    // Counts a letter and its arrow as one key, so holding both does not double the axis. D with W
    // gives (1, -1), up and to the right, since y grows downwards.
    auto held = [&](Key a, Key b) { return in.key_held(a) || in.key_held(b); };
    const float x = float(held(Key::D, Key::Right)) - float(held(Key::A, Key::Left));
    const float y = float(held(Key::S, Key::Down)) - float(held(Key::W, Key::Up));
    return {x, y};
}

bool QuilMotion::_shift_held() const {
    eng::SceneTree* tree = _main.tree();
    return tree && (tree->input().key_held(Key::LeftShift) || tree->input().key_held(Key::RightShift));
}

void QuilMotion::_approach(Vec2& mv) {
    const Json& target = _main.casting._target_id;
    if (!_approach_target || target.is_null()) return;
    const Vec2 at = _main.world->monster_world_pos(target);
    // An x below -90000 counts as no position and ends the approach. The negated comparison also
    // catches NaN, which a plain "less than" would let through.
    if (!(at.x >= -90000.0f)) {
        _approach_target = false;
        return;
    }
    // Stops a little inside the reach, leaving a margin if the monster steps away: with the
    // default range of 120 the approach ends at 102 px.
    if (_main.self_pos.distance_to(at) > 0.85 * _basic_range()) {
        mv = _nav_toward(at);
        return;
    }
    // Cleared before the attack, so the approach asks for one attack and does not repeat it on the
    // next frame.
    _approach_target = false;
    _main.casting._try_attack(0);
}

double QuilMotion::_basic_range() const {
    const Json& state = _main._state();
    const Json& skill = _main.defs().skill(eng::read_int(state, "sect", 0), 0, eng::read_int(state, "branch", 1));
    return eng::read_num(skill, "range", 120.0);
}

void QuilMotion::_move(Vec2 mv, double dt) {
    const Json& state = _main._state();
    const float mag = mv.length();
    const std::string mount = _main.actions._mount();
    const bool walking = mag > MIN_INPUT && mag < WALK_BELOW && mount.empty();
    double factor = _main.defs().mount_speed(mount, quil_text_of(state, "phiKiem", "tanquang"));
    // A factor that is not finite would spoil the speed and, through it, the position.
    if (!std::isfinite(factor)) factor = 1.0;
    // Vectors longer than 1 gain nothing; shorter ones scale the speed. A joystick push of 0.5
    // with factor 1 gives 150 px/s.
    const float speed = float(MOVE_SPEED * std::min(mag, 1.0f) * factor);
    Vec2 velocity;
    if (mag > MIN_INPUT) {
        const Vec2 dir = mv.normalized();
        velocity = dir * speed;
        _last_move_vec = dir;
        _main._face_toward(_main.self_pos + mv);
        act = walking ? "walk" : "run";
    }
    // The impulse adds to normal movement instead of replacing it. From 640 px/s at 60 frames per
    // second it falls below IMPULSE_MIN after 25 frames, about 0.4 s, well within the 0.9 s dodge
    // cooldown.
    if (_dodge_v.length() > IMPULSE_MIN) {
        velocity += _impulse(_dodge_v, dt);
        act = "dodge";
    }
    if (_dash_v.length() > IMPULSE_MIN) {
        velocity += _impulse(_dash_v, dt);
        act = "run";
    }
    const QuilFlight flight = _main.actions._flying() ? QuilFlight::Flying : QuilFlight::Walking;
    if (velocity != Vec2{}) {
        // One axis at a time, so a slanted walk into an obstacle slides along it.
        const Vec2 next = _main.self_pos + velocity * float(dt);
        Vec2& pos = _main.self_pos;
        // The y step starts from the x that collision has already corrected. With the uncorrected
        // next.x, a wall at the side would block the y step too and the slide would be lost.
        pos.x = _main.world->collide({next.x, pos.y}, RADIUS, flight).x;
        pos.y = _main.world->collide({pos.x, next.y}, RADIUS, flight).y;
    }
    // Comes last so that flying wins over every other action, idle included. A player hovering in
    // place therefore still passes the action test in _step_portals.
    if (flight == QuilFlight::Flying) act = "fly";
}

// Returns the strength before this frame's decay. The inner min keeps the factor from going
// negative: at 1/60 s it is 0.883, and a frame of 1/7 s or longer ends the impulse instead of
// reversing it.
Vec2 QuilMotion::_impulse(Vec2& impulse, double dt) {
    const Vec2 now = impulse;
    impulse *= float(1.0 - std::min(1.0, 7.0 * dt));
    return now;
}

void QuilMotion::_step_portals() {
    if (_main._dead || _main._now() < _main.actions._portal_cd_until || _main.hud->dialogue_open()) return;
    if (act != "run" && act != "fly") return;
    for (const Json& portal : _main.world->map_portals()) {
        if (!portal.is_object()) continue;
        const Vec2 at{eng::read_float(portal, "x"), eng::read_float(portal, "y")};
        if (!(at.distance_to(_main.self_pos) < PORTAL_REACH)) continue;
        _main.actions._teleport(eng::read_str(portal, "to", "town"), eng::read_num(portal, "toX", -1.0),
                                eng::read_num(portal, "toY", -1.0));
        // One request per call: the first portal in the map's order wins, not the nearest.
        return;
    }
}

void QuilMotion::_step_report(double dt) {
    _move_send_t = std::max(0.0, _move_send_t - dt);
    if (_move_send_t > TIME_CRUMB) return;
    const Vec2 pos = _main.self_pos;
    // Leaves the timer run out, so the next change is reported at once instead of waiting another
    // interval. A change of facing alone sends nothing.
    if (!(pos.distance_to(_last_sent_pos) > SEND_MOVED) && act == _last_sent_act) return;
    _move_send_t = SEND_EVERY;
    _last_sent_pos = pos;
    _last_sent_act = act;
    _main.net->send(QuilRequests::move(pos.x, pos.y, _main.self_facing, act));
}

Vec2 QuilMotion::_nav_toward(Vec2 target) const {
    const Vec2 from = _main.self_pos;
    const Vec2 d = target - from;
    if (!(d.length() >= NAV_DEAD_ZONE)) return {};
    const Vec2 dir = d.normalized();
    if (_main.actions._flying()) return dir;
    // Straight ahead first, then about 34, 69 and 109 degrees to either side, clockwise before
    // counterclockwise. The first free direction wins, so the smallest detour is taken.
    for (float turn : NAV_TURNS) {
        const Vec2 way = dir.rotated(turn);
        if (!_main.world->is_blocked(from + way * NAV_PROBE, RADIUS, QuilFlight::Walking)) return way;
    }
    // With every probe blocked the character still pushes straight on, and the collision in _move
    // decides how far it gets.
    return dir;
}
