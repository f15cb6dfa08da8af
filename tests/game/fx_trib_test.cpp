// The layer's tribulation operations, the ageing of its skies and their clocks: frame time for
// the age, the shatter and the end; the monotonic clock for the bolt.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <set>
#include <string>

#include "engine/io/json.h"
#include "fx_trib_rig.h"
#include "game/fx/quil_fx_trib_sky.h"
#include "support/headless_loop.h"

namespace {

using eng::Json;
using fx_test::TribRig;

// Checks how the effects layer keeps one sky per id and moves it through gather, strike, shatter
// and end. FxTrib drives the layer by hand: a test calls an operation, advances time with step or
// redraws with draw, then reads the record through sky() or the public queries. FxTribClock runs
// the layer in a fixed-step frame loop instead, so that frame time and the monotonic clock can be
// pulled apart by a time scale or a pause. Age, shatter and end follow the first, the bolt the
// second.
class FxTrib : public TribRig {};

TEST_F(FxTrib, OneAndItsTextAreOneSkyAndNoIdMeansAny) {
    EXPECT_FALSE(layer->tribulation_active());
    layer->tribulation_gather(1, {100, 200});
    EXPECT_TRUE(layer->tribulation_active("1"));
    EXPECT_TRUE(layer->tribulation_active());
    // The integer 1, the double 1.0 and the string "1" must reduce to the same key. If the double
    // were keyed by a different text, the count below would be 2.
    layer->tribulation_gather(1.0, {110, 200});
    layer->tribulation_strike("1", {120, 200}, false);
    EXPECT_EQ(layer->tribulation_count(), 1);
    EXPECT_EQ(sky()->pos, eng::Vec2(120, 200)) << "every call moves the sky to its point";
    EXPECT_FALSE(layer->tribulation_active(2));
    layer->tribulation_gather(2, {0, 0});
    ASSERT_EQ(layer->tribulation_count(), 2);
    EXPECT_EQ(layer->_tribs[0].id, "1") << "insertion order is the drawing order";
    EXPECT_EQ(layer->_tribs[1].id, "2");
}

TEST_F(FxTrib, AGatherMakesTheSkyWithItsInitialFieldsAndAskForARedraw) {
    // Drawing first uses up any redraw already asked for, so the flag seen after the gather is the
    // gather's own.
    draw();
    layer->tribulation_gather(1, {100, 200}, true);
    EXPECT_TRUE(layer->redraw_pending());
    const trib_record& r = *sky();
    EXPECT_EQ(r.t, 0.0);
    // A new sky starts both effect clocks at 99, far beyond the 1.2 s of a shatter, so nothing
    // seems to be running before the first strike. The empty bolt_start_ms says the same for the
    // real-time clock.
    EXPECT_EQ(r.bolt_t, 99.0);
    EXPECT_EQ(r.shatter_t, 99.0);
    EXPECT_FALSE(r.bolt_start_ms.has_value());
    EXPECT_EQ(r.bolt, 1);
    EXPECT_EQ(r.bolts, 10);
    EXPECT_TRUE(r.phu);
    EXPECT_FALSE(r.ending || r.blocked || r.success);
    EXPECT_GE(r.seed, 0.0);
    EXPECT_LT(r.seed, 100.0);
    // The unary plus turns each lambda into a plain function pointer. Without it the four closures
    // have four different types and the braced list cannot be deduced. The order matters too: the
    // remove takes the sky away, so the clear is checked on an empty layer and must still ask for
    // a redraw.
    for (auto change : {+[](QuilFxLayer& l) { l.tribulation_strike(1, {0, 0}, true); },
                        +[](QuilFxLayer& l) { l.tribulation_end(1, {0, 0}, true); },
                        +[](QuilFxLayer& l) { l.tribulation_remove(1); },
                        +[](QuilFxLayer& l) { l.tribulation_clear(); }}) {
        draw();
        change(*layer);
        EXPECT_TRUE(layer->redraw_pending());
    }
}

TEST_F(FxTrib, ABlockedStrikeWithoutTheShieldShattersForOnePointTwoSecondsOfFrameTime) {
    layer->tribulation_gather(1, {0, 0}, true);
    EXPECT_TRUE(layer->tribulation_phu(1));
    layer->tribulation_strike(1, {0, 0}, true, 3, 10, false);
    EXPECT_FALSE(layer->tribulation_phu(1)) << "the strike's own flag turns the shield off";
    EXPECT_TRUE(layer->tribulation_shatter(1));
    EXPECT_TRUE(sky()->blocked);
    EXPECT_EQ(sky()->bolt, 3);
    // 1.19 s is still inside the shatter; the further 0.02 s makes 1.21 s, past the limit of 1.2
    // s.
    step(1.19);
    EXPECT_TRUE(layer->tribulation_shatter(1));
    step(0.02);
    EXPECT_FALSE(layer->tribulation_shatter(1));
    EXPECT_FALSE(layer->tribulation_shatter(2)) << "no sky, no shatter";
    EXPECT_FALSE(layer->tribulation_phu(2));
}

TEST_F(FxTrib, AnEndKeepsTheShieldFlagAndANewSkyEndsWithout) {
    layer->tribulation_strike(1, {0, 0}, true, 1, 10, true);
    layer->tribulation_end(1, {5, 5}, true);
    EXPECT_TRUE(layer->tribulation_phu(1));
    EXPECT_TRUE(sky()->ending);
    EXPECT_EQ(sky()->pos, eng::Vec2(5, 5));
    // Id 2 has no sky yet, so the end creates one, and its shield flag keeps the default of false.
    // Sky 1 got its flag from the strike, and the end left it alone.
    layer->tribulation_end(2, {0, 0}, false);
    EXPECT_FALSE(layer->tribulation_phu(2));
}

TEST_F(FxTrib, AnUnblockedStrikeCutsARunningShatterShort) {
    layer->tribulation_strike(1, {0, 0}, true);
    step(0.5);
    ASSERT_TRUE(layer->tribulation_shatter(1));
    // The shatter is only 0.5 s old here, so it is the unblocked strike that stops it and not its
    // age.
    layer->tribulation_strike(1, {0, 0}, false);
    EXPECT_FALSE(layer->tribulation_shatter(1));
    EXPECT_FALSE(sky()->blocked);
}

TEST_F(FxTrib, ASecondStrikeRestartsTheOneBoltWithANewShape) {
    layer->tribulation_strike(1, {0, 0}, false);
    const double first_seed = sky()->bolt_seed;
    step(0.5);
    EXPECT_DOUBLE_EQ(sky()->bolt_t, 0.5);
    // The second strike falls while the sky exists, so it reuses the record: bolt time back to 0,
    // start stamp set to the current clock, and another seed. The later 0.25 s must therefore not
    // add to the earlier 0.5 s.
    layer->tribulation_strike(1, {0, 0}, false, 2);
    EXPECT_EQ(layer->tribulation_count(), 1);
    EXPECT_EQ(sky()->bolt_t, 0.0);
    EXPECT_EQ(sky()->bolt_start_ms, clock.msec());
    EXPECT_NE(sky()->bolt_seed, first_seed);
    step(0.25);
    EXPECT_DOUBLE_EQ(sky()->bolt_t, 0.25);
}

TEST_F(FxTrib, RemovingAnUnknownIdDoesNothingAndClearingEmptiesTheNextFrame) {
    layer->tribulation_gather(1, {1280, 920});
    layer->tribulation_gather(2, {1280, 920});
    layer->tribulation_gather(3, {1280, 920});
    layer->tribulation_remove(9);
    EXPECT_EQ(layer->tribulation_count(), 3);
    layer->tribulation_remove(2);
    ASSERT_EQ(layer->tribulation_count(), 2);
    EXPECT_EQ(layer->_tribs[1].id, "3");
    // Three seconds of age give the skies something visible. The check for a non-empty batch is
    // what gives the later check for an empty one its meaning.
    step(3.0);
    EXPECT_GT(main().size(), 0u);

    layer->tribulation_clear();
    EXPECT_FALSE(layer->tribulation_active());
    draw();
    EXPECT_EQ(main().size(), 0u);

    layer->tribulation_gather(1, {1280, 920});
    step(3.0);
    layer->clear_all();
    EXPECT_EQ(layer->tribulation_count(), 0);
    draw();
    EXPECT_EQ(main().size(), 0u);
}

TEST_F(FxTrib, AnEndedSkyGoesAtTheFirstStepThatBringsEndTToTwoSeconds) {
    layer->tribulation_gather(1, {1280, 920});
    layer->tribulation_gather(2, {1280, 920});
    step(3.0);
    layer->tribulation_end(1, {1280, 920}, true);
    // Steps of 0.5 s add up exactly in binary, so end_t is exactly 1.5 after three and 2.0 after
    // four. The sky goes on reaching 2.0, not on passing it.
    for (int i = 0; i < 3; ++i) step(0.5);
    EXPECT_EQ(layer->tribulation_count(), 2);
    EXPECT_DOUBLE_EQ(sky()->end_t, 1.5);
    step(0.5);
    EXPECT_EQ(layer->tribulation_count(), 1);
    EXPECT_FALSE(layer->tribulation_active(1));
    EXPECT_EQ(layer->_tribs[0].id, "2") << "the others keep their order";
}

TEST_F(FxTrib, AGatherDuringTheEndKeepsTheSkyAndStopsItsEndClock) {
    layer->tribulation_gather(1, {0, 0});
    layer->tribulation_end(1, {0, 0}, false);
    step(1.0);
    layer->tribulation_gather(1, {0, 0});
    EXPECT_FALSE(sky()->ending);
    // Five seconds would be far more than an end needs. The sky survives them because the gather
    // cleared ending, and end_t is advanced only while that is set.
    step(5.0);
    ASSERT_TRUE(layer->tribulation_active(1));
    EXPECT_DOUBLE_EQ(sky()->end_t, 1.0) << "stopped where it was";
    layer->tribulation_end(1, {0, 0}, true);
    EXPECT_EQ(sky()->end_t, 0.0) << "the next end starts from 0";
}

TEST_F(FxTrib, AnEndWithoutASkyMakesOneWhoseAlphaPeaksAtOneSecond) {
    layer->tribulation_end(1, {0, 0}, true);
    ASSERT_TRUE(layer->tribulation_active(1));
    double peak = 0, peak_at = 0;
    // 39 steps of 0.05 s reach 1.95 s, just short of the 2 s at which the sky is removed and sky()
    // would have no record to give.
    for (int i = 0; i < 39; ++i) {
        step(0.05);
        const double a = quil_fx::_trib_alpha(*sky());
        if (a > peak) peak = a, peak_at = sky()->end_t;
    }
    EXPECT_NEAR(peak, 0.208, 0.001);
    EXPECT_NEAR(peak_at, 1.0, 1e-9);
}

TEST_F(FxTrib, TheProgressThroughTheTribulationStaysInRange) {
    // Progress is (bolt - 1) / (bolts - 1) held to 0..1, so 5 of 10 gives 4/9. A total of 1 or
    // less must not divide by zero: 1 of 1 gives 0 and 3 of 0 gives 1. The INT_MIN and INT_MAX
    // rows catch a subtraction done in int, which would overflow.
    struct Case {
        int bolt, bolts;
        double want;
    } cases[] = {
        {1, 10, 0.0},       {10, 10, 1.0},  {5, 10, 4.0 / 9.0}, {99, 10, 1.0}, {0, 10, 0.0},
        {3, 0, 1.0},        {3, -5, 1.0},   {1, 1, 0.0},        {0, 1, 0.0},   {12, 1, 1.0},
        {INT_MAX, INT_MIN, 1.0}, {INT_MIN, INT_MAX, 0.0}, {INT_MAX, INT_MAX, 1.0},
    };
    for (const Case& c : cases) {
        trib_record r;
        r.bolt = c.bolt;
        r.bolts = c.bolts;
        EXPECT_DOUBLE_EQ(quil_fx::_trib_progress(r), c.want) << c.bolt << " of " << c.bolts;
    }
}

TEST_F(FxTrib, IdsOfEveryJsonTypeKeySkiesWithoutFailing) {
    const Json ids[] = {nullptr, Json::object({{"a", 1}}), Json::array({1, 2}), 1e300, -1e300,
                        std::numeric_limits<double>::quiet_NaN(), true, "", "Hứa Phàm", -0.0,
                        Json(std::numeric_limits<uint64_t>::max()), Json(std::numeric_limits<int64_t>::min())};
    std::set<std::string> keys;
    for (const Json& id : ids) {
        // The position is not finite and the counts are extreme on purpose; the loop over the
        // records below requires the stored position to be finite all the same.
        layer->tribulation_strike(id, {NAN, INFINITY}, true, INT_MIN, INT_MIN, true);
        keys.insert(eng::id_text(id));
        EXPECT_TRUE(layer->tribulation_phu(id));
        EXPECT_TRUE(layer->tribulation_shatter(id));
    }
    // Ids with equal text share a sky, so the expected count is the number of distinct texts and
    // not the length of the list.
    EXPECT_EQ(size_t(layer->tribulation_count()), keys.size());
    for (const trib_record& r : layer->_tribs) {
        EXPECT_TRUE(std::isfinite(r.pos.x) && std::isfinite(r.pos.y));
    }
    for (const Json& id : ids) layer->tribulation_end(id, {1e30f, -1e30f}, true);
    for (const Json& id : ids) layer->tribulation_remove(id);
    EXPECT_EQ(layer->tribulation_count(), 0);
}

// ---- clocks, through the fixed-step frame loop and its manual clock ----------------------------

class FxTribClock : public ::testing::Test {
protected:
    /** A loop of that fixed step with the layer in its tree. */
    void open(double step) {
        // Replacing the loop also replaces the tree the layer lives in, so the raw layer pointer
        // has to be set again straight after.
        loop = std::make_unique<test::HeadlessLoop>(nullptr, step);
        layer = loop->root().make_child<QuilFxLayer>();
    }
    trib_record& sky() { return *layer->_tribs.find("1"); }

    std::unique_ptr<test::HeadlessLoop> loop;
    QuilFxLayer* layer = nullptr;
};

TEST_F(FxTribClock, ABoltIsTimedOnTheMonotonicClockWhateverTheFrameTimes) {
    struct Case {
        double step;
        // Each step divides one second evenly, so the clock can land on exactly 1000 and 2000 ms.
        // With step 0.1 and scale 3.7 the bolt reads 1.0 s while the age reads 3.7 s; with scale 0
        // the age stays at 0.
        double scale;
    } cases[] = {{0.1, 1.0}, {0.25, 1.0}, {0.5, 0.25}, {0.1, 3.7}, {0.125, 0.0}};
    for (const Case& c : cases) {
        open(c.step);
        loop->tree.set_time_scale(c.scale);
        ASSERT_TRUE(loop->frames_until([&] { return loop->clock.msec() >= 1000; }));
        ASSERT_EQ(loop->clock.msec(), 1000);
        layer->tribulation_strike(1, {0, 0}, false);
        EXPECT_EQ(sky().bolt_start_ms, 1000);
        ASSERT_TRUE(loop->frames_until([&] { return loop->clock.msec() >= 2000; }));
        EXPECT_DOUBLE_EQ(sky().bolt_t, 1.0) << "step " << c.step << " scale " << c.scale;
        EXPECT_NEAR(sky().t, 1.0 * c.scale, 1e-9) << "while the age runs on frame time";
    }
}

TEST_F(FxTribClock, AtAQuarterTimeScaleABoltRunsInRealTimeAndAShatterInFrameTime) {
    open(1.0 / 60.0);
    loop->tree.set_time_scale(0.25);
    layer->tribulation_strike(1, {0, 0}, true);
    // After 71 frames the bolt has run 71 / 60 = 1.183 s, but the shatter only a quarter of that,
    // 0.296 s. It is still on after 285 frames (4.75 s x 0.25 = 1.1875 s) and over after 291
    // (1.2125 s).
    loop->frames(69);  // 1.15 s of real time
    EXPECT_NEAR(sky().bolt_t, 1.15, 0.001);
    loop->frames(2);
    EXPECT_GT(sky().bolt_t, quil_fx::TRIB_BOLT_DUR);
    EXPECT_NEAR(sky().shatter_t, 0.25 * 71 / 60.0, 1e-9);
    loop->frames(285 - 71);  // 4.75 s of real time
    EXPECT_TRUE(layer->tribulation_shatter(1));
    loop->frames(6);  // 4.85 s
    EXPECT_FALSE(layer->tribulation_shatter(1));
}

TEST_F(FxTribClock, APausedLayerKeepsAWrittenBoltTimeAndResumesOnTheClock) {
    open(0.1);
    loop->frames(10);
    layer->tribulation_strike(1, {0, 0}, false);
    loop->frames(3);
    layer->set_processing(false);
    // While processing is off nothing recomputes bolt_t, so a value written by hand stays. The
    // first frame after resuming derives it from the start stamp again: 3 + 20 + 1 frames of 0.1 s
    // make 2.4 s.
    sky().bolt_t = 0.08;
    loop->frames(20);
    EXPECT_EQ(sky().bolt_t, 0.08);
    layer->set_processing(true);
    loop->frames(1);
    EXPECT_NEAR(sky().bolt_t, 2.4, 1e-9) << "the real time since the strike again";
}

TEST_F(FxTribClock, OutsideATreeTheClockReadsZero) {
    QuilFxLayer alone;
    alone.tribulation_strike(1, {0, 0}, false);
    EXPECT_EQ(alone._tribs.find("1")->bolt_start_ms, 0);
}

}  // namespace
