#pragma once
// Frame-stepped coroutines. A function returning Task is a coroutine that the scene tree runs:
//
//     eng::Task MyNode::intro() {
//         co_await tree()->next_frame();          // the next frame step
//         co_await tree()->seconds(0.5);          // a one-shot timer of frame time
//         co_await tree()->frame_drawn();         // until a frame has been completely drawn
//         co_await other_task();                  // runs another Task to its end
//     }
//     tree()->start(intro(), this);               // runs at once up to the first wait
//
// A Task does nothing until it is started (or awaited by a running Task). Started tasks belong to
// the TaskScheduler; a task with an owner node is dropped, never resumed, once that node is freed.
// Exceptions are not used: an escaping one ends the process.
// Pitfalls: parameters are copied into the coroutine, so pass values or pointers that outlive the
// task (references to temporaries dangle); a coroutine lambda's captures live in the lambda object,
// not in the coroutine, so give such lambdas parameters instead of captures.
#include <coroutine>
#include <exception>
#include <utility>

namespace eng {

namespace detail {

enum class Wake { Running, NextFrame, Timer, FrameDrawn };

/** What a started task is waiting for; shared by every Task of its await chain. */
struct TaskWait {
    Wake wake = Wake::Running;
    std::coroutine_handle<> leaf;  /**< innermost suspended coroutine of the chain */
    unsigned long long mark = 0;   /**< frame or drawn-frame count when the wait began */
    double until = 0.0;            /**< Timer: scheduler time (seconds of frame time) to wake at */
};

}  // namespace detail

class Task {
public:
    struct promise_type {
        std::coroutine_handle<> continuation;  /**< the awaiting coroutine, when awaited */
        detail::TaskWait* wait = nullptr;      /**< set when started or awaited */

        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct Resumer {
                bool await_ready() noexcept { return false; }
                std::coroutine_handle<> await_suspend(Handle h) noexcept {
                    auto next = h.promise().continuation;
                    return next ? next : std::noop_coroutine();
                }
                void await_resume() noexcept {}
            };
            return Resumer{};
        }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    Task(Task&& o) noexcept : _h(std::exchange(o._h, {})) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) { reset(); _h = std::exchange(o._h, {}); }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { reset(); }

    bool done() const { return !_h || _h.done(); }

    // Awaiting a Task runs it inside the awaiting chain and resumes the awaiter when it ends.
    bool await_ready() const noexcept { return done(); }
    std::coroutine_handle<> await_suspend(Handle awaiter) noexcept {
        _h.promise().continuation = awaiter;
        _h.promise().wait = awaiter.promise().wait;
        return _h;
    }
    void await_resume() const noexcept {}

private:
    friend class TaskScheduler;
    explicit Task(Handle h) : _h(h) {}
    void reset() {
        if (_h) _h.destroy();
        _h = {};
    }
    Handle _h;
};

}  // namespace eng
