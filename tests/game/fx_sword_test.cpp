// The sword signature effects painted from hand-made records, with and without the sword
// picture, read back by their commands: the kinh_hong flight and cut, how van_kiem deals its
// swords and times them, its orbit, and the cu_kiem fall, impact and giant sword.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "fx_rig.h"
#include "game/fx/quil_fx_kinds.h"
#include "game/fx/quil_fx_sword.h"
#include "game/fx/quil_fx_toolkit.h"

namespace {

using eng::DrawOp;
using eng::Vec2;
using fx_test::ends_with;
using fx_test::paint_at;
using fx_test::signature_record;

/** The centre of every drawn sword picture, in order. */
std::vector<Vec2> sword_centres(const eng::DrawList& list) {
    std::vector<Vec2> out;
    for (const eng::DrawCommand& c : list.commands())
        if (c.flags & eng::draw_flag::Textured) out.push_back(list.transform_of(c).apply({0, 0}));
    return out;
}

/** Discs of exactly this radius. */
size_t discs_of(const eng::DrawList& list, float radius) {
    size_t n = 0;
    for (const eng::DrawCommand& c : list.commands()) n += c.op == DrawOp::Disc && c.width == radius;
    return n;
}

class FxSword : public fx_test::SwordRig {};

// ---- kinh_hong ------------------------------------------------------------------------------------

TEST_F(FxSword, KinhHongCutsDiagonallyAndItsSwordPassesOverTheTarget) {
    struct Row {
        Vec2 d;       // to − from
        float gamma;  // the cut angle
    };
    const Vec2 from{500, 400};
    for (Row row : {Row{{5, 3}, -0.62f}, Row{{200, 0}, -0.62f}, Row{{-200, 0}, eng::PI + 0.62f}, Row{{0, -200}, -0.62f},
                    Row{{0, 200}, -0.62f}, Row{{150, 120}, -0.62f}}) {
        const Vec2 to = from + row.d;
        EXPECT_FLOAT_EQ(quil_fx::_kinh_hong_cut_angle(from, to), row.gamma) << row.d.x << "," << row.d.y;
        const Vec2 u = row.d.length() > 8 ? row.d.normalized() : Vec2{1, 0};  // within 8 px it flies right
        paint_at(list, signature_record("kinh_hong", from, to), 0.34 * 0.95);
        const test::DrawProbe p(list);
        std::vector<Vec2> heads;  // the head's glow dot: its core disc of radius 10
        for (const eng::DrawCommand* c : p.of(DrawOp::Disc))
            if (c->width == 10.0f) heads.push_back(p.points(*c)[0]);
        ASSERT_EQ(heads.size(), 1u);
        const Vec2 want = to + u * 150.0f + Vec2{0, -46};
        EXPECT_NEAR(heads[0].distance_to(want), 0, 1e-3) << row.d.x << "," << row.d.y;
        const auto swords = sword_centres(list);
        ASSERT_EQ(swords.size(), 1u);
        EXPECT_NEAR(swords[0].distance_to(want), 0, 1e-3);
    }
}

TEST_F(FxSword, KinhHongShowsItsSwordOnlyBeforeHalfItsLifeAndNothingFromItsLastTwentieth) {
    const fx_record r = signature_record("kinh_hong", {500, 400}, {760, 430}, {{760, 430}, {820, 380}});
    for (int step = 0; step <= 100; ++step) {
        const double k = step / 100.0;
        paint_at(list, r, k * r.dur);
        EXPECT_EQ(sword_centres(list).empty(), k == 0 || k >= 0.52) << k;  // at k 0 its alpha is 0
        if (k < 0.95) continue;
        for (const eng::DrawCommand& c : list.commands())
            ASSERT_EQ(c.color.a, 0.0f) << "k " << k << " op " << int(c.op);
    }
}

TEST_F(FxSword, KinhHongCutsEveryStruckTargetInTurnAndNoneWithoutTargets) {
    // From k 0.52 only the cut is drawn: the main cut and the gold edge (two lenses: two fills and a
    // core line each), the ground streak (four strokes) and 16 motes; per target a lens and six sparks.
    struct Row {
        size_t targets, fills, strokes;
    };
    const std::vector<Vec2> three{{760, 430}, {820, 380}, {700, 470}};
    for (Row row : {Row{0, 4, 6}, Row{1, 6, 6 + 7}, Row{3, 10, 6 + 3 * 7}}) {
        const fx_record r = signature_record("kinh_hong", {500, 400}, {760, 430},
                                             std::vector<Vec2>(three.begin(), three.begin() + long(row.targets)));
        paint_at(list, r, 0.6 * r.dur);
        const test::DrawProbe p(list);
        EXPECT_EQ(p.count(DrawOp::Fill), row.fills) << row.targets << " targets";
        EXPECT_EQ(p.count(DrawOp::Stroke), row.strokes) << row.targets << " targets";
        EXPECT_EQ(p.count(DrawOp::Disc), 16u * 3) << "the motes";
    }
    // Each later target starts 0.035 of the life after the one before.
    eng::DrawList one;
    const fx_record first = signature_record("kinh_hong", {500, 400}, {760, 430}, {three[0]});
    const fx_record both = signature_record("kinh_hong", {500, 400}, {760, 430}, {three[0], three[1]});
    for (double k : {0.33, 0.35, 0.36, 0.4}) {
        paint_at(one, first, k * first.dur);
        paint_at(list, both, k * both.dur);
        const bool second_drawn = list.commands().size() > one.commands().size();
        EXPECT_EQ(second_drawn, k > 0.355) << k;
        EXPECT_TRUE(second_drawn || ends_with(list, one)) << k;
    }
}

// ---- van_kiem -------------------------------------------------------------------------------------

/** The index of the target nearest to where sword i's picture is just before it lands. */
int landing_target(eng::DrawList& list, const fx_record& r, int i, std::span<const Vec2> targets) {
    paint_at(list, r, 1.05 + 0.028 * i + 0.55 * 0.98);  // sword i and all after it are in flight
    const auto swords = sword_centres(list);
    if (swords.empty()) return -1;
    int best = 0;
    for (size_t t = 0; t < targets.size(); ++t)
        if (swords[0].distance_to(targets[t]) < swords[0].distance_to(targets[size_t(best)])) best = int(t);
    // It lands within the scatter about its target: ±38 px across, 64 px above to 4 px below.
    const Vec2 off = swords[0] - targets[size_t(best)];
    EXPECT_LE(std::abs(off.x), 39.0f) << "sword " << i;
    EXPECT_GE(off.y, -65.0f) << "sword " << i;
    EXPECT_LE(off.y, 5.0f) << "sword " << i;
    return best;
}

TEST_F(FxSword, VanKiemDealsItsSwordsToTheTargetsInTurn) {
    const Vec2 feet{600, 700}, to{1000, 640};
    std::vector<Vec2> fifteen;
    for (int i = 0; i < 15; ++i) fifteen.push_back({float(300 + 140 * (i % 5)), float(300 + 200 * (i / 5))});
    struct Row {
        const char* name;
        std::vector<Vec2> targets;
        std::vector<Vec2> list;  // what the swords are dealt onto
        float z;                 // the impact's size factor
    };
    const std::vector<Row> rows = {
        {"none", {}, {to}, 1.0f},
        {"one", {{900, 800}}, {{900, 800}}, 1.0f},
        {"two", {{900, 800}, {1300, 500}}, {{900, 800}, {1300, 500}}, 0.62f},
        {"fifteen", fifteen, fifteen, 0.62f},
    };
    for (const Row& row : rows) {
        const fx_record r = signature_record("van_kiem", feet, to, row.targets);
        for (int i = 0; i < 14; ++i)
            EXPECT_EQ(landing_target(list, r, i, row.list), i % int(row.list.size())) << row.name << " sword " << i;
        // At 2.12 s only the impacts are drawn, one per target: three lenses (two fills and a core
        // line each), then sixteen sparks; the first core line is the full reach 210 × z.
        paint_at(list, r, 2.12);
        const test::DrawProbe p(list);
        EXPECT_EQ(p.count(DrawOp::Fill), 6 * row.list.size()) << row.name << ": every target gets its impact";
        const auto core = p.points(*p.of(DrawOp::Stroke)[0]);
        EXPECT_NEAR(core[0].distance_to(core[1]), 210 * row.z, 1e-3) << row.name;
        EXPECT_NEAR((core[0] + core[1]).x / 2, row.list[0].x, 1e-3);
        EXPECT_NEAR((core[0] + core[1]).y / 2, row.list[0].y - 62, 1e-3);
    }
}

TEST_F(FxSword, VanKiemSwordsComeInOneByOneCircleThenFlyAndLand) {
    const fx_record r = signature_record("van_kiem", {600, 700}, {1000, 640});
    constexpr double E = 1e-4;
    auto swords_at = [&](double t) { return sword_centres(paint_at(list, r, t)).size(); };
    // A flying sword's first trail dot has a radius of 3.4 − 0.42, a circling one's 3 − 0.36.
    auto flying_at = [&](double t) { return discs_of(paint_at(list, r, t), 3.0f * (3.4f - 0.42f)); };
    for (int i = 0; i < 14; ++i) {
        EXPECT_EQ(swords_at(0.035 * i - E), size_t(i)) << "sword " << i << " not in yet";
        // Once its alpha passes the picture's 0.01, before the next one starts.
        EXPECT_EQ(swords_at(0.035 * i + 0.03), size_t(i + 1)) << "sword " << i << " comes in";
        EXPECT_EQ(flying_at(1.05 + 0.028 * i - E), size_t(i)) << "sword " << i << " still circles";
        EXPECT_EQ(flying_at(1.05 + 0.028 * i + E), size_t(i + 1)) << "sword " << i << " is launched";
        EXPECT_EQ(swords_at(1.6 + 0.028 * i - E), size_t(14 - i)) << "sword " << i << " about to land";
        EXPECT_EQ(swords_at(1.6 + 0.028 * i + E), size_t(13 - i)) << "sword " << i << " landed";
    }
    for (double t : {1.965, 2.1, 2.4}) EXPECT_EQ(swords_at(t), 0u) << t;
}

TEST(FxSwordOrbit, TheOrbitIsAPureSpreadingRisingSpiral) {
    const Vec2 feet{400, 500};
    for (double seed : {0.0, 12.5, 99.9}) {
        for (int i : {0, 5, 13}) {
            for (double t : {0.1, 0.7, 1.3}) {
                const Vec2 whole = quil_fx::_vk_orbit(feet, i, t, 1.0, 1.5f, seed);
                EXPECT_EQ(quil_fx::_vk_orbit(feet, i, t, 1.0, 1.5f, seed), whole)
                    << "the same arguments, the same point";
                const Vec2 coming = quil_fx::_vk_orbit(feet, i, t, 0.0, 1.5f, seed);
                EXPECT_NEAR(coming.x - feet.x, 0.5f * (whole.x - feet.x), 1e-3) << "half the radius on coming in";
                EXPECT_FLOAT_EQ(coming.y, whole.y) << "at the same height";
            }
        }
        for (double t = 0; t < 2.4; t += 0.05) {
            const float h = quil_fx::_vk_height(13, t, 2.0f, seed);
            EXPECT_GE(h, (169 - 7) * 2.0f - 1e-3) << seed << " " << t;
            EXPECT_LE(h, (199 + 7) * 2.0f + 1e-3) << seed << " " << t;
        }
    }
}

TEST_F(FxSword, WithoutTheSwordPictureOnlyThePicturesAndTheirHalosAreMissing) {
    struct Case {
        fx_record r;
        std::vector<double> ts;
    };
    Case cases[] = {
        {signature_record("kinh_hong", {500, 400}, {760, 430}, {{760, 430}}), {0.1, 0.3, 0.4}},
        {signature_record("van_kiem", {600, 700}, {1000, 640}, {{900, 800}, {1300, 500}}), {0.5, 1.3, 1.7}},
        {signature_record("kiem_ha", {960, 960}, {1100, 900}, {{930, 900}, {1040, 845}, {1130, 940}}),
         {0.3, 1.3, 2.5, 3.5, 4.0}},
        {signature_record("kiem_tran", {600, 1010}, {960, 900}, {{960, 900}, {1080, 845}, {1145, 955}}),
         {0.6, 1.3, 1.9, 2.4, 4.5}}};
    for (Case& cs : cases) {
        std::vector<eng::DrawList> with(cs.ts.size());
        for (size_t i = 0; i < cs.ts.size(); ++i) paint_at(with[i], cs.r, cs.ts[i]);
        without_sword();
        for (size_t i = 0; i < cs.ts.size(); ++i)
            EXPECT_TRUE(fx_test::same_but_swords(with[i], paint_at(list, cs.r, cs.ts[i]))) << cs.r.kind << " at "
                                                                                             << cs.ts[i];
        restore_sword();
    }
}

// ---- cu_kiem --------------------------------------------------------------------------------------

TEST(FxGiantSword, ThePointFallsFasterAndFasterThenSettles) {
    struct Row {
        double t;
        float y;  // per unit of scale
    };
    for (float s : {1.0f, 1.15f, 0.5f}) {
        for (Row row : {Row{0.32, -820}, Row{0.85, 20}, Row{1.0, 27}, Row{1.15, 20}, Row{2.0, 20}})
            EXPECT_NEAR(quil_fx::_cu_kiem_tip_y(row.t, s), row.y * s, 1e-3) << row.t << " at scale " << s;
        EXPECT_LT(quil_fx::_cu_kiem_tip_y(0.585, s), -0.75f * 820 * s + 20 * s)
            << "half the time, a quarter of the way";
    }
    EXPECT_FLOAT_EQ(quil_fx::_cu_kiem_length(1.15f), 640);
    EXPECT_FLOAT_EQ(quil_fx::_cu_kiem_length(1.0f), 640);
    EXPECT_FLOAT_EQ(quil_fx::_cu_kiem_length(0.5f), 320);
}

TEST(FxGiantSword, TheSwordStandsOnItsPointAndNeedsSomeAlpha) {
    eng::DrawList list;
    eng::Canvas c(list);
    quil_fx::_draw_giant_sword(c, {300, 900}, 640, 0.01, {1, 0.5f, 0.2f});
    EXPECT_TRUE(list.empty());
    quil_fx::_draw_giant_sword(c, {300, 900}, 640, 1.0, {1, 0.5f, 0.2f});
    const test::DrawProbe p(list);
    const eng::Rect2 b = p.point_bounds();  // the aura from 0.03 below the point to 1.02 above, the guard widest
    EXPECT_NEAR(b.y + b.h, 900 + 0.03f * 640, 1e-3);
    EXPECT_NEAR(b.y, 900 - 1.02f * 640, 1e-3);
    EXPECT_NEAR(b.w, 2 * 2.7f * 0.088f * 640, 1e-3);
    EXPECT_NEAR(b.center().x, 300, 1e-3);
    for (const eng::DrawCommand* f : p.of(DrawOp::Fill)) {  // every polygon through the fan
        EXPECT_EQ(f->aux_count, 3 * (f->point_count - 2));
        EXPECT_EQ(f->flags & eng::draw_flag::Antialiased, 0);
    }
    EXPECT_EQ(p.first_non_finite(), "");
}

TEST(FxGiantSword, TheSwordIsCappedAt640WhileTheImpactGrowsWithTheScale) {
    eng::DrawList list, sword;
    for (float s : {1.15f, 0.5f}) {
        const fx_record r = signature_record("cu_kiem", {800, 900}, {800, 900}, {}, s);
        paint_at(list, r, 1.3);
        sword.clear();
        eng::Canvas c(sword);
        quil_fx::_draw_giant_sword(c, {800, 900 + quil_fx::_cu_kiem_tip_y(1.3, s)}, std::min(640 * s, 640.0f), 1.0,
                                   r.color);
        EXPECT_TRUE(ends_with(list, sword)) << "the sword over everything, at scale " << s;
        const test::DrawProbe p(list);
        for (const eng::DrawCommand* f : p.of(DrawOp::Fill)) {
            if (f->point_count != 44) continue;  // the crater's outer disc, full size by then
            float lo = 1e9f, hi = -1e9f;
            for (Vec2 q : p.points(*f)) lo = std::min(lo, q.x), hi = std::max(hi, q.x);
            EXPECT_NEAR(hi - lo, 300 * s, 1e-2) << s;
            break;
        }
    }
}

TEST(FxGiantSword, SpeedLinesAndAfterImagesOnlyWhileItFallsAndNothingOfItFromItsEnd) {
    const fx_record r = signature_record("cu_kiem", {800, 900}, {800, 900});
    const float pommel = 0.46f * (0.088f * 640.0f);  // one pommel disc per drawn sword
    eng::DrawList list;
    auto speed_lines = [&] {
        size_t n = 0;
        for (const eng::DrawCommand& c : list.commands()) n += c.op == DrawOp::Stroke && c.width == 2.8f;
        return n;
    };
    struct Row {
        double t;
        size_t swords, lines;
    };
    for (Row row : {Row{0.3, 0, 0}, Row{0.5, 4, 16}, Row{0.84, 4, 16}, Row{0.86, 1, 0}, Row{1.5, 1, 0}, Row{2.27, 1, 0},
                    Row{2.28, 0, 0}, Row{2.3, 0, 0}}) {
        paint_at(list, r, row.t);
        EXPECT_EQ(discs_of(list, pommel), row.swords) << row.t;
        EXPECT_EQ(speed_lines(), row.lines) << row.t;
    }
}

TEST(FxGiantSword, EveryRockIsOneFillAndOneClosedOutline) {
    const fx_record r = signature_record("cu_kiem", {800, 900}, {800, 900});
    eng::DrawList list;
    for (double t : {0.9, 1.2, 1.7}) {
        paint_at(list, r, t);
        const test::DrawProbe p(list);
        size_t rocks = 0;
        for (size_t i = 0; i < p.size(); ++i) {
            const eng::DrawCommand& c = p.commands()[i];
            if (c.op != DrawOp::Stroke || !(c.flags & eng::draw_flag::Closed)) continue;
            ++rocks;
            ASSERT_EQ(c.point_count, 5u) << t;
            ASSERT_GT(i, 0u);
            const eng::DrawCommand& fill = p.commands()[i - 1];
            EXPECT_EQ(fill.op, DrawOp::Fill);
            const auto a = p.points(fill), b = p.points(c);
            EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin(), b.end())) << "the outline of its own fill";
        }
        EXPECT_EQ(rocks, 12u) << t;
    }
}

}  // namespace
