// The effects drawing kit on a recording canvas: its numbers, point lists and shapes.
#include <gtest/gtest.h>

#include <cmath>

#include "fx_rig.h"
#include "game/fx/quil_fx_math.h"
#include "game/fx/quil_fx_toolkit.h"

namespace {

using eng::DrawOp;
using eng::Vec2;
using namespace quil_fx;

TEST(FxToolkitNumbers, HashEnvelopeEaseAndAlpha) {
    EXPECT_NEAR(_hash01(0), 0.8193117, 1e-7);
    EXPECT_NEAR(_hash01(1), 0.1046824, 1e-7);
    EXPECT_NEAR(_hash01(37.25 + 3.7 * 5), _hash01(37.25 + 18.5), 1e-15) << "equal seeds, equal details";
    struct Env {
        double k, in, out, want;
    };
    // The envelope climbs over the first part of the life, holds 1, then falls to the end: 0.05 /
    // 0.1 = 0.5 on the way up, (1 − 0.84) / (1 − 0.68) = 0.5 on the way down. In 0 and out 1 leave
    // ramps of no width, which must still give 1.
    for (Env e : {Env{0.05, 0.1, 0.68, 0.5}, Env{0.84, 0.1, 0.68, 0.5}, Env{1.0, 0.1, 0.68, 0.0},
                  Env{0.04, 0.08, 0.72, 0.5}, Env{0.5, 0.1, 0.68, 1.0}, Env{0.3, 0.0, 1.0, 1.0}})
        EXPECT_NEAR(_env(e.k, e.in, e.out), e.want, 1e-12) << e.k;
    EXPECT_DOUBLE_EQ(_env(0.05), 0.5) << "defaults 0.1 and 0.68";
    EXPECT_DOUBLE_EQ(_ease_out(0.5), 0.875);
    EXPECT_DOUBLE_EQ(_ease_out(-1), 0.0);
    EXPECT_DOUBLE_EQ(_ease_out(2), 1.0);
    // The second argument replaces the colour's alpha and does not scale it: 0.1 with 1.4 gives 1
    // after clamping, not 0.14. Not-a-number becomes 0, so nothing shows.
    EXPECT_EQ(_ca({0.2f, 0.4f, 0.6f, 0.1f}, 1.4), eng::Color(0.2f, 0.4f, 0.6f, 1.0f));
    EXPECT_EQ(_ca({1, 1, 1, 1}, -3).a, 0.0f);
    EXPECT_EQ(_ca({1, 1, 1, 1}, std::nan("")).a, 0.0f);
}

TEST(FxToolkitNumbers, SharedHelpers) {
    EXPECT_DOUBLE_EQ(fposmod(-0.25, 1), 0.75);
    EXPECT_DOUBLE_EQ(fposmod(2.5, 1), 0.5);
    // Adding 1 to −1e-18 gives exactly 1.0 in double precision, so the result needs a guard of its
    // own to stay below m.
    EXPECT_GE(fposmod(-1e-18, 1), 0.0);
    EXPECT_LT(fposmod(-1e-18, 1), 1.0) << "a tiny negative remainder must not round up to m";
    // A plain atan2 gives π or −π for a zero vector whose x is −0, so the angle would depend on
    // the sign of a zero.
    EXPECT_EQ(safe_angle({-0.0f, 0.0f}), 0.0f);
    EXPECT_EQ(safe_angle({-0.0f, -0.0f}), 0.0f);
    EXPECT_NEAR(safe_angle({0, 1}), eng::PI / 2, 1e-6);
    EXPECT_DOUBLE_EQ(smoothstep(0.5), 0.5);
    EXPECT_DOUBLE_EQ(smootherstep(2.0), 1.0);
    // At 0.5 the weights are 1/4, 1/2 and 1/4; the tangent is the full derivative, (10, 0) here,
    // not a unit vector.
    EXPECT_EQ(quad_point({0, 0}, {5, 10}, {10, 0}, 0.5f), Vec2(5, 5));
    EXPECT_EQ(quad_tangent({0, 0}, {5, 10}, {10, 0}, 0.5f), Vec2(10, 0));
    fx_record r;
    r.to = {3, 4};
    // Without targets the main target becomes a list of one; once targets exist it is not added to
    // them, or the last count would be 3.
    ASSERT_EQ(target_list(r).size(), 1u);
    EXPECT_EQ(target_list(r)[0], Vec2(3, 4));
    const Vec2 pts[] = {{1, 1}, {2, 2}};
    r.targets.assign(pts);
    EXPECT_EQ(target_list(r).size(), 2u);
}

TEST(FxToolkitPoints, EllipsePetalAndCrescent) {
    Points<8> e;
    _ellipse_pts({10, 20}, 30, 12, 0.0f, 0.0f, eng::TAU, 4, e);
    ASSERT_EQ(e.size(), 5u);
    EXPECT_NEAR(e[4].x, e[0].x, 1e-4);
    EXPECT_NEAR(e[4].y, e[0].y, 1e-4);
    // rot slides the points along the same axis-aligned ellipse: it never turns the ellipse.
    for (float rot : {0.4f, 1.3f, -2.0f}) {
        _ellipse_pts({10, 20}, 30, 12, rot, 0.0f, eng::TAU, 4, e);
        for (size_t i = 0; i < e.size(); ++i) {
            const Vec2 d = e[i] - Vec2{10, 20};
            EXPECT_NEAR(d.x * d.x / 900 + d.y * d.y / 144, 1.0, 1e-5) << rot;
        }
        EXPECT_NEAR(e[0].x, 10 + 30 * std::cos(rot), 1e-4);
    }
    Points<16> petal;
    _petal_pts({0, 0}, 0.0f, 100, 20, petal);
    ASSERT_EQ(petal.size(), 16u);
    EXPECT_EQ(petal[0], Vec2(0, 0));
    EXPECT_NEAR(petal[8].x, 100, 1e-4) << "the tip";
    EXPECT_GT(petal[4].y, 0) << "first side bulges along +normal";
    EXPECT_LT(petal[12].y, 0);

    Points<46> cr;
    _crescent_pts({0, 0}, 0.3f, 80, 20, 1.28f, cr);
    // Points 0 to 22 run along the outer edge and 23 to 45 back along the inner one, so 0 meets 45
    // and 22 meets 23, and 34 is the inner middle at 80 − 20 = 60.
    ASSERT_EQ(cr.size(), 46u);
    EXPECT_NEAR((cr[0] - cr[45]).length(), 0, 1e-3) << "the horns meet";
    EXPECT_NEAR((cr[22] - cr[23]).length(), 0, 1e-3);
    EXPECT_NEAR(cr[34].length(), 60, 1e-3) << "thick deep in the middle";
    for (size_t i = 0; i < cr.size(); ++i) EXPECT_TRUE(std::isfinite(cr[i].x) && std::isfinite(cr[i].y)) << i;
}

class FxToolkitShapes : public ::testing::Test {
protected:
    test::DrawProbe probe() const { return test::DrawProbe(list); }
    // Declared before the canvas, which is built on it: members are initialised in this order.
    eng::DrawList list;
    eng::Canvas c{list};
};

TEST_F(FxToolkitShapes, GlowLineNeedsTwoPointsAndDrawsFourLayers) {
    const Vec2 one[] = {{0, 0}};
    _glow_line(c, one, {1, 0.5f, 0}, 4, 1);
    EXPECT_EQ(probe().size(), 0u);
    const Vec2 two[] = {{0, 0}, {50, 0}};
    _glow_line(c, two, {1, 0.5f, 0}, 4, 0.5);
    // Widths are 3.2, 1.7, 1 and 0.38 times the given 4, broadest first so that the thin white
    // core ends on top. Alphas are 0.16, 0.42, 0.85 and 0.55 times the given 0.5.
    const auto s = probe().of(DrawOp::Stroke);
    ASSERT_EQ(s.size(), 4u);
    const float widths[] = {12.8f, 6.8f, 4, 1.52f};
    const float alphas[] = {0.08f, 0.21f, 0.425f, 0.275f};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(s[i]->width, widths[i]);
        EXPECT_FLOAT_EQ(s[i]->color.a, alphas[i]);
        EXPECT_NE(s[i]->flags & eng::draw_flag::Antialiased, 0);
    }
    EXPECT_EQ(s[2]->color, eng::Color(1, 0.675f, 0.35f, 0.425f)) << "whitened by 0.35";
    EXPECT_EQ(s[3]->color, eng::Color(1, 1, 1, 0.275f));
}

TEST_F(FxToolkitShapes, TrigramsAndRunes) {
    struct Row {
        int pattern;
        size_t segments;
    };
    // The low three bits choose the lines: a set bit is one solid segment, a clear one two halves,
    // and each segment takes two strokes. Pattern 1 gives 1 + 2 + 2 = 5 segments; 8 and 15 repeat
    // 0 and 7.
    for (Row r : {Row{0, 6}, Row{7, 3}, Row{1, 5}, Row{8, 6}, Row{15, 3}}) {
        list.clear();
        _trigram(c, {0, 0}, 0.0f, 20, {1, 1, 1}, 1, r.pattern);
        EXPECT_EQ(probe().count(DrawOp::Stroke), 2 * r.segments) << r.pattern;
    }
    // Pattern 1: only the innermost line (nearest the ring's centre, along −r) is solid.
    list.clear();
    _trigram(c, {0, 0}, 0.0f, 20, {1, 1, 1}, 1, 1);
    const auto first = probe().points(*probe().of(DrawOp::Stroke)[0]);
    EXPECT_NEAR(first[0].x, -9.2f, 1e-4);
    EXPECT_NEAR(first[1].y - first[0].y, 2 * 0.78f * 20, 1e-4);

    // Variants 5, 1 and −3 lie four apart and must wrap to one shape. C++ gives −3 % 4 as −3, so a
    // bare remainder would not do.
    auto rune = [&](int variant) {
        eng::DrawList l;
        eng::Canvas rc(l);
        _rune(rc, {5, 5}, 10, 0.3f, {1, 0.8f, 0.2f}, 0.7, variant);
        return l;
    };
    const eng::DrawList r1 = rune(1), r5 = rune(5), r0 = rune(0), rm = rune(-3);
    EXPECT_EQ(r5.points(), r1.points()) << "variant 5 is variant 1";
    EXPECT_EQ(rm.points(), r1.points()) << "variant −3 is variant 1";
    EXPECT_EQ(test::DrawProbe(r0).count(DrawOp::Disc), 3u) << "the diamond's centre dot";
    EXPECT_EQ(test::DrawProbe(r0).count(DrawOp::Stroke), 8u);
}

TEST_F(FxToolkitShapes, TaijituKeepsItsSquashWhileItTurns) {
    for (float rot : {0.0f, 0.7f, 2.0f}) {
        list.clear();
        _draw_taijitu(c, {300, 200}, 50, rot, 1, 0.36f);
        const eng::Rect2 b = probe().point_bounds();
        // The squash has to be applied after the turn; the other way round the flattened disc
        // would tilt and its bounds would lose the ratio 0.36.
        EXPECT_NEAR(b.h / b.w, 0.36f, 0.004) << rot;
        EXPECT_NEAR(b.center().x, 300, 0.5) << rot;
        EXPECT_EQ(c.transform(), eng::Affine2::identity()) << "the frame is given back";
    }
    EXPECT_EQ(probe().count(DrawOp::Fill), 1u) << "the half disc";
    EXPECT_EQ(probe().count(DrawOp::Disc), 5u);
    EXPECT_EQ(probe().count(DrawOp::Stroke), 2u) << "the gold rim";
}

TEST_F(FxToolkitShapes, LensesAndCrescents) {
    _slash_lens(c, {0, 0}, 0.0f, 200, 10, {1, 0.9f, 0.5f}, 1);
    auto fills = probe().of(DrawOp::Fill);
    ASSERT_EQ(fills.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        const auto pts = probe().points(*fills[i]);
        ASSERT_EQ(pts.size(), 30u);
        EXPECT_NEAR(pts[0].x, -87.5f, 1e-3) << "blunt at 0.875 of the half-length";
        EXPECT_NEAR(pts[14].x, 87.5f, 1e-3);
    }
    EXPECT_FLOAT_EQ(fills[0]->color.a, 0.3f);
    EXPECT_FLOAT_EQ(fills[1]->color.a, 0.72f);
    const auto core = probe().of(DrawOp::Stroke);
    ASSERT_EQ(core.size(), 1u);
    // The fills stop 12.5 px short at both ends, while the core line runs the full 200 px and so
    // makes the sharp tips.
    EXPECT_EQ(probe().points(*core[0])[0], Vec2(-100, 0));
    EXPECT_FLOAT_EQ(core[0]->width, 3.0f);

    list.clear();
    _draw_crescent(c, {0, 0}, 1.0f, 60, 14, {0.5f, 0.8f, 1}, 1);
    EXPECT_EQ(probe().count(DrawOp::Fill), 3u);
    EXPECT_EQ(probe().first_non_finite(), "");

    list.clear();
    _slash_crescent(c, {0, 0}, 80, -1, 1, 6, {1, 0.5f, 0.2f}, 0.01);
    EXPECT_EQ(probe().size(), 0u) << "alpha 0.01 draws nothing";
    _slash_crescent(c, {0, 0}, 80, -1, 1, 6, {1, 0.5f, 0.2f}, 0.5);
    EXPECT_EQ(probe().count(DrawOp::Stroke), 72u);
    EXPECT_EQ(probe().count(DrawOp::Disc), 72u);
    EXPECT_FLOAT_EQ(probe().of(DrawOp::Stroke)[0]->width, std::max(2 * 12.6f * std::sin(eng::PI / 48), 0.5f));
}

class FxToolkitSword : public fx_test::LayerRig {};

TEST_F(FxToolkitSword, TheSwordNeedsItsPictureAndSomeAlpha) {
    eng::DrawList list;
    eng::Canvas c(list);
    _draw_sword_sprite(c, {0, 0}, 0.5f, 200, 1, {1, 0.8f, 0.3f});
    EXPECT_TRUE(list.empty()) << "no picture: no halo either";

    std::filesystem::create_directories(dir / "assets/td/mounts");
    ASSERT_TRUE(eng::save_png((dir / SWORD_PICTURE).string(), fx_test::strip_picture(1, 48, 16, {200, 200, 200, 255})));
    fx_test::TextureScope again(store, dir.path());  // a fresh cache: the miss is forgotten
    _draw_sword_sprite(c, {0, 0}, 0.5f, 200, 0.01, {1, 0.8f, 0.3f});
    EXPECT_TRUE(list.empty()) << "alpha 0.01 draws nothing";
    // Length 200 with thickness factor 2 gives a height of 80, not the 66.7 that the proportions
    // of the 48 × 16 file would give.
    _draw_sword_sprite(c, {100, 50}, 0.0f, 200, 0.5, {1, 0.8f, 0.3f}, 2.0f);
    const test::DrawProbe p(list);
    ASSERT_EQ(p.size(), 2u);
    const eng::DrawCommand& halo = p.commands()[0];
    // The halo starts 0.42 × 200 = 84 px left of the centre, inside the picture's 100, and its
    // alpha is 0.44 of the sword's 0.5.
    EXPECT_EQ(p.points(halo)[0], Vec2(16, 50));
    EXPECT_FLOAT_EQ(halo.width, 52.0f);
    EXPECT_FLOAT_EQ(halo.color.a, 0.22f);
    const eng::Rect2 b = p.point_bounds();  // the picture, through its frame
    // The picture sits off-centre: 52 of its 80 px lie above the centre line, so it spans y −2 to
    // 78.
    EXPECT_NEAR(b.y, 50 - 0.65f * 80, 0.01);
    EXPECT_NEAR(b.h, 80, 0.01);
    EXPECT_NEAR(b.x, 0, 0.01);
    EXPECT_EQ(p.commands()[1].color, eng::Color(1, 1, 1, 0.5f));
}

}  // namespace
