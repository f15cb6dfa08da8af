#pragma once
// A button's short flash: a tint that eases back to white over its duration, advanced by the
// HUD's frame step and applied as the button's modulation.
#include <algorithm>

#include "engine/core/math.h"

class QuilTintFlash {
public:
    void start(eng::Color tint, double seconds) {
        _tint = tint;
        _total = seconds > 0.0 ? seconds : 0.0;
        _left = _total;
        _on = _total > 0.0;
    }
    /** Advances by dt seconds; true when the tint changed, the frame that reaches white included. */
    bool step(double dt) {
        if (!_on) return false;
        _left = std::max(0.0, _left - std::max(0.0, dt));
        _on = _left > 0.0;
        return true;
    }
    /** The full tint at the start, white once done. */
    eng::Color tint() const {
        const float k = _total > 0.0 ? float(_left / _total) : 0.0f;
        return eng::Color{1, 1, 1, 1}.lerp(_tint, k);
    }
    bool active() const { return _on; }

private:
    eng::Color _tint{1, 1, 1, 1};
    double _total = 0.0;  /**< seconds */
    double _left = 0.0;   /**< seconds */
    bool _on = false;
};
