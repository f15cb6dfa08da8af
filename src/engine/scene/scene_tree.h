#pragma once
// The scene tree: the root node and the frame step. One step (step(raw_dt)) runs, in order:
//   1. input: the queued events through the router's three stages;
//   2. timers, then the tasks waiting for the next frame or a timer;
//   3. process(dt) over the tree, a parent before its children, children in the order added;
//   4. deferred calls (including those they queue), then the nodes queued for freeing.
// dt = raw_dt × time_scale; timers and task waits count the same scaled time. Drawing is separate:
// draw() builds the frame's items, and whoever presented them calls notify_frame_drawn(), which wakes
// the tasks waiting for a drawn frame.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/task_scheduler.h"
#include "engine/core/timer_set.h"
#include "engine/input/input_router.h"
#include "engine/scene/draw_pass.h"
#include "engine/scene/node.h"

namespace eng {

class Gui;

class SceneTree {
public:
    /** Deferred calls that keep queueing more stop after this many in one step (a runaway loop). */
    static constexpr size_t MAX_DEFERRED_PER_STEP = 100000;

    /** A null root gets a plain node named "root". */
    explicit SceneTree(std::unique_ptr<Node> root = nullptr);
    ~SceneTree();
    SceneTree(const SceneTree&) = delete;
    SceneTree& operator=(const SceneTree&) = delete;

    Node& root() { return *_root; }
    InputRouter& input() { return _input; }
    /** The monotonic millisecond clock that nodes measure time windows against. */
    const Clock& clock() const { return *_clock; }
    /** Replaces the tree's own real clock (the frame loop hands over its own); c must outlive the tree. */
    void use_clock(const Clock& c) { _clock = &c; }
    /** The interface toolkit serving this tree, if one was made for it (it registers itself). */
    Gui* gui() const { return _gui; }
    void set_gui(Gui* gui) { _gui = gui; }

    // ---- frame ----------------------------------------------------------------------------
    /** One frame step; raw_dt in seconds (negative or non-finite counts as 0). */
    void step(double raw_dt);
    /** The frame's items for a target described by pixels (canvas stretch included). */
    const std::vector<DrawItem>& draw(const Viewport& pixels);
    /** Call once the frame has been completely drawn and presented. */
    void notify_frame_drawn();
    /** Scaled seconds of the current (last) frame step. */
    double frame_time() const { return _dt; }
    /** Frames stepped so far. */
    unsigned long long frame_count() const { return _frames; }
    double time_scale() const { return _time_scale; }
    /** Multiplies every frame time and timer; negative or non-finite values give 0. */
    void set_time_scale(double s);

    // ---- timers, tasks and deferred work --------------------------------------------------
    /** A one-shot timer of seconds of frame time; connect to its `timeout`. */
    std::shared_ptr<Timer> create_timer(double seconds) { return _timers.create(seconds); }
    /** Starts a task now (it runs up to its first wait); with an owner it is dropped when the owner is freed. */
    void start(Task task, const Node* owner = nullptr);
    TaskWaitAwaiter next_frame() const { return _tasks.next_frame(); }
    TaskWaitAwaiter seconds(double s) const { return _tasks.seconds(s); }
    TaskWaitAwaiter frame_drawn() const { return _tasks.frame_drawn(); }
    size_t running_tasks() const { return _tasks.running(); }
    /** Runs fn after this frame's process walk. */
    void call_deferred(std::function<void()> fn) { _deferred.push_back(std::move(fn)); }

    // ---- ending ---------------------------------------------------------------------------
    /** Asks the frame loop to end after this frame with the exit code. */
    void quit(int exit_code = 0);
    bool quit_requested() const { return _quit; }
    int exit_code() const { return _exit_code; }

private:
    friend class Node;
    void queue_free_node(Node* node);
    void unqueue_free_node(Node* node);
    void process_node(Node& node, double dt);
    void run_deferred();
    void free_queued();

    Clock _own_clock;
    const Clock* _clock = &_own_clock;
    std::unique_ptr<Node> _root;
    InputRouter _input;
    Gui* _gui = nullptr;
    TimerSet _timers;
    TaskScheduler _tasks;
    DrawPass _draw;
    std::vector<std::function<void()>> _deferred;
    std::vector<std::function<void()>> _running_deferred;  /**< reused batch */
    std::vector<Node*> _free_queue;  /**< queued nodes still in the tree */
    double _time_scale = 1.0;
    double _dt = 0.0;
    unsigned long long _frames = 0;
    bool _quit = false;
    int _exit_code = 0;
};

}  // namespace eng
