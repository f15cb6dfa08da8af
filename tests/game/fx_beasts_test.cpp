// The beast summons painted from hand-made records and spines, read back by their commands: the
// lightning stroke, the drawn beasts on spines of every length, the thunder bird's frame and its
// missing pictures, the weapon-type table, the two palettes, the timeline and the sameness of
// "loi_dieu" and "beast45".
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "fx_rig.h"
#include "game/fx/quil_fx_beasts.h"

namespace {

using eng::DrawOp;
using eng::Vec2;
using fx_test::paint_at;
using fx_test::signature_record;

// The order counts: target i flashes 0.2 s and is struck 0.09 s after the one before it, and the
// tests look for the first impact at TEN[0].
const std::vector<Vec2> TEN = {{920, 760},  {1050, 720}, {1180, 780}, {1240, 930}, {1320, 1010},
                               {1180, 1080}, {1040, 1030}, {900, 1040}, {960, 900},  {1100, 880}};

// An empty target list takes a fixed centre instead, because front() on an empty vector is
// undefined. The scale is 1.15, so widths and radii read back from these records carry that
// factor.
fx_record beast_record(std::string_view kind, int wt, const std::vector<Vec2>& targets = TEN,
                       eng::Color colour = {1, 1, 1}) {
    fx_record r = signature_record(kind, {650, 940}, targets.empty() ? Vec2{920, 760} : targets.front(), targets,
                                   1.15f, 0, colour);
    r.wt = wt;
    return r;
}

/** A spine of n points heading along `heading`, bending gently, with its tangents. */
struct Spine {
    // p and th run in parallel: th[j] is the heading in radians at p[j], and the last entry is the
    // head.
    std::vector<Vec2> p;
    std::vector<float> th;
};
// The heading grows by bend per point and ends one bend short of heading. With the defaults and n
// = 45 it runs from 0.3 - 0.45 = -0.15 to 0.3 - 0.01 = 0.29 rad.
Spine spine_of(int n, float heading = 0.3f, float bend = 0.01f) {
    Spine s;
    Vec2 at{500, 700};
    for (int j = 0; j < n; ++j) {
        const float a = heading + bend * float(j - n);
        // The point is stored before the step, so each spine starts at (500, 700) and th[j] is the
        // direction from p[j] to the next point, 9 px on.
        s.p.push_back(at);
        s.th.push_back(a);
        at += Vec2::from_angle(a) * 9.0f;
    }
    return s;
}

/** Open strokes of exactly this many points and width. */
std::vector<const eng::DrawCommand*> strokes(const test::DrawProbe& p, uint32_t points, float width) {
    // The pointers lead into the probe's commands, so they must be used before the list is painted
    // again.
    std::vector<const eng::DrawCommand*> out;
    for (const eng::DrawCommand& c : p.commands())
        if (c.op == DrawOp::Stroke && c.point_count == points && std::abs(c.width - width) < 1e-4f) out.push_back(&c);
    return out;
}

/** Feathers of a 2 × size quill: marks (24 s) or the impact's (19 s). */
size_t quills(const test::DrawProbe& p, float size) {
    size_t n = 0;
    // Length tells the two kinds apart, since both are two-point strokes of width 1.4. At scale
    // 1.15 a mark's quill is 2 × 24 × 1.15 = 55.2 px and an impact's is 43.7 px. The points are
    // taken before their transform, so where a feather is placed does not matter.
    for (const eng::DrawCommand* c : strokes(p, 2, 1.4f)) {
        const auto q = p.points(*c);
        n += std::abs(q[0].distance_to(q[1]) - 2 * size) < 1e-2f;
    }
    return n;
}

// ---- the lightning stroke -------------------------------------------------------------------------

TEST(FxLoiBolt, EightPointsFromEndToEndFixedByTheSeed) {
    eng::DrawList a, b;
    eng::Canvas ca(a), cb(b);
    quil_fx::_loi_bolt(ca, {100, 100}, {100, 400}, 17.5, 0.8, 3, {0.3f, 0.85f, 1.0f});
    quil_fx::_loi_bolt(cb, {100, 100}, {100, 400}, 17.5, 0.8, 3, {0.3f, 0.85f, 1.0f});
    const test::DrawProbe p(a);
    // One bolt is two strokes over the same path: a glow three times the asked width at 0.35 of
    // the alpha, then the core at the asked width and 0.95 of it.
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(a.points(), b.points()) << "the same seed, the same jag, frame after frame";
    for (const eng::DrawCommand& c : p.commands()) {
        const auto pts = p.points(c);
        ASSERT_EQ(pts.size(), 8u);
        EXPECT_EQ(pts.front(), Vec2(100, 100));
        EXPECT_EQ(pts.back(), Vec2(100, 400));
        for (size_t i = 1; i < 7; ++i) {
            EXPECT_NEAR(pts[i].y, 100 + 300 * float(i) / 7, 1e-3) << "jags only across";
            // The sine closes the allowance towards both ends. Its peak is 0.5 × 300 × 0.16 = 24
            // px, which leaves about 10.4 px at point 1 and 23.4 px at point 3.
            EXPECT_LE(std::abs(pts[i].x - 100), 0.5f * 300 * 0.16f * std::sin(eng::PI * float(i) / 7) + 1e-3f);
        }
    }
    EXPECT_EQ(p.commands()[0].width, 9.0f);
    EXPECT_FLOAT_EQ(p.commands()[0].color.a, 0.8f * 0.35f);
    EXPECT_EQ(p.commands()[1].width, 3.0f);
    EXPECT_FLOAT_EQ(p.commands()[1].color.a, 0.8f * 0.95f);

    eng::DrawList other;
    eng::Canvas co(other);
    quil_fx::_loi_bolt(co, {100, 100}, {100, 400}, 18.5, 0.8, 3, {0.3f, 0.85f, 1.0f});
    EXPECT_NE(other.points(), a.points()) << "another seed, another jag";
}

TEST(FxLoiBolt, FaintOrPointlessBoltsStayQuiet) {
    eng::DrawList list;
    eng::Canvas c(list);
    quil_fx::_loi_bolt(c, {100, 100}, {300, 100}, 1, 0.01, 3, {1, 1, 1});
    // NaN compares false with everything, so an early return written as "alpha at or below the
    // limit" would let it through and put NaN into the list.
    quil_fx::_loi_bolt(c, {100, 100}, {300, 100}, 1, std::nan(""), 3, {1, 1, 1});
    EXPECT_TRUE(list.empty());
    // Drawing nothing would pass here too; what is ruled out is a point that leaves a, or turns
    // NaN from normalising a zero vector.
    quil_fx::_loi_bolt(c, {100, 100}, {100, 100}, 1, 1, 3, {1, 1, 1});
    for (Vec2 q : list.points()) EXPECT_EQ(q, Vec2(100, 100)) << "a = b has no normal: it stays on a";
}

// ---- the drawn beasts -----------------------------------------------------------------------------

class FxBeastPictures : public fx_test::LayerRig {
protected:
    void SetUp() override {
        LayerRig::SetUp();
        // The pictures are written before the scope opens on the folder, so a test starts with
        // both present.
        std::filesystem::create_directories(dir / "assets/td/fx");
        for (const char* path : {quil_fx::THUNDER_BIRD_UP, quil_fx::THUNDER_BIRD_DOWN})
            ASSERT_TRUE(eng::save_png((dir / path).string(), fx_test::strip_picture(1, 64, 64, {200, 220, 255, 255})));
        pictures.emplace(store, dir.path());
    }
    /** Both pictures, or the folder without `missing`. */
    void without(const char* missing) {
        // The old scope closes before the file goes and the new one opens after, so the new scope
        // meets the folder without that picture.
        pictures.reset();
        std::filesystem::remove(dir / missing);
        pictures.emplace(store, dir.path());
    }

    // Optional so that a test can close the scope and open another on a changed folder halfway
    // through.
    std::optional<fx_test::TextureScope> pictures;
    // Shared by the whole test body: code that draws through its own Canvas must clear it first,
    // or the earlier commands are counted again.
    eng::DrawList list;
};

TEST_F(FxBeastPictures, ShortSpinesDrawEveryBodyInsideTheSpineWithFiniteNumbers) {
    for (int wt : {1, 2, 3, 4, 6, 5}) {
        for (int n : {5, 9, 12, 30, 34, 45}) {
            const Spine sp = spine_of(n);  // on the heap: a read past its end is caught under ASan
            list.clear();
            eng::Canvas c(list);
            quil_fx::_draw_energy_beast(c, sp.p, sp.th, 1.15f, 0.9, 1.7, 12.5, wt);
            EXPECT_FALSE(list.empty()) << "wt " << wt << ", " << n << " points";
            EXPECT_EQ(test::DrawProbe(list).first_non_finite(), "") << "wt " << wt << ", " << n << " points";
        }
        // Four points is one short of the shortest spine drawn above. Both quiet calls record into
        // the same list, so a single check covers them.
        const Spine four = spine_of(4);
        list.clear();
        eng::Canvas c(list);
        quil_fx::_draw_energy_beast(c, four.p, four.th, 1.15f, 0.9, 1.7, 12.5, wt);
        quil_fx::_draw_energy_beast(c, spine_of(45).p, spine_of(45).th, 1.15f, 0.01, 1.7, 12.5, wt);
        EXPECT_TRUE(list.empty()) << "wt " << wt << ": four points, or alpha 0.01";
    }
}

TEST(FxBeasts, TheCracklingBoltsChangeOnlyWithTheirRoll) {
    const Spine sp = spine_of(45);
    auto bolts_at = [&](double t) {
        eng::DrawList list;
        eng::Canvas c(list);
        quil_fx::_draw_energy_beast(c, sp.p, sp.th, 1.0f, 1.0, t, 12.5, 5);
        const test::DrawProbe p(list);
        std::vector<Vec2> pts;
        // Eight points at width 2.6 picks one stroke per bolt; seven bolts give the 56 points
        // expected below.
        for (const eng::DrawCommand* b : strokes(p, 8, 2.6f))
            for (Vec2 q : p.points(*b)) pts.push_back(q);
        EXPECT_EQ(pts.size(), 7u * 8) << t;
        return pts;
    };
    // The roll steps 18 times a second. 0.5566 s and 0.6101 s lie just inside the same step, from
    // 10/18 to 11/18, while 0.6121 s is already in the next one.
    EXPECT_EQ(bolts_at(10.0 / 18 + 0.001), bolts_at(11.0 / 18 - 0.001)) << "one roll";
    EXPECT_NE(bolts_at(11.0 / 18 - 0.001), bolts_at(11.0 / 18 + 0.001)) << "the next";
}

/** Discs of this radius and colour (alpha not counted). */
size_t discs(const eng::DrawList& list, float radius, eng::Color rgb) {
    size_t n = 0;
    // A disc command keeps its radius in width. Both colours are set to alpha 1 before the exact
    // comparison, so fading does not hide a match.
    for (const eng::DrawCommand& c : list.commands())
        n += c.op == DrawOp::Disc && std::abs(c.width - radius) < 1e-4f && c.color.with_alpha(1) == rgb.with_alpha(1);
    return n;
}

TEST(FxBeasts, TheFeaturesFollowTheWeaponType) {
    // Four legs with their paw discs (radius 11) for the tiger and the qilin, seven stripes for the
    // tiger, the wings' tip dots (7, in the accent) for the winged ones.
    struct Row {
        int wt;
        size_t paws, stripes, wing_tips;
    };
    const Spine sp = spine_of(45);
    // The zeros matter as much as the counts: they show that no type picks up another's paws,
    // stripes or wing tips. Types 5 and 0 have none of the three.
    for (Row row : {Row{1, 4, 7, 0}, Row{2, 4, 0, 0}, Row{4, 0, 0, 2}, Row{6, 0, 0, 2}, Row{5, 0, 0, 0}, Row{0, 0, 0, 0}}) {
        eng::DrawList list;
        eng::Canvas c(list);
        // Drawn at scale 1, so the radii 11 and 7 and the stripe width 6.5 are matched as they
        // stand.
        quil_fx::_draw_energy_beast(c, sp.p, sp.th, 1.0f, 1.0, 1.7, 12.5, row.wt);
        const quil_fx::BeastPalette pal = quil_fx::beast_body_palette(row.wt);
        EXPECT_EQ(discs(list, 11, pal.trim), row.paws) << row.wt;
        EXPECT_EQ(strokes(test::DrawProbe(list), 3, 6.5f).size(), row.stripes) << row.wt;
        EXPECT_EQ(discs(list, 7, pal.accent.lightened(0.55f)), row.wing_tips) << row.wt;
    }
}

// ---- the thunder bird -----------------------------------------------------------------------------

TEST_F(FxBeastPictures, TheBirdHeadsAlongItsPathAndStaysUprightBothWays) {
    struct Row {
        float degrees;
        float flip;
    };
    // Flip is -1 where the heading points left, as at 150 and 210 degrees. Turning the picture
    // that far without mirroring it would leave the bird on its back.
    for (Row row : {Row{30, 1}, Row{150, -1}, Row{210, -1}, Row{-60, 1}}) {
        const float h = row.degrees * eng::PI / 180;
        for (double t : {0.5, 1.07, 2.2}) {
            for (float bend : {0.0f, 0.03f, -0.03f}) {
                const Spine sp = spine_of(45, h, bend);
                list.clear();
                eng::Canvas c(list);
                quil_fx::_draw_thunder_bird(c, sp.p.back(), Vec2::from_angle(sp.th.back()), 1.0f, 1.0, t, 12.5, sp.p,
                                            sp.th);
                const test::DrawProbe p(list);
                const auto textured = p.with_flag(eng::draw_flag::Textured);
                ASSERT_EQ(textured, 6u + 5u) << "three ghosts of two pictures, the under-glow, the bird, its sheen";
                // Searches from the end for the last textured command. The ASSERT above leaves the
                // test when the count is off, so the search cannot come back empty.
                const auto bird = std::find_if(p.commands().rbegin(), p.commands().rend(), [](const eng::DrawCommand& d) {
                    return d.flags & eng::draw_flag::Textured;
                });  // the sheen over the bird, in the bird's frame
                const eng::Affine2& m = list.transform_of(*bird);
                const Vec2 x = m.apply_vector({1, 0}), y = m.apply_vector({0, 1});
                // The remainder folds the difference into half a turn either way, so headings of
                // 210 and -150 degrees count as equal rather than a full turn apart.
                const float pitch = std::remainder(x.angle() - sp.th.back(), eng::TAU);
                EXPECT_NEAR(x.length(), 1, 1e-4);
                // The wing-beat sway takes up to 0.05 rad of this, which leaves 0.16 for the bank
                // into a bend.
                EXPECT_LE(std::abs(pitch), 0.21f) << row.degrees << " " << t << " " << bend;
                if (bend == 0) {
                    EXPECT_NEAR(pitch, 0.05f * std::cos(9.6f * float(t)), 1e-4) << "no turn, no bank";
                }
                // +y goes to flip × squash × the heading turned a quarter clockwise.
                const Vec2 normal{-x.y, x.x};
                // x was just found to have unit length, so normal does too and the dot product is
                // the signed vertical scale: its sign is the flip and its size the squash. The
                // zero cross product rules out shear.
                const float along = y.dot(normal);
                EXPECT_NEAR(y.cross(normal), 0, 1e-4);
                EXPECT_EQ(along > 0 ? 1.0f : -1.0f, row.flip) << row.degrees;
                EXPECT_GE(std::abs(along), 0.95f - 1e-4f);
                EXPECT_LE(std::abs(along), 1.04f + 1e-4f);
            }
        }
    }
}

TEST_F(FxBeastPictures, WithEitherPictureMissingTheBirdGoesAndTheStrikeStays) {
    const fx_record r = beast_record("loi_dieu", 3);
    for (const char* missing : {quil_fx::THUNDER_BIRD_UP, quil_fx::THUNDER_BIRD_DOWN}) {
        without(missing);
        // Two times while the beast flies, then one in the middle of the first impact, when the
        // strike must still be whole.
        for (double t : {1.5, 2.5, 3.96}) {
            const test::DrawProbe p(paint_at(list, r, t));
            EXPECT_EQ(p.with_flag(eng::draw_flag::Textured), 0u) << t;
            EXPECT_EQ(strokes(p, 13, 15 * 1.15f).size(), 0u) << "no wake at " << t;
            if (t < 3.5) {
                // The two shadow ellipses under the head, of half-widths 84 s and 0.7 × 84 s.
                size_t shadows = 0;
                for (const eng::DrawCommand* f : p.of(DrawOp::Fill)) {
                    if (f->point_count != 44) continue;
                    float lo = 1e9f, hi = -1e9f;
                    for (Vec2 q : p.points(*f)) lo = std::min(lo, q.x), hi = std::max(hi, q.x);
                    // The full widths at scale 1.15 are 193.2 px and 0.7 of that, 135.24 px. Only
                    // the extent in x is compared, so the ellipses' height and place are left
                    // open.
                    shadows += std::abs(hi - lo - 2 * 84 * 1.15f) < 0.05f || std::abs(hi - lo - 1.4f * 84 * 1.15f) < 0.05f;
                }
                EXPECT_EQ(shadows, 2u) << t;
                EXPECT_GT(quills(p, 24 * 1.15f), 0u) << "feather marks at " << t;
            } else {
                // The arrow is painted alone with the same arguments, then looked for as a run of
                // commands inside the whole frame.
                eng::DrawList arrow;
                eng::Canvas ca(arrow);
                // The first target's planted arrow halfway through its impact (3.67 s + 0.29 s).
                quil_fx::_draw_beast_weapon(ca, TEN[0] + Vec2{0, -92 * 1.15f}, 0.5, 1.15f, 3,
                                            quil_fx::beast_strike_palette(3), 3.96);
                EXPECT_TRUE(fx_test::contains(list, arrow));
            }
        }
        // Puts the removed picture back, so the next pass runs with only the other one missing.
        pictures.reset();
        ASSERT_TRUE(eng::save_png((dir / missing).string(), fx_test::strip_picture(1, 64, 64, {200, 220, 255, 255})));
        pictures.emplace(store, dir.path());
    }
}

// ---- the strike -----------------------------------------------------------------------------------

/** Flashes are 40-point rings of width 4 and the marks' rings of width 3, the falling bolts'
 *  cores 8-point strokes of width 3.4, the impacts' ground rings 44 points. */
const fx_test::TimelineElement BEAST_TIMELINE[] = {
    {"flash", [](const test::DrawProbe&, const eng::DrawCommand& c) { return fx_test::ring_of(c, 40, 4.0f); },
     [](size_t i, double t) { return t >= 0.9 + 0.2 * double(i) && t < 1.24 + 0.2 * double(i); }},
    {"mark", [](const test::DrawProbe&, const eng::DrawCommand& c) { return fx_test::ring_of(c, 40, 3.0f); },
     [](size_t i, double t) { return t >= 0.9 + 0.2 * double(i) && t < 3.55 + 0.09 * double(i); }},
    {"fall",
     [](const test::DrawProbe&, const eng::DrawCommand& c) {
         // The count of 8 is not enough by itself: a bolt's glow and the impact's bolt have 8
         // points as well, and only the width separates them.
         return c.op == DrawOp::Stroke && c.point_count == 8 && c.width == 3.4f;
     },
     [](size_t i, double t) { return t >= 3.45 + 0.09 * double(i) && t < 3.67 + 0.09 * double(i); }},
    {"impact", [](const test::DrawProbe&, const eng::DrawCommand& c) { return fx_test::ring_of(c, 44, 3.5f); },
     [](size_t i, double t) { return t > 3.67 + 0.09 * double(i) && t < 4.25 + 0.09 * double(i); }},
};

// Traced for the tenth target, i = 9: flash from 2.7 to 3.04 s, mark from 2.7 to 4.36 s, fall from
// 4.26 to 4.48 s, impact from there to 5.06 s. The mark outlasts the start of the fall by 0.1 s.
TEST(FxBeastStrike, EachTargetFlashesIsMarkedStruckAndBurstInTurn) {
    for (int wt : {1, 3}) {
        for (int n : {1, 10}) {
            // Built without beast_record because the timeline matches bare widths; its scale of
            // 1.15 would turn the 3.4 of a falling bolt into 3.91 and nothing would match.
            fx_record r = signature_record("loi_dieu", {100, 1000}, {200, 900}, fx_test::row_of_targets(n));
            r.wt = wt;
            fx_test::expect_timeline(r, size_t(n), BEAST_TIMELINE);
        }
    }
}

TEST(FxBeastStrike, BothKindsDrawTheSameWhateverTheColour) {
    for (int wt : {1, 3, 6}) {
        const fx_record a = beast_record("loi_dieu", wt), b = beast_record("beast45", wt, TEN, {0.2f, 0.9f, 0.1f});
        eng::DrawList la, lb;
        // One time before the first flash, then one each among the flashes, the marks, the falls
        // and the impacts.
        for (double t : {0.4, 1.2, 2.6, 3.6, 4.2}) {
            paint_at(la, a, t);
            paint_at(lb, b, t);
            // With equal command counts, a list that ends with the other is the same from its
            // first command.
            EXPECT_TRUE(la.commands().size() == lb.commands().size() && fx_test::ends_with(la, lb)) << wt << " " << t;
        }
    }
}

TEST(FxBeastStrike, TheWeaponTypeChoosesTheMarksAndTheWeapon) {
    enum class Mark { Feather, Ring };
    struct Row {
        int wt;
        Mark mark;
        bool weapon;
    };
    const float s = 1.15f;
    // Types 3 and 6 mark with feathers, the rest with rings. 5, 0 and 9 plant no weapon, yet their
    // marks and impacts must still appear.
    for (Row row : {Row{3, Mark::Feather, true}, Row{6, Mark::Feather, true}, Row{1, Mark::Ring, true},
                    Row{2, Mark::Ring, true}, Row{4, Mark::Ring, true}, Row{5, Mark::Ring, false},
                    Row{0, Mark::Ring, false}, Row{9, Mark::Ring, false}}) {
        const fx_record r = beast_record("beast45", row.wt);
        eng::DrawList list;
        // At 3.3 s all ten targets are marked.
        const test::DrawProbe marks(paint_at(list, r, 3.3));
        // The last mark opens at 0.9 + 0.2 × 9 = 2.7 s and the first closes at 3.55 s, so all ten
        // show only between those times.
        size_t ring_marks = 0;
        for (const eng::DrawCommand& c : marks.commands())
            ring_marks += fx_test::ring_of(c, 24, 4 * s);
        EXPECT_EQ(ring_marks, row.mark == Mark::Ring ? 10u : 0u) << row.wt;
        EXPECT_EQ(quills(marks, 24 * s), row.mark == Mark::Feather ? 10u : 0u) << row.wt;
        // Halfway through the first target's impact: its planted weapon, and the whole impact.
        eng::DrawList weapon;
        eng::Canvas cw(weapon);
        quil_fx::_draw_beast_weapon(cw, TEN[0] + Vec2{0, -92 * s}, 0.5, s, row.wt, quil_fx::beast_strike_palette(row.wt),
                                    3.96);
        EXPECT_EQ(weapon.empty(), !row.weapon) << row.wt;
        paint_at(list, r, 3.96);
        // A type without a weapon leaves nothing to look for, so the search is made only for the
        // others.
        if (row.weapon) {
            EXPECT_TRUE(fx_test::contains(list, weapon)) << row.wt;
        }
        const test::DrawProbe p(list);
        // Impact i opens at 3.67 + 0.09 i: the fourth at 3.94 s has begun by 3.96 s, the fifth at
        // 4.03 s has not. Targets five and six began to fall at 3.81 and 3.90 s, which gives the
        // two falling bolts below.
        EXPECT_EQ(quills(p, 19 * s), 4u * 4) << row.wt << ": each impact's four feathers; four are bursting";
        EXPECT_EQ(strokes(p, 8, 4.2f * s).size(), 4u) << row.wt << ": each impact's bolt";
        EXPECT_EQ(strokes(p, 8, 3.4f * s).size(), 2u) << row.wt << ": two weapons falling, each with its bolt";
    }
}

TEST(FxBeastStrike, TheStrikeHasItsOwnTrimAndTheTigerItsOwn) {
    const fx_record r = beast_record("beast45", 1);
    // For the same weapon type the trim differs between the strike and the body, so swapping the
    // two palettes fails one half of this test.
    const eng::Color strike_trim{1.0f, 0.8f, 0.3f}, body_trim{0.16f, 0.12f, 0.1f};
    eng::DrawList list;
    const test::DrawProbe impact(paint_at(list, r, 3.96));
    size_t rings = 0;
    for (const eng::DrawCommand& c : impact.commands()) {
        // The op is checked as well, because filled ellipses also have 44 points.
        if (c.op != DrawOp::Stroke || c.point_count != 44) continue;
        ++rings;
        EXPECT_EQ(c.color.with_alpha(1), strike_trim.with_alpha(1));
    }
    EXPECT_EQ(rings, 4u) << "the first four targets burst at 3.96 s";
    // Halfway through the impact the radius is 14 × 0.5 + 3 = 10 px, not multiplied by the
    // record's 1.15, unlike the paws below.
    EXPECT_EQ(discs(list, 14 * 0.5f + 3, strike_trim.lightened(0.55f)), 1u) << "the first target's flash, halfway";
    // At 2 s the tiger is still running and nothing has burst, so discs of paw size can be checked
    // against both trims.
    paint_at(list, r, 2.0);
    EXPECT_EQ(discs(list, 11 * 1.15f, body_trim), 4u) << "the tiger's paws";
    EXPECT_EQ(discs(list, 11 * 1.15f, strike_trim), 0u);
}

}  // namespace
