#pragma once
// The own character's movement in the frame step: where the movement comes from (keys, the
// joystick, AUTO, route guidance, the approach to the chosen monster), the motion with its
// impulses and collision, the own actor and the camera, portals walked into and the position
// report to the server. Movement is the client's: the server receives the result.
#include <string>
#include <string_view>

#include "engine/core/math.h"

class QuilMain;

class QuilMotion {
public:
    static constexpr double MOVE_SPEED = 300.0;   /**< px/s at full input on foot */
    static constexpr float RADIUS = 22.0f;        /**< the own character's collision radius, px */
    static constexpr float PORTAL_REACH = 46.0f;  /**< px from a portal's point that enter it */
    static constexpr double SEND_EVERY = 0.1;     /**< s of game time between position reports */
    static constexpr float SEND_MOVED = 2.0f;     /**< px moved that make a report worth sending */
    static constexpr double SHIFT_WALK = 0.42;    /**< the keys' strength while Shift is held */

    explicit QuilMotion(QuilMain& main) : _main(main) {}
    QuilMotion(const QuilMotion&) = delete;
    QuilMotion& operator=(const QuilMotion&) = delete;

    /** Nothing moves the player: chat focus, a dialogue, the sect choice or the tribulation
     *  dialog shown, dead, or the own tribulation. */
    bool _blocked() const;
    /** Movement, motion, the own actor and the camera for one frame of game time. */
    void step(double dt);
    /** Enters the first portal within reach while running or flying. */
    void _step_portals();
    /** Sends "move" when due and the position or the action changed. */
    void _step_report(double dt);
    /** The basic attack's reach, px (skill 0's "range", 120 by default). */
    double _basic_range() const;
    /** A unit direction toward target around obstacles, zero within 14 px. */
    eng::Vec2 _nav_toward(eng::Vec2 target) const;

    eng::Vec2 _dodge_v;                /**< the dodge impulse, px/s */
    double _dodge_cd = 0.0;            /**< s until the next dodge */
    eng::Vec2 _dash_v;                 /**< a dash skill's impulse, px/s */
    eng::Vec2 _last_move_vec{0, 1};    /**< the last unit movement direction */
    bool _approach_target = false;     /**< walking to the chosen monster to hit it */
    double _move_send_t = 0.0;         /**< s of game time until a report may go */
    eng::Vec2 _last_sent_pos{-9999.0f, -9999.0f};
    std::string _last_sent_act;
    bool _has_move_target = false;     /**< no tap moves the player in this client */
    std::string_view act = "idle";     /**< this frame's action */

private:
    eng::Vec2 _movement(double dt);
    /** The held keys' vector: -1/+1 on each axis, opposite keys cancelling. */
    eng::Vec2 _key_vector() const;
    bool _shift_held() const;
    /** The approach overrides the movement; it ends at the target with a basic attack. */
    void _approach(eng::Vec2& mv);
    void _move(eng::Vec2 mv, double dt);
    eng::Vec2 _impulse(eng::Vec2& impulse, double dt);

    QuilMain& _main;
};
