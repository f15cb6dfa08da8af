// "truy_phong" and "lien_chau" through the routing table on a canvas of our own: their plans
// (legs, bends, launch and impact times, fan), what each phase draws at which age, and that
// nothing but the points and the age changes the picture.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "fx_bow_probe.h"
#include "game/fx/quil_fx_bow_shots.h"

namespace {

using bow_test::arrows_of;
using bow_test::bow_record;
using bow_test::expect_near;
using bow_test::paint_at;
using eng::DrawOp;
using eng::Vec2;

/** Strokes of a width (the trails' and stars' lines are told apart by theirs). */
size_t lines_of_width(const eng::DrawList& list, float width) {
    // The width test is exact float equality, so a line counts only if the painter recorded this
    // very constant. A width scaled by the record or blended over time would drop out of the
    // count.
    size_t n = 0;
    for (const eng::DrawCommand& c : list.commands()) n += c.op == DrawOp::Stroke && c.width == width;
    return n;
}

// Pixels with y growing downward, so an offset such as {0, -52} lifts a point above its target.
const Vec2 FROM{790, 940};
// The order matters: truy_phong flies its legs through these points in turn, so leg n ends above
// entry n.
const std::vector<Vec2> THREE = {{1030, 850}, {1140, 960}, {1020, 1050}};
// Entry i belongs to arrow i of lien_chau, which fixes that arrow's launch, impact and place in
// the fan.
const std::vector<Vec2> SIX = {{1010, 790}, {1120, 850}, {990, 920}, {1130, 980}, {1030, 1050}, {1180, 1080}};

// paint_at passes a painter t / r.dur, so plan times in seconds hold only while the constant and
// the routing table agree on the lifetime.
TEST(FxBowShots, DurationsAreTheKindsLifetimes) {
    EXPECT_EQ(quil_fx::TRUY_PHONG_DUR, quil_fx::glow_dur("truy_phong"));
    EXPECT_EQ(quil_fx::LIEN_CHAU_DUR, quil_fx::glow_dur("lien_chau"));
}

// The listed record has its end point at {0, 0}. Equal pictures therefore prove two things: an
// empty list falls back to the end point, and a filled list makes the end point irrelevant.
TEST(FxBowShots, WithoutTargetsEitherShotAimsAtItsEndPointAlone) {
    const Vec2 to{1100, 900};
    eng::DrawList alone, listed;
    for (const char* kind : {"truy_phong", "lien_chau"}) {
        const fx_record bare = bow_record(kind, FROM, {}, to), one = bow_record(kind, FROM, {to}, {0, 0});
        for (double t : {0.2, 0.6, 1.0, 1.4}) {
            paint_at(alone, bare, t);
            paint_at(listed, one, t);
            // same_commands accepts two empty lists as equal, so without this check a painter that
            // draws nothing would pass.
            ASSERT_GT(alone.commands().size(), 0u) << kind << " at " << t;
            EXPECT_TRUE(bow_test::same_commands(alone, listed)) << kind << " at " << t;
        }
    }
    EXPECT_EQ(quil_fx::truy_phong_plan(bow_record("truy_phong", FROM, {}, to)).legs, 1);
    EXPECT_EQ(quil_fx::lien_chau_plan(bow_record("lien_chau", FROM, {}, to)).n, 1);
}

// Both records share the start and the targets and differ in everything else the test can set, so
// any field that leaks into the drawing shows up as a differing command.
TEST(FxBowShots, NeitherShotReadsColourScaleDirSeedOrWeapon) {
    eng::DrawList a, b;
    for (const char* kind : {"truy_phong", "lien_chau"}) {
        const fx_record plain = bow_record(kind, FROM, SIX, {}, {1, 0.85f, 0.4f}, 1.0f);
        fx_record other = bow_record(kind, FROM, SIX, {}, {0.1f, 0.3f, 1, 0.5f}, 2.5f);
        other.dir = -1;
        other.seed = 77;
        other.wt = 1;
        // 21 ages from 0 to the full duration, both ends included.
        for (int step = 0; step <= 20; ++step) {
            const double t = plain.dur * step / 20;
            paint_at(a, plain, t);
            paint_at(b, other, t);
            EXPECT_TRUE(bow_test::same_commands(a, b)) << kind << " at " << t;
        }
    }
}

// ---- truy_phong ---------------------------------------------------------------------------

TEST(FxTruyPhong, OneTargetFliesOneLegThenStrikesThenFades) {
    // A single target gives a single leg, which ends 52 px above it: {1030, 850} becomes the hit
    // point {1030, 798}.
    const fx_record r = bow_record("truy_phong", FROM, {THREE[0]});
    const Vec2 hit = THREE[0] + Vec2{0, -52};
    struct Row {
        double t;
        size_t arrows;      /**< real arrows shown */
        size_t trail;       /**< wind lines of the trail (width 10) */
        size_t star_rays;   /**< the impact's rays (width 2.6) */
        float trail_alpha;  /**< of the wind lines; 0 when none */
    };
    // The ages bracket each change closely: launch at 0.10 s, impact at 0.38 s, end of the star
    // 0.42 s later at 0.80 s, and the trail's fade from 1.05 to 1.5 s. The fade is linear: at
    // 1.275 s half of it is over, which leaves 0.42 × 0.5 = 0.21. The one arrow at 0.05 s is the
    // wind-up arrow, shown before any trail exists.
    const Row rows[] = {
        {0.05, 1, 0, 0, 0},       {0.101, 1, 28, 0, 0.42f},    {0.3, 1, 28, 0, 0.42f},  {0.379, 1, 28, 0, 0.42f},
        {0.381, 0, 28, 7, 0.42f}, {0.6, 0, 28, 7, 0.42f},    {0.79, 0, 28, 7, 0.42f}, {0.81, 0, 28, 0, 0.42f},
        {1.05, 0, 28, 0, 0.42f},  {1.275, 0, 28, 0, 0.21f},  {1.499, 0, 28, 0, 0.0009f},
    };
    eng::DrawList list;
    for (const Row& row : rows) {
        paint_at(list, r, row.t);
        const auto shown = arrows_of(list);
        EXPECT_EQ(shown.size(), row.arrows) << "t " << row.t;
        EXPECT_EQ(lines_of_width(list, 10), row.trail) << "t " << row.t;
        EXPECT_EQ(lines_of_width(list, 2.6f), row.star_rays) << "t " << row.t;
        for (const eng::DrawCommand& c : list.commands()) {
            if (c.op != DrawOp::Stroke || c.width != 10) continue;
            // ASSERT stops at the first wrong line, so one bad alpha is not reported 28 times.
            ASSERT_NEAR(c.color.a, row.trail_alpha, 1e-3) << row.t;
        }
        if (row.trail > 0 && row.t >= 0.38) {  // the trail has arrived: it ends on the hit point
            const auto wide = test::DrawProbe(list).of(DrawOp::Stroke);
            const eng::DrawCommand* last = nullptr;
            // Wind lines are told apart by width alone. The last one recorded is kept, and its
            // second point is the end that must touch the hit point.
            for (const eng::DrawCommand* c : wide) if (c->width == 10) last = c;
            expect_near(test::DrawProbe(list).points(*last)[1], hit, "trail end");
        }
    }
    for (double t : {1.501, 1.52, 1.549, 1.55}) {
        // paint_at clears the list before painting, so an empty list here means the painter
        // recorded nothing and not that old commands were removed.
        paint_at(list, r, t);
        EXPECT_EQ(list.commands().size(), 0u) << "nothing from 1.5 s, t " << t;
    }
}

// Leg n flies from 0.10 + 0.28 n to 0.38 + 0.28 n seconds. Targets after the third get no leg.
TEST(FxTruyPhong, AtMostThreeLegsEachInItsOwnWindow) {
    struct Row {
        size_t targets;
        int legs;
    };
    std::vector<Vec2> many = THREE;
    many.push_back({900, 1100});
    many.push_back({800, 800});
    for (Row row : {Row{1, 1}, Row{2, 2}, Row{3, 3}, Row{4, 3}, Row{5, 3}}) {
        // Takes the first row.targets points of the list. The cast gives the signed offset that
        // iterator arithmetic expects.
        const fx_record r = bow_record("truy_phong", FROM, {many.begin(), many.begin() + long(row.targets)});
        EXPECT_EQ(quil_fx::truy_phong_plan(r).legs, row.legs) << row.targets << " targets";
        eng::DrawList list;
        paint_at(list, r, 1.0);  // every leg has flown
        // A flown leg leaves 28 wind lines, so five targets still give 3 × 28 = 84. The age of 1.0
        // s lies after the last arrival at 0.94 s and before the fade at 1.05 s.
        EXPECT_EQ(lines_of_width(list, 10), size_t(28 * row.legs)) << row.targets << " targets";
    }
    // With three legs: the arrow flies leg 1 in 0.38..0.66 s and leg 2 in 0.66..0.94 s.
    const fx_record r = bow_record("truy_phong", FROM, THREE);
    const auto plan = quil_fx::truy_phong_plan(r);
    eng::DrawList list;
    struct Pose {
        double t;
        int leg;
        double lt;
    };
    // lt is the share of the leg's 0.28 s that has passed: (0.73 − 0.66) / 0.28 = 0.25 on leg 2,
    // while 0.24 s and 0.52 s are the middles of legs 0 and 1.
    for (Pose pose : {Pose{0.24, 0, 0.5}, Pose{0.52, 1, 0.5}, Pose{0.73, 2, 0.25}}) {
        paint_at(list, r, pose.t);
        const auto shown = arrows_of(list);
        ASSERT_EQ(shown.size(), 1u) << pose.t;
        // The flight is eased with a smoothstep, slow at both ends. Halfway it equals the linear
        // value, so the pose at 0.25 is the one that proves the easing: 0.0625 × 2.5 = 0.15625.
        const double e = pose.lt * pose.lt * (3 - 2 * pose.lt);
        expect_near(shown[0].center, plan.flight[size_t(pose.leg)].at(e), "head on leg " + std::to_string(pose.leg), 0.05f);
        // Trails of finished legs stay while a later leg flies, so the count grows by 28 per leg
        // begun.
        EXPECT_EQ(lines_of_width(list, 10), size_t(28 * (pose.leg + 1))) << pose.t;
    }
    paint_at(list, r, 0.95);
    EXPECT_TRUE(arrows_of(list).empty()) << "no arrow once the last leg has arrived";
}

// The second target lies up and to the left of the origin, so an angle that lost its quadrant
// would fail here though it might pass for targets on the right.
TEST(FxTruyPhong, TheWindUpArrowPointsAtTheFirstHitPoint) {
    for (const std::vector<Vec2>& targets : {THREE, std::vector<Vec2>{{600, 700}}}) {
        const fx_record r = bow_record("truy_phong", FROM, targets);
        eng::DrawList list;
        paint_at(list, r, 0.05);
        const auto shown = arrows_of(list);
        ASSERT_EQ(shown.size(), 1u);
        const Vec2 o = FROM + Vec2{0, -8}, aim = targets[0] + Vec2{0, -52};
        EXPECT_NEAR(shown[0].angle, (aim - o).angle(), 1e-4f);
        // arrows_of puts the centre 48 % of the way from tail to tip. With 140 px of length the
        // tip is therefore 72.8 px beyond the point checked here.
        expect_near(shown[0].center, o + (aim - o).normalized() * 34, "34 px out from the origin", 1e-2f);
        EXPECT_NEAR(shown[0].length, 140, 1e-2f);
        // Half opacity at 0.05 s, the middle of the 0.10 s before launch.
        EXPECT_NEAR(shown[0].alpha, 0.5f, 1e-6f);
    }
}

TEST(FxTruyPhong, TheBendGrowsWithTheChordBetweenItsBounds) {
    struct Row {
        float chord, bend;
    };
    const Vec2 o = FROM + Vec2{0, -8};
    // The bend is a fifth of the chord, held between 34 and 92 px. A chord of 100 would give 20
    // and is raised to 34, 300 gives 60, and 600 would give 120 and is cut to 92. 170 and 460 sit
    // exactly on the bounds.
    for (Row row : {Row{100, 34}, Row{170, 34}, Row{300, 60}, Row{460, 92}, Row{600, 92}}) {
        // A target straight to the right: the side vector points down (+y).
        const fx_record r = bow_record("truy_phong", FROM, {o + Vec2{row.chord, 52}});
        const auto leg = quil_fx::truy_phong_plan(r).flight[0];
        // The 52 px added to the target cancel the lift of the hit point, so the chord is level
        // with the origin. The control point is its midpoint, moved down by the bend and up by a
        // fixed 34 px; for a chord of 100 the two cancel and it lies on the chord itself.
        expect_near(leg.c, o + Vec2{row.chord / 2, row.bend - 34}, "chord " + std::to_string(row.chord));
    }
}

TEST(FxTruyPhong, TheMiddleLegBendsToTheOtherSide) {
    const auto plan = quil_fx::truy_phong_plan(bow_record("truy_phong", FROM, THREE));
    ASSERT_EQ(plan.legs, 3);
    float side[3];
    for (size_t n = 0; n < 3; ++n) {
        const auto& f = plan.flight[n];
        const Vec2 bow = f.c - (f.a + f.b) * 0.5f - Vec2{0, -34};  // the bend alone
        // The sign tells the side: with y downward, a positive cross product puts the bend below a
        // chord that runs to the right. The fixed lift had to be taken out first, since it points
        // up whatever the leg's direction.
        side[n] = (f.b - f.a).cross(bow);
        EXPECT_NEAR(bow.length(), std::clamp(0.2f * f.a.distance_to(f.b), 34.0f, 92.0f), 1e-3f);
    }
    EXPECT_GT(side[0], 0);
    EXPECT_LT(side[1], 0);
    EXPECT_GT(side[2], 0);
}

TEST(FxTruyPhong, AZeroChordBendsOnlyUpwardAndDrawsFiniteNumbers) {
    // The second target stands where the first is: leg 1 has no length. A first target 44 px
    // below `from` puts its hit point on the origin: leg 0 has none either.
    for (const std::vector<Vec2>& targets :
         {std::vector<Vec2>{THREE[0], THREE[0], THREE[1]}, std::vector<Vec2>(3, FROM + Vec2{0, 44})}) {
        const fx_record r = bow_record("truy_phong", FROM, targets);
        const auto plan = quil_fx::truy_phong_plan(r);
        // Leg 1 has no length in either case: it joins two equal targets. Without a direction
        // there is no side to bend to, so even the 34 px minimum bend drops out and the lift alone
        // remains.
        const auto& leg = plan.flight[1];
        expect_near(leg.c, leg.a + Vec2{0, -34}, "midpoint + (0, −34)");
        eng::DrawList list;
        // 61 ages with both ends included, so that wind-up, flight, impact and fade all run on the
        // zero chord.
        for (int step = 0; step <= 60; ++step) {
            paint_at(list, r, r.dur * step / 60);
            ASSERT_EQ(test::DrawProbe(list).first_non_finite(), "") << "t " << r.dur * step / 60;
        }
    }
}

TEST(FxTruyPhong, AnImpactShowsItsStarAndTwoFeathersForPointFortyTwoSeconds) {
    const fx_record r = bow_record("truy_phong", FROM, THREE);
    const Vec2 hit = THREE[1] + Vec2{0, -52};
    eng::DrawList list;
    // Leg 1 strikes at 0.66 s and its star lives 0.42 s. Leg 0's star ended at 0.80 s and leg 2
    // strikes at 0.94 s, so at 0.87 s the seven rays can belong to leg 1 alone.
    paint_at(list, r, 0.66 + 0.21);  // leg 1's impact, halfway; leg 2's arrow in flight
    const test::DrawProbe p(list);
    std::vector<const eng::DrawCommand*> rays;
    for (const eng::DrawCommand* c : p.of(DrawOp::Stroke))
        if (c->width == 2.6f) rays.push_back(c);
    ASSERT_EQ(rays.size(), 7u) << "only leg 1's star shows";
    const float a = 0.7f;  // ray 0 of leg 1 at φ = 0.7 × 1
    // The rays start 9 px out on an ellipse flattened to 0.72 of its height: around the hit point
    // {1140, 908}, ray 0 begins near {1146.9, 912.2}.
    expect_near(p.points(*rays[0])[0], hit + Vec2{std::cos(a), 0.72f * std::sin(a)} * 9, "first ray of leg 1");
    EXPECT_NEAR(rays[0]->color.a, 0.8, 1e-3);
    paint_at(list, r, 1.37);  // the third impact ends at 1.36 s
    EXPECT_EQ(lines_of_width(list, 2.6f), 0u);
}

// ---- lien_chau ----------------------------------------------------------------------------

TEST(FxLienChau, SixArrowsLeaveAndLandInTurnSpreadInAFan) {
    const fx_record r = bow_record("lien_chau", FROM, SIX);
    const auto plan = quil_fx::lien_chau_plan(r);
    ASSERT_EQ(plan.n, 6);
    // Neighbours are 86 px apart and the fan is centred on zero: (i − 2.5) × 86, so arrow 0 gets
    // −215.
    const float fans[] = {-215, -129, -43, 43, 129, 215};
    for (size_t i = 0; i < 6; ++i) {
        const auto& a = plan.arrows[i];
        // The launches are 0.07 s apart and the impacts 0.09 s, so each later arrow flies 0.02 s
        // longer: 0.85 s for arrow 0, 0.95 s for arrow 5.
        EXPECT_NEAR(a.launch, 0.10 + 0.07 * double(i), 1e-9) << i;
        EXPECT_NEAR(a.impact, 0.95 + 0.09 * double(i), 1e-9) << i;
        EXPECT_NEAR(a.fan, fans[i], 1e-4f) << i;
        expect_near(a.hit, SIX[i] + Vec2{0, -52}, "hit point");
        // The control point shifts sideways by the fan and rises further the wider the fan is: the
        // outer arrows get 430 + 0.35 × 215 = 505.25 px above the midpoint.
        expect_near(a.flight.c, (plan.o + a.hit) * 0.5f + Vec2{fans[i], -430 - 0.35f * std::abs(fans[i])}, "apex");
    }
    expect_near(plan.o, FROM + Vec2{0, -18}, "origin");
}

TEST(FxLienChau, OneTargetLobsStraightUpAndMoreThanSixKeepSix) {
    const Vec2 to{1100, 900};
    const auto one = quil_fx::lien_chau_plan(bow_record("lien_chau", FROM, {to}));
    ASSERT_EQ(one.n, 1);
    // The fan is centred, so a lone arrow takes the middle and gets exactly zero.
    EXPECT_EQ(one.arrows[0].fan, 0.0f);
    expect_near(one.arrows[0].flight.c, (one.o + one.arrows[0].hit) * 0.5f + Vec2{0, -430}, "430 px above the midpoint");
    std::vector<Vec2> seven = SIX;
    seven.push_back({700, 700});
    const fx_record r = bow_record("lien_chau", FROM, seven);
    EXPECT_EQ(quil_fx::lien_chau_plan(r).n, 6);
    eng::DrawList list;
    paint_at(list, r, 1.2);  // every arrow launched: six rings, none at the seventh target
    // Strokes of 36 points are the outer target rings, one per arrow. At 1.2 s the last arrow,
    // launched at 0.45 s, has its ring, and the ring of the first, which struck at 0.95 s, has not
    // yet gone.
    EXPECT_EQ(bow_test::strokes_of(list, 36).size(), 6u);
}

TEST(FxLienChau, TheLastArrowsRingShowsFromItsLaunchUntilAfterItsImpact) {
    const fx_record r = bow_record("lien_chau", FROM, SIX);
    // The rings lie on the ground 4 px below the target, while the arrow itself aims 52 px above
    // it.
    const Vec2 centre = SIX[5] + Vec2{0, 4};
    struct Row {
        double t;
        bool shown;
    };
    eng::DrawList list;
    // Arrow 5 launches at 0.45 s and strikes at 1.40 s; its ring stays 0.35 s longer, until 1.75
    // s.
    for (Row row : {Row{0.44, false}, Row{0.451, true}, Row{1.0, true}, Row{1.749, true}, Row{1.751, false}}) {
        paint_at(list, r, row.t);
        const test::DrawProbe p(list);
        int found = 0;
        for (size_t n : {36u, 28u}) {
            for (const eng::DrawCommand* c : bow_test::strokes_of(list, n)) {
                const auto pts = p.points(*c);
                Vec2 mid;
                // The last point repeats the first, so it is left out of the mean; counted twice
                // it would pull the centre toward that point.
                for (size_t i = 0; i + 1 < pts.size(); ++i) mid += pts[i] * (1.0f / float(pts.size() - 1));
                if (mid.distance_to(centre) > 0.5f) continue;
                ++found;
                EXPECT_NEAR(pts.back().x, pts.front().x, 1e-3f) << "ends on its first point";
                EXPECT_NEAR(pts.back().y, pts.front().y, 1e-3f) << "ends on its first point";
                EXPECT_TRUE(c->flags & eng::draw_flag::Antialiased);
                // The ring grows from launch to impact and then holds. At 1.0 s sk is 0.55 / 0.95
                // ≈ 0.579, which gives an outer radius of about 32.2 px and an inner one of about
                // 20.0.
                const float sk = float(std::clamp((row.t - 0.45) / 0.95, 0.0, 1.0));
                const float radius = eng::lerp(16, 44, sk) * (n == 36 ? 1.0f : 0.62f);
                EXPECT_NEAR(pts.front().distance_to(centre), radius, 1e-3f) << "t " << row.t;
            }
        }
        // A visible target has both rings, the 36-point one and the 28-point one, or neither.
        EXPECT_EQ(found, row.shown ? 2 : 0) << "t " << row.t;
    }
}

TEST(FxLienChau, TheFlightIsLinearInTimeAndTheHeadLeadsItsArrow) {
    const fx_record r = bow_record("lien_chau", FROM, SIX);
    const auto plan = quil_fx::lien_chau_plan(r);
    eng::DrawList list;
    for (size_t i : {0u, 3u}) {
        const auto& a = plan.arrows[i];
        // Halfway in time must be halfway in the curve parameter, with no easing as in truy_phong.
        // For arrow 3 that is 0.31 + 0.5 × 0.91 = 0.765 s.
        paint_at(list, r, a.launch + 0.5 * (a.impact - a.launch));
        const auto shown = arrows_of(list);
        // Arrows land in order: at this age the earlier ones are in flight or stuck; find the one
        // of length 190 nearest this arrow's curve point at 0.5.
        bool found = false;
        for (const auto& s : shown) {
            // Flying arrows are 190 px long and stuck ones 132, so the length rules out the
            // latter, and the position picks one among those in flight.
            if (std::abs(s.length - 190) > 0.05f || s.center.distance_to(a.flight.at(0.5)) > 0.05f) continue;
            found = true;
            EXPECT_NEAR(s.angle, a.flight.head(0.5, 0.025).angle, 1e-4f);
        }
        EXPECT_TRUE(found) << "arrow " << i << " halfway is at its curve point 0.5";
    }
}

TEST(FxLienChau, AnImpactLeavesAStuckArrowAndFourFallingFeathers) {
    const fx_record r = bow_record("lien_chau", FROM, {SIX[0]});
    const Vec2 hit = SIX[0] + Vec2{0, -52};
    struct Row {
        double t;
        size_t arrows;
        float stuck_alpha;
        size_t rays;
    };
    eng::DrawList list;
    // The row at 0.94 s still shows the flying arrow and the one at 0.951 s the stuck arrow that
    // replaces it, so the count stays at one across the impact at 0.95 s.
    for (Row row : {Row{0.94, 1, 0, 0}, Row{0.951, 1, 1, 8}, Row{1.5, 1, 1, 0}, Row{1.775, 1, 0.5f, 0},
                    Row{2.08, 0, 0, 0}}) {
        paint_at(list, r, row.t);
        const auto shown = arrows_of(list);
        ASSERT_EQ(shown.size(), row.arrows) << "t " << row.t;
        // Before the impact shown[0] is the flying arrow, to which these values do not apply, and
        // in the last row there is no shown[0] to read.
        if (row.t > 0.95 && row.arrows) {
            expect_near(shown[0].center, hit + Vec2{22, -42}, "stuck arrow");
            // With y downward, 1.18 rad points steeply down and to the right.
            EXPECT_NEAR(shown[0].angle, 1.18f, 1e-4f);
            EXPECT_NEAR(shown[0].length, 132, 1e-2f);
            EXPECT_NEAR(shown[0].alpha, row.stuck_alpha, 1e-3f) << "t " << row.t;
        }
        EXPECT_EQ(lines_of_width(list, 2.8f), row.rays) << "t " << row.t;
        EXPECT_EQ(lines_of_width(list, 1.4f), row.t < 1.95 && row.t > 0.95 ? 4u : 0u) << "feather quills, t " << row.t;
    }
}

TEST(FxBowShots, AllTargetsOnOnePointStillDrawOnlyFiniteNumbers) {
    for (const char* kind : {"truy_phong", "lien_chau"}) {
        // Hit points lie 52 px above the targets, so 44 px below FROM lands on truy_phong's origin
        // (8 px up) and 34 px below lands on lien_chau's (18 px up). Each kind thus meets a flight
        // without length.
        for (Vec2 at : {FROM, FROM + Vec2{0, 44}, FROM + Vec2{0, 34}}) {
            const fx_record r = bow_record(kind, FROM, std::vector<Vec2>(6, at));
            eng::DrawList list;
            for (int step = 0; step < 50; ++step) {
                paint_at(list, r, r.dur * step / 50);
                ASSERT_EQ(test::DrawProbe(list).first_non_finite(), "") << kind << " step " << step;
            }
        }
    }
}

}  // namespace
