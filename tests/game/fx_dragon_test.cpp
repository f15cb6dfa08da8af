// The azure dragon and the "rirez_long" strike painted from hand-made records and read back by
// their commands: the body's radius, fins and layers, the timeline of every target's flash, lock
// ring, falling sword and impact, the strike without the sword picture, and finite numbers only.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "fx_rig.h"
#include "game/fx/quil_fx_dragon.h"

namespace {

using eng::DrawOp;
using eng::Vec2;
using fx_test::paint_at;
using fx_test::signature_record;

const eng::Color DRAGON{0.04f, 0.82f, 0.5f};

// Without targets the end point falls back to the feet, since front() on an empty vector is
// undefined.
fx_record dragon_record(Vec2 feet, const std::vector<Vec2>& targets, float scale = 1.0f) {
    return signature_record("rirez_long", feet, targets.empty() ? feet : targets.front(), targets, scale, 1, DRAGON);
}

/** A gently curving spine of n points, 12 px apart, with its tangents. */
struct Spine {
    // The points run from the tail at index 0 to the head at the last index, and th holds one
    // tangent angle for each point, so both must keep the same length.
    std::vector<Vec2> p;
    std::vector<float> th;
};
Spine curved_spine(int n) {
    Spine s;
    for (int j = 0; j < n; ++j) {
        s.p.push_back({400.0f + 12.0f * float(j), 600.0f - 40.0f * std::sin(0.08f * float(j))});
        // This is the exact slope of the curve above: one step moves 12 px in x and 40 × 0.08 =
        // 3.2 px times the cosine in y.
        s.th.push_back(std::atan2(-3.2f * std::cos(0.08f * float(j)), 12.0f));
    }
    return s;
}

// Here u is 0 at the tail and 1 at the head. The body is thickest just past the middle, at 0.44 /
// 0.86 ≈ 0.51, and the head end is a little thicker than the tail. The radius grows in proportion
// to scale, and so does the tolerance.
TEST(FxDragonBody, TheRadiusSwellsFromTailToMidBodyAndNarrowsToTheHead) {
    struct Row {
        double u;
        float r;  // per unit of scale
    };
    // Beyond 0..1 the sine's argument is clamped to 0..π: no radius there, and no NaN from its power.
    for (float s : {1.0f, 2.0f})
        for (Row row : {Row{0, 4.414f}, Row{0.44 / 0.86, 15.5f}, Row{1, 5.459f}, Row{-3, 0}, Row{7, 0}})
            EXPECT_NEAR(quil_fx::_dragon_radius(row.u, s), row.r * s, 2e-3 * s) << row.u << " at scale " << s;
}

TEST(FxDragonBody, ARibbonIsALineAndADiscPerSegmentAndADiscAtTheHead) {
    const Spine sp = curved_spine(9);
    eng::DrawList list;
    eng::Canvas c(list);
    quil_fx::_ribbon(c, sp.p, 1.5f, 2.0f, {0.2f, 0.9f, 0.6f, 0.5f});
    const test::DrawProbe p(list);
    ASSERT_EQ(p.size(), 2u * 8 + 1);
    for (size_t j = 0; j < 8; ++j) {
        const eng::DrawCommand &line = p.commands()[2 * j], &disc = p.commands()[2 * j + 1];
        // Point j of nine sits at u = j / 8. The stroke's width is the sum of the radii at its two
        // ends, which is the mean diameter of the segment; the disc at the joint covers the step
        // to the next width.
        const float r0 = quil_fx::_dragon_radius(j / 8.0, 1.5f) * 2, r1 = quil_fx::_dragon_radius((j + 1) / 8.0, 1.5f) * 2;
        EXPECT_EQ(line.op, DrawOp::Stroke);
        EXPECT_NEAR(line.width, r0 + r1, 1e-4) << j;
        EXPECT_EQ(disc.op, DrawOp::Disc);
        EXPECT_NEAR(disc.width, r0, 1e-4) << j;
        EXPECT_EQ(p.points(disc)[0], sp.p[j]);
    }
    EXPECT_NEAR(p.commands().back().width, quil_fx::_dragon_radius(1, 1.5f) * 2, 1e-4);
    EXPECT_EQ(p.points(p.commands().back())[0], sp.p.back());
}

/** Filled triangles at exactly this alpha: the fins 0.42, the tail fan 0.68, the mane 0.4 (alpha 1). */
size_t triangles_at(const eng::DrawList& list, float alpha) {
    size_t n = 0;
    // A match adds 1. The alpha is compared exactly, so a part is recognised only if the dragon
    // was painted at alpha 1; a fainter dragon would count as having no fins.
    for (const eng::DrawCommand& c : list.commands()) n += c.op == DrawOp::Fill && c.point_count == 3 && c.color.a == alpha;
    return n;
}

TEST(FxDragonBody, FinsEveryFourthPointShortOfTheHeadAndNothingWhenFaintOrTooShort) {
    struct Row {
        int points;
        size_t fins;
    };
    // The first fin needs 11 points and each four more add another: 57 points give 46 / 4 = 11 in
    // whole numbers, plus 1, so 12; 45 points give 8 + 1 = 9.
    for (Row row : {Row{57, 12}, Row{45, 9}, Row{11, 1}, Row{10, 0}, Row{3, 0}}) {
        const Spine sp = curved_spine(row.points);
        eng::DrawList list;
        eng::Canvas c(list);
        quil_fx::_draw_energy_dragon(c, sp.p, sp.th, 1.0f, DRAGON, 1.0, 1.3, 12.5, {700, 800});
        EXPECT_EQ(triangles_at(list, 0.42f), row.fins) << row.points << " points";
        EXPECT_EQ(triangles_at(list, 0.68f), 5u) << "the tail fan";
        EXPECT_EQ(triangles_at(list, 0.4f), 5u) << "the mane";
        EXPECT_EQ(test::DrawProbe(list).count(DrawOp::Fill), row.fins + 10 + 3) << "and the three head fills";
        EXPECT_EQ(test::DrawProbe(list).first_non_finite(), "");
    }
    const Spine sp = curved_spine(57);
    // The limit 0.01 itself already draws nothing. NaN is in the list because it compares false
    // with everything: a plain "alpha <= 0.01" test would let it through to the colours.
    for (double alpha : {0.01, 0.0, -1.0, std::nan("")}) {
        eng::DrawList list;
        eng::Canvas c(list);
        quil_fx::_draw_energy_dragon(c, sp.p, sp.th, 1.0f, DRAGON, alpha, 1.3, 12.5, {700, 800});
        EXPECT_TRUE(list.empty()) << alpha;
    }
    eng::DrawList list;
    eng::Canvas c(list);
    // Points and tangents are cut alike to keep them paired. Three points still drew a dragon
    // above, so two is the first length that draws none.
    quil_fx::_draw_energy_dragon(c, std::span(sp.p).first(2), std::span(sp.th).first(2), 1.0f, DRAGON, 1.0, 1.3, 12.5,
                                 {700, 800});
    EXPECT_TRUE(list.empty()) << "two points";
}

// ---- the strike -----------------------------------------------------------------------------------

/** Flashes are 40-point rings of width 4, lock rings of width 3, the falling swords' streaks
 *  vertical lines of width 5, the impacts' ground rings 44 points; the flashes only in flight. */
const fx_test::TimelineElement DRAGON_TIMELINE[] = {
    {"flash", [](const test::DrawProbe&, const eng::DrawCommand& c) { return fx_test::ring_of(c, 40, 4.0f); },
     [](size_t i, double t) {
         // Target i is passed at 0.9 + 0.2 i seconds, and its flash outlasts the next hit by 0.12
         // s, so neighbours overlap.
         const double hit = 0.9 + 0.2 * double(i);
         // The flight's end at 3.5 cuts off late flashes: target 12 shows from 3.3 to 3.5 instead
         // of 3.62, and target 13, due at 3.5, never flashes.
         return t >= hit && t < hit + 0.32 && t < 3.5;
     }},
    {"lock ring", [](const test::DrawProbe&, const eng::DrawCommand& c) { return fx_test::ring_of(c, 40, 3.0f); },
     [](size_t i, double t) { return t > 3.15 && t < 3.55 + 0.09 * double(i); }},
    {"falling sword",
     [](const test::DrawProbe& p, const eng::DrawCommand& c) {
         // For target 0 the streak lasts from 3.45 to 3.67; its lock ring goes out at 3.55, during
         // the fall, and its impact opens as the streak ends. Later targets follow 0.09 s apart.
         return c.op == DrawOp::Stroke && c.point_count == 2 && c.width == 5.0f && p.points(c)[0].x == p.points(c)[1].x;
     },
     [](size_t i, double t) { return t >= 3.45 + 0.09 * double(i) && t < 3.67 + 0.09 * double(i); }},
    {"impact", [](const test::DrawProbe&, const eng::DrawCommand& c) { return fx_test::ring_of(c, 44, 3.5f); },
     [](size_t i, double t) { return t > 3.67 + 0.09 * double(i) && t < 4.22 + 0.09 * double(i); }},
};

TEST(FxRirezLong, EachTargetFlashesIsLockedStruckAndBurstInTurn) {
    for (int n : {1, 10, 14})
        fx_test::expect_timeline(dragon_record({100, 1000}, fx_test::row_of_targets(n)), size_t(n), DRAGON_TIMELINE);
    // One target: nothing at all once its impact is over.
    eng::DrawList list;
    const fx_record one = dragon_record({100, 1000}, fx_test::row_of_targets(1));
    // The single impact ends at 4.22, so these times run from just after it to just before 4.6,
    // the end of the span painted in the last test.
    for (double t : {4.23, 4.4, 4.59}) EXPECT_TRUE(paint_at(list, one, t).empty()) << t;
}

TEST(FxRirezLong, TheFlashesAreDrawnOverTheDragon) {
    const fx_record r = dragon_record({100, 1000}, fx_test::row_of_targets(1));
    eng::DrawList list;
    // At 1.0 s the first flash, lit from 0.9 to 1.22, is the newest thing on the canvas, and the
    // lock rings have not begun.
    const test::DrawProbe p(paint_at(list, r, 1.0));
    // This also protects the unsigned p.size() − 4 below from wrapping round on a short list.
    ASSERT_GE(p.size(), 200u) << "the dragon is in flight";
    const eng::DrawCommand& ring = p.commands()[p.size() - 4];  // then the flash's glow dot: three discs
    EXPECT_EQ(ring.point_count, 40u);
    EXPECT_EQ(ring.width, 4.0f);
    for (size_t i = p.size() - 3; i < p.size(); ++i) EXPECT_EQ(p.commands()[i].op, DrawOp::Disc);
}

TEST(FxRirezLong, WithoutAnyTargetTheDragonFliesToItsEndPoint) {
    // The record is built directly because dragon_record would put the end point of an empty
    // target list at the feet.
    fx_record none = signature_record("rirez_long", {100, 1000}, {400, 900}, {}, 1.0f, 1, DRAGON);
    fx_record one = dragon_record({100, 1000}, {{400, 900}});
    eng::DrawList a, b;
    // The times reach past the flight into the lock ring, the falling sword and the impact, so the
    // end point must be struck exactly as a real target would be.
    for (double t : {0.5, 1.0, 3.3, 3.6, 4.0}) {
        paint_at(a, none, t);
        paint_at(b, one, t);
        EXPECT_EQ(a.commands().size(), b.commands().size()) << t;
        EXPECT_EQ(a.points(), b.points()) << t;
    }
}

class FxRirezLongPicture : public fx_test::SwordRig {};

TEST_F(FxRirezLongPicture, WithoutTheSwordPictureOnlyTheSwordsGo) {
    const fx_record r = dragon_record({730, 960}, {{930, 900}, {1060, 830}, {1150, 960}, {980, 1040}, {820, 1010}});
    const double ts[] = {3.5, 3.7, 3.9, 4.3};
    // These frames are all painted before the picture is taken away and need a list apiece, since
    // they are compared afterwards.
    std::vector<eng::DrawList> with(std::size(ts));
    for (size_t i = 0; i < std::size(ts); ++i) paint_at(with[i], r, ts[i]);
    without_sword();
    for (size_t i = 0; i < std::size(ts); ++i)
        EXPECT_TRUE(fx_test::same_but_swords(with[i], paint_at(list, r, ts[i]))) << ts[i];
}

TEST_F(FxRirezLongPicture, OnlyFiniteNumbersOverTheWholeLife) {
    const Vec2 feet{730, 960};
    // Six targets spread out, then six and 64 all on the feet. Coinciding points give stretches of
    // length zero, where a careless division yields NaN, and 64 is far beyond the fourteen targets
    // the path flies to.
    const std::vector<std::vector<Vec2>> cases = {
        {{930, 900}, {1060, 830}, {1150, 960}, {980, 1040}, {820, 1010}, {760, 870}},
        std::vector<Vec2>(6, feet),
        std::vector<Vec2>(64, feet),
    };
    for (const auto& targets : cases) {
        // Scale 0 shrinks the sizes to nothing, another source of zero divisors.
        for (float s : {1.0f, 0.0f}) {
            const fx_record r = dragon_record(feet, targets, s);
            for (int step = 0; step < 50; ++step) {
                // The steps are 0.092 s apart and the last is at 4.508, so 4.6 itself is not
                // painted.
                const double t = 4.6 * step / 50.0;
                ASSERT_EQ(test::DrawProbe(paint_at(list, r, t)).first_non_finite(), "")
                    << targets.size() << " targets at scale " << s << ", t " << t;
            }
        }
    }
}

}  // namespace
