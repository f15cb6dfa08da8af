#pragma once
// The screen-wide feedback of the frame step: hit-stop, the hurt flash, the red vignette, the
// tribulation's darkening and flash washes, and the screen shake. Handlers raise the values;
// the frame step eases them back, on real time, and turns them into what the overlays show.
#include "engine/core/math.h"

class QuilMain;

class QuilFeedback {
public:
    /** While a hit-stop lasts the game's own clocks run at this share of real time. */
    static constexpr double HITSTOP_SPEED = 0.12;
    /** Washes at or below this are hidden. */
    static constexpr float MIN_WASH = 0.003f;

    explicit QuilFeedback(QuilMain& main) : _main(main) {}
    QuilFeedback(const QuilFeedback&) = delete;
    QuilFeedback& operator=(const QuilFeedback&) = delete;

    /** Hit-stop, hurt flash, vignette and both washes for one frame of raw seconds; returns the
     *  frame's game time (slowed while a hit-stop lasts, the frame it runs out included). */
    double step_screen(double raw);
    /** One frame of the shake: the view's offset in screen px, zero when not shaking. */
    eng::Vec2 shake_offset(double raw);
    /** Keeps the strongest strength and the longest duration of overlapping shakes. */
    void _add_shake(double mag, double dur = 0.22);

    // ---- raised by handlers -----------------------------------------------------------
    double _hitstop_t = 0.0;     /**< seconds of hit-stop left */
    double _hurt_flash = 0.0;    /**< 0..1, fades 2 per second */
    double _shake_t = 0.0;       /**< seconds of shake left */
    double _shake_dur = 0.22;    /**< seconds the current shake lasts */
    double _shake_mag = 0.0;     /**< px */
    // the tribulation's inputs
    double _trib_dark_target = 0.0;  /**< alpha the darkening eases toward */
    double _trib_dark_alpha = 0.0;   /**< the darkening's current alpha */
    double _trib_flash_alpha = 0.0;  /**< the bolt flash, fades 2.6 per second */
    double _trib_dawn_alpha = 0.0;   /**< the warm wash after a success, fades 0.34 per second */
    double _trib_somber_t = 0.0;     /**< seconds of the sombre vignette after a failure */
    int _trib_bolt_seen = 0;         /**< the own last bolt number */
    double _trib_hp_frac = 1.0;      /**< the own hit-point fraction at that bolt */

    // ---- results of the last step_screen ----------------------------------------------
    double _lowhp_alpha = 0.0;       /**< the low hit-point part of the vignette */
    float vignette_alpha = 0.0f;     /**< the vignette's strength */
    eng::Color dark_wash;            /**< the darkening's colour, its alpha the strength */
    eng::Color flash_wash;           /**< the flash's colour, warm while the dawn leads */

private:
    double _vignette_strength(double raw);
    void _step_darkening(double raw);
    void _step_flash(double raw);
    /** The monotonic clock in seconds, for the pulses. */
    double _clock_s() const;

    QuilMain& _main;
};
