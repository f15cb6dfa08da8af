/*
 * Turns an actor's facing, weapon type and clocks into a weapon pose, picking the attack swing
 * first, then the idle flourish, then the sheathed rest. The flourish starts and ends at the
 * sheathed pose, so that pose is worked out first and handed to the trajectory, which also yields
 * the wake of earlier points. Fixed tables by facing, scaled by the actor's height, supply places
 * and angles. Nothing is stored between calls.
 */
#include "game/world/quil_weapon_rig.h"

#include <cmath>

#include "game/world/quil_actor.h"

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double THETA0 = -0.35;  /**< where the flourish's orbit starts and ends */
constexpr double WAKE_STEP = 0.018; /**< loop fraction between two wake points */
constexpr int BOW = 3;

// The values index FACING_ROWS, SLING_ROWS and HIP_ROWS, so this order and the order of their rows
// must change together.
enum Facing { DOWN, RIGHT, UP, LEFT };

Facing facing_of(const QuilActor& a) {
    const std::string_view f = a.facing;
    if (f == "right") return RIGHT;
    if (f == "up") return UP;
    if (f == "left") return LEFT;
    return DOWN;
}

bool vertical(Facing f) { return f == DOWN || f == UP; }
bool female(const QuilActor& a) { return a.gender == "f"; }
float h_of(const QuilActor& a) { return float(a.target_h); }

struct FacingRow {
    double anchor_x;  /**< x target_h */
    double rest;      /**< rad */
    eng::Vec2 vec;
};
constexpr FacingRow FACING_ROWS[4] = {
    {0.15, 1.05, {0, 1}}, {0.105, 0.42, {1, 0}}, {0.15, -1.05, {0, -1}}, {-0.105, PI - 0.42, {-1, 0}}};

struct SlingRow {
    eng::Vec2 hand;  /**< x target_h */
    double ang;
    double scale;
    bool behind;
};
/** A weapon slung on the back, by facing. */
constexpr SlingRow SLING_ROWS[4] = {{{0.115f, -0.77f}, 2.06, 0.95, true},
                                    {{-0.082f, -0.86f}, 1.78, 0.86, true},
                                    {{0.105f, -0.755f}, 2.04, 0.95, false},
                                    {{0.082f, -0.86f}, PI - 1.78, 0.86, true}};

struct HipRow {
    double x;  /**< x target_h */
    double ang;
};
constexpr HipRow HIP_ROWS[4] = {{0.18, 1.92}, {0.12, 2.45}, {0.18, 1.92}, {-0.12, PI - 2.45}};

QuilWeaponPose sheathed(std::string_view mode) {
    QuilWeaponPose p;
    p.mode = mode;
    return p;
}

QuilWeaponPose hip_pose(const QuilActor& a, Facing f) {
    QuilWeaponPose p = sheathed("sheathed_hip");
    const HipRow& r = HIP_ROWS[f];
    const float h = h_of(a);
    p.hand = {float(r.x) * h, -0.325f * h};
    const bool fan = a.weapon_type == 6;
    p.ang = fan ? (r.x > 0 ? 0.85 : PI - 0.85) : r.ang;
    p.scale = fan ? 0.58 : 0.72;
    return p;
}

QuilWeaponPose bow_back_pose(const QuilActor& a, Facing f) {
    QuilWeaponPose p = sheathed("sheathed_back");
    const float h = h_of(a);
    if (vertical(f)) {
        p.hand = {0, -0.54f * h};
        p.ang = -1.05;
        p.behind = f == DOWN;
        return p;
    }
    // The bow hangs on the back, away from the facing.
    const float b = f == LEFT ? 1.0f : -1.0f, bx = female(a) ? 0.075f : 0.135f;
    p.hand = {b * bx * h, -0.52f * h};
    p.ang = f == LEFT ? -2.04 : -1.1;
    p.side = f == LEFT ? -1.0 : 1.0;
    p.behind = true;
    return p;
}

QuilWeaponPose sling_pose(const QuilActor& a, Facing f) {
    QuilWeaponPose p = sheathed("sheathed_back");
    const SlingRow& r = SLING_ROWS[f];
    p.hand = r.hand * h_of(a);
    p.ang = r.ang;
    p.scale = r.scale;
    p.behind = r.behind;
    return p;
}

/** The point of the orbit ellipse around the chest, o its opening side. */
eng::Vec2 orbit_point(float h, double o, double theta) {
    // For h = 128, o = 1 and theta = 0 this gives (76.8, -64); o = -1 mirrors it to x = -76.8, so
    // a growing theta then runs the other way round.
    return eng::Vec2{0, -0.5f * h} + eng::Vec2{float(0.6 * o * std::cos(theta)), float(0.35 * std::sin(theta))} * h;
}

/** The weapon's heading along the orbit. */
double orbit_heading(double o, double theta) {
    // The atan2 stays close to the ellipse's tangent, 0.55 being near its ratio 0.35 / 0.6, and
    // the sine term tilts the weapon further at top and bottom.
    return std::atan2(0.55 * std::cos(theta), -o * std::sin(theta)) + 0.3 * o * std::sin(theta);
}

}  // namespace

bool QuilWeaponRig::weapon_behind(const QuilActor& a) { return a.facing == "up"; }

double QuilWeaponRig::weapon_grade_glow_strength(const QuilActor& a) {
    return a.has_weapon ? GRADE_GLOW[size_t(eng::clamp(a.weapon_grade, 0, 4))] : 0.0;
}

eng::Vec2 QuilWeaponRig::_hand_anchor(const QuilActor& a) {
    const float h = h_of(a);
    const float x = float(FACING_ROWS[facing_of(a)].anchor_x) * h * (female(a) ? 0.86f : 1.0f);
    return {x, -0.295f * h};
}

double QuilWeaponRig::_weapon_rest_angle(const QuilActor& a) { return FACING_ROWS[facing_of(a)].rest; }

eng::Vec2 QuilWeaponRig::_facing_vec(const QuilActor& a) { return FACING_ROWS[facing_of(a)].vec; }

QuilWeaponPose QuilWeaponRig::_sheath_pose(const QuilActor& a) {
    const Facing f = facing_of(a);
    if (a.weapon_type == 4 || a.weapon_type == 6) return hip_pose(a, f);
    if (a.weapon_type == BOW) return bow_back_pose(a, f);
    return sling_pose(a, f);
}

double QuilWeaponRig::swing_sweep(double ap) {
    // The pieces meet at -0.38 for ap 0.28 and at 1 for ap 0.62, so the weapon does not jump.
    // Halfway through the strike, ap 0.45 gives -0.38 + 1.38 * 0.5 = 0.31. ap is not clamped here
    // and has to lie in 0..1.
    if (ap < 0.28) return -0.38 * ap / 0.28;
    if (ap < 0.62) return -0.38 + 1.38 * _smooth01((ap - 0.28) / 0.34);
    return 1.0 - (ap - 0.62) / 0.38;
}

QuilWeaponPose QuilWeaponRig::_held_pose(const QuilActor& a) {
    const Facing f = facing_of(a);
    const float h = h_of(a);
    QuilWeaponPose p;
    p.mode = "held";
    p.ap = a.attack_phase();
    p.sweep = swing_sweep(p.ap);
    p.side = f == LEFT ? -1.0 : 1.0;
    p.behind = weapon_behind(a);
    p.rest_hand = _hand_anchor(a);
    if (a.weapon_type == BOW) {
        // The bow aims along the facing instead of swinging.
        const eng::Vec2 v = _facing_vec(a);
        p.hand = v * (0.16f * h) + eng::Vec2{0, -0.53f * h};
        if (vertical(f)) p.hand.x = 0.14f * h;
        p.ang = std::atan2(double(v.y), double(v.x)) + 0.12 * p.sweep;
        return p;
    }
    p.hand = p.rest_hand;
    const double arc = WEAPON_ARC[size_t(row_of(a.weapon_type))];
    // side reverses the turn when facing left. A saber facing right winds up to 0.42 - 2.35 *
    // 0.38, about -0.47, and strikes through to 2.77.
    p.ang = _weapon_rest_angle(a) + p.side * arc * p.sweep * (vertical(f) ? 0.75 : 1.0);
    return p;
}

QuilLoopPoint QuilWeaponRig::_idle_loop_traj(const QuilActor& a, double k, const QuilWeaponPose& sheath) {
    const float h = h_of(a);
    const eng::Vec2 s = sheath.hand;
    const double A = sheath.ang;
    // The orbit opens on the side where the weapon is sheathed; a hand at x = 0, as for a bow seen
    // from front or back, counts as right.
    const double o = s.x >= 0 ? 1.0 : -1.0;
    const eng::Vec2 start = orbit_point(h, o, THETA0);
    const double start_heading = orbit_heading(o, THETA0);
    QuilLoopPoint q;
    q.theta = THETA0;
    if (k < 0.14) {  // draw
        const double r = _smooth01(k / 0.14);
        q.hand = _bezier2(s, s + eng::Vec2{float(0.3 * o), -0.26f} * h, start, r);
        q.ang = A + wrap_angle(start_heading - A) * r;
        q.scale = sheath.scale + (0.92 - sheath.scale) * r;
        q.behind = r < 0.5 && sheath.behind;
    } else if (k < 0.68) {  // orbit; its upper part passes behind the body
        // One full turn brings the hand back to start, where the return begins. At k = 0.41 the
        // eased fraction is 0.5, so theta is -0.35 + PI, about 2.79.
        q.theta = THETA0 + _smooth01((k - 0.14) / 0.54) * 2.0 * PI;
        q.hand = orbit_point(h, o, q.theta);
        q.ang = orbit_heading(o, q.theta);
        q.scale = 0.92;
        q.behind = std::sin(q.theta) < -0.08;
    } else {  // return; the angle settles after 55 % of it
        const double r = (k - 0.68) / 0.32;
        q.hand = _bezier2(start, s + eng::Vec2{float(0.6 * o), -0.36f} * h, s, _smooth01(r));
        // _smooth01 clamps, so from r = 0.55, k about 0.856, the angle stays at the sheathed one
        // while the hand still travels.
        q.ang = start_heading + wrap_angle(A - start_heading) * _smooth01(r / 0.55);
        q.scale = 0.92 + (sheath.scale - 0.92) * _smooth01(r);
        q.behind = r > 0.7 && sheath.behind;
    }
    return q;
}

QuilWeaponPose QuilWeaponRig::_loop_pose(const QuilActor& a) {
    const QuilWeaponPose sheath = _sheath_pose(a);
    const double k = eng::clamp(a._loop_t / QuilActor::IDLE_LOOP_DUR, 0.0, 1.0);
    const QuilLoopPoint q = _idle_loop_traj(a, k, sheath);
    QuilWeaponPose p;
    p.mode = "loop";
    p.hand = q.hand;
    p.ang = q.ang;
    p.behind = q.behind;
    p.scale = q.scale;
    p.loop_k = k;
    p.theta = q.theta;
    for (int i = 1; i <= QuilWeaponPose::MAX_WAKE; ++i) {
        // Earlier points are recomputed from k rather than remembered. At k = 0.05 the steps give
        // 0.032, 0.014 and then -0.004, so two points are kept and the tail stops at the loop's
        // start.
        const double ki = k - WAKE_STEP * i;
        if (ki < 0) break;
        p.wake[size_t(p.wake_count++)] = _idle_loop_traj(a, ki, sheath).hand;
    }
    return p;
}

QuilWeaponPose QuilWeaponRig::_weapon_pose(const QuilActor& a) {
    // An attack overrides a running flourish. The loop clock counts as running from 0 up; a
    // negative value means no loop.
    if (a._attack_t > 0) return _held_pose(a);
    if (a._loop_t >= 0) return _loop_pose(a);
    return _sheath_pose(a);
}

double QuilWeaponRig::_smooth01(double x) {
    const double t = eng::clamp(x, 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

eng::Vec2 QuilWeaponRig::_bezier2(eng::Vec2 a, eng::Vec2 c, eng::Vec2 b, double t) {
    const float u = float(1.0 - t), v = float(t);
    return a * (u * u) + c * (2.0f * u * v) + b * (v * v);
}

double QuilWeaponRig::wrap_angle(double a) {
    // std::remainder of an infinity is NaN, which would spread into the pose, so such input means
    // no turn. A difference of 3.5 becomes 3.5 - 2 * PI, about -2.78.
    if (!std::isfinite(a)) return 0.0;
    return std::remainder(a, 2.0 * PI);
}
