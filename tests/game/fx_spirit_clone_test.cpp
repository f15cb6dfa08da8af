// The spirit clone "nguyen_anh": its timeline over one to nine targets, the copy of the caster
// (picture, region, tint, mirror, orb), the table of weapon types, the end of its life, stable
// hashes, and the copy's real pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>

#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "fx_rig.h"
#include "game/fx/quil_fx_spirit_clone.h"
#include "game/fx/quil_fx_toolkit.h"
#include "support/frame_capture.h"

namespace {

using eng::Color;
using eng::DrawOp;
using eng::Vec2;
using namespace quil_fx;

constexpr Color TINT{0.16f, 0.98f, 0.78f};
// Gold identifies the ground rings and marks in the recorded commands, so the helpers below depend
// on the painters using exactly this colour.
constexpr Color GOLD{1.0f, 0.82f, 0.3f};
constexpr const char* BODY = "assets/td/chars/test_body.png";

// Alpha is left out on purpose of matching shapes while they fade; the tolerance absorbs rounding
// in the colour arithmetic.
bool same_rgb(Color a, Color b) {
    return std::fabs(a.r - b.r) < 1e-3f && std::fabs(a.g - b.g) < 1e-3f && std::fabs(a.b - b.b) < 1e-3f;
}

/** Six targets in two rows, as the self-test's full run places them, plus two more behind. */
std::vector<Vec2> eight_targets() {
    return {{880, 850}, {1010, 850}, {1140, 850}, {880, 1010}, {1010, 1010}, {1140, 1010}, {1270, 850}, {1270, 1010}};
}

/** A grey body picture (two 96 × 128 frames) and the sword picture in the rig's resource folder. */
class FxClone : public fx_test::LayerRig {
protected:
    // The pictures are written before the texture scope opens on their folder. A failed ASSERT
    // leaves SetUp early, with pictures still empty.
    void SetUp() override {
        LayerRig::SetUp();
        std::filesystem::create_directories(dir / "assets/td/chars");
        std::filesystem::create_directories(dir / "assets/td/mounts");
        // 204 of 255 is 0.8, which leaves headroom for a tint channel above 1 to brighten the
        // picture.
        const uint8_t grey[4] = {204, 204, 204, 255};
        ASSERT_TRUE(eng::save_png((dir / BODY).string(), fx_test::strip_picture(2, 96, 128, grey)));
        ASSERT_TRUE(eng::save_png((dir / SWORD_PICTURE).string(), fx_test::strip_picture(1, 48, 16, grey)));
        pictures.emplace(store, dir.path());
    }
    /** A record as spawn_glow makes it, with the body picture unless `orb`. */
    fx_record record(std::vector<Vec2> targets, int wt = 5, bool orb = false) {
        fx_record r = fx_test::signature_record("nguyen_anh", {730, 960}, {880, 850}, targets, 1.0f, 1, TINT);
        r.wt = wt;
        if (!orb) r.clone_tex = QuilStyle::tex(BODY);
        return r;
    }
    /** Draws r at age t on a fresh list. */
    const eng::DrawList& at(const fx_record& r, double t) {
        list.clear();
        eng::Canvas c(list);
        // The painter takes progress from 0 to 1. Dividing by the life of 3.85 s lets the tests
        // speak in seconds; if that duration changes, this divisor and the times in the tests must
        // follow.
        _fx_nguyen_anh(c, r, t / 3.85);
        return list;
    }
    /** The copies drawn: each textured quad's feet point and height. */
    struct Copy {
        Vec2 feet;
        float h;
        bool mirrored;
    };
    // Reads the current list, so it describes the last at() call. Comparing the texture id keeps
    // the sword picture out, which is textured too.
    std::vector<Copy> copies() const {
        std::vector<Copy> out;
        const test::DrawProbe p(list);
        const eng::Texture body = QuilStyle::tex(BODY);
        for (const eng::DrawCommand& c : p.commands()) {
            if (!(c.flags & eng::draw_flag::Textured) || c.texture != body.id) continue;
            const auto q = p.points(c);
            const auto uv = p.uvs(c);
            // Corners 0 and 1 are the top edge and corner 2 is bottom right. A quad from (470,
            // 320) to (530, 400) gives feet (500, 400) and height 80; u falling from corner 0 to
            // corner 1 means mirrored.
            out.push_back({{(q[0].x + q[1].x) / 2, q[2].y}, q[2].y - q[0].y, uv[1].x < uv[0].x});
        }
        return out;
    }
    /** Gold outlines of 44 segments: the ground rings of the bursts. */
    size_t ground_rings() const {
        size_t n = 0;
        for (const eng::DrawCommand& c : list.commands())
            n += c.op == DrawOp::Stroke && (c.flags & eng::draw_flag::Closed) && c.point_count == 44 && same_rgb(c.color, GOLD);
        return n;
    }
    /** Filled gold diamonds: the marks. */
    std::vector<const eng::DrawCommand*> marks() const {
        std::vector<const eng::DrawCommand*> out;
        for (const eng::DrawCommand& c : list.commands())
            if (c.op == DrawOp::Fill && c.point_count == 4 && same_rgb(c.color, GOLD)) out.push_back(&c);
        return out;
    }

    // Optional because the scope can open only once SetUp has written the files, and because a
    // test resets it to draw without pictures.
    std::optional<fx_test::TextureScope> pictures;
    eng::DrawList list;
};

// ---- the timeline ------------------------------------------------------------------------------

TEST_F(FxClone, EightTargetsAreStruckInTurnFromAlternateSidesAndBurstInTurn) {
    const fx_record r = record(eight_targets());
    const auto targets = eight_targets();
    for (size_t i = 0; i < 8; ++i) {
        // Strikes come 0.1 s apart and bursts 0.045 s apart: target 7 is struck at 1.25 s and
        // bursts at 3.265 s.
        const double hit = 0.55 + 0.1 * double(i), boom = 2.95 + 0.045 * double(i);
        const double side = i % 2 == 0 ? 1 : -1;
        // The striking copy's feet are 44 px to the right of even targets and to the left of odd
        // ones, 18 px higher. For target 0 that is (924, 832).
        const Vec2 k = targets[i] + Vec2{float(44 * side), -18};
        // Looks for a copy 92 px tall standing on that spot. The height matters, since the copy on
        // its way back is 82 px tall.
        auto beside = [&] {
            for (const Copy& c : copies())
                if (std::fabs(c.h - 92) < 0.01f && c.feet.distance_to(k) < 0.01f) return std::optional<Copy>(c);
            return std::optional<Copy>();
        };
        at(r, hit - 0.004);
        EXPECT_FALSE(beside()) << "target " << i << " before its strike";
        at(r, hit + 0.004);
        const auto copy = beside();
        ASSERT_TRUE(copy) << "target " << i << " at its strike";
        EXPECT_EQ(copy->mirrored, side < 0) << "odd targets are struck by a mirrored copy from their left";
        at(r, boom - 0.004);
        // Rings of earlier bursts may still be visible, so the test looks for one more ring rather
        // than a fixed total. The 8 ms between the two samples is well below the 45 ms between
        // bursts, so no second burst can start in it.
        const size_t before = ground_rings();
        at(r, boom + 0.004);
        EXPECT_EQ(ground_rings(), before + 1) << "target " << i << " bursts at " << boom;
    }
}

TEST_F(FxClone, EachSwordBlowSweepsTowardItsTarget) {
    for (double side : {1.0, -1.0}) {
        // The arc's centre a lies 42 px above the copy's feet k. With side 1 the copy is to the
        // right of the target, so the blow has to lean left.
        const Vec2 tgt{1000, 900}, k = tgt + Vec2{float(44 * side), -18}, a = k + Vec2{0, -42};
        list.clear();
        eng::Canvas c(list);
        _na_sword_strike(c, tgt + Vec2{0, -62}, tgt, k, side, 0.5, TINT, GOLD, 1.0f, 3.0, 0);
        // The first crescent's pieces lie on the side of the arc centre facing the target.
        const test::DrawProbe p(list);
        Vec2 mid;
        // Lines and their joints alternate in the list, so the even indices pick lines; mid
        // averages the starting points of the first 24.
        for (size_t i = 0; i < 24; ++i) mid += p.points(p.commands()[2 * i])[0] * (1.0f / 24);
        // Multiplying by side folds both cases into one: the average must lie more than 20 px from
        // the centre toward the target, whichever side the copy stands on.
        EXPECT_LT((mid.x - a.x) * side, -20) << "side " << side;
    }
}

TEST_F(FxClone, NineTargetsUseTheFirstEightAndTheReturnStartsAboveTheEighth) {
    auto targets = eight_targets();
    targets.push_back({600, 700});
    const fx_record r = record(targets);
    // Continuing the series, index 8 would give 0.55 + 0.1 × 8 = 1.35 s, the moment at which the
    // return flight begins.
    at(r, 1.35 + 0.004);  // the ninth would be struck at 1.35
    for (const Copy& c : copies()) EXPECT_GT(c.feet.distance_to(Vec2{600 - 44, 700 - 18}), 1.0f);
    at(r, 1.35);
    bool back = false;
    // The eighth target is (1270, 1010), so the returning copy is expected with its feet at (1270,
    // 900).
    for (const Copy& c : copies()) back = back || (std::fabs(c.h - 82) < 0.01f && c.feet.distance_to(targets[7] + Vec2{0, -110}) < 0.01f);
    EXPECT_TRUE(back) << "the returning copy sets out 110 px above the eighth target";
    at(r, 2.5);
    EXPECT_EQ(marks().size(), 8u) << "eight marks, not nine";
}

TEST_F(FxClone, AnEmptyListStrikesTheMainTargetOnce) {
    const fx_record r = record({});
    // 10 ms after the first strike time of 0.55 s. With no targets listed, r.to takes the place of
    // target 0 and the copy stands at its right.
    at(r, 0.56);
    size_t beside = 0;
    for (const Copy& c : copies()) beside += std::fabs(c.h - 92) < 0.01f && c.feet.distance_to(r.to + Vec2{44, -18}) < 0.01f;
    EXPECT_EQ(beside, 1u);
    at(r, 2.0);
    EXPECT_EQ(marks().size(), 1u);
    at(r, 2.94);
    EXPECT_EQ(ground_rings(), 0u);
    at(r, 2.96);
    EXPECT_EQ(ground_rings(), 1u);
    // The return starts at 1.35 s here as well, so its time does not depend on how many targets
    // were struck.
    at(r, 1.35);
    bool back = false;
    for (const Copy& c : copies()) back = back || (std::fabs(c.h - 82) < 0.01f && c.feet.distance_to(r.to + Vec2{0, -110}) < 0.01f);
    EXPECT_TRUE(back);
}

TEST_F(FxClone, TheEndCutsTheLastBurstsShortAndTheTrailStaysAboveTheHead) {
    const fx_record r = record(eight_targets(), 4);
    // 10 ms before the end of life. Burst 7 began at 3.265 s and is 0.575 s old, burst 6 at 3.22 s
    // and is 0.62 s old; neither has finished fading.
    at(r, 3.84);
    // The knives' burst throws sixteen rings of 16 segments at 0.9 × its alpha.
    size_t rings = 0, seventh = 0, sixth = 0;
    for (const eng::DrawCommand& c : list.commands()) {
        if (c.op != DrawOp::Stroke || c.point_count != 16 || !(c.flags & eng::draw_flag::Closed)) continue;
        ++rings;
        seventh += std::fabs(c.color.a / 0.9 - 0.1875) < 1e-4;  // 1 − (0.575 − 0.25) / 0.4
        sixth += std::fabs(c.color.a / 0.9 - 0.075) < 1e-4;     // 1 − (0.62 − 0.25) / 0.4
    }
    EXPECT_EQ(seventh, 16u) << "burst 7 at ba 0.1875";
    EXPECT_EQ(sixth, 16u) << "burst 6 at ba 0.075";
    // Burst 5 is 0.665 s old, which makes its alpha 1 − 0.415 / 0.4, below zero, so it and the
    // earlier ones record no rings. Two bursts of sixteen remain.
    EXPECT_EQ(rings, 32u) << "the other bursts are over";

    // For the caster at (730, 960) this is the point (730, 758). The 25 px radius below keeps out
    // dots of the same colour elsewhere in the effect.
    const Vec2 above = r.pos + Vec2{0, -168 - 34};
    auto trail = [&](double t) {
        at(r, t);
        std::vector<std::pair<float, float>> dots;  // (radius, alpha) of each dot's core
        const test::DrawProbe p(list);
        for (const eng::DrawCommand& c : p.commands()) {
            if (c.op != DrawOp::Disc || !same_rgb(c.color, TINT.lightened(0.55f))) continue;
            if (p.points(c)[0].distance_to(above) < 25) dots.emplace_back(c.width, c.color.a / 0.9f);
        }
        return dots;
    };
    // The three dots shrink and fade in order: radii 2.5, 2 and 1.5 with alphas 0.32, 0.24 and
    // 0.16.
    const auto dots = trail(2.65);
    ASSERT_EQ(dots.size(), 3u);
    for (int j = 1; j <= 3; ++j) {
        EXPECT_FLOAT_EQ(dots[size_t(j - 1)].first, 3 - 0.5f * j);
        EXPECT_NEAR(dots[size_t(j - 1)].second, 0.4 - 0.08 * j, 1e-5);
    }
    // Compared exactly, without tolerance: radius and alpha must not drift between 2.65 s and 3.8
    // s.
    EXPECT_EQ(trail(3.8), dots) << "they stay to the end";
}

TEST_F(FxClone, AMarkBrighterThanOneIsRecordedAsOne) {
    const fx_record r = record(eight_targets());
    // Mark 7 charges fully from 2.95 s until its burst at 3.265 s: pulse = 0.9 + 0.35 sin(23 t + 7).
    const double t = (M_PI / 2 + 2 * M_PI * 12 - 7) / 23;  // a crest: pulse 1.25
    ASSERT_GT(t, 2.95);
    ASSERT_LT(t, 3.265);
    at(r, t);
    const auto m = marks();
    ASSERT_FALSE(m.empty());
    EXPECT_FLOAT_EQ(m.back()->color.a, 1.0f) << "mark 7, drawn last";
}

// ---- the copy --------------------------------------------------------------------------------

TEST_F(FxClone, TheCopyIsTheBodyFrameTintedSizedAndMirrored) {
    fx_record r = record({});
    // Returns the first textured command of the fixture's list, or null if there is none. Each
    // call clears the list, so a pointer from an earlier call must not be used afterwards.
    auto draw = [&](bool flip) {
        list.clear();
        eng::Canvas c(list);
        _draw_clone(c, r, {500, 400}, 80, 0.6, TINT, flip);
        const test::DrawProbe p(list);
        for (const eng::DrawCommand& cmd : p.commands())
            if (cmd.flags & eng::draw_flag::Textured) return &cmd;
        return static_cast<const eng::DrawCommand*>(nullptr);
    };
    const eng::DrawCommand* fig = draw(false);
    ASSERT_NE(fig, nullptr);
    EXPECT_NEAR(fig->color.r, 0.7216f, 1e-4);
    EXPECT_NEAR(fig->color.g, 1.058f, 1e-4) << "recorded unclamped: a channel above 1 brightens";
    EXPECT_NEAR(fig->color.b, 0.9672f, 1e-4);
    EXPECT_FLOAT_EQ(fig->color.a, 0.6f);
    const test::DrawProbe p(list);
    // The corners are copied because the next draw() clears the list that fig points into, and the
    // mirrored quad is compared with them.
    const std::vector<Vec2> quad(p.points(*fig).begin(), p.points(*fig).end());
    const std::vector<Vec2> uv(p.uvs(*fig).begin(), p.uvs(*fig).end());
    // The width comes from the shape of the region: a 96 × 128 frame is 0.75 as wide as high, so a
    // height of 80 gives 60 px, 30 to either side.
    EXPECT_EQ(quad[0], Vec2(500 - 30, 320)) << "0.75 h wide, feet at the centre";
    EXPECT_EQ(quad[2], Vec2(500 + 30, 400));
    const size_t halo = p.count(DrawOp::Stroke);
    EXPECT_EQ(halo, 1u) << "the halo above the head";

    const eng::DrawCommand* flipped = draw(true);
    ASSERT_NE(flipped, nullptr);
    const test::DrawProbe q(list);
    EXPECT_TRUE(std::equal(quad.begin(), quad.end(), q.points(*flipped).begin())) << "the same rectangle";
    EXPECT_EQ(q.uvs(*flipped)[0], uv[1]) << "read backwards";
    EXPECT_EQ(q.uvs(*flipped)[1], uv[0]);

    r.clone_region = {96, 0, 50, 0};
    fig = draw(false);
    ASSERT_NE(fig, nullptr);
    const auto flat = test::DrawProbe(list).points(*fig);
    EXPECT_FLOAT_EQ(flat[1].x - flat[0].x, 80 * 50) << "a region of height 0 counts as 1 px high";
}

TEST_F(FxClone, AClonesPictureIsReadOnceAtSpawnAndBadOnesGiveTheOrb) {
    const eng::Json good = {{"tex", BODY}, {"region", {96, 0, 96, 128}}};
    // In order: no picture named, a file that does not exist, a name that is no string, a value
    // that is no object, a region with a wrong type, a region one number short, and a good one.
    const eng::Json cases[] = {
        eng::Json::object(),
        {{"tex", "assets/td/chars/none.png"}},
        {{"tex", 5}},
        eng::Json::array(),
        {{"tex", BODY}, {"region", {0, 0, "x", 128}}},
        {{"tex", BODY}, {"region", {0, 0, 96}}},
        good,
    };
    for (const eng::Json& clone : cases) {
        layer->clear_all();
        layer->spawn_glow("nguyen_anh", {600, 600}, 1, TINT, 1.0f, {800, 600}, {}, clone, 3);
        const fx_record& r = rec();
        // The object check comes first so that the array case is not indexed by a key.
        const bool picture = clone.is_object() && clone.contains("tex") && clone["tex"] == BODY;
        EXPECT_EQ(r.clone_tex.valid(), picture) << clone.dump();
        // A bad region costs only the region: the picture is still used, with CLONE_REGION in its
        // place.
        const bool region = clone == good;
        EXPECT_EQ(r.clone_region, region ? eng::Rect2(96, 0, 96, 128) : CLONE_REGION) << clone.dump();
        // The orb: the aura and one bright dot, six discs, no figure and no halo.
        list.clear();
        eng::Canvas c(list);
        _draw_clone(c, r, {500, 400}, 80, 1.0, TINT, false);
        const test::DrawProbe p(list);
        EXPECT_EQ(p.with_flag(eng::draw_flag::Textured), picture ? 1u : 0u) << clone.dump();
        EXPECT_EQ(p.count(DrawOp::Stroke), picture ? 1u : 0u) << clone.dump();
        if (!picture) {
            EXPECT_EQ(p.count(DrawOp::Disc), 6u);
        }
    }
}

// ---- weapon types ----------------------------------------------------------------------------

/** What one painter call records. */
struct Recorded {
    size_t commands = 0, textured = 0, rings44 = 0;
};

// Returns counts only, so the list and canvas can end with the call and results of different
// painters can be compared freely.
Recorded record_of(const std::function<void(eng::Canvas&)>& paint) {
    eng::DrawList list;
    eng::Canvas c(list);
    paint(c);
    const test::DrawProbe p(list);
    Recorded out{p.size(), p.with_flag(eng::draw_flag::Textured), 0};
    for (const eng::DrawCommand& cmd : p.commands())
        out.rings44 += cmd.op == DrawOp::Stroke && cmd.point_count == 44 && (cmd.flags & eng::draw_flag::Closed);
    return out;
}

TEST_F(FxClone, EachWeaponTypeStrikesBurstsAndHoldsItsOwnAndOthersFallBackToTheSword) {
    const Vec2 t{1000, 900}, m = t + Vec2{0, -62}, k = t + Vec2{44, -18};
    // The sword has a function of its own, while the other types go through the function that
    // chooses by wt. The burst lambda is split in the same way.
    auto strike = [&](int wt) {
        return record_of([&](eng::Canvas& c) {
            if (wt == 5) _na_sword_strike(c, m, t, k, 1, 0.3, TINT, GOLD, 1, 3.0, 0);
            else _na_attack(c, wt, m, t, k, 1, 0.3, TINT, GOLD, 1, 3.0, 0);
        });
    };
    auto burst = [&](int wt) {
        return record_of([&](eng::Canvas& c) {
            if (wt == 5) _na_sword_burst(c, m, t, 0.1, 0.5, 1, TINT, GOLD, 1, 3.0, 0);
            else _na_explosion(c, wt, m, t, 0.1, 0.5, 1, TINT, GOLD, 1, 3.0, 0);
        });
    };
    auto held = [&](int wt) { return record_of([&](eng::Canvas& c) { _na_weapon(c, wt, k, 1, 1, TINT); }); };

    // Types outside 1 to 6 fall back in part: the blow keeps only its flash and the burst only its
    // ground ring, while the held weapon is the sword.
    for (int wt : {0, 7, -3}) {
        EXPECT_EQ(strike(wt).commands, 3u) << "the white flash alone: " << wt;
        EXPECT_EQ(burst(wt).commands, 1u) << "the ground ring alone: " << wt;
        EXPECT_EQ(burst(wt).rings44, 1u);
        EXPECT_EQ(held(wt).textured, 1u) << "the sword picture: " << wt;
    }
    // Six entries in a set mean that no two types record the same number of commands. A change
    // that happens to give two types equal counts fails here even if they look different.
    std::set<size_t> strikes, bursts;
    for (int wt : {1, 2, 3, 4, 5, 6}) {
        EXPECT_GT(strike(wt).commands, 3u) << wt;
        EXPECT_GT(burst(wt).commands, 1u) << wt;
        EXPECT_EQ(burst(wt).rings44, 1u) << "every burst has its ground ring: " << wt;
        EXPECT_EQ(held(wt).textured, wt == 5 ? 1u : 0u) << wt;
        EXPECT_GT(held(wt).commands, 0u) << wt;
        strikes.insert(strike(wt).commands);
        bursts.insert(burst(wt).commands);
    }
    EXPECT_EQ(strikes.size(), 6u) << "six different blows";
    EXPECT_EQ(bursts.size(), 6u) << "six different bursts";
    const Recorded sword = strike(5);
    EXPECT_EQ(sword.rings44, 1u) << "the sword's hit burst ring";
    // 4 crescents of 72 lines and joints, 2 flash dots, the ring, 16 rays and 20 spark dots.
    EXPECT_EQ(sword.commands, 4u * 144 + 6 + 1 + 16 + 60);

    pictures.reset();  // no sword picture: only that weapon goes
    EXPECT_EQ(held(5).commands, 0u);
    EXPECT_EQ(held(0).commands, 0u);
    EXPECT_GT(held(1).commands, 0u);
    EXPECT_EQ(strike(5).commands, sword.commands) << "the sword's blow needs no picture";
}

TEST_F(FxClone, OneSeedDrawsOnePictureAndTwoTargetsDifferByTheirIndex) {
    const Vec2 t{1000, 900}, m = t + Vec2{0, -62}, k = t + Vec2{44, -18};
    // Compares coordinates only; a difference in colour or width alone would not show.
    auto points = [&](const std::function<void(eng::Canvas&)>& paint) {
        eng::DrawList l;
        eng::Canvas c(l);
        paint(c);
        return l.points();
    };
    for (int wt : {1, 2, 3, 4, 5, 6}) {
        auto burst = [&](int i) {
            return points([&](eng::Canvas& c) {
                if (wt == 5) _na_sword_burst(c, m, t, 0.1, 0.45, 1, TINT, GOLD, 1, 3.0, i);
                else _na_explosion(c, wt, m, t, 0.1, 0.45, 1, TINT, GOLD, 1, 3.0, i);  // arrows still falling
            });
        };
        EXPECT_EQ(burst(0), burst(0)) << wt;
        EXPECT_NE(burst(0), burst(1)) << "bursts differ by target: " << wt;
    }
    // Types 2 and 3 are absent, so this test makes no demand that their blows differ by target.
    for (int wt : {1, 4, 5, 6}) {  // the blows that scatter sparks, rays, rings or petals
        auto blow = [&](int i) {
            return points([&](eng::Canvas& c) {
                if (wt == 5) _na_sword_strike(c, m, t, k, 1, 0.3, TINT, GOLD, 1, 3.0, i);
                else _na_attack(c, wt, m, t, k, 1, 0.3, TINT, GOLD, 1, 3.0, i);
            });
        };
        EXPECT_EQ(blow(2), blow(2)) << wt;
        EXPECT_NE(blow(2), blow(3)) << "blows differ by target: " << wt;
    }
    const fx_record r = record(eight_targets(), 6);
    at(r, 2.1);
    // Held as a copy, because the next at() clears the list before the comparison.
    const auto first = list.points();
    at(r, 2.1);
    EXPECT_EQ(list.points(), first) << "the whole effect at one age is one picture";
}

TEST_F(FxClone, EveryRecordedNumberIsFiniteForEveryTypeAgeAndHostilePoint) {
    for (int wt : {0, 1, 2, 3, 4, 5, 6, 99}) {
        for (Vec2 p : {Vec2{730, 960}, Vec2{1e6f, -1e6f}}) {
            // The first and third targets coincide, and the next line puts the caster on them too,
            // so flights and directions of length zero occur beside distances of about a million
            // units.
            fx_record r = record({p, {-1e6f, 1e6f}, p}, wt);
            r.pos = p;
            // The ages reach from the first instant to exactly 3.85 s, progress 1, with samples
            // during the strikes, the return, the marks and the bursts.
            for (double t : {0.0, 0.3, 0.56, 0.7, 1.2, 2.0, 2.45, 2.8, 3.1, 3.5, 3.85}) {
                at(r, t);
                EXPECT_EQ(test::DrawProbe(list).first_non_finite(), "") << wt << " at " << t;
            }
        }
    }
}

// ---- the layer and real pixels ----------------------------------------------------------------

TEST_F(FxClone, TheLayerDrawsItInTheMainPassOnly) {
    layer->spawn_glow("nguyen_anh", {600, 600}, 1, TINT, 1.0f, {800, 600}, {}, {{"tex", BODY}}, 5);
    // 0.6 s is just after the first strike at 0.55 s, so a textured copy is due in the main pass.
    frame(0.6);
    EXPECT_GT(main().size(), 0u);
    EXPECT_GT(main().with_flag(eng::draw_flag::Textured), 0u);
    EXPECT_EQ(ground().size(), 0u);
    EXPECT_EQ(glow().size(), 0u);
}

TEST(FxClonePixels, TheTintedCopyComesOutBrighterGreenThanItsPicture) {
    eng::FontLibrary fonts;
    test::FrameCapture capture;
    ASSERT_TRUE(capture.open("clone pixels", 400, 300, fonts));
    test::TempDir dir;
    std::filesystem::create_directories(dir.path() / "assets/td/chars");
    const uint8_t grey[4] = {204, 204, 204, 255};  // 0.8
    // One picture of 192 × 128 has the size of the fixture's two frames side by side. The spawn
    // below names no region, so the default one is read from it.
    ASSERT_TRUE(eng::save_png((dir.path() / BODY).string(), fx_test::strip_picture(1, 192, 128, grey)));
    fx_test::TextureScope textures(*capture.renderer, dir.path());
    eng::SceneTree tree;
    QuilFxLayer* layer = tree.root().make_child<QuilFxLayer>();
    // The copy of the return flight at 1.5 s: 82 px tall, near the middle of the picture.
    layer->spawn_glow("nguyen_anh", {200, 400}, 1, TINT, 1.0f, {200, 330}, {}, {{"tex", BODY}}, 5);
    // The return flight is 0.15 s old at this point.
    tree.step(1.5);
    ASSERT_TRUE(capture.render(tree));
    EXPECT_TRUE(capture.save("fx_clone_copy.png", "fx"));
    // The copy flies about 200 px above the feet then: its body covers (200, 140..160).
    for (int y : {140, 160}) {
        const uint8_t* px = capture.image.pixel(200, y);
        // 0.8 × 1.058 × 255 is about 216, and red gives 0.8 × 0.7216 × 255, about 147. If the tint
        // were clamped to 1 before multiplying, green would stay at 204 and fail.
        EXPECT_NEAR(px[1], 216, 3) << "green 0.8 × 1.058, above its picture's 204";
        EXPECT_NEAR(px[0], 147, 3) << "red 0.8 × 0.7216";
    }
}

}  // namespace
