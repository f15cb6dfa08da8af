#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/scene/scene_tree.h"

using eng::SceneTree;
using eng::Task;

namespace {

/** Steps the tree with a fixed raw step until cond holds; the number of steps taken (cap 1000). */
template <typename F>
int steps_until(SceneTree& tree, double raw_step, F cond) {
    int n = 0;
    while (!cond() && n < 1000) {
        tree.step(raw_step);
        ++n;
    }
    return n;
}

}  // namespace

TEST(Timers, OneShotTimersCountScaledFrameTime) {
    // 1 s of frame time at 0.1 s raw steps: 10 steps at scale 1, 20 at 0.5, 5 at 2.
    struct Case {
        double scale;
        int steps;
    };
    for (Case c : {Case{1.0, 10}, Case{0.5, 20}, Case{2.0, 5}}) {
        SceneTree tree;
        tree.set_time_scale(c.scale);
        int fired = 0;
        auto timer = tree.create_timer(1.0);
        eng::Connection conn = timer->timeout.connect([&] { ++fired; });
        timer.reset();  // the tree keeps a running timer alive
        EXPECT_EQ(steps_until(tree, 0.1, [&] { return fired > 0; }), c.steps) << "scale " << c.scale;
        for (int i = 0; i < 30; ++i) tree.step(0.1);
        EXPECT_EQ(fired, 1) << "one-shot";
    }
}

TEST(Timers, StoppedTimerNeverFiresAndZeroFiresNextStep) {
    SceneTree tree;
    int fired = 0;
    auto stopped = tree.create_timer(0.2);
    eng::Connection c1 = stopped->timeout.connect([&] { fired += 10; });
    stopped->stop();
    EXPECT_EQ(stopped->time_left(), 0.0);
    auto instant = tree.create_timer(std::nan(""));
    eng::Connection c2 = instant->timeout.connect([&] { ++fired; });
    tree.step(0.0);
    for (int i = 0; i < 5; ++i) tree.step(0.1);
    EXPECT_EQ(fired, 1);
}

TEST(Tasks, WaitsForTimersUnderTimeScale) {
    struct Case {
        double scale;
        int steps;
    };
    for (Case c : {Case{1.0, 5}, Case{0.5, 10}, Case{2.0, 3}}) {
        SceneTree tree;
        tree.set_time_scale(c.scale);
        bool done = false;
        auto run = [](SceneTree& t, bool& flag) -> Task {
            co_await t.seconds(0.5);
            flag = true;
        };
        tree.start(run(tree, done));
        // 0.5 s of frame time in 0.1 s raw steps; scale 2 covers 0.6 s in 3 steps.
        EXPECT_EQ(steps_until(tree, 0.1, [&] { return done; }), c.steps) << "scale " << c.scale;
        EXPECT_EQ(tree.running_tasks(), 0u);
    }
}

TEST(Tasks, NextFrameAndDrawnFrameWaitsInterleaveWithFrames) {
    std::vector<std::string> log;
    SceneTree tree;
    auto run = [](SceneTree& t, std::vector<std::string>& out) -> Task {
        out.push_back("start@" + std::to_string(t.frame_count()));
        co_await t.next_frame();
        out.push_back("next@" + std::to_string(t.frame_count()));
        co_await t.next_frame();
        out.push_back("next@" + std::to_string(t.frame_count()));
        co_await t.frame_drawn();
        out.push_back("drawn@" + std::to_string(t.frame_count()));
        co_await t.frame_drawn();
        out.push_back("drawn@" + std::to_string(t.frame_count()));
    };
    tree.start(run(tree, log));
    for (int i = 0; i < 4; ++i) {
        tree.step(0.016);
        tree.notify_frame_drawn();
    }
    const std::vector<std::string> want = {"start@0", "next@1", "next@2", "drawn@2", "drawn@3"};
    EXPECT_EQ(log, want);
}

TEST(Tasks, AwaitedTasksRunInsideTheirCaller) {
    std::string log;
    SceneTree tree;
    auto capture = [](SceneTree& t, std::string& out, const char* name) -> Task {
        co_await t.frame_drawn();
        co_await t.frame_drawn();
        out += name;
        out += " ";
    };
    auto run = [&](SceneTree& t, std::string& out) -> Task {
        co_await capture(t, out, "one");
        co_await capture(t, out, "two");
        out += "end@" + std::to_string(t.frame_count());
    };
    tree.start(run(tree, log));
    for (int i = 0; i < 6; ++i) {
        tree.step(0.016);
        tree.notify_frame_drawn();
    }
    EXPECT_EQ(log, "one two end@4");
}

TEST(Tasks, TaskOfAFreedOwnerIsDroppedUnresumed) {
    SceneTree tree;
    eng::Node* owner = tree.root().make_child<eng::Node>("owner");
    int resumed = 0;
    auto run = [](SceneTree& t, int& count) -> Task {
        for (;;) {
            co_await t.next_frame();
            ++count;
        }
    };
    tree.start(run(tree, resumed), owner);
    tree.step(0.016);
    EXPECT_EQ(resumed, 1);
    owner->queue_free();
    tree.step(0.016);  // resumed once more before the frees at the end of this step
    tree.step(0.016);
    EXPECT_EQ(resumed, 2);
    EXPECT_EQ(tree.running_tasks(), 0u);
}

TEST(Clock, ManualClockMovesOnlyWhenAdvanced) {
    eng::Clock clock(eng::ClockMode::Manual);
    EXPECT_EQ(clock.msec(), 0);
    clock.advance_ms(16.6);
    clock.advance_ms(-50);
    clock.advance_ms(std::nan(""));
    clock.advance_ms(16.6);
    EXPECT_EQ(clock.msec(), 33);
    EXPECT_NEAR(clock.seconds(), 0.0332, 1e-9);
    eng::Clock sixty(eng::ClockMode::Manual);
    for (int i = 0; i < 60; ++i) sixty.advance_ms(1000.0 / 60.0);
    EXPECT_EQ(sixty.msec(), 1000) << "summed frame steps must not read a millisecond short";
    eng::Clock real;
    EXPECT_GE(real.msec(), 0);
}
