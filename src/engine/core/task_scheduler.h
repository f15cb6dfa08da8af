#pragma once
// Runs started Tasks between frame steps. begin_frame() wakes tasks waiting for the next frame or
// for a timer that ran out; end_draw() wakes tasks waiting for a drawn frame. Tasks wake in the
// order they were started. A wait always lasts at least until the next frame (or drawn frame):
// `co_await next_frame()` inside a resumed task never resumes in the same pass.
#include <memory>
#include <vector>

#include "engine/core/task.h"

namespace eng {

/** What `co_await` on a scheduler wait does; made by TaskScheduler, awaited by a started Task. */
struct TaskWaitAwaiter {
    detail::Wake wake;
    unsigned long long mark;  /**< frame or drawn-frame count at the start of the wait */
    double until;             /**< Timer waits: scheduler time in seconds */

    bool await_ready() const noexcept { return false; }
    /** A task that was never started cannot wait: it goes on at once (and a warning is logged). */
    bool await_suspend(Task::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

class TaskScheduler {
public:
    /** Same tolerance as the timers: sums of frame steps drift. */
    static constexpr double EPSILON = 1e-9;

    TaskScheduler() = default;
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;
    ~TaskScheduler() { clear(); }

    /** Runs task at once up to its first wait. With an owner token, the task is dropped
     *  unresumed once the token expires (the owner was freed). */
    void start(Task task);
    void start(Task task, std::weak_ptr<const void> owner);

    TaskWaitAwaiter next_frame() const;
    /** A one-shot wait of seconds of frame time (time scale applied). */
    TaskWaitAwaiter seconds(double seconds) const;
    TaskWaitAwaiter frame_drawn() const;

    /** dt: the frame's scaled time in seconds. */
    void begin_frame(double dt);
    void end_draw();

    size_t running() const { return _entries.size(); }
    /** Destroys every task, suspended or not. */
    void clear();

private:
    struct Entry {
        Task task;
        detail::TaskWait wait;
        std::weak_ptr<const void> owner;
        bool owned = false;  /**< whether owner was given (an empty token then means freed) */
    };
    void launch(std::unique_ptr<Entry> entry);
    bool due(const Entry& e, detail::Wake phase) const;
    void wake(detail::Wake phase);

    std::vector<std::unique_ptr<Entry>> _entries;
    unsigned long long _frame = 0;  /**< frames begun */
    unsigned long long _drawn = 0;  /**< frames completely drawn */
    double _time = 0.0;             /**< seconds of frame time so far */
};

}  // namespace eng
