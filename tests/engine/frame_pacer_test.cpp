// The pacer's decisions on made-up frame times: when pacing starts, what it waits for.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/app/frame_pacer.h"
#include "support/log_capture.h"

using eng::FramePacer;

namespace {

constexpr double HZ60 = 1.0 / 60.0;

/** Starts frames gap seconds apart from t, as an unpaced loop would; returns the last start. */
double run(FramePacer& p, double t, double gap, int frames, bool shown = true) {
    for (int i = 0; i < frames; ++i, t += gap) p.started(t, shown);
    return t - gap;
}

/** Frames whose gaps fill the first window the pacer judges (the skipped ones included). */
constexpr int FIRST_WINDOW = FramePacer::WATCH_SKIP + FramePacer::WATCH_FRAMES + 1;

}  // namespace

TEST(FramePacer, ARefusedSwapIntervalPacesFromTheFirstFrame) {
    test::LogCapture log;
    FramePacer p(false, 60.0);
    EXPECT_TRUE(p.pacing());
    EXPECT_LE(p.next_start(true), 0.0) << "the first frame starts at once";
    p.started(10.0, true);
    EXPECT_DOUBLE_EQ(p.next_start(true), 10.0 + HZ60);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0], "[app] the display refused a swap interval: frames paced to 60 a second");
}

TEST(FramePacer, TheRefreshRateSetsTheIntervalAndNonsenseMeansSixtyHertz) {
    struct Case {
        double hz;
        double interval;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (const Case c : {Case{144, 1.0 / 144}, Case{59, 1.0 / 59}, Case{0, HZ60}, Case{-5, HZ60}, Case{nan, HZ60},
                         Case{inf, HZ60}, Case{5000, HZ60}}) {
        EXPECT_DOUBLE_EQ(FramePacer(true, c.hz).interval(), c.interval) << c.hz;
    }
}

TEST(FramePacer, FramesFasterThanTheDisplayStartPacingAfterOneWindowOfGaps) {
    test::LogCapture log;
    FramePacer p(true, 60.0);
    double t = run(p, 1.0, 0.004, FIRST_WINDOW - 1);
    EXPECT_FALSE(p.pacing()) << "one gap short of a whole window";
    EXPECT_DOUBLE_EQ(p.next_start(true), t);
    t += 0.004;
    p.started(t, true);
    EXPECT_TRUE(p.pacing());
    EXPECT_DOUBLE_EQ(p.next_start(true), t + HZ60);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"[app] swaps do not wait for the display: frames paced to 60 a second"}));
}

TEST(FramePacer, SwapsThatWaitAreNeverPacedEvenAfterAQuickStart) {
    FramePacer p(true, 60.0);
    // Swaps queue unblocked while the driver's buffers fill, then wait for every refresh.
    double t = run(p, 1.0, 0.001, 3);
    t = run(p, t + HZ60, HZ60, 200);
    EXPECT_FALSE(p.pacing());
    EXPECT_DOUBLE_EQ(p.next_start(true), t);
}

TEST(FramePacer, FramesJustUnderTheIntervalArePacedAndVsyncNoiseIsNot) {
    test::LogCapture log;
    FramePacer slow_frames(true, 60.0);  // drawing takes 15 ms: unpaced, 67 frames a second
    run(slow_frames, 1.0, 0.015, FIRST_WINDOW);
    EXPECT_TRUE(slow_frames.pacing());

    FramePacer vsync(true, 60.0);  // swaps that wait, woken a little early or late
    double t = 1.0;
    for (int i = 0; i < 200; ++i, t += HZ60) vsync.started(t + (i % 2 ? 0.0004 : -0.0004), true);
    EXPECT_FALSE(vsync.pacing());
}

TEST(FramePacer, ABusyStartOnlyDelaysPacingUntilFramesGetFast) {
    test::LogCapture log;
    FramePacer p(true, 60.0);
    double t = run(p, 1.0, 0.025, 100);  // a loaded machine: slower than the display
    EXPECT_FALSE(p.pacing());
    run(p, t + 0.004, 0.004, 2 * FramePacer::WATCH_FRAMES);
    EXPECT_TRUE(p.pacing());
}

TEST(FramePacer, AHiddenWindowGetsTenFramesASecondAndItsGapsAreNotWatched) {
    FramePacer p(true, 60.0);
    double t = run(p, 1.0, 0.004, 3 * FIRST_WINDOW, false);
    EXPECT_FALSE(p.pacing()) << "gaps of a hidden window say nothing about the swaps";
    EXPECT_DOUBLE_EQ(p.next_start(false), t + 0.1);
    EXPECT_DOUBLE_EQ(p.next_start(true), t) << "shown again: no wait at all";

    test::LogCapture log;
    FramePacer paced(false, 60.0);
    paced.started(5.0, false);
    EXPECT_DOUBLE_EQ(paced.next_start(false), 5.1);
    EXPECT_DOUBLE_EQ(paced.next_start(true), 5.0 + HZ60);
}
