// The tribulation bolt: its jagged path and tapered stroke on a recording canvas; its colour and
// size through the tribulation; what each posed age draws on the paused layer; a far player's
// bolt; a second strike; finite numbers for hostile poses; and its real pixels.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "engine/render/canvas.h"
#include "engine/render/draw_list.h"
#include "fx_trib_rig.h"
#include "game/fx/quil_fx_math.h"
#include "game/fx/quil_fx_toolkit.h"
#include "game/fx/quil_fx_trib_sky.h"
#include "support/frame_capture.h"

namespace {

using eng::Color;
using eng::DrawOp;
using eng::Vec2;
using fx_test::drawn;
using fx_test::same_rgb;
using fx_test::TribRig;
using quil_fx::_bolt_pts;
using quil_fx::_bolt_stroke;
using quil_fx::_hash01;
using quil_fx::Points;

// The bolt is checked at three depths, mostly by reading back recorded draw commands. The path and
// stroke functions are called directly, LoneBolt hands one hand-built record to the bolt's draw
// function, and FxTribBolt goes through the effects layer. There a strike creates the record, a
// pose overwrites its ages and redraws, and the helpers search the resulting draw list by colour,
// width and end points. Expected positions are rebuilt from the record's own seed with the same
// hash, so they follow whatever seed the layer picked. Commands must be read before the next pose,
// which redraws the list.
constexpr Color VIOLET{0.62f, 0.42f, 1.0f};  // the stroke's widest pass
constexpr Color WHITE{1, 1, 1};
constexpr Color ICY{0.55f, 0.85f, 1.0f};
constexpr Color CRIMSON{1.0f, 0.42f, 0.55f};
constexpr Color GOLD{1.0f, 0.8f, 0.3f};
constexpr Color CRACK_DARK{0.05f, 0.03f, 0.08f};

// ---- the path and the stroke ------------------------------------------------------------------

TEST(FxBoltPath, ThirtyThreePointsFromEndToEndBentAlongUnitNormalsBySeed) {
    const Vec2 from{0, 0}, to{0, 400};
    Points<33> a, again, other;
    _bolt_pts(from, to, 12.5, 13, a);
    ASSERT_EQ(a.size(), 33u);
    EXPECT_EQ(a[0], from);
    EXPECT_EQ(a[32], to);
    // The first midpoint moves along (−dy, dx) normalised, here (−1, 0), by (h − 0.5)·2·amp.
    EXPECT_NEAR(a[16].x, -(_hash01(12.5) - 0.5) * 26, 1e-4);
    // The first normal is purely horizontal, so the midpoint's height stays at half of 400
    // whatever the hash gives.
    EXPECT_NEAR(a[16].y, 200, 1e-4);
    // Level 1, segment 1 (a[16] → to), its displacement shrunk by 0.52.
    const Vec2 n = Vec2{a[16].y - to.y, to.x - a[16].x}.normalized();
    // a[24] halves the stretch from a[16] to a[32] and moves by at most 13 · 0.52 = 6.76 px. The
    // normal is that of the already bent segment, not of the original line, so each level must be
    // placed before the next one is computed.
    const Vec2 want = (a[16] + to) * 0.5f + n * float((_hash01(12.5 + 131 + 17) - 0.5) * 2 * 13 * 0.52);
    EXPECT_NEAR(a[24].x, want.x, 1e-3);
    EXPECT_NEAR(a[24].y, want.y, 1e-3);
    float widest = 0;
    for (size_t i = 0; i < 33; ++i) widest = std::max(widest, std::fabs(a[i].x));
    // Five halvings can add at most 13 + 6.76 + 3.52 + 1.83 + 0.95, about 26.05 px. A normal left
    // at its segment's length would break this bound at once.
    EXPECT_LT(widest, 13 * (1 - std::pow(0.52, 5)) / 0.48 + 1e-3) << "unit normals: bounded by the amplitudes";
    // A path left straight would meet the upper bound too, so some real bend is required as well.
    EXPECT_GT(widest, 1.0f);

    _bolt_pts(from, to, 12.5, 13, again);
    _bolt_pts(from, to, 13.5, 13, other);
    bool same = true, differs = false;
    // The same seed must match at all 33 points, while one differing point is enough for the other
    // seed, because the two ends are equal for every seed.
    for (size_t i = 0; i < 33; ++i) {
        same = same && again[i] == a[i];
        differs = differs || other[i] != a[i];
    }
    EXPECT_TRUE(same) << "one seed, one shape";
    EXPECT_TRUE(differs) << "another seed, another shape";
}

TEST(FxBoltPath, NoAmplitudeIsAStraightLineAndAPointStaysAPoint) {
    Points<33> line, still;
    // 320 px over 32 segments puts the points 10 px apart: point 16 lies at x = 170.
    _bolt_pts({10, 20}, {330, 20}, 7.0, 0.0, line);
    for (size_t i = 0; i < 33; ++i) {
        EXPECT_NEAR(line[i].x, 10 + 10.0f * float(i), 1e-3) << i;
        EXPECT_FLOAT_EQ(line[i].y, 20) << i;
    }
    // The amplitude is not zero here, so only the zero-length direction can keep the points still.
    // Dividing by that length would turn them into NaN, which equals nothing.
    _bolt_pts({5, 7}, {5, 7}, 7.0, 16.0, still);
    ASSERT_EQ(still.size(), 33u);
    for (size_t i = 0; i < 33; ++i) EXPECT_EQ(still[i], Vec2(5, 7)) << "zero normals move nothing: " << i;
}

TEST(FxBoltStroke, FourTaperedPassesOfLinesWithRoundJoints) {
    Points<33> path;
    _bolt_pts({0, 0}, {0, 320}, 3.0, 10, path);
    eng::DrawList list;
    eng::Canvas c(list);
    // A segment needs two points, so a path of one must leave the list empty instead of reading
    // past its end.
    _bolt_stroke(c, path.view().first(1), ICY, 20, 1.0);
    EXPECT_EQ(list.commands().size(), 0u) << "one point draws nothing";

    const Color colour{0.3f, 0.6f, 0.9f};
    _bolt_stroke(c, path.view(), colour, 20, 0.5);
    const test::DrawProbe p(list);
    // Four passes of 32 segments, each segment a line followed by its disc, make 4 · 32 · 2 = 256
    // commands, 64 to a pass.
    ASSERT_EQ(p.size(), 256u);
    // The alphas are those for a strength of 0.5, so at full strength the four passes would have
    // 0.15, 0.38, 0.85 and 1. Order matters: wide and faint come first, and the narrow white core
    // lies on top.
    const struct {
        float factor;
        Color rgb;
        float alpha;
    } passes[] = {{3.0f, VIOLET, 0.075f}, {1.8f, VIOLET.lerp(colour, 0.45f), 0.19f},
                  {1.0f, colour.lightened(0.3f), 0.425f}, {0.48f, WHITE, 0.5f}};
    for (size_t pass = 0; pass < 4; ++pass) {
        for (size_t i = 0; i < 32; ++i) {
            const eng::DrawCommand& line = p.commands()[pass * 64 + 2 * i];
            const eng::DrawCommand& joint = p.commands()[pass * 64 + 2 * i + 1];
            ASSERT_EQ(line.op, DrawOp::Stroke);
            ASSERT_EQ(joint.op, DrawOp::Disc);
            // The taper runs on i / 32 and i stops at 31, so the last segment is 0.467 of the full
            // width and never quite 0.45. In the widest pass that is 60 px down to about 28 px.
            const float w = 20 * passes[pass].factor * eng::lerp(1.0f, 0.45f, float(i) / 32);
            EXPECT_NEAR(line.width, w, 1e-4) << pass << "/" << i;
            EXPECT_NEAR(joint.width, 0.5f * w, 1e-4) << "a disc of half the width";
            EXPECT_EQ(p.points(joint)[0], path[i]) << "at the segment's first point";
            EXPECT_TRUE(line.flags & eng::draw_flag::Antialiased);
            EXPECT_TRUE(same_rgb(line.color, passes[pass].rgb)) << pass;
            EXPECT_NEAR(line.color.a, passes[pass].alpha, 1e-6) << pass;
        }
    }
    EXPECT_NEAR(p.commands()[62].width, 3.0f * 20 * eng::lerp(1.0f, 0.45f, 31.0f / 32), 1e-4) << "last of pass 1";

    list.clear();
    // Even the widest pass would be only 0.1 · 3 = 0.3 px, so each line falls to the minimum. At
    // strength 3 the first pass stays at 0.45, while the second would reach 1.14 and has to be
    // clamped.
    _bolt_stroke(c, path.view(), colour, 0.1f, 3.0);
    for (const eng::DrawCommand* line : p.of(DrawOp::Stroke)) {
        EXPECT_FLOAT_EQ(line->width, 0.8f) << "never under 0.8 px";
        EXPECT_LE(line->color.a, 1.0f) << "alphas are clamped";
    }
    EXPECT_FLOAT_EQ(p.commands().back().color.a, 1.0f);
}

// ---- colour and size through the tribulation ----------------------------------------------------

/** A sky at bolt_t 0 drawn alone on a recording canvas, as the layer hands it V. */
struct LoneBolt {
    // The list, canvas and probe members are initialised before this body runs, so the probe has
    // to see commands recorded after it was made.
    explicit LoneBolt(int bolt, int bolts, bool blocked, double bolt_t = 0.0) {
        r.pos = {1280, 920};
        r.bolt_seed = 41.7;
        r.bolt = bolt;
        r.bolts = bolts;
        r.blocked = blocked;
        r.bolt_t = bolt_t;
        quil_fx::_draw_trib_bolt(canvas, r, view);
    }
    /** The pillar's width at the top: 1.24 P. */
    float pillar_top() const {
        const auto pts = probe.points(probe.commands()[1]);
        return pts[3].x - pts[0].x;
    }
    /** The main stroke comes third; its first line is 3 w0 wide and its third pass is lit by 0.3. */
    float main_w0() const { return probe.commands()[2].width / 3.0f; }
    // A pass is 64 commands long, so 2 + 128 is the first line of the third pass. The fixed index
    // holds only while the haze and pillar come first and the main stroke is drawn.
    Color main_lit() const { return probe.commands()[2 + 2 * 64].color; }

    trib_record r;
    // The member order below is a rule: the canvas and the probe are built from the list, so the
    // list must be declared before both.
    const eng::Rect2 view{0, 200, 2560, 1440};
    eng::DrawList list;
    eng::Canvas canvas{list};
    test::DrawProbe probe{list};
};

TEST(FxBoltLook, ColourPillarAndWidthFollowTheBoltNumberBounded) {
    // Bolt 5 of 10 lies (5 − 1) / (10 − 1) of the way, giving a pillar of about 34.9 px and a
    // stroke of 23 px. The colour is not a straight blend of the two ends: that would give a red
    // of 0.75, not 0.671.
    const float mid = 4.0f / 9.0f;
    const struct {
        int bolt, bolts;
        bool blocked;
        Color rgb;
        float pillar, w0;
    } cases[] = {
        {1, 10, false, ICY, 26, 19},
        {10, 10, false, CRIMSON, 46, 28},
        {5, 10, false, {0.671f, 0.566f, 1.000f}, eng::lerp(26, 46, mid), eng::lerp(19, 28, mid)},
        {5, 10, true, GOLD, eng::lerp(26, 46, mid), eng::lerp(19, 28, mid)},
        {0, 1, false, ICY, 26, 19},
        {1, 1, false, ICY, 26, 19},
        {12, 1, false, CRIMSON, 46, 28},
        {INT_MIN, -5, false, ICY, 26, 19},
        {INT_MAX, 10, false, CRIMSON, 46, 28},
    };
    // The odd counts pin the bounds. 1 of 1 must not divide zero by zero, 12 of 1 stops at the
    // last look, and INT_MIN must not wrap round to the crimson end when one is subtracted.
    for (const auto& c : cases) {
        const LoneBolt b(c.bolt, c.bolts, c.blocked);
        EXPECT_TRUE(same_rgb(b.main_lit(), c.rgb.lightened(0.3f))) << c.bolt << "/" << c.bolts;
        EXPECT_NEAR(b.pillar_top(), 1.24f * c.pillar, 1e-3) << c.bolt << "/" << c.bolts;
        EXPECT_NEAR(b.main_w0(), c.w0, 1e-4) << c.bolt << "/" << c.bolts;
    }
}

TEST(FxBoltLook, ABlockedBoltIsGoldWithTheSameShapeAndTiming) {
    for (double bolt_t : {0.0, 0.35, 0.9}) {
        const LoneBolt plain(3, 10, false, bolt_t), gold(3, 10, true, bolt_t);
        ASSERT_EQ(plain.list.commands().size(), gold.list.commands().size()) << bolt_t;
        EXPECT_EQ(plain.list.points(), gold.list.points()) << bolt_t;
        // The colour is read at a fixed command index, which no longer belongs to the main stroke
        // once that has faded, as it has by 0.9 s.
        if (bolt_t == 0.0) {
            EXPECT_TRUE(same_rgb(gold.main_lit(), GOLD.lightened(0.3f)));
        }
    }
}

// ---- posed ages on the paused layer ---------------------------------------------------------

class FxTribBolt : public TribRig {
protected:
    void SetUp() override {
        TribRig::SetUp();
        layer->tribulation_strike(1, FEET, false);
    }
    void pose_at(double bolt_t) {
        // An age of 10 s is well past the gathering, so between poses only the bolt's own age
        // changes the picture.
        pose([&](trib_record& r) {
            r.t = 10;
            r.bolt_t = bolt_t;
        });
    }
    Vec2 hit() const { return FEET + Vec2{0, -82}; }
    /** Where the main bolt starts: 5 % of the view below its top, jittered by the strike's seed. */
    Vec2 top() {
        const eng::Rect2 v = layer->_view_rect_local();
        // The sums are done in double and narrowed once, because lines_at compares points exactly.
        // Here the height is 200 + 0.05 · 1440 = 272, and x lies within 20 px of the feet.
        return {float(sky()->pos.x + (_hash01(sky()->bolt_seed) - 0.5) * 40), float(v.y + 0.05 * v.h)};
    }
    /** The two-point strokes of this colour starting (or ending) at p. */
    std::vector<const eng::DrawCommand*> lines_at(Vec2 p, Color rgb, bool ending = false) const {
        // The collected pointers refer to the layer's recorded commands, not to copies, so their
        // values have to be taken before another draw.
        std::vector<const eng::DrawCommand*> out;
        const auto probe = main();
        for (const eng::DrawCommand* c : drawn(probe, DrawOp::Stroke, rgb))
            if (c->point_count == 2 && probe.points(*c)[ending ? 1 : 0] == p) out.push_back(c);
        return out;
    }
    /** The main bolt's alpha (its white core), or −1 when it is not drawn. */
    double main_alpha() {
        // The white pass has a factor of 1, so its alpha is the stroke's strength itself, without
        // any division.
        const auto core = lines_at(top(), WHITE);
        return core.empty() ? -1.0 : core[0]->color.a;
    }
    /** Each drawn branch's fade: its widest pass's alpha without the 0.15 and its crackle. */
    std::vector<double> branch_fades() const {
        std::vector<double> out;
        // The record is reached by index because sky() is not const and this method is. The
        // fixture's strike has made a single record, so the first is the right one.
        const double s = layer->_tribs[0].bolt_seed, bt = layer->_tribs[0].bolt_t;
        for (const eng::DrawCommand* c : lines_at(hit(), VIOLET)) {
            const int b = int(out.size());  // drawn in order, and they start in order
            // The crackle lies between 0.72 and 1 and holds for an eighteenth of a second: at 0.35
            // s, floor(6.3) gives step 6. The same branch number and step must go into the hash,
            // or the division leaves a wrong fade.
            out.push_back(c->color.a / 0.15 / (0.72 + 0.28 * _hash01(s + 31 * b + 3.1 * std::floor(18 * bt))));
        }
        return out;
    }
    /** Alphas of the four-point fills of this colour (haze or pillar). */
    std::vector<float> quads(Color rgb) const {
        std::vector<float> out;
        // The point count matters, since the scorch shares the haze's colour but is not a
        // four-point shape.
        for (const eng::DrawCommand* c : drawn(main(), DrawOp::Fill, rgb))
            if (c->point_count == 4) out.push_back(c->color.a);
        return out;
    }
    size_t discharges() const { return drawn(main(), DrawOp::Stroke, ICY, 2.6f * 3.2f).size(); }

    static constexpr Vec2 FEET{1280, 920};
    // Both tints are derived from ICY, so they fit only an unblocked bolt at the start of the
    // tribulation, as SetUp strikes it.
    const Color haze = Color(0.68f, 0.5f, 1.0f).lerp(ICY, 0.45f);
    const Color pillar = ICY.lightened(0.55f);
};

TEST_F(FxTribBolt, EachPosedAgeDrawsItsPartsAtTheirStrength) {
    const struct {
        double bolt_t;
        size_t branches;
        double main;  /**< −1: not drawn */
        double fade;  /**< the branches' */
        bool column;  /**< haze and pillar */
    } ages[] = {
        {0.0, 0, 1.0, 1.0, true},      {0.08, 3, 1.0, 1.0, true},   {0.18, 6, 0.97917, 1.0, true},
        {0.35, 9, 0.625, 0.94118, true}, {0.7, 9, -1.0, 0.52941, false},
    };
    // The main values lie on (0.65 − t) / 0.48 capped at 1: 0.35 s gives 0.625, and by 0.7 s
    // nothing is left. The branches lie on (1.15 − t) / 0.85, so they outlast the main stroke and
    // are still at 0.529 then.
    for (const auto& a : ages) {
        pose_at(a.bolt_t);
        EXPECT_NEAR(main_alpha(), a.main, 1e-4) << a.bolt_t;
        const auto fades = branch_fades();
        EXPECT_EQ(fades.size(), a.branches) << a.bolt_t;
        // With no branches at 0 s this loop checks nothing, so the count above has to be tested
        // separately.
        for (double f : fades) EXPECT_NEAR(f, a.fade, 1e-4) << a.bolt_t;
        const auto h = quads(haze), p = quads(pillar);
        EXPECT_EQ(h.size(), a.column ? 1u : 0u) << a.bolt_t;
        EXPECT_EQ(p.size(), a.column ? 1u : 0u) << a.bolt_t;
        if (a.column) {
            // Haze and pillar share the main stroke's strength: at 0.35 s they are 0.16 · 0.625 =
            // 0.1 and 0.3125.
            EXPECT_NEAR(h[0], 0.16 * std::max(a.main, 0.0), 1e-5);
            EXPECT_NEAR(p[0], 0.5 * std::max(a.main, 0.0), 1e-5);
        }
    }
}

TEST_F(FxTribBolt, AtTheStrikeTheScorchIsFullAndItsCracksHaveNoLength) {
    pose_at(0.0);
    const auto probe = main();
    const auto scorch = drawn(probe, DrawOp::Fill, haze);
    ASSERT_EQ(scorch.size(), 2u) << "haze and scorch";
    EXPECT_NEAR(scorch[1]->color.a, 0.26, 1e-6);
    const auto cracks = drawn(probe, DrawOp::Stroke, CRACK_DARK, 5.0f);
    ASSERT_EQ(cracks.size(), 7u);
    // All seven cracks are already recorded at the strike, but each of their points still lies on
    // the feet.
    for (const eng::DrawCommand* c : cracks)
        for (Vec2 p : probe.points(*c)) EXPECT_EQ(p, FEET);
    pose_at(0.3);
    const auto later = main();
    const auto grown = drawn(later, DrawOp::Stroke, CRACK_DARK, 5.0f);
    ASSERT_EQ(grown.size(), 7u);
    const double h = _hash01(sky()->bolt_seed + 1000), angle = 0.6 * h;
    // The first crack is 80 to 230 px long by its hash, and its height is flattened to 0.38 as if
    // lying on the ground. A hash of 0.5 gives 155 px at 0.3 rad, an offset of about (148, 17).
    const Vec2 end = FEET + Vec2{float(std::cos(angle)), float(0.38 * std::sin(angle))} * float(80 + 150 * h);
    EXPECT_LT(later.points(*grown[0])[32].distance_to(end), 1e-2f) << "run out fully by 0.22 s";
}

TEST_F(FxTribBolt, SideDischargesShowAfterPointEighteenWhereTheirHashReachesAQuarter) {
    pose_at(0.18);
    EXPECT_EQ(discharges(), 0u);
    size_t shown = 0;
    // The pattern changes nine times a second. These ages fall in steps 3, 4, 5 and 7, so each one
    // hashes afresh.
    for (double bt : {0.35, 0.47, 0.6, 0.8}) {
        pose_at(bt);
        size_t want = 0;
        for (int i = 0; i < 4; ++i)
            want += _hash01(sky()->bolt_seed + 800 + 23 * i + 5.3 * std::floor(9 * bt)) >= 0.25;
        EXPECT_EQ(discharges(), want) << bt;
        shown += want;
    }
    // If every hash fell below a quarter, the counts would agree at zero and prove nothing.
    EXPECT_GT(shown, 0u);
}

TEST_F(FxTribBolt, PastItsTimeNothingOfTheBoltIsDrawn) {
    pose_at(99);
    // The sky's own parts are still drawn at this age, so their command count is the baseline and
    // not zero.
    const size_t sky_alone = main().size();
    pose_at(1.2);
    EXPECT_EQ(main().size(), sky_alone);
    // Comparisons with NaN are false, so a cut-off that only asks whether the age is too large
    // would let it through.
    pose_at(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(main().size(), sky_alone) << "a bolt_t that is not a number draws no bolt";
    pose_at(1.1);
    EXPECT_GT(main().size(), sky_alone) << "the scorch still fades";
}

TEST_F(FxTribBolt, AFarPlayersBoltStillRunsFromTheViewsTopToTheHitPoint) {
    // The strike from SetUp stands at FEET and is removed first, so that the searches below can
    // only find the far bolt.
    layer->tribulation_clear();
    const Vec2 far{-2000, 920};
    layer->tribulation_strike(1, far, false);
    pose_at(0.0);
    EXPECT_TRUE(drawn(main(), DrawOp::Fill, {0.075f, 0.018f, 0.028f}).empty()) << "no band";
    const Vec2 top{float(far.x + (_hash01(sky()->bolt_seed) - 0.5) * 40), float(200 + 0.05 * 1440)};
    EXPECT_EQ(lines_at(top, WHITE).size(), 1u);
    EXPECT_EQ(lines_at(far + Vec2{0, -82}, WHITE, true).size(), 1u) << "the main stroke ends at the hit point";
}

TEST_F(FxTribBolt, ASecondStrikeHalfASecondLaterDrawsOneBoltOfANewShape) {
    auto main_path = [&] {
        std::vector<Vec2> path;
        const auto probe = main();
        // The main stroke is 57 px wide and tapers to about 26.6 px, just above this limit of 25.5
        // px, so all 32 of its segments pass.
        for (const eng::DrawCommand* c : drawn(probe, DrawOp::Stroke, VIOLET))
            if (c->width > 3.0f * 18.9f * 0.45f) path.push_back(probe.points(*c)[0]);  // only the main one is this wide
        return path;
    };
    auto starts_at_top_row = [&] {
        // Only the row is compared, not x, because a bolt left over from the first strike would
        // start at another jittered x but on the same row.
        const float y = top().y;
        size_t n = 0;
        const auto probe = main();
        for (const eng::DrawCommand* c : probe.of(DrawOp::Stroke)) n += c->point_count == 2 && probe.points(*c)[0].y == y;
        return n;
    };
    step(0.25);
    step(0.25);
    const auto first = main_path();
    ASSERT_EQ(first.size(), 32u);
    // The first bolt is 0.5 s old and its main stroke would show until about 0.65 s. Had it been
    // kept beside the new one, eight lines would start on the top row.
    layer->tribulation_strike(1, FEET, false);
    step(1.0 / 60);
    EXPECT_NEAR(sky()->bolt_t, 1.0 / 60, 1e-3);
    EXPECT_EQ(starts_at_top_row(), 4u) << "one main stroke: four passes start at the top";
    const auto second = main_path();
    ASSERT_EQ(second.size(), 32u);
    EXPECT_NE(first, second);
}

TEST_F(FxTribBolt, EveryRecordedNumberIsFiniteAtEveryAgeAndFarAway) {
    for (Vec2 feet : {FEET, Vec2{1e6f, 1e6f}, Vec2{-1e6f, -1e6f}, Vec2{1e6f, -1e6f}}) {
        layer->tribulation_clear();
        layer->tribulation_strike(1, feet, true, INT_MAX, INT_MIN, false);
        layer->tribulation_strike(2, feet, false, 7, 10, true);
        for (double bt : {-0.5, 0.0, 0.08, 0.18, 0.35, 0.7, 1.0, 1.15, 1.2}) {
            // pose() reaches only record "1", so both records are set here and the redraw is
            // requested by hand. The negative age covers a clock that lies before the strike.
            for (trib_record& r : layer->_tribs) r.bolt_t = bt;
            layer->set_processing(false);
            layer->queue_redraw();
            draw();
            EXPECT_EQ(main().first_non_finite(), "") << feet.x << ", " << feet.y << " at " << bt;
        }
    }
}

TEST_F(FxTribBolt, RealPixelsTheBoltLightsTheColumnAboveThePlayer) {
    test::FrameCapture capture;
    eng::FontLibrary fonts;
    ASSERT_TRUE(capture.open("trib bolt", 640, 360, fonts));
    auto shot = [&](const char* name) {
        const auto& items = tree.draw(eng::Viewport::fit(capture.pixels, eng::Viewport::BASE_CANVAS));
        capture.renderer->render(items, capture.pixels, {0, 0, 0, 1});
        ASSERT_TRUE(capture.renderer->read_frame(capture.image));
        EXPECT_TRUE(capture.save(name, "fx"));
    };
    auto px = [&](int x, int y) { return capture.image.pixel(x, y); };
    pose_at(99);
    shot("fx_trib_no_bolt.png");
    // The value is kept as an int because the next shot overwrites the captured image.
    const int quiet = px(320, 120)[2];
    pose_at(0.0);
    shot("fx_trib_bolt.png");
    // Feet at the screen's middle (320, 180), the hit point 82 world px (20 screen px) above them.
    // The main stroke's white core keeps within its 13 px wander of the column (the jitter of the
    // top is at most 20 world px, 5 screen px).
    int brightest = 0;
    // One screen pixel is 4 world px, so row 120 lies 240 world px above the feet and well below
    // the band. The search spans 80 world px to each side, more than jitter and wander together.
    for (int x = 300; x <= 340; ++x) brightest = std::max(brightest, int(px(x, 120)[0]));
    EXPECT_GT(brightest, 230) << "the white core crosses the row";
    EXPECT_GT(px(320, 120)[2], quiet + 60) << "blue light in the column";
}

}  // namespace
