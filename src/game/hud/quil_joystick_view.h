#pragma once
// The on-screen joystick of the touch layout: a 220 px square that the pointer goes through (the
// HUD's own routing serves it).
#include "engine/ui/control.h"

class QuilJoystickView : public eng::Control {
public:
    static constexpr float SIZE = 220.0f;  /**< px */

    QuilJoystickView() : eng::Control("joystick") {
        set_pointer_filter(eng::PointerFilter::Ignore);
        set_size({SIZE, SIZE});
    }
};
