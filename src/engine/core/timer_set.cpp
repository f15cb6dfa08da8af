/*
 * Counts down one-shot timers and fires those that have run out, in the order they were created.
 * advance() collects the due timers, removes them from the list and only then emits, so receivers
 * may create timers without disturbing the loop over _timers.
 */
#include "engine/core/timer_set.h"

#include <cmath>

namespace eng {

std::shared_ptr<Timer> TimerSet::create(double seconds) {
    // A negative or non-finite length becomes 0, which fires on the next advance().
    if (!std::isfinite(seconds) || seconds < 0.0) seconds = 0.0;
    auto timer = std::make_shared<Timer>(seconds);
    _timers.push_back(timer);
    return timer;
}

void TimerSet::advance(double dt) {
    if (!std::isfinite(dt) || dt < 0.0) dt = 0.0;
    _firing.clear();
    for (auto& t : _timers) {
        if (!t->_active) continue;
        t->_left -= dt;
        if (t->_left <= EPSILON) {
            t->_left = 0.0;
            t->_active = false;
            _firing.push_back(t);
        }
    }
    std::erase_if(_timers, [](const std::shared_ptr<Timer>& t) { return !t->_active; });
    for (auto& t : _firing) t->timeout.emit();
    _firing.clear();
}

}  // namespace eng
