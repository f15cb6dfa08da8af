/*
 * Eases timers and strengths toward rest and turns them into a vignette alpha, two wash colours
 * and a view offset. step_screen runs the vignette, the darkening and then the flash; the
 * darkening reads the dawn alpha before the flash step lowers it. Both public steps consume time,
 * so each should be called once per frame with unscaled seconds.
 */
#include "game/core/quil_feedback.h"

#include <algorithm>
#include <cmath>

#include "game/core/quil_main.h"

namespace {

constexpr eng::Color DARK{0.055f, 0.014f, 0.026f};
constexpr eng::Color WARM{1.0f, 0.78f, 0.48f};
constexpr eng::Color COLD{0.82f, 0.88f, 1.0f};

double fall(double v, double by) { return std::max(0.0, v - by); }

}  // namespace

double QuilFeedback::step_screen(double raw) {
    double game = raw;
    if (_hitstop_t > 0.0) {
        _hitstop_t = fall(_hitstop_t, raw);
        // The whole frame is slowed even if the timer ends within it: 0.010 s left and a raw step
        // of 0.016 s give 0.00192 s of game time.
        game = raw * HITSTOP_SPEED;
    }
    _hurt_flash = fall(_hurt_flash, 2.0 * raw);
    vignette_alpha = float(_vignette_strength(raw));
    _step_darkening(raw);
    _step_flash(raw);
    return game;
}

double QuilFeedback::_vignette_strength(double raw) {
    const double t = _clock_s();
    const double hp = _main._hp_frac();
    _lowhp_alpha = 0.0;
    if (_main._in_game && !_main._dead && hp < 0.2) {
        const double severity = 1.0 - hp / 0.2;
        // At 10% hit points severity is 0.5 and the peak 0.585; the sine swings the result between
        // 56% and 100% of that peak.
        _lowhp_alpha = (0.32 + (0.85 - 0.32) * severity) * (0.78 + 0.22 * std::sin(5.2 * t));
    }
    double pulse = 0.0;
    if (_main._self_tribulating) {
        // Three bolts and 60% hit points give 0.35 + 0.165 + 0.22 = 0.735. More dread makes the
        // pulse both stronger and faster.
        const double dread =
            std::clamp(0.35 + 0.055 * _trib_bolt_seen + 0.55 * (1.0 - _trib_hp_frac), 0.0, 1.0);
        pulse = (0.1 + 0.28 * dread) * (0.72 + 0.28 * std::sin(t * (5.0 + 4.5 * dread)));
    }
    _trib_somber_t = fall(_trib_somber_t, raw);
    const double somber = std::clamp(_trib_somber_t / 2.6, 0.0, 1.0) * 0.42;
    // The strongest part wins instead of a sum, so overlapping effects do not pile up.
    return std::max({_lowhp_alpha, 0.75 * _hurt_flash, pulse, somber});
}

void QuilFeedback::_step_darkening(double raw) {
    const bool darkening = _trib_dark_target > _trib_dark_alpha;
    // Darkening is quicker than clearing, and clearing is slowest while the dawn wash is visible.
    // The min and max below stop the step from passing the target.
    const double rate = darkening ? 0.72 : (_trib_dawn_alpha > 0.01 ? 0.3 : 0.48);
    const double step = raw * rate;
    if (darkening) {
        _trib_dark_alpha = std::min(_trib_dark_target, _trib_dark_alpha + step);
    } else {
        _trib_dark_alpha = std::max(_trib_dark_target, _trib_dark_alpha - step);
    }
    dark_wash = DARK.with_alpha(float(_trib_dark_alpha));
}

void QuilFeedback::_step_flash(double raw) {
    _trib_flash_alpha = fall(_trib_flash_alpha, 2.6 * raw);
    _trib_dawn_alpha = fall(_trib_dawn_alpha, 0.34 * raw);
    const double dawn = 0.34 * _trib_dawn_alpha;
    const double wash = std::max(_trib_flash_alpha, dawn);
    flash_wash = (dawn > _trib_flash_alpha ? WARM : COLD).with_alpha(float(wash));
}

eng::Vec2 QuilFeedback::shake_offset(double raw) {
    if (_shake_t <= 0.0) return {};
    _shake_t = fall(_shake_t, raw);
    const double k = std::clamp(_shake_t / std::max(_shake_dur, 0.01), 0.0, 1.0);
    // Squaring makes the shake die away smoothly: a 10 px shake with half its time left has m = 10
    // * 0.25 * 0.62 = 1.55.
    const double m = _shake_mag * k * k * 0.62;
    const double t = _clock_s();
    const eng::Vec2 offset{float((std::sin(71.0 * t) + 0.6 * std::sin(113.0 * t)) * m),
                           float((std::cos(83.0 * t) + 0.6 * std::sin(127.0 * t)) * m)};
    // Without this reset, _add_shake's max would lift a later, weaker shake to the old strength.
    if (_shake_t <= 0.0) {
        _shake_mag = 0.0;
        _shake_dur = 0.22;
    }
    return offset;
}

void QuilFeedback::_add_shake(double mag, double dur) {
    _shake_mag = std::max(_shake_mag, mag);
    _shake_t = std::max(_shake_t, dur);
    _shake_dur = std::max(_shake_dur, dur);
}

double QuilFeedback::_clock_s() const { return double(_main._now()) / 1000.0; }
