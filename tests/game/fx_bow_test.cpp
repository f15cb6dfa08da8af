// The shared bow painters and patterns, drawn on a canvas of our own and read back by their
// commands: the arrow's proportions under a width scale, the feathers, the ellipse outline, the
// curved flight's trail and head, the speed streaks and the impact star.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "fx_bow_probe.h"
#include "game/fx/quil_fx_bow.h"

namespace {

using bow_test::expect_near;
using eng::DrawOp;
using eng::Vec2;
using test::DrawProbe;

// At angle 0 around the origin the arrow's own axes are the canvas axes, so the expected points
// below read directly as distance along the shaft and distance aside.
TEST(FxBowArrow, WidthScaleWidensOnlyTheMarkedNumbers) {
    // Length 200 along +x: the tip at x 104, the tail at −96; p points down (+y).
    eng::DrawList list;
    eng::Canvas c(list);
    quil_fx::_draw_real_arrow(c, {0, 0}, 0.0f, 200, 0.5, 2.0f);
    const DrawProbe p(list);
    const auto& cmd = p.commands();
    // The checks below index up to cmd[10], so a wrong count has to stop the test here instead of
    // reading past the end.
    ASSERT_EQ(cmd.size(), 11u);  // halo, shaft, highlight, head, 2 × (fletching, vane), 3 glow discs
    // Later commands paint over earlier ones: the shaft lies on its halo and the head on the
    // shaft. The feathers go side by side, with commands 4 and 5 for side −1 and 6 and 7 for side
    // +1.
    const DrawOp ops[] = {DrawOp::Stroke, DrawOp::Stroke, DrawOp::Stroke, DrawOp::Fill,
                          DrawOp::Fill,   DrawOp::Stroke, DrawOp::Fill,   DrawOp::Stroke,
                          DrawOp::Disc,   DrawOp::Disc,   DrawOp::Disc};
    for (size_t i = 0; i < cmd.size(); ++i) EXPECT_EQ(cmd[i].op, ops[i]) << i;
    EXPECT_FLOAT_EQ(cmd[0].width, 18);
    EXPECT_FLOAT_EQ(cmd[1].width, 8.4f);
    EXPECT_FLOAT_EQ(cmd[2].width, 3.6f);
    EXPECT_FLOAT_EQ(cmd[5].width, 1.6f);
    EXPECT_FLOAT_EQ(cmd[7].width, 1.6f);
    // A Disc carries its radius in width, where a Stroke carries its thickness.
    EXPECT_FLOAT_EQ(cmd[10].width, 7) << "tip glow radius";
    expect_near(p.points(cmd[10])[0], {104, 0}, "tip glow on the tip");
    expect_near(p.points(cmd[0])[0], {-96, 0}, "halo from the tail");
    expect_near(p.points(cmd[0])[1], {104, 0}, "halo to the tip");
    // The shaft's end at x 88 falls between the head's notch at 74 and the tip at 104, so the head
    // painted afterwards overlaps it and no gap shows at the notch.
    expect_near(p.points(cmd[1])[1], {88, 0}, "shaft stops 16 px before the tip");
    // The corners run tip, side, notch, side. The notch at x 74 lies 14 px ahead of the rear
    // corners at x 60, which makes the outline concave.
    const Vec2 head[] = {{104, 0}, {60, 14}, {74, 0}, {60, -14}};
    for (size_t i = 0; i < 4; ++i) expect_near(p.points(cmd[3])[i], head[i], "head corner");
    // Both fletchings share their two points on the axis, 4 and 16 px ahead of the tail at −96,
    // and mirror the other two in y.
    const Vec2 fletch_left[] = {{-92, 0}, {-36, -26}, {-20, -6}, {-80, 0}};
    const Vec2 fletch_right[] = {{-92, 0}, {-36, 26}, {-20, 6}, {-80, 0}};
    for (size_t i = 0; i < 4; ++i) {
        expect_near(p.points(cmd[4])[i], fletch_left[i], "fletching, side −1");
        expect_near(p.points(cmd[6])[i], fletch_right[i], "fletching, side +1");
    }
    expect_near(p.points(cmd[7])[1], {-62, 10}, "vane line keeps its size");
    EXPECT_FLOAT_EQ(cmd[0].color.a, 0.14f) << "halo at 0.28 × alpha";
    EXPECT_FLOAT_EQ(cmd[4].color.a, 0.475f) << "fletching at 0.95 × alpha";
    EXPECT_FLOAT_EQ(cmd[5].color.a, 0.4f) << "vane at 0.8 × alpha";
}

TEST(FxBowArrow, FillsCoverExactlyTheirOutlinesAndFollowTheAngle) {
    // The head is a dart: a fan from a wrong corner would cover its notch.
    eng::DrawList list;
    eng::Canvas c(list);
    // Three arrows go into one list at the same centre; the angles include a negative one and one
    // beyond a quarter turn, so a sign or quadrant slip shows.
    for (float angle : {0.0f, 1.0f, -2.5f}) quil_fx::_draw_real_arrow(c, {300, 200}, angle, 158, 1, 1.35f);
    const DrawProbe p(list);
    for (const eng::DrawCommand* f : p.of(DrawOp::Fill)) {
        EXPECT_EQ(f->flags & eng::draw_flag::Antialiased, 0) << "fills are plain";
        // With the head corners of the test above, a fan from the tip covers 210 + 210 = 420, the
        // area of the outline. A fan from a rear corner covers 196 + 616 = 812, because its
        // triangles lie across the notch. Equal areas therefore prove the right fan corner.
        const auto [tri, outline] = bow_test::covered_and_outline(p, list, *f);
        // The tolerance is 1 % of the outline's own area, so small and large fills are held to the
        // same standard.
        EXPECT_NEAR(tri, outline, 1e-2f * outline);
    }
    const auto shown = bow_test::arrows_of(list);
    ASSERT_EQ(shown.size(), 3u);
    const float angles[] = {0.0f, 1.0f, -2.5f};
    // The arrows are expected back in the order they were drawn.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(shown[i].angle, angles[i], 1e-4f);
        expect_near(shown[i].center, {300, 200}, "centred", 1e-2f);
        EXPECT_NEAR(shown[i].length, 158, 1e-2f);
    }
}

TEST(FxBowFeathers, TheSmallFeatherIsTwiceItsSizeLongAndItsQuillRunsTheLength) {
    eng::DrawList list;
    eng::Canvas c(list);
    // Angle π/2 points along +y, down the canvas. With size 18 around y 40 the ends lie at 22 and
    // 58, which is 36 px or twice the size.
    quil_fx::_draw_feather(c, {50, 40}, eng::PI / 2, 18, 0.5);
    const DrawProbe p(list);
    ASSERT_EQ(p.size(), 2u);
    const auto rhombus = p.points(p.commands()[0]);
    expect_near(rhombus[0], {50, 22}, "back point");
    // The quarter turn of the heading (0, 1) is (−1, 0), so this side point lies to the left, at
    // 50 − 7.56 = 42.44.
    expect_near(rhombus[1], {50 - 0.42f * 18, 40}, "side point");
    expect_near(rhombus[2], {50, 58}, "front point");
    EXPECT_FLOAT_EQ(p.commands()[0].color.a, 0.29f);
    EXPECT_FLOAT_EQ(p.commands()[1].width, 1.4f);
    expect_near(p.points(p.commands()[1])[0], {50, 22}, "quill");
    expect_near(p.points(p.commands()[1])[1], {50, 58}, "quill");
}

// Both limits are strict: height exactly 4 and alpha exactly 0.01 draw nothing. Just above them
// the whole feather appears at once: two vanes, the shaft and six pairs of barbs, 2 + 1 + 12 = 15
// commands.
TEST(FxBowFeathers, AGiantFeatherNeedsHeightAboveFourAndAlphaAboveAHundredth) {
    struct Row {
        float height;
        double alpha;
        size_t commands;
    };
    for (Row row : {Row{4, 1, 0}, Row{100, 0.01, 0}, Row{0, 1, 0}, Row{-50, 1, 0}, Row{4.5f, 0.02, 15},
                    Row{120, 0.85, 15}}) {
        // A fresh list per row keeps the count to that row's feather alone.
        eng::DrawList list;
        eng::Canvas c(list);
        quil_fx::_draw_giant_feather(c, {0, 0}, row.height, 26, row.alpha);
        EXPECT_EQ(list.commands().size(), row.commands) << "height " << row.height << " alpha " << row.alpha;
    }
}

TEST(FxBowFeathers, TheGiantFeathersVanesWidenSidewaysWhateverTheLean) {
    for (float lean : {0.0f, 26.0f, -40.0f}) {
        eng::DrawList list;
        eng::Canvas c(list);
        quil_fx::_draw_giant_feather(c, {100, 500}, 120, lean, 1);
        const DrawProbe p(list);
        const auto outer = p.points(p.commands()[0]), inner = p.points(p.commands()[1]);
        // The root is at (100, 500) and the height of 120 goes up, towards smaller y. The vanes
        // are widest at 0.55 of the way, 66 px up. For lean −40 that gives tip (60, 380), mid (78,
        // 434) and outer vane points at x 63 and 93.
        const Vec2 tip{100 + lean, 380}, mid{100 + 0.55f * lean, 500 - 66};
        expect_near(outer[2], tip, "tip");
        // The 15 px are added along x alone and not across the leaning shaft, so both side points
        // keep the y of mid.
        expect_near(outer[1], mid - Vec2{15, 0}, "outer vane, left");
        expect_near(outer[3], mid + Vec2{15, 0}, "outer vane, right");
        expect_near(inner[1], mid - Vec2{0.45f * 15, 0}, "inner vane, left");
        const auto shaft = p.points(p.commands()[2]);
        expect_near(shaft[1], tip, "shaft");
        // The last barb pair, at 6/7 of the way, reaches 0.1 × height up and w sin(6π/7) aside.
        const auto barb = p.points(p.commands()[14]);
        // For lean 0, q is (100, 397.1) and the barb ends near (106.5, 385.1). Command 14 is the
        // second stroke of its pair, the one going right.
        const Vec2 q = Vec2{100, 500}.lerp(tip, 6.0f / 7.0f);
        expect_near(barb[1], q + Vec2{15 * std::sin(6 * eng::PI / 7), -12}, "barb");
    }
}

TEST(FxBowEllipse, FortyNinePointsEndingOnTheFirstAndThePhaseOnlyMovesTheSeam) {
    eng::DrawList list;
    eng::Canvas c(list);
    quil_fx::_ellipse_arc(c, {10, 20}, 60, 24, {1, 0.8f, 0.3f, 0.7f}, 3.6f);
    // The phase is three of the outline's 48 steps, so each point of the second ellipse should
    // fall on a point of the first and can be compared by index.
    quil_fx::_ellipse_arc(c, {10, 20}, 60, 24, {1, 0.8f, 0.3f, 0.7f}, 3.6f, 3 * eng::TAU / 48);
    const DrawProbe p(list);
    ASSERT_EQ(p.size(), 2u);
    const auto a = p.points(p.commands()[0]), b = p.points(p.commands()[1]);
    ASSERT_EQ(a.size(), 49u);
    ASSERT_EQ(b.size(), 49u);
    // The comparison is exact on purpose: a last point computed anew at a full turn could differ
    // from the first by a rounding error and leave the outline slightly open.
    EXPECT_EQ(a.back(), a.front());
    EXPECT_EQ(b.back(), b.front());
    EXPECT_TRUE(p.commands()[0].flags & eng::draw_flag::Antialiased);
    EXPECT_EQ(p.commands()[0].flags & eng::draw_flag::Closed, 0) << "closed by its last point";
    expect_near(a[0], {70, 20}, "phase 0 starts at +x");
    // The index stops at 44, which pairs with a[47], the last point before the repeated one; from
    // 46 on, i + 3 would run past the 49 points.
    for (size_t i = 0; i < 45; ++i) expect_near(b[i], a[i + 3], "the same ellipse, started three points on");
}

TEST(FxBowFlight, TheTrailGrowsFromItsStartInEqualParameterStepsWidestLineFirst) {
    const quil_fx::bow_flight f{{0, 0}, {100, -200}, {200, 0}};
    const quil_fx::TrailLayer layers[] = {{quil_fx::BOW_WIND, 0.4, 10}, {quil_fx::BOW_WHITE, 0.7, 3}};
    for (auto along : {quil_fx::TrailAlpha::Flat, quil_fx::TrailAlpha::GrowsAlong}) {
        eng::DrawList list;
        eng::Canvas c(list);
        std::vector<int> marks;
        // The callback runs while the trail is still being drawn, so the command count seen here
        // shows that a mark painted by it would lie over its own segment and under the following
        // ones.
        f.trail(c, 0.5, 4, layers, along, [&](int j, Vec2 q, double at) {
            marks.push_back(j);
            expect_near(q, f.at(at), "the mark's point is on the curve");
            // Four segments up to 0.5 put the marks at 0.125, 0.25, 0.375 and 0.5; the start of
            // the curve gets no mark.
            EXPECT_DOUBLE_EQ(at, 0.5 * j / 4);
            EXPECT_EQ(list.commands().size(), size_t(2 * j)) << "after segment " << j << "'s lines";
        });
        EXPECT_EQ(marks, (std::vector<int>{1, 2, 3, 4}));
        const DrawProbe p(list);
        ASSERT_EQ(p.size(), 8u);
        for (int j = 1; j <= 4; ++j) {
            // Segment j owns commands 2j − 2 and 2j − 1, in the order of the layers table, so the
            // thin white line ends up on top of the wide one.
            const eng::DrawCommand &wide = p.commands()[size_t(2 * j - 2)], &thin = p.commands()[size_t(2 * j - 1)];
            expect_near(p.points(thin)[0], f.at(0.5 * (j - 1) / 4), "segment start");
            expect_near(p.points(thin)[1], f.at(0.5 * j / 4), "segment end");
            EXPECT_EQ(wide.width, 10);
            EXPECT_EQ(thin.width, 3);
            // The weight belongs to the whole segment and reaches 1 at the head: the wide line
            // goes 0.1, 0.2, 0.3, 0.4 when growing and stays 0.4 when flat.
            const float w = along == quil_fx::TrailAlpha::GrowsAlong ? float(j) / 4 : 1.0f;
            EXPECT_FLOAT_EQ(wide.color.a, 0.4f * w);
            EXPECT_FLOAT_EQ(thin.color.a, 0.7f * w);
        }
    }
}

TEST(FxBowFlight, TheHeadLooksAheadAndHeadsNowhereAtTheEnd) {
    const quil_fx::bow_flight f{{0, 0}, {100, -200}, {200, 0}};
    const quil_fx::BowHead h = f.head(0.5, 0.03);
    // The middle of the three points pulls the curve without lying on it: half way along, the
    // weights 0.25, 0.5 and 0.25 give (100, −100), not (100, −200).
    expect_near(h.pos, {100, -100}, "the curve's middle");
    EXPECT_NEAR(h.angle, (f.at(0.53) - f.at(0.5)).angle(), 1e-6f);
    expect_near(h.p, {-h.u.y, h.u.x}, "p is u turned a quarter");
    // With no distance to look along, the heading falls back to angle 0, so u and p remain unit
    // vectors and whatever is built on them stays finite.
    const quil_fx::BowHead end = f.head(1.0, 0.03);  // the look-ahead point is the head itself
    EXPECT_EQ(end.angle, 0.0f);
    expect_near(end.u, {1, 0}, "heading 0");
    // Three equal points give the same zero difference in mid-flight, not just at the end.
    const quil_fx::bow_flight still{{5, 5}, {5, 5}, {5, 5}};
    EXPECT_EQ(still.head(0.2, 0.03).angle, 0.0f);
}

TEST(FxBowStreaks, ThreeLinesBehindTheHeadTheMiddleOneInItsOwnColour) {
    struct Row {
        float taper;
        Vec2 end_left;
    };
    const eng::Color outer{1, 0.8f, 0.3f, 0.45f}, middle{1, 0.5f, 0.1f, 0.45f};
    // Taper scales the sideways offset at the end near the head: 0 brings the outer lines together
    // on the axis, while 0.4 leaves 0.4 × 17 = 6.8 px.
    for (Row row : {Row{0, {-44, 0}}, Row{0.4f, {-44, -6.8f}}}) {
        eng::DrawList list;
        eng::Canvas c(list);
        quil_fx::bow_streaks(c, {0, 0}, {1, 0}, {0, 1}, 17, 155, 44, row.taper, outer, middle, 2.8f);
        const DrawProbe p(list);
        ASSERT_EQ(p.size(), 3u);
        // The lines run from 155 px behind the head to 44 px behind it, so the first point is the
        // far one.
        expect_near(p.points(p.commands()[0])[0], {-155, -17}, "outer line starts O aside");
        expect_near(p.points(p.commands()[0])[1], row.end_left, "and ends taper × O aside");
        expect_near(p.points(p.commands()[1])[0], {-155, 0}, "middle line");
        expect_near(p.points(p.commands()[2])[0], {-155, 17}, "other outer line");
        EXPECT_EQ(p.commands()[0].color, outer);
        EXPECT_EQ(p.commands()[1].color, middle);
        EXPECT_EQ(p.commands()[2].color, outer);
        EXPECT_EQ(p.commands()[1].width, 2.8f);
    }
}

TEST(FxBowStar, TheDotGrowsAndTheRaysSpreadOnAFlattenedCircle) {
    struct Row {
        const quil_fx::BowStar* star;
        int index;
        double q;
    };
    for (Row row : {Row{&quil_fx::BOW_STAR_TRUY_PHONG, 2, 0.5}, Row{&quil_fx::BOW_STAR_LIEN_CHAU, 5, 0.25},
                    Row{&quil_fx::BOW_STAR_TIEN_TRAN, 3, 0.75}}) {
        const quil_fx::BowStar& s = *row.star;
        eng::DrawList list;
        eng::Canvas c(list);
        quil_fx::bow_impact_star(c, {400, 300}, row.q, s, row.index);
        const DrawProbe p(list);
        ASSERT_EQ(p.size(), size_t(3 + s.rays));
        // The brightness rises and falls over the star's life: it is 1 at q 0.5 and about 0.71 at
        // both 0.25 and 0.75, while the radius just keeps growing.
        const double b = std::sin(eng::PI * row.q);
        // Three discs make up the dot and the last has its true radius; the rays follow from
        // command 3 on.
        EXPECT_FLOAT_EQ(p.commands()[2].width, eng::lerp(s.r0, s.r1, float(row.q))) << "the dot's own radius";
        EXPECT_NEAR(p.commands()[2].color.a, 0.9 * s.dot_alpha * b, 1e-6);
        for (int j = 0; j < s.rays; ++j) {
            const eng::DrawCommand& ray = p.commands()[size_t(3 + j)];
            // The rays share the full turn evenly, and the index turns the whole star by
            // phase_step, so stars of neighbouring targets need not look alike.
            const float a = eng::TAU * float(j) / float(s.rays) + s.phase_step * float(row.index);
            const Vec2 d{std::cos(a), 0.72f * std::sin(a)};
            const float q = float(row.q);
            expect_near(p.points(ray)[0], Vec2{400, 300} + d * (q * s.g0), "ray start");
            // The term g2 is not scaled by q, so at the very start a ray already reaches g2
            // outwards while its inner end is still at the centre.
            expect_near(p.points(ray)[1], Vec2{400, 300} + d * (q * s.g1 + s.g2), "ray end");
            EXPECT_EQ(ray.width, s.width);
            EXPECT_NEAR(ray.color.a, s.ray_alpha * b, 1e-6);
            const eng::Color want = j % 2 == 0 ? s.ray_even : s.ray_odd;
            // Alpha was checked on its own above; setting it to 1 on both sides leaves just the
            // colour to compare.
            EXPECT_EQ(ray.color.with_alpha(1), want.with_alpha(1)) << "ray " << j;
        }
    }
    EXPECT_EQ(quil_fx::BOW_STAR_TIEN_TRAN.ray_odd, quil_fx::BOW_WIND) << "its odd rays are wind";
}

}  // namespace
