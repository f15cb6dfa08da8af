#pragma once
// A one-shot timer in seconds of frame time (time scale applied). Made by TimerSet, which
// keeps it alive until it fires, so a caller may connect to `timeout` and drop the pointer.
#include "engine/core/signal.h"

namespace eng {

class Timer {
public:
    explicit Timer(double seconds) : _left(seconds) {}
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    /** Fires once, in the frame step in which the time runs out. */
    Signal<> timeout;

    /** Seconds of frame time still to run; 0 once fired or stopped. */
    double time_left() const { return _left; }
    bool active() const { return _active; }
    /** Cancels the timer: it never fires. */
    void stop() { _active = false; _left = 0.0; }

private:
    friend class TimerSet;
    double _left;          /**< seconds of frame time */
    bool _active = true;
};

}  // namespace eng
