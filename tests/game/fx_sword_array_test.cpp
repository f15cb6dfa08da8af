// "kiem_tran": the shared quantities and the strike clock as pure functions, then both passes
// painted from hand-made records with the sword picture in a temporary resource folder.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "fx_rig.h"
#include "game/fx/quil_fx_math.h"
#include "game/fx/quil_fx_sword_array.h"

namespace {

using eng::Vec2;
using fx_test::expect_near;
using fx_test::signature_record;
using quil_fx::kiem_tran_frame;
using quil_fx::kiem_tran_strike;

// FEET is where the caster stands and CENTRE is the `to` point of the cast. They lie 360 px apart
// across and 110 px down, so a shape built around the wrong one misses by far more than any
// tolerance used below.
const Vec2 FEET{600, 1010};
const Vec2 CENTRE{960, 900};

// The first target is CENTRE itself, but the mean of all eight is about (972.5, 938.1), some 40 px
// away. That lets a test tell a formation centred on `to` from one centred on its targets.
std::vector<Vec2> eight() {
    return {{960, 900}, {1080, 845}, {1145, 955}, {1010, 1015}, {875, 1000}, {790, 920}, {855, 825}, {1065, 1045}};
}

fx_record record(float scale = 1.0f) { return signature_record("kiem_tran", FEET, CENTRE, eight(), scale); }

// ---- shared quantities --------------------------------------------------------------------

TEST(FxKiemTranFrame, TheFormationOpensContractsFlingsOutWhileTheStationsStayOnTheFullEllipse) {
    struct Row {
        double t, crx;  // crx per unit of scale, in units of 435
    };
    for (float s : {1.0f, 1.4f}) {
        const fx_record r = record(s);
        // The rows mark where the size changes: 0.55 until the opening starts at 0.35 s, full from
        // 1.2 s to 4.3 s, drawn in to 0.88 at 4.7 s, then thrown out to 1.07 from 5.0 s to the
        // end. At scale 1.4 the first row expects 0.55 × 435 × 1.4 = 334.95.
        for (Row row : {Row{0.0, 0.55}, Row{0.35, 0.55}, Row{1.2, 1.0}, Row{3.0, 1.0}, Row{4.3, 1.0}, Row{4.7, 0.88},
                        Row{5.0, 1.07}, Row{5.6, 1.07}}) {
            // The function takes progress from 0 to 1, not seconds, so the time is divided by the
            // full duration.
            const quil_fx::KtFrame f = kiem_tran_frame(r, row.t / quil_fx::KIEM_TRAN_DUR);
            EXPECT_NEAR(f.crx, row.crx * 435 * s, 1e-2) << row.t << " at scale " << s;
            EXPECT_NEAR(f.cry, row.crx * 192 * s, 1e-2) << row.t;
            for (size_t i = 0; i < 8; ++i) {
                // The stations stand 45° apart on the full 435 by 192 ellipse at every time
                // tested, even while crx is smaller or larger. With y pointing down, station 2 is
                // the front one, at y = 900 + 192 = 1092 for scale 1.
                const double a = double(i) * eng::PI / 4;
                expect_near(f.stations[i].b, CENTRE + Vec2{float(435 * s * std::cos(a)), float(192 * s * std::sin(a))},
                            "station " + std::to_string(i), 1e-3f);
            }
        }
    }
    const fx_record r = record();
    EXPECT_LT(kiem_tran_frame(r, 4.5 / 5.6).crx, 435.0f) << "drawing in";
    EXPECT_NEAR(kiem_tran_frame(r, 4.85 / 5.6).F, 1.0, 1e-9);
    EXPECT_NEAR(kiem_tran_frame(r, 1.0).F, 0.0, 1e-9);
    // Ordered comparisons with NaN are false, so a clamp made of comparisons may let it through
    // and spread it to every derived number.
    EXPECT_EQ(kiem_tran_frame(r, std::nan("")).t, 0.0) << "a progress that is not a number is the start";
}

TEST(FxKiemTranFrame, TheStrikeClockRepeatsEveryThreeQuartersOfASecondFromOnePointSeven) {
    struct Row {
        double t;
        int j;
        bool falling, struck;
        double v;  // g while falling, u while struck
    };
    // A period of 0.75 s splits into 0.42 s struck and then 0.33 s falling. For target 0 at 1.5 s
    // the phase is -0.2 wrapped to 0.55, which is 0.13 into the fall. The rows fit a delay of 0.05
    // s per target: target 7 has phase 0.40 at 1.7 s, and target 15 is 15 × 0.05 = 0.75 s late,
    // one whole period.
    const Row rows[] = {
        {1.25, 0, false, false, 0},        // phase 0.30, before the first strike: nothing
        {1.36, 0, false, false, 0},        // the fall starts at 1.37 s
        {1.5, 0, true, false, 0.13 / 0.33},
        {1.7, 0, false, true, 0},          // strikes at 1.7 s (a plain fmod loses the fall before it)
        {2.0, 0, false, true, 0.3 / 0.42},
        {1.3, 7, false, false, 0},         // its first landing, before 1.7 s, is not an impact
        {1.7, 7, false, true, 0.40 / 0.42},
        {1.5, 15, true, false, 0.13 / 0.33},  // in phase with target 0
        {2.0, 15, false, true, 0.3 / 0.42},
    };
    for (const Row& row : rows) {
        const quil_fx::KtStrike k = kiem_tran_strike(row.t, row.j);
        EXPECT_EQ(k.falling, row.falling) << row.t << " target " << row.j;
        EXPECT_EQ(k.struck, row.struck) << row.t << " target " << row.j;
        // Rows with neither flag set also read k.u, which must then be 0.
        EXPECT_NEAR(row.falling ? k.g : k.u, row.v, 1e-9) << row.t << " target " << row.j;
    }
    // The difference is -0.45; fmod would keep it negative, while the positive remainder is -0.45
    // + 0.75 = 0.30.
    EXPECT_NEAR(quil_fx::fposmod(1.25 - 1.7, 0.75), 0.30, 1e-12);
}

// ---- the passes ---------------------------------------------------------------------------

class FxKiemTran : public fx_test::SwordRig {
protected:
    // Runs one pass directly, with no layer or tree. The list is cleared first so that it holds
    // this pass alone; the route is looked up from the record's glow, and seconds are turned into
    // progress by the record's own duration.
    static void paint(eng::DrawList& list, const fx_record& r, double t, bool ground) {
        list.clear();
        eng::Canvas c(list);
        const quil_fx::Route& route = quil_fx::route(r.glow);
        (ground ? route.ground : route.main)(c, r, t / r.dur);
    }
};

TEST_F(FxKiemTran, TheGroundPassWaitsForTheFormationAndTheBurstOutlivesTheFade) {
    const fx_record r = record();
    // The ground pass must record nothing at all up to and including 0.35 s, nor from 5.445 s to
    // the end, rather than record commands with zero alpha.
    for (double t : {0.0, 0.2, 0.35, 5.445, 5.5, 5.6}) {
        paint(list, r, t, true);
        EXPECT_TRUE(list.empty()) << t;
    }
    for (double t : {0.5, 2.0, 4.9, 5.3}) {
        paint(list, r, t, true);
        EXPECT_FALSE(list.empty()) << t;
    }
    paint(list, r, 5.5, false);  // F = 0 there, but the burst and the motes are drawn
    const test::DrawProbe p(list);
    ASSERT_FALSE(list.empty());
    bool visible = false;
    // Having commands is not enough, as they could all be fully transparent; at least one must
    // have an alpha above 0.01.
    for (const eng::DrawCommand& c : list.commands()) visible = visible || c.color.a > 0.01f;
    EXPECT_TRUE(visible);
}

TEST_F(FxKiemTran, AnEmptyListStrikesTheCentreAndTheFormationIsOnTheMainTarget) {
    const fx_record bare = signature_record("kiem_tran", FEET, CENTRE);
    const fx_record one = signature_record("kiem_tran", FEET, CENTRE, {CENTRE});
    eng::DrawList other;
    for (bool ground : {true, false}) {
        // The times reach from the opening through the strikes to the closing, so the fallback to
        // the centre is compared in each stage and in both passes.
        for (double t : {0.5, 0.9, 1.5, 1.8, 2.6, 4.4, 4.9}) {
            paint(list, bare, t, ground);
            paint(other, one, t, ground);
            ASSERT_GT(list.commands().size(), 0u) << t;
            // Equal length together with one list ending in the other means that the two lists
            // match from start to end.
            EXPECT_TRUE(list.commands().size() == other.commands().size() && fx_test::ends_with(list, other))
                << (ground ? "ground" : "main") << " at " << t;
        }
    }
    // The first ground command is the widest disc, centred on `to`: not on the caster nor the targets' mean.
    paint(list, record(), 2.0, true);
    const test::DrawProbe p(list);
    const auto pts = p.points(list.commands()[0]);
    // Averages the outline points of the disc to find its middle, which is why a tolerance of one
    // pixel is allowed.
    Vec2 sum;
    for (Vec2 q : pts) sum += q;
    const Vec2 mid = sum * (1.0f / float(pts.size()));
    EXPECT_LT(mid.distance_to(CENTRE), 1.0f);
    EXPECT_GT(quil_fx::mean_point(eight()).distance_to(CENTRE), 10.0f) << "the fixture tells the two apart";
}

TEST_F(FxKiemTran, PlantedSwordsAreDrawnInIndexOrderBackOnesAfterTheFront) {
    const fx_record r = record();
    // This lies just before 1.37 s, when target 0 starts its first fall, so the textured commands
    // are not mixed with falling swords.
    paint(list, r, 1.36, false);  // all eight have landed; no target is falling or struck yet
    const test::DrawProbe p(list);
    std::vector<Vec2> centres;
    const auto& cmds = p.commands();
    // The sword picture is what sets the textured flag here, and applying the command's transform
    // to the origin gives the sword's centre.
    for (const eng::DrawCommand& c : cmds)
        if (c.flags & eng::draw_flag::Textured) centres.push_back(list.transform_of(c).apply({0, 0}));
    const quil_fx::KtFrame f = kiem_tran_frame(r, 1.36 / r.dur);
    ASSERT_GE(centres.size(), 8u);
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_NEAR(centres[i].x, f.stations[i].b.x, 1e-2f) << i;
        // A planted sword's centre sits above its station by 104 px times the station's ds, since
        // its point is what touches the ground.
        EXPECT_NEAR(centres[i].y, f.stations[i].b.y - 104 * f.stations[i].ds, 3.6f) << i;
    }
    // Station 5 is at the back (y about 764) and station 2 at the front (1092). Finding the back
    // one later in the list shows that the order is by index and not by depth.
    EXPECT_LT(centres[5].y, centres[2].y) << "a back station drawn after a front one";
}

TEST_F(FxKiemTran, EveryRecordedNumberIsFinite) {
    // The cases aim at divisions by zero and at list sizes: scale 0 collapses the ellipse, a
    // caster standing on the centre leaves no direction between the two points, and the last has
    // 20 targets, more than the eight stations, all on one spot.
    const fx_record cases[] = {record(), record(0.0f), signature_record("kiem_tran", FEET, FEET),
                               signature_record("kiem_tran", FEET, CENTRE, std::vector<Vec2>(20, CENTRE))};
    for (const fx_record& r : cases)
        for (bool ground : {true, false})
            for (int step = 0; step <= 50; ++step) {
                // Covers the whole life in 51 samples, 0.112 s apart, including both ends, where
                // progress is exactly 0 and 1.
                paint(list, r, r.dur * step / 50, ground);
                ASSERT_EQ(test::DrawProbe(list).first_non_finite(), "") << step;
            }
}

}  // namespace
