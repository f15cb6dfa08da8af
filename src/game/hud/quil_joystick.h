#pragma once
// The touch layout's joystick: which pointer drives it and the movement it asks for. A pointer
// that goes down near its centre takes it; moving the pointer moves the knob up to 78 px out;
// inside the dead zone nothing moves, past it the direction snaps to one of eight and the
// strength eases from 0.3 to 1.
#include "engine/core/math.h"

class QuilJoystickView;

class QuilJoystick {
public:
    static constexpr float JOY_SIZE = 220.0f;     /**< px, the view's square */
    static constexpr float JOY_TRAVEL = 78.0f;    /**< px, the knob's farthest reach */
    static constexpr float JOY_DEADZONE = 0.22f;  /**< of the travel */
    static constexpr float CAPTURE = 128.0f;      /**< px from the centre that take the joystick */
    static constexpr int NONE = -999;             /**< no pointer drives it */
    static constexpr int MOUSE = -2;              /**< the mouse drives it */

    /** The movement for a knob offset v (already within the travel). */
    static eng::Vec2 move_for(eng::Vec2 v);

    void attach(QuilJoystickView* view) { _joy = view; }
    /** The view's centre in the HUD's coordinates. */
    eng::Vec2 _joy_centre() const;
    /** Moves the knob toward a point in the HUD's coordinates and sets the movement. */
    void _joy_update(eng::Vec2 point);
    /** No pointer drives it; the knob returns and the movement is zero. */
    void _joy_release();
    bool driven() const { return _joy_touch != NONE; }

    QuilJoystickView* _joy = nullptr;
    int _joy_touch = NONE;   /**< the driving pointer: NONE, MOUSE or a touch index */
    eng::Vec2 move_vec;      /**< zero, or one of eight directions times 0.3..1 */
};
