/*
 * Plays a fixed sequence of pointer input on a long list and records how the list answers. The
 * constructor builds the list and its press counters; run() then taps, drags and waits, taking
 * each reading at a set point between frames. Time passes only through the caller's frames
 * callback, which must step frames of STEP seconds for the waits to last as intended. The press
 * count is never reset, so run() is meant for a freshly built script.
 */
#include "touch_scroll_script.h"

#include <cmath>
#include <string>

#include "engine/input/input_event.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/gui.h"
#include "engine/ui/touch_scroll.h"

namespace capture {

namespace {

constexpr eng::Rect2 LIST{100, 100, 300, 300};
// 30 rows of 60 px need at least 1800 px in a list 300 px high, which leaves far more room to
// scroll than the 180 px drag uses.
constexpr int ROWS = 30;
constexpr eng::Vec2 ROW_SIZE{268, 60};
constexpr double STEP = 1.0 / 60.0;     /**< s: the callers' fixed step */
constexpr eng::Vec2 TAP{200, 130};      /**< on row 0 */
constexpr eng::Vec2 DRAG_FROM{200, 350};
constexpr int DRAG_MOVES = 10;
constexpr float DRAG_MOVE = 18.0f;      /**< px up per move */

/** Frames that last at least s. */
int frames_in(double s) { return int(std::ceil(s / STEP - 1e-6)); }

}  // namespace

// swipe_presses counts from the start, so 1 means the tap pressed its row and the drag pressed
// none.
bool TouchScrollReadings::ok() const {
    return swipe_presses == 1 && mid > 120 && glide > mid && settled >= glide && final_offset == settled &&
           bar_w >= TouchScrollScript::MIN_BAR_W;
}

TouchScrollScript::TouchScrollScript(eng::SceneTree& tree, eng::Gui& gui) : _tree(tree), _gui(gui) {
    _list = tree.root().make_child<eng::TouchScroll>("touch_scroll");
    _list->set_rect(LIST);
    auto* box = _list->make_child<eng::VBoxContainer>(4.0f);
    box->set_custom_minimum_size({ROW_SIZE.x, 0});
    for (int i = 0; i < ROWS; ++i) {
        auto* row = box->make_child<eng::Button>("Row " + std::to_string(i));
        row->set_custom_minimum_size(ROW_SIZE);
        _rows += row->pressed.connect([this] { ++_presses; });
    }
}

void TouchScrollScript::press(eng::Vec2 p, const Frames& frames) {
    _tree.input().push(eng::synthetic_mouse_button(eng::MouseButton::Left, true, p));
    _last = p;
    frames(1);
}

// The motion is sent relative to _last, so a press must come before the first move. 0.016 s is
// 0.96 of a step and rounds up to one frame.
void TouchScrollScript::move(eng::Vec2 p, const Frames& frames) {
    _tree.input().push(eng::synthetic_mouse_motion(p, p - _last, 1));
    _last = p;
    frames(frames_in(0.016));
}

void TouchScrollScript::release(eng::Vec2 p) {
    // Routed at once, so the fling speed it gives is read before a frame decays it.
    _tree.input().route(eng::synthetic_mouse_button(eng::MouseButton::Left, false, p));
    _last = p;
}

TouchScrollReadings TouchScrollScript::run(const Frames& frames) {
    TouchScrollReadings r;
    // Stepped before the first readings, so the list is not measured as the constructor left it.
    frames(2);
    r.rect = _list->global_rect();
    r.root_size = _gui.viewport_size();
    r.max = _list->max_scroll();
    r.bar_w = _list->v_scroll_bar().size().x;

    press(TAP, frames);
    release(TAP);
    frames(1);
    r.tap_presses = _presses;
    r.tap_scroll = _list->scroll_v();

    press(DRAG_FROM, frames);
    // The pointer goes from y = 350 to 332 on the first move and 170 on the tenth, staying inside
    // the list.
    for (int i = 1; i <= DRAG_MOVES; ++i) move(DRAG_FROM - eng::Vec2{0, DRAG_MOVE * float(i)}, frames);
    r.mid = _list->scroll_v();
    // Released at the last move's point, so the release itself adds no travel.
    release(_last);
    r.release_vel = _list->velocity();
    frames(1);
    r.swipe_presses = _presses;

    // 0.35 s is 21 frames; the later waits are 96 and 24.
    frames(frames_in(0.35));
    r.glide = _list->scroll_v();
    frames(frames_in(1.6));
    r.settled = _list->scroll_v();
    frames(frames_in(0.4));
    r.final_offset = _list->scroll_v();
    r.final_vel = _list->velocity();
    return r;
}

}  // namespace capture
