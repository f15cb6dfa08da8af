// Signature effects through the real layer: spawn_glow's record, the kinds' lifetimes, the three
// passes' dispatch, and the two ground drawings the ground pass makes itself.
#include <gtest/gtest.h>

#include <memory>

#include "fx_rig.h"
#include "game/fx/quil_fx_kinds.h"

namespace {

using eng::DrawOp;
using eng::Vec2;
using fx_test::LayerRig;

// These tests spawn effects on a real layer, step and draw it by hand, and check both the stored
// records and the commands left on the separate canvases. A record is written at spawn, aged by
// frame(), and painted according to its kind, so most tests spawn first, then call frame(), then
// read a canvas. The rig's SetUp reseeds the layer, and rec(i) is a reference into the layer's own
// list, so it must not be kept across another spawn. The last test calls a ground painter
// directly, without a layer.
class FxGlow : public LayerRig {};

TEST_F(FxGlow, ToIsPosOnlyForExactlyZeroZero) {
    layer->spawn_glow("lotus", {100, 200}, 1, {1, 1, 1}, 1.0f, {0, 0});
    layer->spawn_glow("lotus", {100, 200}, 1, {1, 1, 1}, 1.0f, {0, 1});
    // Negative zero compares equal to zero, so this end point counts as left out and becomes pos,
    // unlike (0, 1) above.
    layer->spawn_glow("lotus", {100, 200}, 1, {1, 1, 1}, 1.0f, {-0.0f, 0.0f});
    EXPECT_EQ(rec(0).to, Vec2(100, 200));
    EXPECT_EQ(rec(0).from, Vec2(100, 200));
    EXPECT_EQ(rec(1).to, Vec2(0, 1)) << "a pixel away is a real end point";
    EXPECT_EQ(rec(2).to, Vec2(100, 200));
}

TEST_F(FxGlow, LifetimesComeFromTheTableAndEveryOtherKindLivesPointEight) {
    struct Row {
        const char* kind;
        double dur;
    };
    for (Row r : {Row{"tien_tran", 7.45}, Row{"kinh_hong", 0.95}, Row{"beast45", 4.6}, Row{"loi_dieu", 4.6},
                  Row{"lotus", 1.35}, Row{"kiem_khi", 0.72}, Row{"arrow_rain", 1.05}, Row{"foo", 0.8},
                  Row{"burst", 0.8}}) {
        // Emptying the layer makes rec() the row's own record and keeps an earlier row from
        // satisfying has_fx_kind.
        layer->clear_all();
        layer->spawn_glow(r.kind, {0, 0}, 1, {1, 1, 1});
        EXPECT_DOUBLE_EQ(rec().dur, r.dur) << r.kind;
        EXPECT_TRUE(layer->has_fx_kind(r.kind));
    }
}

TEST_F(FxGlow, ARecordKeepsWhatItWasGiven) {
    layer->spawn_glow("kiem_ha", {10, 20}, -1, {0.5f, 0.8f, 1.0f}, 1.4f, {300, 40}, {}, eng::empty_object(), 3);
    const fx_record& r = rec();
    EXPECT_EQ(r.kind_id, quil_fx::Kind::Signature);
    EXPECT_EQ(quil_fx::GLOW_KINDS[size_t(r.glow)].name, "kiem_ha");
    EXPECT_EQ(r.dir, -1);
    EXPECT_EQ(r.wt, 3);
    EXPECT_FLOAT_EQ(r.scale, 1.4f);
    EXPECT_EQ(r.color, eng::Color(0.5f, 0.8f, 1.0f));
    EXPECT_FALSE(r.tex.valid());
    EXPECT_GE(r.seed, 0.0);
    EXPECT_LT(r.seed, 100.0);
    // Copied by value because the next spawn can leave r dangling.
    const double first_seed = r.seed;
    layer->spawn_glow("kiem_ha", {10, 20}, 1, {1, 1, 1});  // may move the records: r is not read again
    EXPECT_NE(rec(1).seed, first_seed) << "a fresh seed per spawn";
    EXPECT_EQ(rec(1).wt, 5) << "the default weapon type";
}

TEST_F(FxGlow, TargetsAreCopiedAndBoundedToSixtyFour) {
    auto targets = std::make_unique<std::vector<Vec2>>();
    for (int i = 0; i < 100; ++i) targets->push_back({float(i), float(2 * i)});
    layer->spawn_glow("lien_chau", {0, 0}, 1, {1, 1, 1}, 1.0f, {5, 5}, *targets);
    // Freed before the record is read, so a record that only pointed at the caller's vector would
    // fail here. Of the points (i, 2i) the first 64 stay, which makes the last one (63, 126).
    targets.reset();  // the caller's list is gone; the record keeps its own copy
    const fx_record& r = rec();
    ASSERT_EQ(r.targets.size(), 64u);
    EXPECT_EQ(r.targets[0], Vec2(0, 0));
    EXPECT_EQ(r.targets[63], Vec2(63, 126));
    frame(0.1);
    EXPECT_EQ(rec().targets[63], Vec2(63, 126));
}

TEST_F(FxGlow, AKindOutsideTheTableIsASimpleKindOfTheMainPassOnly) {
    layer->spawn_glow("foo", {0, 0}, 1, {1, 0.5f, 0.2f});
    layer->spawn_glow("ring", {0, 0}, 1, {1, 0.5f, 0.2f});
    EXPECT_EQ(rec(0).kind_id, quil_fx::Kind::Other);
    EXPECT_FLOAT_EQ(rec(1).radius, 64.0f);
    // Both kinds fall back to 0.8 s, so this draws them halfway through their lives.
    frame(0.4);
    EXPECT_EQ(ground().size(), 0u);
    EXPECT_EQ(glow().size(), 0u);
    const auto m = main();
    EXPECT_EQ(m.count(DrawOp::Stroke), 8u + 2u) << "the eight spokes, then the ring's two outlines";
    EXPECT_EQ(m.count(DrawOp::Disc), 1u);
}

TEST_F(FxGlow, PhapTranLiesOnTheGroundOnly) {
    layer->spawn_glow("phap_tran", {400, 300}, 1, {1, 0.85f, 0.4f});
    frame(0.3);
    // Only the ground and main canvases are checked here; the glow canvas is not asserted.
    EXPECT_GT(ground().size(), 0u);
    EXPECT_EQ(main().size(), 0u) << "never drawn as a simple kind";
    EXPECT_EQ(ground().first_non_finite(), "");
}

TEST_F(FxGlow, TwoRecordsOfOneKindAreBothDrawnFromTheirOwnRecords) {
    layer->spawn_glow("thai_cuc", {100, 100}, 1, {1, 1, 1});
    const size_t one = [&] {
        frame(0.2);
        return ground().size();
    }();
    layer->spawn_glow("thai_cuc", {600, 100}, 1, {1, 1, 1});
    frame(0.2);
    // The first record is now 0.4 s old and the second 0.2 s, so the doubling also relies on the
    // command count being equal at both ages.
    EXPECT_EQ(ground().size(), 2 * one);
    const eng::Rect2 b = ground().point_bounds();
    EXPECT_LT(b.x, 100.0f);
    EXPECT_GT(b.x + b.w, 600.0f) << "each about its own point";
}

TEST_F(FxGlow, ASignatureKindThroughSpawnFxIsDrawnAsThatKind) {
    layer->spawn_fx({50, 60}, "thai_cuc");
    const fx_record& r = rec();
    EXPECT_EQ(r.kind_id, quil_fx::Kind::Signature);
    EXPECT_EQ(r.to, Vec2(50, 60));
    EXPECT_EQ(r.scale, 1.0f);
    EXPECT_EQ(r.seed, 0.0);
    frame(0.1);
    EXPECT_GT(ground().size(), 0u);
    eng::DrawList own;
    eng::Canvas c(own);
    // Painters take progress, not seconds: age 0.1 s over a life of 1.3 s is about 0.077. Only the
    // number of commands is compared.
    quil_fx::route(r.glow).main(c, r, 0.1 / 1.3);
    EXPECT_EQ(main().size(), own.commands().size()) << "its own main painter, not a simple kind";
}

TEST(FxGroundDrawings, ThePhapTranShadowGrowsAndFadesOnItsEnvelope) {
    fx_record r;
    r.pos = {0, 0};
    struct Row {
        double k;
        float rx;      // the first ellipse's half-width / 1.04
        float alpha;   // the envelope a
    };
    // An rx of 0 means the size is not checked in that row. At k 0.04 the fade-in is half done, so
    // the two fills expect alphas 0.31 and 0.225.
    for (Row row : {Row{0.0, 0.55f * 126, 0.0f}, Row{0.04, 0, 0.5f}, Row{0.3, 126, 1.0f}, Row{0.6, 126, 1.0f},
                    Row{1.0, 126, 0.0f}}) {
        eng::DrawList list;
        eng::Canvas c(list);
        quil_fx::_ground_phap_tran(c, r, row.k);
        const test::DrawProbe p(list);
        const auto fills = p.of(DrawOp::Fill);
        ASSERT_GE(fills.size(), 2u);
        const auto shadow = p.points(*fills[0]);
        if (row.rx > 0) {
            // With pos at the origin the outline's first point lies at x = half-width: at k 0 that
            // is 1.04 × 0.55 × 126, about 72.1.
            EXPECT_NEAR(shadow[0].x, 1.04f * row.rx, 1e-3) << row.k;
        }
        EXPECT_NEAR(fills[0]->color.a, 0.62f * row.alpha, 1e-6) << row.k;
        EXPECT_NEAR(fills[1]->color.a, 0.45f * row.alpha, 1e-6) << row.k;
    }
}

}  // namespace
