/*
 * Exercises the app's frame loop, one step at a time or through run, with small nodes in the scene
 * tree recording what each frame gives them. Manual clocks make the expected times exact, and a
 * headless loop helper supplies the tree and clock where a test only needs frames to pass. The
 * pacing test also opens a real window and GL renderer, because a pacer is expected only with
 * them.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/app/app.h"
#include "engine/platform/input_feed.h"
#include "engine/platform/window.h"
#include "engine/render/font_library.h"
#include "engine/render/gles3/gl_renderer.h"
#include "engine/render/canvas.h"
#include "engine/render/null/null_renderer.h"
#include "engine/scene/scene_tree.h"
#include "support/headless_loop.h"
#include "support/log_capture.h"

using eng::App;
using eng::Clock;
using eng::ClockMode;
using eng::SceneTree;

namespace {

// Notes the frame time and the clock side by side, since time scaling affects the first and not
// the second.
struct FrameLog : eng::Node {
    std::vector<double> dts;
    std::vector<int64_t> msecs;  // the tree's clock, as nodes read it
    void process(double dt) override {
        dts.push_back(dt);
        msecs.push_back(tree()->clock().msec());
    }
};

/** An event feed that closes the window on a given poll. */
struct ClosingFeed : eng::InputFeed {
    int polls = 0;
    int close_on = 3;
    eng::PollResult poll(eng::InputRouter& input, const eng::Viewport&) override {
        input.push(eng::InputEvent{eng::TextEvent{"x"}});
        // Counts before comparing, so close_on = 3 closes on the third poll. That poll has already
        // pushed its text event.
        return ++polls == close_on ? eng::PollResult::Quit : eng::PollResult::Continue;
    }
};

}  // namespace

TEST(App, FixedStepAdvancesFrameTimeAndClockTogether) {
    SceneTree tree;
    Clock clock(ClockMode::Manual);
    auto* log = tree.root().make_child<FrameLog>();
    App app(tree, clock, {}, {.fixed_step = 0.05});
    // The 0.05 s step reaches nodes as 0.05 * 2 = 0.1 s, while the clock gains 50 ms a frame.
    tree.set_time_scale(2.0);
    for (int i = 0; i < 3; ++i) app.step_frame();
    EXPECT_EQ(log->dts, (std::vector<double>{0.1, 0.1, 0.1})) << "frame time scaled";
    EXPECT_EQ(log->msecs, (std::vector<int64_t>{50, 100, 150})) << "the clock is real time, unscaled";
}

TEST(App, RealTimeStepIsClampedAfterAStall) {
    SceneTree tree;
    Clock clock(ClockMode::Manual);
    auto* log = tree.root().make_child<FrameLog>();
    // With no fixed step, the frame time is what the clock gained since the last frame, capped at
    // max_step.
    App app(tree, clock, {}, {.max_step = 0.1});
    clock.advance_ms(16);
    app.step_frame();
    clock.advance_ms(5000);
    app.step_frame();
    // The clock has not moved since the last step, so this frame gets 0: the 4.9 s cut from the
    // stall is dropped, not carried over.
    app.step_frame();
    ASSERT_EQ(log->dts.size(), 3u);
    EXPECT_NEAR(log->dts[0], 0.016, 1e-9);
    EXPECT_DOUBLE_EQ(log->dts[1], 0.1);
    EXPECT_DOUBLE_EQ(log->dts[2], 0.0);
}

TEST(App, RunEndsOnWindowCloseOrWithTheTreesExitCode) {
    {
        SceneTree tree;
        Clock clock(ClockMode::Manual);
        ClosingFeed feed;
        App app(tree, clock, {.events = &feed}, {.fixed_step = 0.01});
        EXPECT_EQ(app.run(), 0);
        EXPECT_EQ(feed.polls, 3);
        EXPECT_EQ(tree.frame_count(), 3u) << "the closing frame still runs";
    }
    {
        struct Quitter : eng::Node {
            void process(double) override {
                // The count already includes the frame being processed, so quitting at 4 leaves
                // the total at 4.
                if (tree()->frame_count() == 4) tree()->quit(7);
            }
        };
        SceneTree tree;
        Clock clock(ClockMode::Manual);
        tree.root().make_child<Quitter>();
        App app(tree, clock, {}, {.fixed_step = 0.01});
        EXPECT_EQ(app.run(), 7);
        EXPECT_EQ(tree.frame_count(), 4u);
    }
}

TEST(App, HeadlessFramesStillCountAsDrawnForWaitingTasks) {
    test::HeadlessLoop loop;
    int drawn = 0;
    // The tree and counter come in as parameters because the coroutine keeps those across its
    // waits; lambda captures would stay in the lambda object.
    auto waiter = [](SceneTree& t, int& n) -> eng::Task {
        co_await t.frame_drawn();
        ++n;
        co_await t.frame_drawn();
        ++n;
    };
    loop.tree.start(waiter(loop.tree, drawn));
    // Each wait takes one drawn frame, so two frames carry the task through both.
    loop.frames(2);
    EXPECT_EQ(drawn, 2);
}

TEST(App, NullRendererGetsEveryFrameAtTheHeadlessSize) {
    struct Dot : eng::Node {
        void draw(eng::Canvas& c) override { c.circle({0, 0}, 3, {1, 1, 1, 1}); }
    };
    eng::NullRenderer renderer;
    test::HeadlessLoop loop(&renderer);
    loop.root().make_child<Dot>();
    // The hidden dot must add no draw item, which is why the count below is 1 and not 2.
    loop.root().make_child<Dot>()->hide();
    int64_t start = loop.clock.msec();
    // The wait is measured on the loop's own clock, so it takes 60 frames however fast the machine
    // is.
    EXPECT_TRUE(loop.frames_until([&] { return loop.clock.msec() - start >= 1000; }));
    EXPECT_EQ(renderer.frames(), 60) << "one second of fixed 1/60 s frames";
    EXPECT_EQ(renderer.last_item_count(), 1u);
    EXPECT_EQ(renderer.last_pixel_size(), eng::Viewport::BASE_CANVAS);
}

TEST(App, FramePhasesRunInOrder) {
    // input, timers, next-frame tasks, process, deferred calls, frees, draw, drawn-frame tasks.
    struct Phases : eng::Node {
        std::string* log;
        explicit Phases(std::string* l) : log(l) {}
        bool unhandled_input(const eng::InputEvent&) override {
            *log += "input ";
            return true;
        }
        void process(double) override {
            *log += "process ";
            // Queued during process and expected within the same frame, after process and before
            // frees.
            tree()->call_deferred([this] { *log += "deferred "; });
        }
        void exit_tree() override { *log += "free "; }
        void draw(eng::Canvas& c) override {
            *log += "draw ";
            c.circle({0, 0}, 1, {1, 1, 1, 1});
        }
    };
    std::string log;  // outlives the loop, whose exit hooks write to it
    eng::NullRenderer renderer;
    test::HeadlessLoop loop(&renderer);
    auto* node = loop.root().make_child<Phases>(&log);
    // A zero delay makes the timer due in the very first frame.
    auto timer = loop.tree.create_timer(0.0);
    eng::Connection c = timer->timeout.connect([&] { log += "timer "; });
    // Covers two phases with one task: it resumes before process, then again once the frame counts
    // as drawn.
    auto task = [](SceneTree& t, std::string& out) -> eng::Task {
        co_await t.next_frame();
        out += "task ";
        co_await t.frame_drawn();
        out += "drawn ";
    };
    loop.tree.start(task(loop.tree, log));
    loop.tree.input().push(eng::synthetic_key(eng::Key::E, true));
    // Queued before the frame starts, yet the node still gets its input and process calls. It is
    // gone before the draw pass, so "draw" is absent from the first expected string.
    node->queue_free();
    loop.frames(1);
    EXPECT_EQ(log, "input timer task process deferred free drawn ");
    log.clear();
    // A second node, not being freed, shows where draw falls. The input, timer and task were used
    // up by the first frame, so their words do not return.
    auto* drawn = loop.root().make_child<Phases>(&log);
    loop.frames(1);
    EXPECT_EQ(log, "process deferred draw ");
    (void)drawn;
}

TEST(App, OnlyRealTimeRunsWithAWindowArePacedAndFixedStepRunsAsFastAsTheyCan) {
    SceneTree tree;
    Clock real;
    EXPECT_EQ(App(tree, real, {}).pacer(), nullptr) << "headless";
    eng::FontLibrary fonts;
    auto window = eng::Window::create({"fixed step", 320, 180});
    ASSERT_TRUE(window);
    auto renderer = eng::GlRenderer::create(fonts);
    ASSERT_TRUE(renderer);
    test::LogCapture log;  // the pacer's notes
    // The same tree and clock as the headless case above; only the window and renderer differ.
    EXPECT_NE(App(tree, real, {window.get(), nullptr, renderer.get()}).pacer(), nullptr);

    Clock manual(ClockMode::Manual);
    App fixed(tree, manual, {window.get(), nullptr, renderer.get()}, {.fixed_step = 1.0 / 60.0});
    EXPECT_EQ(fixed.pacer(), nullptr);
    const auto start = std::chrono::steady_clock::now();
    // 600 steps of 1/60 s are ten seconds of game time, which must take less than that in real
    // time.
    for (int i = 0; i < 600; ++i) fixed.step_frame();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(wall, 600.0 / 60.0) << "paced, 600 frames would take ten seconds";
    // A step is 16.67 ms, so the clock has to keep the fraction: rounding each step to 17 ms would
    // end at 10200.
    EXPECT_EQ(manual.msec(), 10000);
}
