// "tinh_ha" and "thien_vu" through the routing table on a canvas of our own: their set-ups, what
// each phase draws at which age and where, and that only the points, the seed and the age count.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "fx_bow_probe.h"
#include "game/fx/quil_fx_bow_sky.h"
#include "game/fx/quil_fx_math.h"

namespace {

using bow_test::arrows_of;
using bow_test::bow_record;
using bow_test::expect_near;
using bow_test::paint_at;
using eng::DrawOp;
using eng::Vec2;
using test::DrawProbe;

// Pixels with y downward, as in the offsets below that lift aims and the sun.
const Vec2 FROM{560, 880};
// Three targets leave nine of tinh_ha's twelve arrows without a target of their own, which
// exercises the band points.
const std::vector<Vec2> THREE = {{830, 760}, {950, 720}, {1070, 750}};

// One more target than tinh_ha has arrows.
std::vector<Vec2> thirteen() {
    std::vector<Vec2> t;
    // Rows of five: i / 5 is an integer division that yields the row, so the thirteenth point is
    // {880, 820}.
    for (int i = 0; i < 13; ++i) t.push_back({800.0f + 40.0f * float(i % 5), 700.0f + 60.0f * float(i / 5)});
    return t;
}

/** The centres of the ellipse outlines (49-point strokes), in recording order. */
std::vector<Vec2> ellipse_centres(const eng::DrawList& list) {
    const DrawProbe p(list);
    std::vector<Vec2> out;
    for (const eng::DrawCommand* c : bow_test::strokes_of(list, 49)) {
        const auto pts = p.points(*c);
        Vec2 sum;
        // Point 49 closes the outline on point 1, so only the 48 distinct points are averaged;
        // evenly spread around the ellipse, they have its centre as their mean.
        for (size_t i = 0; i < 48; ++i) sum += pts[i];
        out.push_back(sum * (1.0f / 48));
    }
    return out;
}

// The centres are averages of rounded floats, so they are matched within 0.01 px and not by
// equality.
bool has_centre(const std::vector<Vec2>& centres, Vec2 at) {
    for (Vec2 c : centres)
        if (c.distance_to(at) < 0.01f) return true;
    return false;
}

/** The burning arrows' bodies: six-point fills at 0.96. */
std::vector<const eng::DrawCommand*> bodies_of(const eng::DrawList& list) {
    // Recording order is kept, and the shatter test relies on it to pair body i with arrow i.
    std::vector<const eng::DrawCommand*> out;
    for (const eng::DrawCommand& c : list.commands())
        if (c.op == DrawOp::Fill && c.point_count == 6 && std::abs(c.color.a - 0.96f) < 1e-6f) out.push_back(&c);
    return out;
}

// ---- tinh_ha ------------------------------------------------------------------------------

TEST(FxTinhHa, ThreeTargetsAimThreeArrowsAndNineOnTheBandAroundTheirMean) {
    const fx_record r = bow_record("tinh_ha", FROM, THREE);
    // All twelve destinations are filled whatever the number of targets: the first n above the
    // targets, the rest on a seeded band around the mean.
    const auto s = quil_fx::tinh_ha_setup(r);
    EXPECT_EQ(s.n, 3);
    const Vec2 mean{950, 743.333333f};
    expect_near(s.center, mean, "mean of the targets");
    expect_near(s.sun_c, mean + Vec2{0, -400}, "sun above the mean");
    expect_near(s.o, FROM + Vec2{0, -18}, "origin");
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(s.dests[i], (THREE[i] + Vec2{0, -46})) << i;
    for (size_t i = 3; i < 12; ++i) {
        const Vec2 d = s.dests[i] - s.center;
        // The band is an ellipse ring flattened to 0.42 of its height. Dividing y by 0.42 turns it
        // back into a circle: a point 126 px straight below the centre counts as 300.
        const float band = std::sqrt(d.x * d.x + (d.y / 0.42f) * (d.y / 0.42f));
        // The lower bound may be met exactly, so it gets some room for rounding.
        EXPECT_GE(band, 240 - 1e-3f) << i;
        EXPECT_LT(band, 440) << i;
    }
    const fx_record same = bow_record("tinh_ha", FROM, THREE);
    fx_record other = bow_record("tinh_ha", FROM, THREE);
    // Only the seed differs, so a moved band point can have no other cause. The aimed destinations
    // are not compared, since they follow the targets.
    other.seed = r.seed + 1;
    const auto s2 = quil_fx::tinh_ha_setup(same), s3 = quil_fx::tinh_ha_setup(other);
    EXPECT_EQ(s2.dests, s.dests) << "the same seed gives the same band points";
    for (size_t i = 3; i < 12; ++i) EXPECT_NE(s3.dests[i], s.dests[i]) << "another seed moves band point " << i;

    eng::DrawList list;
    paint_at(list, r, 1.5);  // three pool rings and two marks on each of the three targets
    auto centres = ellipse_centres(list);
    EXPECT_EQ(centres.size(), 9u);
    for (const Vec2& t : THREE) EXPECT_TRUE(has_centre(centres, t + Vec2{0, 6})) << "mark";
    // Arrow 0 lands at 2.65 s, so this age falls within its landing rings.
    paint_at(list, r, 2.65 + 0.2);  // arrow 0 lands 6 px below its aim
    EXPECT_TRUE(has_centre(ellipse_centres(list), s.dests[0] + Vec2{0, 6}));
}

TEST(FxTinhHa, ThirteenTargetsCentreOnAllButMarkAndAimTheFirstTwelve) {
    const std::vector<Vec2> T = thirteen();
    const fx_record r = bow_record("tinh_ha", FROM, T);
    const auto s = quil_fx::tinh_ha_setup(r);
    EXPECT_EQ(s.n, 12);
    // The centre counts the target that gets no arrow. The mean of all thirteen is about {870.8,
    // 750.8}; the first twelve alone would give {870, 745}, far outside the tolerance.
    expect_near(s.center, quil_fx::mean_point(T), "mean of all thirteen");
    for (size_t i = 0; i < 12; ++i) EXPECT_EQ(s.dests[i], (T[i] + Vec2{0, -46})) << i;
    eng::DrawList list;
    paint_at(list, r, 1.5);
    const auto centres = ellipse_centres(list);
    // Three pool rings and two marks for each of the twelve aimed targets.
    EXPECT_EQ(centres.size(), 3u + 24u);
    EXPECT_FALSE(has_centre(centres, T[12] + Vec2{0, 6})) << "no mark on the thirteenth";

    struct Row {
        double t;
        size_t flying;       /**< bodies of burning arrows */
        bool landing_11;     /**< arrow 11's landing rings */
    };
    // Arrow i lands at 2.65 + 0.07 i seconds. At 3.34 s arrows 10 (3.35 s) and 11 (3.42 s) are
    // still flying, at 3.41 s only arrow 11, and at 3.43 s its rings have replaced it.
    for (Row row : {Row{2.0, 12, false}, Row{3.34, 2, false}, Row{3.41, 1, false}, Row{3.43, 0, true},
                    Row{4.2, 0, true}}) {
        paint_at(list, r, row.t);
        EXPECT_EQ(bodies_of(list).size(), row.flying) << "t " << row.t;
        EXPECT_EQ(has_centre(ellipse_centres(list), s.dests[11] + Vec2{0, 6}), row.landing_11) << "t " << row.t;
    }
    // The last landing begins at 3.42 s and lasts 0.8 s, so the picture must be empty from 4.22 s
    // on.
    for (double t : {4.221, 4.3, 4.399}) {
        paint_at(list, r, t);
        EXPECT_EQ(list.commands().size(), 0u) << "nothing after the last landing, t " << t;
    }
}

TEST(FxTinhHa, TheSunStandsStillUntilItCracksThenShakesByAtMostThreeAndAHalf) {
    const fx_record r = bow_record("tinh_ha", FROM, THREE);
    const Vec2 sun_c = quil_fx::tinh_ha_setup(r).sun_c;
    eng::DrawList list;
    // The ages lie on both sides of 1.45 s, where the cracking starts, and the last one falls
    // within the core's fade from 1.95 s.
    for (double t : {0.8, 1.2, 1.449, 1.5, 1.7, 1.9, 2.1}) {
        paint_at(list, r, t);
        // The core is found by its colour and by the alpha expected at this age: 0.98 until 1.95
        // s, then falling to zero over 0.3 s, which makes 0.49 at 2.1 s.
        const eng::DrawCommand* core = nullptr;  // the white core disc
        for (const eng::DrawCommand& c : list.commands())
            if (c.op == DrawOp::Disc && c.color.r == 1 && c.color.g == 0.98f && c.color.b == 0.92f &&
                std::abs(c.color.a - 0.98 * (1 - quil_fx::clamp01((t - 1.95) / 0.3))) < 1e-6)
                core = &c;
        ASSERT_NE(core, nullptr) << "t " << t;
        const Vec2 sc = DrawProbe(list).points(*core)[0];
        // The shake's limit grows with the crack: at 1.7 s the crack is 0.5 and the core may be
        // off by 1.75 px on each axis, from 1.95 s on by the full 3.5.
        const float crack = float(quil_fx::clamp01((t - 1.45) / 0.5));
        if (t < 1.45) {
            // Exact equality, because before the crack no shake at all may be added to the point.
            EXPECT_EQ(sc, sun_c) << "t " << t;
        } else {
            EXPECT_LE(std::abs(sc.x - sun_c.x), 3.5f * crack + 1e-3f) << "t " << t;
            EXPECT_LE(std::abs(sc.y - sun_c.y), 3.5f * crack + 1e-3f) << "t " << t;
        }
    }
}

TEST(FxTinhHa, TheShatterSpreadsFromTheStillSunPointAndTheArrowsBurstFromTheirWedges) {
    const fx_record r = bow_record("tinh_ha", FROM, THREE);
    const Vec2 sun_c = quil_fx::tinh_ha_setup(r).sun_c;
    eng::DrawList list;
    paint_at(list, r, 2.1);
    const DrawProbe p(list);
    // The two shatter rings are told apart from the ellipses by their point counts, 64 and 56.
    for (size_t n : {64u, 56u}) {
        const auto rings = bow_test::strokes_of(list, n);
        ASSERT_EQ(rings.size(), 1u) << n;
        const auto pts = p.points(*rings[0]);
        expect_near(pts.back(), pts.front(), "closed on its first point", 1e-3f);
        Vec2 sum;
        for (size_t i = 0; i + 1 < n; ++i) sum += pts[i];
        // The tolerance of 0.01 px would expose a ring centred on the shaking core, which may be
        // up to 3.5 px away at this age.
        expect_near(sum * (1.0f / float(n - 1)), sun_c, "centred on the sun point", 1e-2f);
        EXPECT_TRUE(rings[0]->flags & eng::draw_flag::Antialiased);
    }
    const auto bodies = bodies_of(list);
    ASSERT_EQ(bodies.size(), 12u);
    // The burst lasts 0.27 s from 1.95 s and slows toward its end: q ≈ 0.556 gives e ≈ 0.802,
    // about 180.6 of the 225 px.
    const double q = (2.1 - 1.95) / 0.27, e = 1 - (1 - q) * (1 - q);
    for (size_t i = 0; i < 12; ++i) {
        // The turning of 0.12 rad per second is taken at 1.95 s, not at the painted age, so the
        // arrows keep the direction of their wedge. The last term moves each from the wedge's edge
        // to its middle.
        const float wa = float(eng::TAU * double(i) / 12 + 0.12 * 1.95 + eng::PI / 12);
        const auto pts = p.points(*bodies[i]);
        const Vec2 u = (pts[0] - pts[3]).normalized();  // tip minus the fork's notch
        // remainder brings the angle into −π to π: arrow 11's 6.255 becomes about −0.028.
        EXPECT_NEAR(u.angle(), std::remainder(wa, eng::TAU), 1e-4f) << "burst angle " << i;
        const Vec2 burst = sun_c + Vec2::from_angle(wa) * 225;
        // The tip is 0.55 of the 118 px length ahead of the arrow's centre, so stepping back 64.9
        // px gives the point that travels.
        expect_near(pts[0] - u * (0.55f * 118), sun_c + (burst - sun_c) * float(e), "on its way out", 1e-2f);
        // Both values are twice an area, so they compare directly. Triangles that filled the notch
        // would cover more than the outline encloses.
        const auto [covered, outline] = bow_test::covered_and_outline(p, list, *bodies[i]);
        EXPECT_NEAR(covered, outline, 1e-2f * outline) << "the forked body is ear-clipped, notch left open";
    }
}

// ---- thien_vu -----------------------------------------------------------------------------

TEST(FxThienVu, TheRingContractsAndTheApexSinks) {
    const Vec2 c{1000, 900};
    const fx_record r = bow_record("thien_vu", FROM, {c});
    struct Row {
        double t;
        float rx, ry, apex_dy;
    };
    // The ring shrinks between 1.15 and 1.75 s and holds before and after. The height stays 0.44
    // of the width (385 × 0.44 = 169.4), and the apex sinks 80 px over the same span.
    for (Row row : {Row{0.3, 385, 169.4f, -380}, Row{1.15, 385, 169.4f, -380}, Row{1.75, 225, 99, -300},
                    Row{2.5, 225, 99, -300}}) {
        const auto s = quil_fx::thien_vu_setup(r, row.t);
        EXPECT_NEAR(s.rx, row.rx, 1e-3f) << row.t;
        EXPECT_NEAR(s.ry, row.ry, 1e-3f) << row.t;
        // The ring's centre is 8 px below the target, so anchor 0 at the start is at y = 900 + 8 −
        // 169.4 = 738.6.
        expect_near(s.anchors[0], c + Vec2{0, 8 - row.ry}, "anchor 0 straight above", 1e-3f);
        expect_near(s.raised[3], s.anchors[3] + Vec2{0, -96}, "raised point");
        expect_near(s.apex, c + Vec2{0, row.apex_dy}, "apex");
    }
    EXPECT_EQ(quil_fx::thien_vu_setup(r, 2.6).fade, 1.0);
    EXPECT_EQ(quil_fx::thien_vu_setup(r, 3.1).fade, 0.0);
}

TEST(FxThienVu, PlantedArrowsLeanTowardTheCentreAndAnchorZeroStandsUpright) {
    eng::DrawList list;
    // The float cosine of a right angle is not exactly zero, so anchor 0 can miss the centre's x
    // by a tiny residue. Near x = 0 that residue survives, at large x rounding swallows it; the
    // arrow must stand upright in either case.
    for (float cx : {0.0f, 100.0f, 255.0f, 1000.0f, 4000.0f}) {
        const fx_record r = bow_record("thien_vu", {cx - 300, 900}, {{cx, 900}});
        // 1.0 s lies before the ring contracts and 1.76 s just after, when the arrows lean
        // further.
        for (auto [t, lean] : {std::pair{1.0, 0.32f}, std::pair{1.76, 0.87f}}) {
            paint_at(list, r, t);
            const auto s = quil_fx::thien_vu_setup(r, t);
            std::vector<bow_test::ShownArrow> planted;
            for (const auto& a : arrows_of(list))
                if (std::abs(a.length - 265) < 0.05f) planted.push_back(a);
            ASSERT_EQ(planted.size(), 7u) << cx << " at " << t;
            // π/2 points straight down, as y grows downward: the head is in the ground.
            EXPECT_NEAR(planted[0].angle, eng::PI / 2, 1e-5f) << "anchor 0 upright, centre x " << cx;
            for (size_t i = 1; i < 7; ++i) {
                const float side = s.anchors[i].x < cx ? 1.0f : -1.0f;  // the head turns toward the centre
                // For an anchor left of the centre side is 1, and π/2 − 0.32 ≈ 1.25 rad turns the
                // head down and to the right.
                EXPECT_NEAR(planted[i].angle, eng::PI / 2 - side * lean, 1e-4f) << cx << " arrow " << i;
                expect_near(planted[i].center, s.anchors[i] + Vec2{-46 * side * lean, -86}, "planted", 0.02f);
            }
        }
    }
}

TEST(FxThienVu, EveryTargetIsPinnedAndFeatheredButOnlySevenAreStruck) {
    std::vector<Vec2> nine;
    for (int i = 0; i < 9; ++i) nine.push_back({900.0f + 35.0f * float(i), 880.0f + 20.0f * float(i % 3)});
    // Nine targets outnumber the seven anchors and one falls short of them, so the wrap-around is
    // tested both ways.
    for (const std::vector<Vec2>& T : {nine, std::vector<Vec2>{{1000, 900}}}) {
        const fx_record r = bow_record("thien_vu", FROM, T);
        eng::DrawList list;
        paint_at(list, r, 1.5);
        const DrawProbe p(list);
        std::vector<const eng::DrawCommand*> pins;
        for (const eng::DrawCommand* c : p.of(DrawOp::Stroke))
            if (c->width == 2.6f && c->point_count == 2) pins.push_back(c);
        ASSERT_EQ(pins.size(), T.size());
        const auto s = quil_fx::thien_vu_setup(r, 1.5);
        for (size_t i = 0; i < T.size(); ++i) {
            // The anchors are reused in turn: target 7 is pinned from anchor 0 and target 8 from
            // anchor 1.
            expect_near(p.points(*pins[i])[0], s.raised[i % 7], "pinned from anchor " + std::to_string(i % 7));
            expect_near(p.points(*pins[i])[1], T[i] + Vec2{0, -52}, "to the target");
        }
        paint_at(list, r, 2.26);  // every strike arrow has left; five have arrived
        const auto st = quil_fx::thien_vu_setup(r, 2.26);
        std::vector<bow_test::ShownArrow> strikes;
        for (const auto& a : arrows_of(list))
            if (std::abs(a.length - 285) < 0.05f) strikes.push_back(a);
        ASSERT_EQ(strikes.size(), 7u);
        for (size_t i = 0; i < 7; ++i) {
            // Here the targets wrap instead: with one target all seven arrows strike it, with nine
            // the last two are not struck. The aim is 46 px above the target, not the pin's 52.
            const Vec2 start = st.anchors[i] + Vec2{0, -120}, aim = T[i % T.size()] + Vec2{0, -46};
            EXPECT_NEAR(strikes[i].angle, (aim - start).angle(), 1e-4f) << i;
            // Arrows 5 and 6 are still on their way, so only their direction is checked.
            if (i < 5) expect_near(strikes[i].center, aim, "arrived", 0.02f);
        }
        // The picture fades from 2.6 to 3.1 s, so the feathers are counted while still visible.
        paint_at(list, r, 2.7);
        size_t shafts = 0;  // each giant feather's shaft
        for (const eng::DrawCommand& c : list.commands())
            shafts += c.op == DrawOp::Stroke && c.width == 3 && c.color.r == 0.72f && c.color.g == 0.52f;
        EXPECT_EQ(shafts, T.size());
    }
}

TEST(FxThienVu, GroundRingsOfEightPixelsOrLessAreNotDrawn) {
    const fx_record r = bow_record("thien_vu", FROM, {{1000, 900}});
    struct Row {
        double t;
        size_t rings;
    };
    eng::DrawList list;
    // The rings start at nothing and do not pass the limit together: two have done so at 0.025 s,
    // the third by 0.05 s.
    for (Row row : {Row{0.0, 0}, Row{0.01, 0}, Row{0.025, 2}, Row{0.05, 3}}) {
        paint_at(list, r, row.t);
        EXPECT_EQ(bow_test::strokes_of(list, 49).size(), row.rings) << "t " << row.t;
    }
}

// ---- both ---------------------------------------------------------------------------------

TEST(FxBowSky, ColourScaleDirAndWeaponChangeNothing) {
    eng::DrawList a, b;
    for (const char* kind : {"tinh_ha", "thien_vu"}) {
        // Both records keep the same seed, which is not among the ignored fields here: it places
        // tinh_ha's band points.
        const fx_record plain = bow_record(kind, FROM, THREE);
        fx_record other = bow_record(kind, FROM, THREE, {}, {0.1f, 0.3f, 1, 0.5f}, 2.5f);
        other.dir = -1;
        other.wt = 1;
        for (int step = 0; step < 50; ++step) {
            const double t = plain.dur * step / 50;
            paint_at(a, plain, t);
            paint_at(b, other, t);
            EXPECT_TRUE(bow_test::same_commands(a, b)) << kind << " at " << t;
        }
    }
}

TEST(FxBowSky, EveryRecordedNumberIsFiniteAlsoWithAllTargetsOnOnePoint) {
    for (const char* kind : {"tinh_ha", "thien_vu"}) {
        // The last two lists put the mean of the targets on the start point itself and on
        // tinh_ha's origin 18 px above it, where the distance between them is zero.
        for (const std::vector<Vec2>& T :
             {THREE, thirteen(), std::vector<Vec2>(7, FROM), std::vector<Vec2>(7, FROM + Vec2{0, -18})}) {
            const fx_record r = bow_record(kind, FROM, T);
            eng::DrawList list;
            for (int step = 0; step < 50; ++step) {
                paint_at(list, r, r.dur * step / 50);
                ASSERT_EQ(DrawProbe(list).first_non_finite(), "") << kind << " step " << step;
            }
        }
    }
}

TEST(FxBowSky, WithoutTargetsBothAimAtTheirEndPoint) {
    const Vec2 to{1000, 880};
    eng::DrawList alone, listed;
    for (const char* kind : {"tinh_ha", "thien_vu"}) {
        const fx_record bare = bow_record(kind, FROM, {}, to), one = bow_record(kind, FROM, {to});
        // Fractions of the duration, not seconds, so each kind is sampled across its own whole
        // life.
        for (double k : {0.1, 0.3, 0.5, 0.7, 0.9}) {
            paint_at(alone, bare, k * bare.dur);
            paint_at(listed, one, k * one.dur);
            // Two empty lists would compare as equal, so each age must draw something.
            ASSERT_GT(alone.commands().size(), 0u) << kind;
            EXPECT_TRUE(bow_test::same_commands(alone, listed)) << kind << " at k " << k;
        }
    }
}

}  // namespace
