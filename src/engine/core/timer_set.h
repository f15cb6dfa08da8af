#pragma once
// The running one-shot timers of a scene tree. advance() counts every active timer down by
// the frame's scaled time and fires the ones that ran out, in the order they were made.
#include <memory>
#include <vector>

#include "engine/core/timer.h"

namespace eng {

class TimerSet {
public:
    /** Times within this many seconds of zero count as run out (sums of frame steps drift). */
    static constexpr double EPSILON = 1e-9;

    /** A timer of seconds of frame time; a non-finite or negative length fires on the next advance. */
    std::shared_ptr<Timer> create(double seconds);
    /** dt: seconds of frame time of this frame. Timers made by a handler wait for the next advance. */
    void advance(double dt);

private:
    std::vector<std::shared_ptr<Timer>> _timers;
    std::vector<std::shared_ptr<Timer>> _firing;  /**< reused scratch of the timers that ran out */
};

}  // namespace eng
