/*
 * Converts the usable area to logical units, picks the canvas factor and centres the scaled window
 * there.
 */
#include "game/core/quil_window_fit.h"

#include <algorithm>
#include <cmath>

#include "engine/io/json.h"

double QuilWindowFit::factor(double logical_w, double logical_h) {
    double f = std::min((logical_w - MARGIN_W) / BASE_W, (logical_h - MARGIN_H) / BASE_H);
    // Replaced before the clamp because std::clamp would pass a NaN through.
    if (!std::isfinite(f)) f = MIN_FACTOR;
    return std::clamp(f, MIN_FACTOR, MAX_FACTOR);
}

QuilWindowRect QuilWindowFit::place(const QuilWindowRect& usable_px, double scale) {
    const double s = std::isfinite(scale) ? std::max(scale, 1.0) : 1.0;
    const double logical_w = usable_px.w / s;
    const double logical_h = usable_px.h / s;
    const double f = factor(logical_w, logical_h);
    QuilWindowRect out;
    out.w = eng::saturate_int(std::round(BASE_W * f));
    out.h = eng::saturate_int(std::round(BASE_H * f));
    // Whole-number halving of the spare room, cut toward zero like the origin.
    const int64_t spare_w = eng::saturate_int64(logical_w) - out.w;
    // Negative when even the smallest window is too large, which moves the origin outside the
    // area. For 1024x768 at scale 1 the factor is 0.78125, the window 1000x563 and the origin
    // offset (12, 102).
    const int64_t spare_h = eng::saturate_int64(logical_h) - out.h;
    out.x = eng::saturate_int(double(eng::saturate_int64(usable_px.x / s) + spare_w / 2));
    out.y = eng::saturate_int(double(eng::saturate_int64(usable_px.y / s) + spare_h / 2));
    return out;
}
