/*
 * Starts coroutines and resumes each when the frame, timer or drawn frame it awaits has come. A
 * co_await fills in the entry's TaskWait, which begin_frame() and end_draw() later test through
 * wake() and due(). The counters move before the pass and marks are compared strictly, so a wait
 * begun during a pass is not due in it.
 */
#include "engine/core/task_scheduler.h"

#include <cmath>

#include "engine/core/log.h"

namespace eng {

using detail::Wake;

bool TaskWaitAwaiter::await_suspend(Task::Handle h) const noexcept {
    detail::TaskWait* w = h.promise().wait;
    if (!w) {
        log_warn("[task] a task that was not started tried to wait; it goes on at once");
        return false;
    }
    w->wake = wake;
    // The innermost coroutine is recorded, so wake() resumes there and not at the outer task.
    w->leaf = h;
    w->mark = mark;
    w->until = until;
    return true;
}

void TaskScheduler::start(Task task) {
    auto e = std::make_unique<Entry>();
    e->task = std::move(task);
    launch(std::move(e));
}

void TaskScheduler::start(Task task, std::weak_ptr<const void> owner) {
    auto e = std::make_unique<Entry>();
    e->task = std::move(task);
    e->owner = std::move(owner);
    e->owned = true;
    launch(std::move(e));
}

void TaskScheduler::launch(std::unique_ptr<Entry> e) {
    if (e->task.done()) return;
    Entry* raw = e.get();
    // Must be set before resume(), or the first wait would find no TaskWait and run straight on.
    // The entry lives on the heap, so this pointer survives growth of _entries.
    raw->task._h.promise().wait = &raw->wait;
    _entries.push_back(std::move(e));
    raw->task._h.resume();
}

TaskWaitAwaiter TaskScheduler::next_frame() const { return {Wake::NextFrame, _frame, 0.0}; }

TaskWaitAwaiter TaskScheduler::seconds(double s) const {
    if (!std::isfinite(s) || s < 0.0) s = 0.0;
    return {Wake::Timer, _frame, _time + s};
}

TaskWaitAwaiter TaskScheduler::frame_drawn() const { return {Wake::FrameDrawn, _drawn, 0.0}; }

bool TaskScheduler::due(const Entry& e, Wake phase) const {
    const detail::TaskWait& w = e.wait;
    if (phase == Wake::FrameDrawn) return w.wake == Wake::FrameDrawn && w.mark < _drawn;
    if (w.wake == Wake::NextFrame) return w.mark < _frame;
    // Ten steps of 0.1 add up to just under 1.0; EPSILON still lets a 1 s wait end on the tenth.
    if (w.wake == Wake::Timer) return w.mark < _frame && _time + EPSILON >= w.until;
    return false;
}

void TaskScheduler::wake(Wake phase) {
    // Index loop: a resumed task may start others, which are appended.
    for (size_t i = 0; i < _entries.size(); ++i) {
        Entry& e = *_entries[i];
        if (e.task.done()) continue;
        if (e.owned && e.owner.expired()) {
            // Destroying the coroutine makes done() true, so the sweep after the loop removes the
            // entry.
            e.task.reset();
            continue;
        }
        if (!due(e, phase)) continue;
        // Reset before resuming, because the task may record its next wait during resume() and a
        // later reset would erase it.
        e.wait.wake = Wake::Running;
        e.wait.leaf.resume();
    }
    std::erase_if(_entries, [](const std::unique_ptr<Entry>& e) { return e->task.done(); });
}

void TaskScheduler::begin_frame(double dt) {
    if (std::isfinite(dt) && dt > 0.0) _time += dt;
    ++_frame;
    wake(Wake::NextFrame);
}

void TaskScheduler::end_draw() {
    ++_drawn;
    wake(Wake::FrameDrawn);
}

void TaskScheduler::clear() {
    // Move out first: destroying a task may run code that starts another.
    auto entries = std::move(_entries);
    _entries.clear();
    entries.clear();
}

}  // namespace eng
