#pragma once
// A value in a range, shared by the bar and the slider: min..max, an optional step, and a
// value kept inside the range (NaN and infinities fall back to the minimum).
#include <cmath>

#include "engine/core/math.h"

namespace eng {

struct Range {
    double min = 0.0;
    double max = 100.0;
    double step = 0.0;   /**< 0: continuous */
    double value = 0.0;

    /** The range's bounds (swapped when given backwards; a bad bound keeps the old one). */
    void set_bounds(double lo, double hi) {
        if (std::isfinite(lo)) min = lo;
        if (std::isfinite(hi)) max = hi;
        if (max < min) std::swap(min, max);
        set(value);
    }
    /** Sets the value, snapped and clamped; true when it changed. */
    bool set(double v) {
        if (!std::isfinite(v)) v = min;
        if (step > 0.0) v = min + std::round((v - min) / step) * step;
        v = std::clamp(v, min, max);
        if (v == value) return false;
        value = v;
        return true;
    }
    /** 0..1 along the range; 0 when it is empty. */
    double ratio() const { return max > min ? (value - min) / (max - min) : 0.0; }
};

}  // namespace eng
