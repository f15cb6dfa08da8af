// The summoned creatures' flight as pure functions: where the head is on the sampled path, how
// the spine lies behind it (also behind the path's start and on a path without a first stretch),
// the order of the wave's tangents, and which targets the path can reach.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "fx_rig.h"
#include "game/fx/quil_fx_creature_flight.h"

namespace {

using eng::Vec2;
using quil_fx::CreaturePath;
using quil_fx::RIREZ_LONG_FLIGHT;

fx_record dragon_record(Vec2 feet, const std::vector<Vec2>& targets, float scale = 1.0f) {
    return fx_test::signature_record("rirez_long", feet, targets.empty() ? feet : targets.front(), targets, scale);
}

CreaturePath path_of(const fx_record& r) {
    CreaturePath p;
    quil_fx::creature_path(r, RIREZ_LONG_FLIGHT, p);
    return p;
}

bool finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

TEST(FxCreatureFlight, TheHeadHaltsAboveTheTargetThenClimbsAboveTheRaisedCentre) {
    const CreaturePath p = path_of(dragon_record({0, 0}, {{300, 0}}));
    struct Row {
        double t;
        int sample;
        Vec2 at;
        float within;
    };
    for (Row row : {Row{0.35, 0, {0, -78}, 1e-4f}, Row{0.9, 38, {300, -58}, 0.1f}, Row{3.49, 219, {300, -394}, 0.1f},
                    Row{3.6, 220, {300, -394}, 1e-3f}, Row{0.1, 0, {0, -78}, 1e-4f}}) {
        EXPECT_EQ(quil_fx::path_head_index(row.t), row.sample) << row.t;
        EXPECT_NEAR(p.samples[size_t(row.sample)].distance_to(row.at), 0, row.within) << row.t;
    }
    EXPECT_EQ(p.centre, Vec2(300, -64));
    EXPECT_FLOAT_EQ(p.arc[0], 0);
    for (int m = 1; m < quil_fx::PATH_SAMPLES; ++m)
        EXPECT_NEAR(p.arc[size_t(m)] - p.arc[size_t(m - 1)], p.samples[size_t(m)].distance_to(p.samples[size_t(m - 1)]),
                    1e-3);

    const fx_record r = dragon_record({0, 0}, {{300, 0}});
    quil_fx::CreatureSpine spine;
    EXPECT_FALSE(quil_fx::creature_spine(r, 0.3499, RIREZ_LONG_FLIGHT, spine));
    EXPECT_FALSE(quil_fx::creature_spine(r, 3.5, RIREZ_LONG_FLIGHT, spine));
    EXPECT_FALSE(quil_fx::creature_spine(r, 4.0, RIREZ_LONG_FLIGHT, spine));
    EXPECT_EQ(spine.count, 0) << "left untouched";
    ASSERT_TRUE(quil_fx::creature_spine(r, 3.4999, RIREZ_LONG_FLIGHT, spine));
    EXPECT_EQ(spine.count, 57);
    EXPECT_NEAR(spine.alpha, 0.0001 / 0.4, 1e-6);
    ASSERT_TRUE(quil_fx::creature_spine(r, 2.0, RIREZ_LONG_FLIGHT, spine));
    EXPECT_DOUBLE_EQ(spine.alpha, 1.0);
    ASSERT_TRUE(quil_fx::creature_spine(r, 0.5, RIREZ_LONG_FLIGHT, spine));
    EXPECT_NEAR(spine.alpha, 0.5, 1e-9);
}

TEST(FxCreatureFlight, TheBodyStartsStraightBehindTheFirstStretchAndUnrollsAtItsLength) {
    const CreaturePath p = path_of(dragon_record({100, 500}, {{400, 300}, {600, 450}}));
    const Vec2 back = (p.samples[0] - p.samples[6]).normalized();
    std::vector<Vec2> pts(57);
    quil_fx::lay_spine(p, 0, 640, pts);  // the head on sample 0, as at 0.35 s
    for (size_t j = 0; j < pts.size(); ++j) {
        const Vec2 want = p.samples[0] + back * (640.0f * (1.0f - float(j) / 56.0f));
        EXPECT_NEAR(pts[j].distance_to(want), 0, 1e-3) << j;
    }
    // Further on, points with room behind them lie on the path at their arc length behind the head.
    const int head = quil_fx::path_head_index(2.2);
    quil_fx::lay_spine(p, p.arc[size_t(head)], 640, pts);
    EXPECT_NEAR(pts.back().distance_to(p.samples[size_t(head)]), 0, 1e-3);
    for (size_t j = 1; j < pts.size(); ++j)
        EXPECT_LE(pts[j].distance_to(pts[j - 1]), 640.0f / 56.0f + 1e-3f) << "chords never longer than the arc";
}

TEST(FxCreatureFlight, APathWithoutAFirstStretchKeepsTheBodyOnItsStart) {
    // Targets whose waypoints coincide with the first one: samples 0 to 38 are one point.
    const fx_record r = dragon_record({500, 500}, {{500, 480}, {500, 480}, {500, 480}});
    const CreaturePath p = path_of(r);
    ASSERT_EQ(p.samples[6], p.samples[0]);
    for (double t : {0.35, 1.2, 2.4}) {
        std::vector<Vec2> pts(57);
        const float head = p.arc[size_t(quil_fx::path_head_index(t))];
        quil_fx::lay_spine(p, head, 640, pts);
        for (size_t j = 0; j < pts.size(); ++j) {
            ASSERT_TRUE(finite(pts[j])) << t << " " << j;
            if (head - (1.0f - float(j) / 56.0f) * 640.0f <= 0) {
                EXPECT_EQ(pts[j], p.samples[0]) << t << " " << j;
            }
        }
        quil_fx::CreatureSpine spine;
        ASSERT_TRUE(quil_fx::creature_spine(r, t, RIREZ_LONG_FLIGHT, spine));
        for (int j = 0; j < spine.count; ++j)
            ASSERT_TRUE(finite(spine.points[size_t(j)]) && std::isfinite(spine.tangents[size_t(j)])) << t << " " << j;
    }
}

TEST(FxCreatureFlight, EachTangentLooksBackAtTheMovedPointAndAheadAtTheUnmovedOne) {
    // A wave of 10 × (1 − u) at every point: sin(0·u − 1·(−π/2)) = 1.
    quil_fx::CreatureFlight kind = RIREZ_LONG_FLIGHT;
    kind.wave_amp = 10, kind.wave_space = 0, kind.wave_time = 1, kind.wave_falloff = 1;
    std::vector<Vec2> pts{{0, 0}, {10, 0}, {20, 0}};
    std::vector<float> th(3);
    quil_fx::wave_spine(pts, th, kind, 1.0f, -M_PI / 2);
    // Point 0 looks at the unmoved point 1 (heading 0) and moves 10 down; point 1 looks from the
    // moved (0, 10) to the unmoved (20, 0) and moves 5 along that normal; point 2 stays. Tangents
    // taken before any move would have sent point 1 straight down to (10, 5).
    const float th1 = std::atan2(-10.0f, 20.0f);
    EXPECT_FLOAT_EQ(th[0], 0);
    EXPECT_FLOAT_EQ(th[1], th1);
    EXPECT_NEAR(pts[0].distance_to({0, 10}), 0, 1e-5);
    EXPECT_NEAR(pts[1].distance_to(Vec2{10, 0} + Vec2{-std::sin(th1), std::cos(th1)} * 5.0f), 0, 1e-5);
    EXPECT_GT(pts[1].distance_to({10, 5}), 2.0f);
    EXPECT_FLOAT_EQ(th[2], std::atan2(0 - pts[1].y, 20 - pts[1].x));
    EXPECT_NEAR(pts[2].distance_to({20, 0}), 0, 1e-5);
}

TEST(FxCreatureFlight, OnlyTheFirstFourteenTargetsAreFlownTo) {
    std::vector<Vec2> many;
    for (int i = 0; i < 64; ++i) many.push_back({float(200 + 37 * (i % 17)), float(300 + 53 * (i % 7))});
    // Fourteen: the fourteenth waypoint is the path's end; the climb never happens.
    const std::vector<Vec2> fourteen(many.begin(), many.begin() + 14);
    const CreaturePath p14 = path_of(dragon_record({100, 900}, fourteen));
    EXPECT_NEAR(p14.samples[220].distance_to(fourteen[13] + Vec2{0, -58}), 0, 1e-3);
    // From the fifteenth on only that one counts, as the far neighbour of the last flown stretch.
    const CreaturePath p15 = path_of(dragon_record({100, 900}, std::vector<Vec2>(many.begin(), many.begin() + 15)));
    const CreaturePath p64 = path_of(dragon_record({100, 900}, many));
    EXPECT_EQ(p64.samples, p15.samples);
    EXPECT_EQ(p64.arc, p15.arc);
    EXPECT_NE(p14.samples[219], p15.samples[219]);
}

TEST(FxCreatureFlight, TheBeastsFlyLowerShorterAndWithFewerPoints) {
    struct Row {
        int wt;
        float length;
    };
    for (Row row : {Row{3, 228}, Row{1, 380}, Row{6, 380}, Row{0, 380}, Row{99, 380}}) {
        const quil_fx::CreatureFlight k = quil_fx::beast_flight(row.wt);
        EXPECT_EQ(k.length, row.length) << row.wt;
        EXPECT_EQ(k.points, 45);
    }
    fx_record r = fx_test::signature_record("loi_dieu", {0, 0}, {300, 0}, {{300, 0}}, 2.0f);
    CreaturePath p;
    quil_fx::creature_path(r, quil_fx::beast_flight(3), p);
    EXPECT_EQ(p.samples[0], Vec2(0, -184));
    EXPECT_EQ(p.centre, Vec2(300, 0));
    EXPECT_NEAR(p.samples[220].distance_to({300, -720}), 0, 1e-3);
}

}  // namespace
