#pragma once
// The touch-scroll check, written once for the tool and the unit test: a 300 x 300 touch-scroll
// list at (100, 100) under the root with 30 rows "Row %d" of at least 268 x 60, each press
// counted; then, as left-button mouse input through the tree's input router, a tap on row 0,
// a 180 px upward drag in ten 18 px moves 0.016 s apart, and the glide after the release.
// The caller steps the frames (drawn or not); the list's fling reads the tree's clock, so the
// readings are the same on any machine when the frames are a fixed step.
#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/signal.h"

namespace eng {
class Gui;
class SceneTree;
class TouchScroll;
}  // namespace eng

namespace capture {

struct TouchScrollReadings {
    eng::Rect2 rect;          /**< the list on screen */
    eng::Vec2 root_size;      /**< the interface's viewport */
    int max = 0;              /**< the largest scroll offset, px */
    float bar_w = 0.0f;       /**< the vertical bar's width, px */
    int tap_presses = 0;      /**< after the tap */
    int tap_scroll = 0;
    int swipe_presses = 0;    /**< after the drag's release */
    int mid = 0;              /**< the offset after the last move, before the release */
    double release_vel = 0;   /**< px/s the release gave */
    int glide = 0;            /**< 0.35 s after the release's frame */
    int settled = 0;          /**< 1.6 s after that */
    int final_offset = 0;     /**< 0.4 s after that */
    double final_vel = 0;     /**< px/s */

    /** One press in all, mid > 120, glide > mid, settled >= glide, final = settled, bar >= 14 px. */
    bool ok() const;
};

class TouchScrollScript {
public:
    static constexpr float MIN_BAR_W = 14.0f;
    /** Steps n frames of the fixed step. */
    using Frames = std::function<void(int n)>;

    /** Builds the list under tree's root. */
    TouchScrollScript(eng::SceneTree& tree, eng::Gui& gui);
    TouchScrollScript(const TouchScrollScript&) = delete;
    TouchScrollScript& operator=(const TouchScrollScript&) = delete;

    /** The whole script from the list's first two frames to the end of the glide. */
    TouchScrollReadings run(const Frames& frames);
    eng::TouchScroll& list() { return *_list; }

private:
    void press(eng::Vec2 p, const Frames& frames);
    void move(eng::Vec2 p, const Frames& frames);
    void release(eng::Vec2 p);

    eng::SceneTree& _tree;
    eng::Gui& _gui;
    eng::TouchScroll* _list = nullptr;  /**< owned by the tree's root */
    eng::ConnectionBag _rows;           /**< the rows' press counters */
    int _presses = 0;
    eng::Vec2 _last;                    /**< the previous pointer point */
};

}  // namespace capture
