#pragma once
// The monotonic millisecond clock. Real clocks read the steady system clock; manual clocks
// move only when advanced, so tests and the fixed-step frame loop decide what time it is.
#include <cstdint>

namespace eng {

enum class ClockMode { Real, Manual };

class Clock {
public:
    explicit Clock(ClockMode mode = ClockMode::Real);

    /** Milliseconds since the clock was made, whole and never decreasing. */
    int64_t msec() const;
    /** The same instant in seconds, with the fraction kept. */
    double seconds() const;
    /** Moves a manual clock forward by ms (negative or non-finite amounts are ignored). */
    void advance_ms(double ms);

private:
    double elapsed_ms() const;

    ClockMode _mode;
    int64_t _origin_ns = 0;   /**< steady-clock reading at creation, nanoseconds */
    double _manual_ms = 0.0;  /**< manual clocks: time advanced so far, milliseconds */
};

}  // namespace eng
