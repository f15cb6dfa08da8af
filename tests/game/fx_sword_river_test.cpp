// "kiem_ha": the river's path helpers as pure functions, then both passes painted from hand-made
// records with the sword picture in a temporary resource folder, read back by their commands.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "fx_rig.h"
#include "game/fx/quil_fx_math.h"
#include "game/fx/quil_fx_sword_river.h"
#include "game/fx/quil_fx_toolkit.h"

namespace {

using eng::DrawOp;
using eng::Vec2;
using fx_test::expect_near;
using fx_test::signature_record;
using quil_fx::_kh_angle;
using quil_fx::_kh_arrival;
using quil_fx::_kh_head;

const Vec2 FEET{960, 960};

// Points 47 px apart in x over three rows at y 820, 910 and 1000, so no two coincide and a ring or
// a hop can be matched to one index. For n = 12 their mean is (958.5, 910).
std::vector<Vec2> targets(int n) {
    std::vector<Vec2> t;
    for (int i = 0; i < n; ++i) t.push_back({700.0f + 47.0f * float(i), 820.0f + 90.0f * float(i % 3)});
    return t;
}

// ---- the path -----------------------------------------------------------------------------

TEST(FxKiemHaPath, TheHeadWaitsHopsFromTargetToTargetThenRisesToTheKnot) {
    const float s = 1.3f;
    const std::vector<Vec2> T = targets(4);
    const Vec2 start = FEET + Vec2{0, -84 * s};
    const Vec2 conv = quil_fx::mean_point(T) + Vec2{0, -392 * s};
    // Exact equality is asked because nothing may move before the first hop leaves at 0.75 s;
    // negative and not-a-number ages have to give the same start.
    for (double t : {-1.0, 0.0, 0.5, 0.75}) EXPECT_EQ(_kh_head(t, FEET, T, s), start) << t;
    EXPECT_EQ(_kh_head(std::nan(""), FEET, T, s), start) << "an age that is not a number";
    for (int i = 0; i < 4; ++i) {
        const Vec2 aim = T[size_t(i)] + Vec2{0, -48 * s};
        expect_near(_kh_head(_kh_arrival(i), FEET, T, s), aim, "arrival " + std::to_string(i), 1e-9f);
        const double t0 = i == 0 ? 0.75 : _kh_arrival(i - 1);
        const Vec2 from = i == 0 ? start : T[size_t(i) - 1] + Vec2{0, -48 * s};
        // Half the time must give half the way, so the easing has to be symmetric; the hop's arc
        // then lifts the head by 34 × 1.3 = 44.2 px.
        expect_near(_kh_head((t0 + _kh_arrival(i)) / 2, FEET, T, s), (from + aim) * 0.5f + Vec2{0, -34 * s},
                    "halfway along leg " + std::to_string(i));
    }
    for (double t : {3.1, 3.5, 9.0}) expect_near(_kh_head(t, FEET, T, s), conv, "at the knot", 1e-3f);
    EXPECT_NE(_kh_head(2.0, FEET, T, s), conv) << "still rising";

    // Seventeen targets: the last arrives at 3.13 s and the rise takes 0.01 s.
    const std::vector<Vec2> many = targets(17);
    // The last aim is (1452, 847.6) and the knot about (1076, 395), so the head crosses nearly 590
    // px in 0.01 s. When the arrivals run past 3.1 s, the rise still has to wait for the last of
    // them and keep a duration above zero.
    const Vec2 last = many.back() + Vec2{0, -48 * s}, knot = quil_fx::mean_point(many) + Vec2{0, -392 * s};
    EXPECT_NEAR(_kh_arrival(16), 3.13, 1e-12);
    expect_near(_kh_head(_kh_arrival(16), FEET, many, s), last, "on the last target");
    expect_near(_kh_head(_kh_arrival(16) + 0.01, FEET, many, s), knot, "at the knot 0.01 s later");
    EXPECT_NE(_kh_head(_kh_arrival(16) + 0.005, FEET, many, s), knot);
}

TEST(FxKiemHaPath, WithoutTargetsTheHeadRisesFromItsStartAboveTheFeet) {
    const Vec2 start = FEET + Vec2{0, -84}, knot = FEET + Vec2{0, -392};
    EXPECT_EQ(quil_fx::_kh_centroid(FEET, {}), FEET);
    EXPECT_EQ(_kh_head(0.75, FEET, {}, 1), start);
    expect_near(_kh_head(3.1, FEET, {}, 1), knot, "at the knot by 3.1 s");
    const Vec2 mid = _kh_head(1.5, FEET, {}, 1);
    EXPECT_LT(mid.y, start.y);
    EXPECT_GT(mid.y, knot.y - 60);
}

TEST(FxKiemHaPath, TheHeadingIsZeroWhileTheHeadBarelyMoves) {
    const std::vector<Vec2> one = {{1200, 900}};
    // The heading comes from the head's move between t − 0.06 and t + 0.02. At 0.73 s that window
    // ends at 0.75, before the first hop, and at 3.16 s it begins at 3.10, with the head already
    // at the knot, so both give exactly 0.
    for (double t : {0.0, 0.3, 0.73, 3.16, 3.5, 4.7}) EXPECT_EQ(_kh_angle(t, FEET, one, 1), 0.0f) << t;
    const float a = _kh_angle(0.9, FEET, one, 1);
    const Vec2 d = _kh_head(0.92, FEET, one, 1) - _kh_head(0.84, FEET, one, 1);
    EXPECT_NEAR(a, d.angle(), 1e-6f) << "from 0.06 s before to 0.02 s after";
    EXPECT_NE(a, 0.0f);
}

// ---- the passes ---------------------------------------------------------------------------

/** The sword rig, painting either pass. */
class FxKiemHa : public fx_test::SwordRig {
protected:
    /** The pass's painting of r at age t, s. */
    static void paint(eng::DrawList& list, const fx_record& r, double t, bool ground) {
        // Emptying the list first lets one list serve many ages while holding a single painting.
        // The painters take the spent fraction of the life, not seconds, hence t / r.dur below.
        list.clear();
        eng::Canvas c(list);
        const quil_fx::Route& route = quil_fx::route(r.glow);
        (ground ? route.ground : route.main)(c, r, t / r.dur);
    }
    fx_record record(int n) const { return signature_record("kiem_ha", FEET, {1100, 900}, targets(n)); }
};

/** Every drawn sword picture: its centre, angle, length and the halo drawn just before it. */
struct Shown {
    Vec2 centre;
    // Radians, and pixels along the picture's own x axis before its frame turns it: the giant
    // sword stands upright, yet its length reads as 690.
    float angle, length;
    eng::Color halo;
};

std::vector<Shown> swords_of(const eng::DrawList& list) {
    const test::DrawProbe p(list);
    std::vector<Shown> out;
    const auto& cmds = p.commands();
    // Starting at 1 keeps cmds[i - 1] valid, since the halo is taken from the command just before
    // the picture.
    for (size_t i = 1; i < cmds.size(); ++i) {
        if (!(cmds[i].flags & eng::draw_flag::Textured)) continue;
        const eng::Affine2& m = list.transform_of(cmds[i]);
        const auto pts = p.points(cmds[i]);
        float x0 = pts[0].x, x1 = pts[0].x;
        for (Vec2 q : pts) {
            x0 = std::min(x0, q.x);
            x1 = std::max(x1, q.x);
        }
        out.push_back({m.apply({0, 0}), (m.apply({1, 0}) - m.apply({0, 0})).angle(), x1 - x0, cmds[i - 1].color});
    }
    return out;
}

TEST_F(FxKiemHa, AnEmptyListDrawsWhatTheMainTargetAloneDraws) {
    const fx_record bare = signature_record("kiem_ha", FEET, {1100, 900});
    // Without targets the main target at (1100, 900) has to act as the only one; here it is moved
    // to (0, 0) to show that it no longer counts once a list is given.
    const fx_record one = signature_record("kiem_ha", FEET, {0, 0}, {{1100, 900}});
    eng::DrawList other;
    for (bool ground : {true, false}) {
        for (double t : {0.3, 1.1, 1.3, 2.5, 3.5, 4.0, 4.5}) {
            paint(list, bare, t, ground);
            paint(other, one, t, ground);
            ASSERT_GT(list.commands().size(), 0u) << t;
            EXPECT_TRUE(list.commands().size() == other.commands().size() && fx_test::ends_with(list, other))
                << (ground ? "ground" : "main") << " at " << t;
        }
    }
}

TEST_F(FxKiemHa, RiverSwordsAreDrawnFarthestFirstSkippingTheFaintAndEveryFifthIsGold) {
    const fx_record r = record(12);
    std::array<quil_fx::KhSword, quil_fx::KH_SWORDS> swords;
    for (double t : {0.008, 0.5, 1.4, 2.2, 3.3, 3.9}) {
        quil_fx::kiem_ha_swords(r, t / r.dur, swords);
        std::vector<int> want;  // the swords above 0.02, by y, ties by index
        for (int j = 0; j < quil_fx::KH_SWORDS; ++j)
            if (swords[size_t(j)].alpha > 0.02) want.push_back(j);
        std::stable_sort(want.begin(), want.end(),
                         [&](int a, int b) { return swords[size_t(a)].place.y < swords[size_t(b)].place.y; });
        paint(list, r, t, false);
        const auto shown = swords_of(list);
        // More pictures than river swords are allowed, because other swords can share an age with
        // the river; the river's must then come first in the list.
        ASSERT_GE(shown.size(), want.size()) << t;
        for (size_t i = 0; i < want.size(); ++i) {
            const quil_fx::KhSword& sw = swords[size_t(want[i])];
            expect_near(shown[i].centre, sw.place, "sword " + std::to_string(want[i]) + " at " + std::to_string(t),
                        1e-2f);
            if (i > 0) {
                EXPECT_LE(shown[i - 1].centre.y, shown[i].centre.y + 1e-3f) << t;
            }
            const eng::Color col = want[i] % 5 == 0 ? eng::Color{0.96f, 0.76f, 0.34f} : eng::Color{0.2f, 0.85f, 0.58f};
            // Alpha is levelled on both sides, since the halo fades with its sword; only the hue
            // tells gold (indices 0, 5, 10 and so on) from green.
            EXPECT_EQ(shown[i].halo.with_alpha(1), col.with_alpha(1)) << want[i];
        }
        if (t < 0.01) {  // fading in: some are drawn, the faintest are not
            EXPECT_GT(want.size(), 0u);
            EXPECT_LT(want.size(), size_t(quil_fx::KH_SWORDS));
            EXPECT_EQ(shown.size(), want.size());
        }
    }
    paint(list, r, 3.95, false);  // the giant sword and its thirteen flung swords only
    EXPECT_EQ(swords_of(list).size(), 14u);
}

TEST_F(FxKiemHa, TheGiantSwordPlungesToJustBelowTheCentroidThenSinks) {
    const fx_record r = record(12);
    const Vec2 c = quil_fx::mean_point(targets(12));
    struct Row {
        double t;
        float sunk;
    };
    for (Row row : {Row{3.95, 0}, Row{4.4, 26}}) {
        paint(list, r, row.t, false);
        const auto shown = swords_of(list);
        ASSERT_FALSE(shown.empty());
        const Shown giant = *std::max_element(shown.begin(), shown.end(),
                                              [](const Shown& a, const Shown& b) { return a.length < b.length; });
        EXPECT_NEAR(giant.length, 690, 1e-2f);
        EXPECT_NEAR(giant.angle, eng::PI / 2, 1e-5f);
        EXPECT_NEAR(giant.centre.x, c.x, 1e-3f);
        // Half the length beyond the centre is the point. With the centroid at y 910 it stands at
        // 910 + 20.7 = 930.7 at 3.95 s, and 26 px lower at 4.4 s.
        EXPECT_NEAR(giant.centre.y + giant.length / 2, c.y + 0.03f * giant.length + row.sunk, 1e-2f) << row.t;
    }
}

TEST_F(FxKiemHa, TheClosingFadeStartsAtFourPointTwoAndEndsTheRecord) {
    const fx_record r = record(12);
    struct Row {
        double t, F;
    };
    for (Row row : {Row{4.1, 1.0}, Row{4.2, 1.0}, Row{4.5, 0.5}}) {
        paint(list, r, row.t, true);  // the first ground command is the impact's dust
        ASSERT_GT(list.commands().size(), 0u);
        // Two fades multiply here: the dust's own, over 0.8 s from the impact at 3.95 s, and the
        // closing factor F. At 4.5 s u is 0.6875, so the alpha is 0.24 × 0.3125 × 0.5 = 0.0375.
        const double u = (row.t - 3.95) / 0.8;
        EXPECT_NEAR(list.commands()[0].color.a, 0.24 * (1 - u) * row.F, 1e-6) << row.t;
    }
    for (bool ground : {true, false}) {
        paint(list, r, 4.8, ground);
        // Commands may still be recorded at the end, so their alpha is checked instead of the list
        // being empty.
        for (const eng::DrawCommand& c : list.commands()) EXPECT_EQ(c.color.a, 0.0f) << "nothing shows at 4.8 s";
    }
}

TEST_F(FxKiemHa, ARingSpreadsAtEachTargetAsTheHeadReachesIt) {
    const std::vector<Vec2> T = targets(12);
    paint(list, record(12), 2.0, true);
    // Rings last 0.55 s: at 2.0 s those of targets 4..7 (reached at 1.57 .. 1.96 s).
    const test::DrawProbe p(list);
    std::vector<size_t> ringed;
    for (const eng::DrawCommand* c : p.of(DrawOp::Stroke)) {
        // A ring is 44 steps plus a repeat of its first point. The repeat is left out of the sum,
        // or the mean would lean towards that point and away from the target.
        if (c->point_count != 45) continue;
        const auto pts = p.points(*c);
        EXPECT_EQ(pts.back().x, pts.front().x);
        Vec2 sum;
        for (size_t i = 0; i < 44; ++i) sum += pts[i];
        for (size_t i = 0; i < T.size(); ++i)
            if ((sum * (1.0f / 44)).distance_to(T[i]) < 0.05f) ringed.push_back(i);
    }
    // Equality also demands exactly one such stroke per target, in index order.
    EXPECT_EQ(ringed, (std::vector<size_t>{4, 5, 6, 7}));
}

TEST_F(FxKiemHa, EveryRecordedNumberIsFiniteAlsoWithAllTargetsOnOnePoint) {
    // Targets on the feet, or on the head's start 84 px above them, leave directions and distances
    // of zero length; twenty targets stretch the hops past the usual end of the rise.
    const fx_record cases[] = {record(12), record(20), signature_record("kiem_ha", FEET, FEET),
                               signature_record("kiem_ha", FEET, FEET, std::vector<Vec2>(8, FEET)),
                               signature_record("kiem_ha", FEET, FEET, std::vector<Vec2>(3, FEET + Vec2{0, -84}))};
    for (const fx_record& r : cases) {
        for (bool ground : {true, false}) {
            for (int step = 0; step < 50; ++step) {
                paint(list, r, r.dur * step / 50, ground);
                ASSERT_EQ(test::DrawProbe(list).first_non_finite(), "") << step;
            }
        }
    }
}

}  // namespace
