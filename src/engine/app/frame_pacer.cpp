/*
 * Computes the earliest start of the next frame from the last one. The loop asks next_start(),
 * waits, then reports to started(), which passes gaps to watch() until pacing is on.
 */
#include "engine/app/frame_pacer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"

namespace eng {

namespace {

void log_paced(const char* why, double interval) {
    log_info(std::string("[app] ") + why + ": frames paced to " + std::to_string(int(std::lround(1.0 / interval))) +
             " a second");
}

}  // namespace

FramePacer::FramePacer(bool swap_interval_set, double refresh_hz)
    : _interval(1.0 / (std::isfinite(refresh_hz) && refresh_hz >= 1.0 && refresh_hz <= 1000.0 ? refresh_hz
                                                                                              : DEFAULT_REFRESH_HZ)),
      _pacing(!swap_interval_set) {
    if (_pacing) log_paced("the display refused a swap interval", _interval);
}

double FramePacer::next_start(bool shown) const {
    // Zero lies in the past, so the first frame starts at once.
    if (!_any) return 0.0;
    if (!shown) return _last + 1.0 / HIDDEN_FPS;
    return _pacing ? _last + _interval : _last;
}

void FramePacer::started(double t, bool shown) {
    // Both ends of a gap must be shown; hidden frames are spaced by HIDDEN_FPS and would distort
    // the median.
    if (!_pacing && _any && shown && _last_shown) watch(t - _last);
    _any = true;
    _last = t;
    _last_shown = shown;
}

void FramePacer::watch(double gap) {
    if (_skipped < WATCH_SKIP) {
        ++_skipped;
        return;
    }
    _gaps[size_t(_gaps_seen++)] = gap;
    if (_gaps_seen < WATCH_FRAMES) return;
    _gaps_seen = 0;
    // Takes the upper median of eight gaps, so a few outliers cannot decide. At 60 Hz the limit is
    // about 15.8 ms.
    std::nth_element(_gaps.begin(), _gaps.begin() + WATCH_FRAMES / 2, _gaps.end());
    if (_gaps[WATCH_FRAMES / 2] >= NO_WAIT_SHARE * _interval) return;
    _pacing = true;
    log_paced("swaps do not wait for the display", _interval);
}

}  // namespace eng
