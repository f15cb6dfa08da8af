/*
 * Measures time since construction, from the steady clock or from a hand-advanced total, as the
 * mode chooses. msec() and seconds() both read elapsed_ms(), so they share one source.
 */
#include "engine/core/clock.h"

#include <chrono>
#include <cmath>

namespace eng {

namespace {

int64_t steady_ns() {
    using namespace std::chrono;
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

Clock::Clock(ClockMode mode) : _mode(mode), _origin_ns(steady_ns()) {}

double Clock::elapsed_ms() const {
    if (_mode == ClockMode::Manual) return _manual_ms;
    return double(steady_ns() - _origin_ns) / 1e6;
}

int64_t Clock::msec() const {
    // A hair of tolerance: sixty steps of 1/60 s must read 1000 ms, not 999.
    return int64_t(std::floor(elapsed_ms() + 1e-6));
}

double Clock::seconds() const { return elapsed_ms() / 1000.0; }

void Clock::advance_ms(double ms) {
    // Dropping zero, negative and non-finite steps keeps manual time from running backwards or
    // turning into NaN.
    if (_mode != ClockMode::Manual || !std::isfinite(ms) || ms <= 0.0) return;
    _manual_ms += ms;
}

}  // namespace eng
