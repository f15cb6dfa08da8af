// The simple kinds of the main pass, each drawn from a spawned record, and the bounds every
// spawn puts on what callers hand in.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/render/canvas.h"
#include "fx_rig.h"
#include "game/fx/quil_fx_simple.h"

namespace {

using eng::DrawOp;
using eng::Vec2;
using fx_test::LayerRig;

// Tests spawn through the layer, then call paint, which hands the record to its painter directly.
// That gives an exact k without stepping the layer's clock.
class FxSimple : public LayerRig {
protected:
    /** The main pass of the first record alone at progress k, on a canvas of our own. */
    test::DrawProbe paint(double k) {
        // The list is reused by every call, so the commands of the previous paint must go first or
        // the counts would add up.
        list.clear();
        eng::Canvas c(list);
        const fx_record& r = rec();
        // A valid texture decides between the two painters. The same "hit" spawn therefore ends in
        // the star or in the picture, depending on whether its file could be loaded.
        if (r.tex.valid()) quil_fx::_draw_picture(c, r, k);
        else quil_fx::_draw_simple(c, r, k);
        return test::DrawProbe(list);
    }
    float angle_of(Vec2 p) const { return (p - rec().pos).angle(); }

    // A member rather than a local of paint, so that the list still exists when a test reads the
    // returned probe.
    eng::DrawList list;
};

TEST_F(FxSimple, ASlashMirroredByDirMinusOneKeepsItsSideAndSweepsBack) {
    layer->spawn_fx({100, 100}, "slash", -1);
    const auto probe = paint(0.0);
    const auto arcs = probe.of(DrawOp::Stroke);
    ASSERT_EQ(arcs.size(), 3u);
    const float radii[] = {55, 77, 99}, widths[] = {7, 5.2f, 3.4f};
    for (int i = 0; i < 3; ++i) {
        const auto pts = probe.points(*arcs[i]);
        ASSERT_EQ(pts.size(), 24u);
        // The arc runs from −0.5 to 1.1 rad, 1.6 rad in 23 segments. The cosine is positive over
        // that whole span, so even with dir −1 the slash stays on the +x side of the record, and
        // its first point is at the smaller angle.
        EXPECT_NEAR(angle_of(pts.front()), -0.5f, 1e-4) << "from the smaller end angle";
        EXPECT_NEAR(angle_of(pts.back()), 1.1f, 1e-4);
        EXPECT_NEAR((pts[5] - rec().pos).length(), radii[i], 1e-3);
        EXPECT_FLOAT_EQ(arcs[i]->width, widths[i]);
        EXPECT_EQ(arcs[i]->flags & eng::draw_flag::Antialiased, 0);
    }
    EXPECT_FLOAT_EQ(arcs[0]->color.a, 1.0f);
}

TEST_F(FxSimple, CircleOutlinesCloseOnTheirFirstPoint) {
    struct Row {
        const char* kind;
        size_t stroke;  // which stroke is the outline
        size_t points;
    };
    // The point counts include the repeated closing point, so 36 points make 35 segments. A ring
    // has two outlines, which is why it appears twice with different stroke indices.
    for (Row r : {Row{"heal", 0, 36}, Row{"levelup", 0, 36}, Row{"ring", 0, 40}, Row{"ring", 1, 36}}) {
        layer->clear_all();
        layer->spawn_fx({0, 0}, r.kind);
        const auto probe = paint(0.3);
        const auto strokes = probe.of(DrawOp::Stroke);
        // Guards the index below: strokes[1] needs at least two strokes.
        ASSERT_GT(strokes.size(), r.stroke) << r.kind;
        const auto pts = probe.points(*strokes[r.stroke]);
        ASSERT_EQ(pts.size(), r.points) << r.kind;
        EXPECT_NEAR(pts.back().x, pts.front().x, 1e-3) << r.kind;
        EXPECT_NEAR(pts.back().y, pts.front().y, 1e-3) << r.kind;
    }
    layer->clear_all();
    layer->spawn_fx({0, 0}, "levelup");
    EXPECT_DOUBLE_EQ(rec().dur, 1.4);
    EXPECT_EQ(paint(0.5).count(DrawOp::Disc), 10u) << "ten rising dots";
}

TEST_F(FxSimple, ABurstWithoutItsRingDrawsShardsAndCoreOnly) {
    layer->spawn_burst({0, 0}, {1, 0.78f, 0.35f}, false, false);
    auto probe = paint(0.5);
    EXPECT_EQ(probe.count(DrawOp::Stroke), 10u) << "ten shards";
    EXPECT_EQ(probe.count(DrawOp::Disc), 11u) << "a tip per shard and the core";
    layer->clear_all();
    layer->spawn_burst({0, 0}, {1, 0.78f, 0.35f}, true, true);
    EXPECT_DOUBLE_EQ(rec().dur, 0.75);
    probe = paint(0.5);
    EXPECT_EQ(probe.count(DrawOp::Stroke), 15u) << "fourteen shards and the ring";
    // Shards droop: the outer end of the first sinks 40k² against the inner end's 26k².
    const auto shard = probe.points(*probe.of(DrawOp::Stroke)[0]);
    // The seed is the angle of the first shard, and the 0.72 flattens its circle vertically. At k
    // = 0.5 the outer end lies 75 out and sinks 40 × 0.25 = 10; the inner end lies at 0.45 of that
    // and sinks 26 × 0.25 = 6.5.
    const Vec2 u{float(std::cos(rec().seed)), 0.72f * float(std::sin(rec().seed))};
    EXPECT_NEAR(shard[1].y, u.y * 75.0f + 10.0f, 1e-3);
    EXPECT_NEAR(shard[0].y, u.y * 75.0f * 0.45f + 6.5f, 1e-3);
}

TEST_F(FxSimple, ARingWithoutARadiusGrowsFromAThirdTowardSixtyFour) {
    layer->spawn_ring({0, 0});
    // The radii follow 64 × (0.35 + 0.65 k): 22.4 at 0, 43.2 at 0.5 and just under 64 near the
    // end. The ring sits at the origin, so a point's length is the radius.
    for (auto [k, radius] : {std::pair{0.0, 22.4f}, std::pair{0.5, 43.2f}, std::pair{0.999, 63.96f}}) {
        const auto probe = paint(k);
        const auto outer = probe.points(*probe.of(DrawOp::Stroke)[0]);
        EXPECT_NEAR(outer[0].length(), radius, 0.01) << k;
        EXPECT_NEAR(probe.points(*probe.of(DrawOp::Stroke)[1])[0].length(), radius * 0.72f, 0.01) << k;
    }
}

TEST_F(FxSimple, AHitWithoutItsPictureIsTheEightSpokeStar) {
    layer->spawn_fx({0, 0}, "hit", 1, "assets/fx/hit.png", {1, 0.75f, 0.45f});
    EXPECT_FALSE(rec().tex.valid());
    const auto probe = paint(0.25);
    ASSERT_EQ(probe.count(DrawOp::Stroke), 8u);
    EXPECT_EQ(probe.count(DrawOp::Disc), 1u);
    // Eight spokes lie 45° apart, so the one at index 2 is at 90° and its y alone is its distance
    // from the centre: 20.5 for the inner end and 39 for the outer at k = 0.25.
    const auto spoke = probe.points(*probe.of(DrawOp::Stroke)[2]);
    EXPECT_NEAR(spoke[0].y, 12 + 34 * 0.25f, 1e-4) << "the third spoke points straight down";
    EXPECT_NEAR(spoke[1].y, 26 + 52 * 0.25f, 1e-4);
}

TEST_F(FxSimple, AHitPictureGrowsAndMirrorsOnlyForNegativeDir) {
    ASSERT_TRUE(fx_test::write_strip(dir.path(), "hit"));  // any picture will do
    // write_strip names its file fx_hit.png, while the spawn below asks for hit.png, hence the
    // copy.
    std::filesystem::copy_file(dir / "assets/fx/fx_hit.png", dir / "assets/fx/hit.png");
    for (int d : {1, 0, -1}) {
        layer->clear_all();
        layer->spawn_fx({10, 20}, "hit", d, "assets/fx/hit.png", {1, 0.75f, 0.45f});
        ASSERT_TRUE(rec().tex.valid());
        const auto probe = paint(0.5);
        ASSERT_EQ(probe.size(), 1u);
        const auto uv = probe.uvs(probe.commands()[0]);
        // In a mirrored quad the left corner reads the right edge of the picture. A dir of 0 has
        // to count as unmirrored.
        EXPECT_EQ(uv[0].x > uv[1].x, d < 0) << "dir " << d;
        const eng::Rect2 b = probe.point_bounds();
        EXPECT_FLOAT_EQ(b.w, 155.0f) << "120 → 190";
        EXPECT_EQ(b.center(), Vec2(10, 20));
        EXPECT_EQ(probe.commands()[0].color, eng::Color(1, 0.75f, 0.45f, 0.5f));
    }
}

// ---- hostile input --------------------------------------------------------------------------

TEST_F(FxSimple, HugeAndNonFiniteInputStillGivesFiniteDrawings) {
    ASSERT_TRUE(fx_test::write_strip(dir.path(), "kim_aoe"));
    // huge lies just under the largest float, so merely doubling it overflows to infinity.
    const float huge = 3.4e38f, nan = std::numeric_limits<float>::quiet_NaN();
    const Vec2 points[] = {{huge, -huge}, {nan, 5}, {-huge, nan}};
    const eng::Color bad{nan, 1, nan, nan};
    for (Vec2 p : points) {
        layer->spawn_fx(p, "slash", 1, {}, bad);
        layer->spawn_fx(p, "levelup");
        layer->spawn_burst(p, bad, true);
        layer->spawn_ring(p, bad, nan);
        layer->spawn_ring(p, bad, huge);
        layer->spawn_strip(p, "kim_aoe", -1, nan);
        layer->spawn_strip(p, "kim_aoe", 1, huge);
        layer->spawn_projectile_strip(p, -p, "kim_aoe", huge);
        layer->spawn_number(p, "-99999999", bad, 1e30f, -5.0f);
        layer->spawn_number(p, "x", bad, nan, nan);
    }
    // Each of the three points adds eight effects and two numbers, which gives 24 and 6. Bad input
    // is thus bounded and kept, not refused.
    EXPECT_EQ(layer->active_fx(), 24);
    EXPECT_EQ(layer->active_numbers(), 6);
    // The steps add up, so the records are drawn at ages 0, 0.1 and 0.3.
    for (double dt : {0.0, 0.1, 0.2}) {
        frame(dt);
        for (const auto& probe : {main(), strips(), ground(), glow()}) EXPECT_EQ(probe.first_non_finite(), "");
    }
    for (const number_record& n : layer->numbers()) {
        // Comparisons with NaN are false, so these two checks reject a NaN size or pop as well as
        // one out of range.
        EXPECT_LE(n.size, 512);
        EXPECT_GE(n.pop, 0.0f);
    }
}

TEST_F(FxSimple, AStripThroughSpawnFxLivesButDrawsNothing) {
    layer->spawn_fx({0, 0}, "strip");
    EXPECT_TRUE(layer->has_fx_kind("strip"));
    EXPECT_DOUBLE_EQ(rec().dur, 0.55);
    frame(0.1);
    EXPECT_TRUE(strips().commands().empty()) << "no picture and no cells to divide by";
    EXPECT_TRUE(main().commands().empty());
    // The record is still listed for the strip pass after the frame; it is skipped when drawn, not
    // removed.
    EXPECT_EQ(layer->strips_node()->items.size(), 1u);
}

}  // namespace
