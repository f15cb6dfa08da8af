#pragma once
// A vertical scroll list that a finger or the mouse drags by its content, with a fling that
// glides on and slows down, while a short tap on a row still clicks the button under it.
//
// It reads the pointer in the observer stage (before any widget, wherever the pointer is), and
// only the left-button pointer form: a touchscreen's first finger arrives as emulated mouse
// events right after its touch, so every touch is read once and other fingers never scroll.
//   - A left press anywhere stops the fling. Inside the list (not within BAR_MARGIN of the right
//     edge while the bar shows, and only when there is something to scroll) it starts tracking;
//     the press is never consumed, so the row under it shows pressed.
//   - Motion DRAG_THRESHOLD or more from the press turns into a drag: held buttons inside are let
//     go without firing, a focused control inside loses the focus, and the content follows the
//     pointer from the press point. Drag motion is consumed.
//   - A release after a drag takes the fling speed from the last SAMPLE_WINDOW_MS of motion and is
//     consumed (no click); the interface's pointer capture is dropped with it.
// Pointer distances are canvas units, divided by the list's own vertical scale on the canvas
// so the content follows the finger at any panel scale. Time is the tree's monotonic clock.
#include <array>
#include <cstdint>

#include "engine/ui/scroll_container.h"

namespace eng {

class TouchScroll : public ScrollContainer {
public:
    static constexpr float DRAG_THRESHOLD = 10.0f;    /**< px of motion before a press drags */
    static constexpr double MAX_FLING = 3600.0;       /**< px/s */
    static constexpr double FRICTION = 3.1;           /**< the fling decays by e^(-FRICTION·s) */
    static constexpr float BAR_MARGIN = 26.0f;        /**< px from the right edge left to the bar */
    static constexpr int64_t SAMPLE_WINDOW_MS = 140;  /**< motion the fling speed is taken from */
    static constexpr double MIN_FLING = 60.0;         /**< px/s; a slower release stops at once */
    static constexpr double REST_SPEED = 18.0;        /**< px/s; a glide below it stops */
    static constexpr double MIN_SAMPLE_SPAN = 0.016;  /**< s; shorter gestures give no fling */
    static constexpr size_t SAMPLE_CAPACITY = 256;

    /** Where a list is and how fast it glides, to carry it over a rebuild of its page. */
    struct Snapshot {
        double position = 0.0;  /**< content px */
        double velocity = 0.0;  /**< px/s */
    };

    explicit TouchScroll(std::string name = {});

    /** The fling speed, px/s; positive moves further down the list. */
    double velocity() const { return _velocity; }
    /** A press is being tracked or dragged. */
    bool busy() const { return _tracking || _dragging; }
    Snapshot snapshot() const;
    /** Takes effect at once when the content is laid out, else at its first layout (clamped then). */
    void restore(const Snapshot& s);

    /** One sample of the pointer during a press. */
    struct Sample {
        int64_t msec = 0;
        float y = 0.0f;
    };
    /** The fling speed of a gesture from its first and last samples, at vertical scale s. */
    static double fling_velocity(const Sample& first, const Sample& last, size_t count, double s);

protected:
    bool input(const InputEvent& event) override;
    void process(double dt) override;
    void sort_children() override;
    void exit_tree() override;

private:
    bool on_button(const MouseButtonEvent& b);
    bool on_motion(const MouseMotionEvent& m);
    void start_drag();
    void cancel_pressed_buttons(Node& node);
    void apply_position();
    void end_gesture();
    void add_sample(int64_t msec, float y);
    float scale_on_canvas() const;
    int64_t now() const;

    bool _tracking = false;  /**< a press inside is watched and has not become a drag */
    bool _dragging = false;  /**< the pointer drags the content */
    Vec2 _press_pos;         /**< canvas units */
    Vec2 _last_pos;          /**< canvas units */
    double _pos = 0.0;       /**< scroll offset in content px, with its fraction */
    double _velocity = 0.0;  /**< px/s */
    bool _pending = false;   /**< a restored position waits for the first layout */
    std::array<Sample, SAMPLE_CAPACITY> _samples{};  /**< ring: oldest at _first */
    size_t _first = 0;
    size_t _count = 0;
};

}  // namespace eng
