// The ordinary weapon glows, each painted from a record through the routing table on a canvas of
// our own and read back by its commands: envelopes, counts, headings, flight ends and the signs
// of the formation circle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <string_view>
#include <vector>

#include "game/fx/quil_fx_glows.h"
#include "game/fx/quil_fx_kinds.h"
#include "game/fx/quil_fx_toolkit.h"
#include "fx_rig.h"

namespace {

using eng::DrawOp;
using eng::Vec2;
using fx_test::ends_with;
using fx_test::signature_record;

constexpr std::string_view GLOWS[] = {"phap_tran", "thai_cuc", "lotus",      "petal_wind", "stun_stars",
                                      "kiem_khi",  "dao_slam", "arrow_rain", "dragon",     "afterimage"};

/** Every glow and main painter of the record's kind at k, in that order, into list. */
void paint(eng::DrawList& list, const fx_record& r, double k) {
    list.clear();
    eng::Canvas c(list);
    const quil_fx::Route& route = quil_fx::route(r.glow);
    for (quil_fx::Painter p : {route.glow, route.main})
        if (p) p(c, r, k);
}

/** The centre of the circle through three points (the outer edge of a crescent). */
Vec2 circumcentre(Vec2 a, Vec2 b, Vec2 c) {
    const float d = 2 * (a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y));
    const float a2 = a.length_squared(), b2 = b.length_squared(), c2 = c.length_squared();
    return {(a2 * (b.y - c.y) + b2 * (c.y - a.y) + c2 * (a.y - b.y)) / d,
            (a2 * (c.x - b.x) + b2 * (a.x - c.x) + c2 * (b.x - a.x)) / d};
}

/** The crescent fills (46 points) of a list, three per crescent. */
std::vector<std::span<const Vec2>> crescent_fills(const test::DrawProbe& p) {
    std::vector<std::span<const Vec2>> out;
    for (const eng::DrawCommand* c : p.of(DrawOp::Fill))
        if (c->point_count == 46) out.push_back(p.points(*c));
    return out;
}

TEST(FxGlows, EveryKindIsInvisibleAtTheStartAndAtTheEnd) {
    eng::DrawList list;
    for (std::string_view kind : GLOWS) {
        for (Vec2 to : {Vec2{900, 800}, Vec2{1200, 700}}) {
            const fx_record r = signature_record(kind, {900, 800}, to);
            for (double k : {0.0, 1.0}) {
                paint(list, r, k);
                const test::DrawProbe p(list);
                for (const eng::DrawCommand& c : p.commands())
                    ASSERT_EQ(c.color.a, 0.0f) << kind << " at k " << k << ", op " << int(c.op);
                EXPECT_EQ(p.first_non_finite(), "") << kind << " at k " << k;
            }
        }
    }
}

TEST(FxGlows, LotusAndStunStarsIgnoreTheirColour) {
    eng::DrawList a, b;
    for (std::string_view kind : {"lotus", "stun_stars"}) {
        for (double k : {0.2, 0.5}) {
            paint(a, signature_record(kind, {500, 400}, {500, 400}, {}, 1.0f, 1, {1, 0, 0}), k);
            paint(b, signature_record(kind, {500, 400}, {500, 400}, {}, 1.0f, 1, {0, 0.3f, 1}), k);
            ASSERT_GT(a.commands().size(), 0u);
            EXPECT_TRUE(ends_with(a, b) && a.commands().size() == b.commands().size()) << kind << " at k " << k;
        }
    }
}

/** How many of the points lie farther than tol from every point before them. */
size_t distinct(const std::vector<Vec2>& points, float tol) {
    size_t n = 0;
    for (size_t i = 0; i < points.size(); ++i)
        n += std::none_of(points.begin(), points.begin() + long(i),
                          [&](Vec2 q) { return q.distance_to(points[i]) <= tol; });
    return n;
}

TEST(FxGlows, ArrowRainThrowsTwentyArrowsFromScaleOneAndElevenBelow) {
    struct Row {
        float scale;
        size_t arrows;
    };
    for (Row row : {Row{1.0f, 20}, Row{0.99f, 11}, Row{2.0f, 20}}) {
        const fx_record r = signature_record("arrow_rain", {800, 700}, {800, 700}, {}, row.scale, -1);
        const Vec2 v = Vec2{-0.48f, 1.0f}.normalized(), n{-v.y, v.x};
        std::vector<Vec2> heads, rings;  // where each arrow's line of fall crosses n; each ring's centre
        eng::DrawList list;
        for (int step = 1; step < 100; ++step) {
            paint(list, r, step / 100.0);
            const test::DrawProbe p(list);
            for (const eng::DrawCommand* c : p.of(DrawOp::Fill)) {
                ASSERT_EQ(c->point_count, 4u) << "only arrowheads are filled";
                heads.push_back(n * p.points(*c)[0].dot(n));  // the same all along one fall
            }
            for (const eng::DrawCommand* c : p.of(DrawOp::Stroke)) {
                if (c->point_count != 29) continue;  // a landing ring of 28 steps
                Vec2 mid;
                for (size_t i = 0; i < 28; ++i) mid += p.points(*c)[i] * (1.0f / 28);
                rings.push_back(mid);
            }
        }
        EXPECT_EQ(distinct(heads, 0.02f), row.arrows) << "scale " << row.scale;
        EXPECT_EQ(distinct(rings, 1.0f), row.arrows) << "scale " << row.scale;
    }
}

TEST(FxGlows, AShortFlightEndsAFixedDistanceAwayInTheCastersDirection) {
    struct Row {
        Vec2 to;
        int dir;
        float reach, rise;
        Vec2 end;
    };
    const Vec2 from{400, 300};
    for (Row row : {Row{{429, 300}, -1, 190, 20, {210, 280}}, Row{{400, 300}, 1, 210, 30, {610, 270}},
                    Row{{400, 300}, 0, 190, 20, {400, 280}}, Row{{400, 329.9f}, 7, 210, 30, {610, 270}},
                    Row{{430, 300}, -1, 190, 20, {430, 300}}}) {
        EXPECT_EQ(quil_fx::_flight_end(from, row.to, row.dir, row.reach, row.rise), row.end)
            << row.to.x << "," << row.to.y << " dir " << row.dir;
    }
    // The painters end there, whatever the scale: the dragon's motes and the blades' end arcs.
    eng::DrawList list, tail;
    for (float s : {1.0f, 2.0f}) {
        const fx_record dragon = signature_record("dragon", from, from + Vec2{10, 10}, {}, s, -1);
        paint(list, dragon, 0.5);
        tail.clear();
        eng::Canvas c(tail);
        quil_fx::_motes(c, from + Vec2{-190, -20}, 0.5, dragon.color, 16, 95 * s, 150 * s, 77,
                        0.8 * quil_fx::_env(0.5, 0.06, 0.8));
        EXPECT_TRUE(ends_with(list, tail)) << "dragon motes at scale " << s;
    }
    for (int dir : {1, -1}) {
        paint(list, signature_record("afterimage", from, from, {}, 1.0f, dir), 0.8);
        const auto strokes = test::DrawProbe(list).of(DrawOp::Stroke);
        ASSERT_GE(strokes.size(), 12u);
        const Vec2 first = test::DrawProbe(list).points(*strokes[strokes.size() - 12])[0];
        const Vec2 centre = from + Vec2{210.0f * float(dir), -30} + Vec2{0, -30};
        const float b = 6 * 0.8f;
        EXPECT_NEAR(first.x, centre.x + 74 * std::cos(b), 1e-3) << dir;
        EXPECT_NEAR(first.y, centre.y + 30 * std::sin(b), 1e-3) << dir;
    }
}

TEST(FxGlows, SwordQiWithoutAFlightRisesAndFallsOverItsStartHeadingTheCastersWay) {
    const Vec2 start{600, 500};
    eng::DrawList list;
    for (Vec2 to : {start, start + Vec2{5, -5}}) {  // within 8 px there is no flight to face along
        for (int dir : {1, 0, -1}) {
            const fx_record r = signature_record("kiem_khi", start, to, {}, 1.0f, dir);
            const float heading = dir < 0 ? eng::PI : 0.0f;
            float highest = start.y;
            for (int step = 1; step < 100; ++step) {
                const double k = step / 100.0;
                paint(list, r, k);
                const auto fills = crescent_fills(test::DrawProbe(list));
                for (auto f : fills) {  // each crescent bulges along the heading
                    const float off = (f[11] - f[34]).angle() - heading;
                    ASSERT_NEAR(std::atan2(std::sin(off), std::cos(off)), 0, 1e-3) << "dir " << dir << " k " << k;
                }
                if (to != start || fills.size() < 18) continue;
                const auto mid = fills[15];  // crescent 1 itself, after its two ghosts; its outer layer
                const Vec2 c = circumcentre(mid[0], mid[11], mid[22]);
                EXPECT_NEAR(c.x, start.x, 0.05) << "the middle crescent stays over the start, k " << k;
                EXPECT_LE(c.y, start.y + 0.05f);
                highest = std::min(highest, c.y);
            }
            if (to != start) continue;
            EXPECT_NEAR(highest, start.y - 18, 0.1) << "it arcs 18 px high";
            paint(list, r, 0.9);
            const test::DrawProbe p(list);
            const auto fills = crescent_fills(p);
            ASSERT_EQ(fills.size(), 27u);
            EXPECT_NEAR(circumcentre(fills[15][0], fills[15][11], fills[15][22]).y, start.y, 0.05) << "and comes down";
            const auto strokes = p.of(DrawOp::Stroke);  // the impact ring, about the start
            ASSERT_EQ(strokes.size(), 4u);
            Vec2 centre;
            for (size_t i = 0; i < 44; ++i) centre += p.points(*strokes[0])[i] * (1.0f / 44);
            EXPECT_NEAR(centre.distance_to(start), 0, 0.05);
        }
    }
    paint(list, signature_record("kiem_khi", start, start + Vec2{300, 0}), 0.1);
    EXPECT_EQ(crescent_fills(test::DrawProbe(list)).size(), 9u) << "at k 0.1 only crescent 0 with its ghosts";
    EXPECT_EQ(test::DrawProbe(list).count(DrawOp::Stroke), 0u) << "no impact yet";
}

TEST(FxGlows, TheFormationCircleSetsEachTrigramByItsPatternLargerOnTheNearSide) {
    const fx_record r = signature_record("phap_tran", {0, 0}, {0, 0}, {}, 1.5f);
    const double k = 0.5;
    eng::DrawList list;
    paint(list, r, k);
    const test::DrawProbe p(list);
    std::vector<std::span<const Vec2>> strokes;
    size_t closed = 0;
    for (const eng::DrawCommand* c : p.of(DrawOp::Stroke)) {
        strokes.push_back(p.points(*c));
        if (c->flags & eng::draw_flag::Closed) {
            ++closed;
            EXPECT_EQ(c->point_count, 8u) << "the octagon";
        }
    }
    EXPECT_EQ(closed, 1u);
    // After the three rings (four strokes each), the octagon and 24 ticks come the trigrams: each
    // line a stroke pair (wide, then thin); a solid line one pair 1.56 × size long, a broken line
    // two of 0.58 × size.
    size_t at = 3 * 4 + 1 + 24;
    const float rot = 0.85f * float(k);
    for (int i = 0; i < 8; ++i) {
        const float angle = -eng::PI / 2 + rot + eng::TAU * float(i) / 8;
        const float size = 18 * 1.5f * (0.78f + 0.22f * std::sin(angle));
        for (int j = 0; j < 3; ++j) {
            const bool solid = quil_fx::BAGUA_PATTERNS[size_t(i)] & (1 << j);
            for (int piece = 0; piece < (solid ? 1 : 2); ++piece) {
                ASSERT_LT(at + 1, strokes.size());
                const auto thin = strokes[at + 1];
                EXPECT_NEAR(thin[0].distance_to(thin[1]), (solid ? 1.56f : 0.58f) * size, 1e-3)
                    << "trigram " << i << " line " << j;
                at += 2;
            }
        }
    }
}

TEST(FxGlows, TheYinYangRingIsASixtyFivePointCircleClosedOnItsFirstPoint) {
    eng::DrawList list;
    paint(list, signature_record("thai_cuc", {300, 300}, {300, 300}), 0.5);
    const test::DrawProbe p(list);
    const auto strokes = p.of(DrawOp::Stroke);
    ASSERT_FALSE(strokes.empty());
    const auto circle = p.points(*strokes.back());
    ASSERT_EQ(circle.size(), 65u);
    EXPECT_NEAR(circle.front().distance_to(circle.back()), 0, 1e-3);
    const float R = 88 * float(0.55 + 0.45 * quil_fx::_ease_out(0.5 / 0.32));
    EXPECT_NEAR(circle.front().distance_to({300, 300}), 1.3f * R, 1e-3);
    // First the light arm, then the dark one: 25 segments each, a wide stroke under a narrow one.
    const float widths[] = {1.9f * 13, 13, 1.9f * 2.92f, 2.92f, 1.7f * 13, 13};
    const size_t at[] = {0, 1, 48, 49, 50, 51};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(strokes[at[i]]->point_count, 2u);
        EXPECT_NEAR(strokes[at[i]]->width, widths[i], 1e-4) << "stroke " << at[i];
    }
    EXPECT_GT(strokes[1]->color.r, 0.9f) << "the light arm first";
    EXPECT_LT(strokes[51]->color.r, 0.1f);
}

}  // namespace
