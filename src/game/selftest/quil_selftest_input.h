#pragma once
// The self-test's clicks are events, never handler calls: a window point is mapped to the canvas
// with the logical viewport the event pump uses, and the press and release are queued on the
// tree's input router beside the device's events, so the next frame routes them like a player's
// click (observers first, then the widgets, deferred work at the frame's end).
#include <functional>

#include "engine/core/math.h"
#include "engine/scene/viewport.h"

namespace eng {
class InputRouter;
}
struct QuilSelftestRig;

class QuilSelftestInput {
public:
    using ViewportFn = std::function<eng::Viewport()>;

    /** No viewport function: window points are canvas points (a headless run). */
    QuilSelftestInput(eng::InputRouter& router, ViewportFn logical_viewport);
    /** The run's router and the viewport start-up was handed. */
    static QuilSelftestInput of(QuilSelftestRig& rig);

    eng::Vec2 to_canvas(eng::Vec2 window_point) const;
    /** A left press and its release at one window point, both routed in the next frame. */
    void click(eng::Vec2 window_point);
    /** A left press alone. */
    void press(eng::Vec2 window_point);

private:
    void push_left(eng::Vec2 window_point, bool pressed);

    eng::InputRouter& _router;
    ViewportFn _logical_viewport;
};
