#pragma once
// When the next frame of the real-time loop may start. Frames are meant to follow the display:
// the swap waits for its refresh. Where it does not (a software rasteriser, an offscreen
// driver, a driver that refuses the swap interval) the loop would draw frame after frame as
// fast as the machine allows, so the pacer then keeps frame starts one refresh interval apart.
// While the window is minimised or hidden it allows HIDDEN_FPS whatever the swaps do.
//
// A refused swap interval means pacing from the first frame. Otherwise the loop runs unpaced
// while the pacer watches the gaps between shown frames, WATCH_FRAMES at a time (the first
// WATCH_SKIP left out: drivers let swaps queue without waiting until their buffers are full).
// Swaps that wait never give a median gap below the refresh interval; once a window of gaps
// does, pacing starts and stays. A busy machine whose frames are slower than the display
// only delays that moment, since pacing would not wait there anyway.
// The pacer only computes: times are seconds of a steady clock and the loop does the waiting.
#include <array>

namespace eng {

class FramePacer {
public:
    static constexpr double DEFAULT_REFRESH_HZ = 60.0;
    static constexpr double HIDDEN_FPS = 10.0;
    static constexpr int WATCH_SKIP = 3;
    static constexpr int WATCH_FRAMES = 8;
    /**
     * A median gap below this share of the refresh interval means the swaps do not wait. Swaps
     * that wait start frames a whole interval apart, give or take a fraction of a millisecond;
     * unpaced frames just under the interval would still run up to 5 % fast.
     */
    static constexpr double NO_WAIT_SHARE = 0.95;

    /** refresh_hz: the display's rate; anything not a sensible rate counts as DEFAULT_REFRESH_HZ. */
    FramePacer(bool swap_interval_set, double refresh_hz);

    /** The earliest start of the next frame; in the past (or now) when it may start at once. */
    double next_start(bool shown) const;
    /** A frame started at t with the window shown or not. */
    void started(double t, bool shown);

    /** Swaps were found not to wait: shown frames are kept one interval apart. */
    bool pacing() const { return _pacing; }
    /** Seconds between paced frames while shown. */
    double interval() const { return _interval; }

private:
    void watch(double gap);

    double _interval;
    bool _pacing;
    bool _any = false;          /**< a frame has started */
    double _last = 0.0;         /**< start of the last frame, seconds */
    bool _last_shown = false;   /**< the window was shown at the last start */
    int _skipped = 0;           /**< gaps left out so far, up to WATCH_SKIP */
    int _gaps_seen = 0;         /**< gaps in the current window */
    std::array<double, WATCH_FRAMES> _gaps{};
};

}  // namespace eng
