// "tien_tran": both passes painted from hand-made records on recording canvases and read back by
// their commands: the disc's way down and its hover, the strikes' times and their cut at 6.95 s,
// the rain spots, and the ground pass's marks.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "fx_rig.h"
#include "game/fx/quil_fx_arrow_formation.h"
#include "game/fx/quil_fx_kinds.h"
#include "game/fx/quil_fx_math.h"
#include "support/draw_probe.h"

namespace {

using eng::Vec2;
using fx_test::signature_record;
using quil_fx::TT_RX;
using quil_fx::TT_RY;

const Vec2 FROM{650, 940};
const Vec2 CENTRE{980, 940};

void paint(eng::DrawList& list, const fx_record& r, double t, bool ground) {
    list.clear();
    eng::Canvas c(list);
    const quil_fx::Route& route = quil_fx::route(r.glow);
    (ground ? route.ground : route.main)(c, r, t / r.dur);
}

/** The centre and half-extents of every 44-point fill (the filled ellipses). */
struct Ellipse {
    Vec2 centre, half;
};
std::vector<Ellipse> ellipses(const eng::DrawList& list) {
    const test::DrawProbe p(list);
    std::vector<Ellipse> out;
    for (const eng::DrawCommand& c : p.commands()) {
        if (c.point_count != 44 || c.op != eng::DrawOp::Fill) continue;
        Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
        for (Vec2 q : p.points(c)) {
            q = list.transform_of(c).apply(q);
            lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
            hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
        }
        out.push_back({(lo + hi) * 0.5f, (hi - lo) * 0.5f});
    }
    return out;
}

/** Whether a filled ellipse of these half-axes is centred on at (within tol px). */
bool has_ellipse(const eng::DrawList& list, Vec2 at, Vec2 half, float tol) {
    for (const Ellipse& e : ellipses(list))
        if (e.centre.distance_to(at) < tol && std::abs(e.half.x - half.x) < tol && std::abs(e.half.y - half.y) < tol)
            return true;
    return false;
}

/** Whether some command's bounding box is centred on at (within tol px). */
bool centred_on(const eng::DrawList& list, Vec2 at, float tol) {
    const test::DrawProbe p(list);
    for (const eng::DrawCommand& c : p.commands()) {
        Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
        for (Vec2 q : p.points(c)) {
            q = list.transform_of(c).apply(q);
            lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
            hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
        }
        if (((lo + hi) * 0.5f).distance_to(at) < tol) return true;
    }
    return false;
}

/** The same commands, or both empty. */
bool same(const eng::DrawList& a, const eng::DrawList& b) {
    return a.commands().size() == b.commands().size() && (a.empty() || fx_test::ends_with(a, b));
}

/** Whether any recorded point lies within r of at. */
bool draws_near(const eng::DrawList& list, Vec2 at, float r) {
    const test::DrawProbe p(list);
    for (const eng::DrawCommand& c : p.commands())
        for (Vec2 q : p.points(c))
            if (list.transform_of(c).apply(q).distance_to(at) < r) return true;
    return false;
}

TEST(FxTienTran, TheDiscComesDownFromTheSkyPointGrowingThenHoversAboveTheCentre) {
    const fx_record r = signature_record("tien_tran", FROM, CENTRE, {{900, 820}});
    eng::DrawList list;
    const Vec2 S = CENTRE + Vec2{0, -545};
    struct Row {
        double t;
        Vec2 at;
        float rx, ry;  // the disc's half-axes
    };
    const double hover = 3.0;
    // The disc's strength starts at 0 and passes 0.01 after 1.35 ms; 10 ms in, the smoothstep
    // has moved it 0.3 px and grown it 0.1 px.
    const Row rows[] = {
        {1.21, S, 300, 128},
        {1.9499, CENTRE, TT_RX, TT_RY},
        {hover, CENTRE + Vec2{0, float(-148 + 8 * std::sin(2 * hover))}, 0.96f * TT_RX, 0.96f * TT_RY},
        {5.0, CENTRE + Vec2{0, float(-148 + 8 * std::sin(10.0))}, 0.96f * TT_RX, 0.96f * TT_RY},
    };
    for (const Row& row : rows) {
        paint(list, r, row.t, false);
        // The disc's first fill: 1.02 by 1.05 of its half-axes.
        EXPECT_TRUE(has_ellipse(list, row.at, {1.02f * row.rx, 1.05f * row.ry}, 0.5f)) << row.t;
    }
    paint(list, r, 1.2, false);
    EXPECT_TRUE(ellipses(list).empty()) << "the disc's strength starts at 0";
}

TEST(FxTienTran, EveryTargetIsStruckEightTimesAndTheLateEighthsAreCut) {
    // Targets far outside the formation, so whatever is drawn near one is its strike.
    std::vector<Vec2> T;
    for (int i = 0; i < 11; ++i) T.push_back(CENTRE + Vec2{3000.0f + 2000.0f * float(i), 0});
    const fx_record r = signature_record("tien_tran", FROM, CENTRE, T);
    eng::DrawList list;
    const auto hit_point = [&](int i) { return T[size_t(i)] + Vec2{0, -48}; };
    struct Row {
        double t;
        int i;
        bool near;  // anything drawn by target i
    };
    const Row rows[] = {
        {1.94, 0, false},  // the rain starts with the formation
        {1.95, 0, true},   // target 0's first arrow, 0.17 s into its fall
        {2.2 + 0.625 * 3 + 0.04 * 4, 4, true},
        {2.2 + 0.625 * 7 + 0.341, 0, false},  // target 0's eighth impact is over
        {2.2 + 0.625 * 7 + 0.341, 9, true},
        {6.94, 9, true},   // its eighth landed at 6.935 s
        {6.949, 10, true}, // its eighth still falling
        {6.95, 9, false},  // everything of the rain stops
        {6.95, 10, false},
    };
    for (const Row& row : rows) {
        paint(list, r, row.t, false);
        EXPECT_EQ(draws_near(list, T[size_t(row.i)], 700), row.near) << row.t << " target " << row.i;
    }
    // At 1.95 s target 0's arrow is 0.17 / 0.42 of its way down: (0.17 / 0.42)^1.3 of the fall.
    paint(list, r, 1.95, false);
    const Vec2 start = T[0] + Vec2{-118, -452};
    const Vec2 at = start + (hit_point(0) - start) * float(std::pow(0.17 / 0.42, 1.3));
    const Vec2 u = Vec2{0.28f, 1}.normalized();
    EXPECT_TRUE(centred_on(list, at + u * 78, 0.05f)) << "the falling arrow's glow, 78 px ahead of it";
    EXPECT_FALSE(draws_near(list, hit_point(0), 20)) << "and nowhere near the hit point yet";
    for (int m = 0; m < 8; ++m)
        for (int i : {0, 3, 9}) EXPECT_NEAR(quil_fx::tt_hit_time(m, i), 2.2 + 0.625 * m + 0.04 * i, 1e-12);
    EXPECT_LT(quil_fx::tt_hit_time(7, 9), 6.95);
    EXPECT_GT(quil_fx::tt_hit_time(7, 10), 6.95);
}

TEST(FxTienTran, RainSpotsLieInsideTheFormationAndAreFixedBySeed) {
    for (double seed : {0.0, 17.0, 99.5}) {
        for (int i = 0; i < 36; ++i) {
            const Vec2 g = quil_fx::tt_rain_spot(CENTRE, seed, i);
            const double dx = (g.x - CENTRE.x) / TT_RX, dy = (g.y - CENTRE.y) / TT_RY;
            EXPECT_LE(dx * dx + dy * dy, 0.94 * 0.94 + 1e-5) << seed << " " << i;
            EXPECT_EQ(g, quil_fx::tt_rain_spot(CENTRE, seed, i));
        }
        EXPECT_NE(quil_fx::tt_rain_spot(CENTRE, seed, 3), quil_fx::tt_rain_spot(CENTRE, seed + 1, 3));
    }
    // Each arrow lands once per 0.55 s: its splash dot shows on the spot in the last tenth of
    // every cycle. A splash already showing when the window opens is not a new one.
    const fx_record r = signature_record("tien_tran", FROM, CENTRE, {CENTRE + Vec2{5000, 0}});
    eng::DrawList list;
    for (int i : {0, 17, 35}) {
        const Vec2 g = quil_fx::tt_rain_spot(CENTRE, r.seed, i);
        const auto splashing = [&](double t) {
            paint(list, r, t, false);
            return centred_on(list, g + Vec2{0, -8}, 0.02f);  // the splash's dot
        };
        int landings = 0;
        bool was = splashing(2.0);
        for (double t = 2.005; t < 2.0 + 0.55 * 4; t += 0.005) {
            const bool now = splashing(t);
            if (now && !was) ++landings;
            was = now;
        }
        EXPECT_EQ(landings, 4) << "arrow " << i;
    }
}

TEST(FxTienTran, TheGroundWaitsThenMarksTheCentreForAnEmptyListAndIgnoresColourAndScale) {
    eng::DrawList a, b;
    const fx_record bare = signature_record("tien_tran", FROM, CENTRE);
    for (double t : {0.0, 0.6, 1.19}) {
        paint(a, bare, t, true);
        EXPECT_TRUE(a.empty()) << t;
    }
    paint(a, bare, 1.5, true);
    EXPECT_EQ(ellipses(a).size(), 2u) << "the descent's shadow only";
    // A strike's dust at the centre, 0.1 s after target 0's first hit.
    paint(a, bare, 2.3, true);
    const float e = float(quil_fx::_ease_out(0.1 / 0.3));
    EXPECT_TRUE(has_ellipse(a, CENTRE, {eng::lerp(16, 68, e), eng::lerp(5, 22, e)}, 0.05f));
    const fx_record other = signature_record("tien_tran", FROM, CENTRE, {}, 2.5f, 1, {0.1f, 0.2f, 0.9f});
    for (bool ground : {true, false})
        for (double t : {0.2, 1.0, 1.6, 2.3, 4.0, 7.1}) {
            paint(a, bare, t, ground);
            paint(b, other, t, ground);
            EXPECT_TRUE(same(a, b)) << (ground ? "ground" : "main") << " at " << t;
        }
}

TEST(FxTienTran, EveryRecordedNumberIsFinite) {
    const fx_record cases[] = {signature_record("tien_tran", FROM, CENTRE, {{900, 820}, {1030, 790}, {1160, 830}}),
                               signature_record("tien_tran", CENTRE, CENTRE),
                               signature_record("tien_tran", FROM, CENTRE, std::vector<Vec2>(16, CENTRE))};
    eng::DrawList list;
    for (const fx_record& r : cases)
        for (bool ground : {true, false})
            for (int step = 0; step <= 50; ++step) {
                paint(list, r, r.dur * step / 50, ground);
                ASSERT_EQ(test::DrawProbe(list).first_non_finite(), "") << step;
            }
}

}  // namespace
