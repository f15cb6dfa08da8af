// Sprite strips through the real layer: lifetimes, frames, fades, anchoring, flight, mirroring,
// grouping by picture and the silent refusals.
#include <gtest/gtest.h>

#include <cmath>

#include "fx_rig.h"
#include "support/log_capture.h"

namespace {

using eng::DrawOp;
using fx_test::LayerRig;

// Reads back what the strips node recorded. The tests spawn through the layer, run a frame and
// then compare the recorded cell with the record it came from; the frame number is recovered from
// texture coordinates, so it checks the picture part really shown and not a stored counter.
class FxStrips : public LayerRig {
protected:
    /** The one strip cell recorded: its frame index (cells 8 px wide) and its command. */
    const eng::DrawCommand& cell() const {
        const auto& cmds = layer->strips_node()->draw_list().commands();
        EXPECT_EQ(cmds.size(), 1u);
        return cmds.front();
    }
    int frame_of(const eng::DrawCommand& c, const fx_record& r) const {
        const auto uv = strips().uvs(c);
        // Takes the smaller of the two horizontal coordinates, because a mirrored cell has them
        // swapped. A left edge at texel 48 gives 48 / 8 = frame 6.
        const float x0 = test::DrawProbe::texel_of({std::min(uv[0].x, uv[1].x), uv[0].y}, r.tex).x;
        return int(std::floor(x0 / 8.0f));
    }
};

TEST_F(FxStrips, ACentredThirteenFrameStripPlaysAtTwelveFramesASecondAndFadesOverItsLastFifth) {
    ASSERT_TRUE(fx_test::write_strip(dir.path(), "kim_basic_slash"));
    layer->spawn_strip({100, 200}, "kim_basic_slash");
    ASSERT_EQ(layer->active_fx(), 1);
    EXPECT_DOUBLE_EQ(rec().dur, 13.0 / 12.0);

    for (int i = 0; i < 120; ++i) frame(1.0 / 240.0);  // 0.5 s summed from frame times: k × 13 = 5.99999…
    // A plain floor of 5.99999… would give frame 5, so the choice of frame has to absorb the
    // rounding that builds up from summed frame times.
    EXPECT_EQ(frame_of(cell(), rec()), 6);
    frame(0.01);
    EXPECT_EQ(frame_of(cell(), rec()), 6) << "t = 0.51";
    EXPECT_EQ(cell().color, eng::Color(1.12f, 1.12f, 1.12f, 1.0f)) << "full strength before k = 0.8";

    frame(0.44);  // t = 0.95, k = 0.877
    EXPECT_EQ(frame_of(cell(), rec()), 11);
    // The fade runs from 1 to 0 between k = 0.8 and k = 1: (1 - 0.877) / 0.2 = 0.615. It acts on
    // alpha alone, and red keeps its 1.12.
    EXPECT_NEAR(cell().color.a, 0.615f, 1e-3);
    EXPECT_FLOAT_EQ(cell().color.r, 1.12f);

    // Time is also summed here because the record cannot be read once it is dropped. The limit of
    // 2 s ends the loop if the strip never expires.
    double t = rec().t;
    while (layer->active_fx() > 0 && t < 2.0) {
        frame(0.01);
        t += 0.01;
        if (layer->active_fx() > 0 && rec().t >= 1.0) {
            EXPECT_EQ(frame_of(cell(), rec()), 12) << "the last frame stays";
        }
    }
    // Together the two bounds pin the drop to a single step: 1.08 s is still short of 13/12 ≈
    // 1.083 s, and 1.09 s is past it.
    EXPECT_GE(t, 13.0 / 12.0);
    EXPECT_LT(t - 0.01, 13.0 / 12.0) << "dropped by the first step that reaches its lifetime";
    EXPECT_TRUE(layer->strips_node()->draw_list().empty());
}

TEST_F(FxStrips, AnchoringAndScaleSetTheRectangle) {
    struct Row {
        const char* name;
        float scale;
        eng::Rect2 box;  // around a spawn at (0, 0)
    };
    // The test pictures have cells 8 px wide, so these sizes must come from the strip's own row
    // and not from the picture. In the last row, scale 0.5 halves a 180 × 110 box and keeps it
    // centred.
    const Row rows[] = {
        {"moc_basic", 1.0f, {-140, -264, 280, 264}},       // feet-anchored: bottom edge on the point
        {"kim_basic_slash", 1.0f, {-160, -125.5f, 320, 251}},  // centred
        {"hit", 0.5f, {-45, -27.5f, 90, 55}},
    };
    for (const Row& r : rows) {
        ASSERT_TRUE(fx_test::write_strip(dir.path(), r.name));
        // Leaves one strip at a time, since the bounds below are taken over everything recorded.
        layer->clear_all();
        layer->spawn_strip({0, 0}, r.name, 1, r.scale);
        frame(0.01);
        const eng::Rect2 b = strips().point_bounds();
        EXPECT_FLOAT_EQ(b.x, r.box.x) << r.name;
        EXPECT_FLOAT_EQ(b.y, r.box.y) << r.name;
        EXPECT_FLOAT_EQ(b.w, r.box.w) << r.name;
        EXPECT_FLOAT_EQ(b.h, r.box.h) << r.name;
    }
}

TEST_F(FxStrips, AProjectileFliesStraightOverClampedTimeAndStopsShortOfItsEnd) {
    ASSERT_TRUE(fx_test::write_strip(dir.path(), "kim_aoe"));
    struct Row {
        float dx;
        double dur;
    };
    // The flight time is distance / 800, held between 0.24 s and 0.5 s: 300 px gives 0.375 s,
    // while 100 px (0.125 s) is raised and 1000 px (1.25 s) is cut. The velocity uses the clamped
    // time, so the longest flight moves at 2000 px/s and still covers its distance.
    for (Row r : {Row{100, 0.24}, Row{300, 0.375}, Row{1000, 0.5}}) {
        layer->clear_all();
        layer->spawn_projectile_strip({50, 80}, {50 + r.dx, 80}, "kim_aoe");
        ASSERT_EQ(layer->active_fx(), 1);
        EXPECT_DOUBLE_EQ(rec().dur, r.dur) << r.dx;
        EXPECT_FLOAT_EQ(rec().vel.x, float(r.dx / r.dur)) << r.dx;
        EXPECT_EQ(rec().vel.y, 0.0f);
        EXPECT_FALSE(rec().bottom) << "flown strips are centred whatever their row says";
    }
    // Over 300 px: drawn centred on the moving point, the last drawing short of `to`.
    layer->clear_all();
    layer->spawn_projectile_strip({0, 0}, {300, 0}, "kim_aoe");
    float last_x = -1;
    while (layer->active_fx() > 0) {
        frame(1.0 / 60.0);
        // The step that ends the flight leaves no cell to measure, so the position from the frame
        // before is kept.
        if (layer->active_fx() == 0) break;
        const eng::Rect2 b = strips().point_bounds();
        EXPECT_FLOAT_EQ(b.y, -331.0f / 2) << "centred";
        last_x = b.x + b.w / 2;
    }
    // At 800 px/s the 22nd frame (0.367 s) draws the strip near x = 293; the 23rd would pass 0.375
    // s and drops it instead.
    EXPECT_GT(last_x, 280.0f);
    EXPECT_LT(last_x, 300.0f);
}

TEST_F(FxStrips, AProjectileGoingLeftIsMirroredAndOneGoingStraightDownIsNot) {
    ASSERT_TRUE(fx_test::write_strip(dir.path(), "golden_arrow"));
    struct Row {
        eng::Vec2 to;
        int dir;
    };
    // The sign of the horizontal travel alone decides the direction, and zero travel counts as
    // facing right.
    for (Row r : {Row{{-200, 0}, -1}, Row{{0, 200}, 1}, Row{{200, 0}, 1}}) {
        layer->clear_all();
        layer->spawn_projectile_strip({0, 0}, r.to, "golden_arrow");
        EXPECT_EQ(rec().dir, r.dir);
        frame(0.01);
        const auto uv = strips().uvs(cell());
        EXPECT_EQ(uv[0].x > uv[1].x, r.dir < 0) << "the cell is read backwards only when mirrored";
    }
}

TEST_F(FxStrips, CellsAreGroupedByPictureKeepingOrderWithinEach) {
    const char* names[] = {"kim_aoe", "moc_aoe", "thuy_aoe", "hoa_aoe"};
    for (const char* n : names) ASSERT_TRUE(fx_test::write_strip(dir.path(), n));
    // Spawns the pictures in turn, so drawing in plain spawn order would change picture at every
    // cell, giving 20 runs instead of four.
    for (int i = 0; i < 20; ++i) layer->spawn_strip({float(i), 0}, names[i % 4]);
    frame(0.01);
    const auto probe = strips();
    ASSERT_EQ(probe.size(), 20u);
    const eng::Texture pictures[] = {rec(0).tex, rec(1).tex, rec(2).tex, rec(3).tex};
    // The runs follow the order in which the pictures first appear. The first run holds spawns 0,
    // 4, 8, 12 and 16, whose left edges are their x less half of the 400 px width: -200, -196,
    // -192 and so on.
    EXPECT_EQ(probe.picture_runs(pictures), (std::vector<int>{0, 1, 2, 3})) << "one run per picture";
    // Within the first picture's run, the cells keep their spawn order.
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(probe.points(probe.commands()[i])[0].x, float(4 * i) - 200.0f);
}

TEST_F(FxStrips, AnUnknownNameOrAMissingPictureSpawnsNothingAndSaysNothing) {
    // Capturing starts before the first spawn, so a message from any of the four calls would be
    // seen.
    test::LogCapture log;
    layer->spawn_strip({0, 0}, "no_such_strip");
    layer->spawn_strip({0, 0}, "meteor");  // a known row whose picture is missing
    layer->spawn_projectile_strip({0, 0}, {100, 0}, "meteor");
    // A name containing a path is refused like any unknown name: no record and no message.
    layer->spawn_projectile_strip({0, 0}, {100, 0}, "../fx/fx_meteor");
    EXPECT_EQ(layer->active_fx(), 0);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(FxStrips, AStripCountsAsKindStripAtOnceAndNotByItsName) {
    ASSERT_TRUE(fx_test::write_strip(dir.path(), "kim_aoe"));
    layer->spawn_strip({0, 0}, "kim_aoe");
    EXPECT_TRUE(layer->has_fx_kind("strip")) << "before any step";
    EXPECT_FALSE(layer->has_fx_kind("kim_aoe"));
    // Kinds must match as a whole, unlike has_number_containing, which accepts part of a text.
    EXPECT_FALSE(layer->has_fx_kind("stri"));
    while (layer->active_fx() > 0) frame(0.1);
    EXPECT_FALSE(layer->has_fx_kind("strip"));
}

}  // namespace
