/*
 * Checks the login background by painting it into a draw list and reading the recorded commands
 * back, so no window or renderer is needed. Each test builds a fresh picture at a chosen size,
 * finds its shapes by command index and compares colours and corner points with values worked out
 * by hand. The index constants depend on the paint order, so a shape added or moved in the painter
 * shifts every later index. The first test therefore pins the total count before it looks at
 * single bands.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/render/canvas.h"
#include "game/core/quil_login_art.h"

namespace {

using eng::DrawCommand;
using eng::DrawList;
using eng::DrawOp;
using eng::Vec2;

struct Painted {
    DrawList list;
    explicit Painted(Vec2 size) {
        eng::Canvas canvas(list);
        QuilLoginArt::paint(canvas, size);
    }
    const DrawCommand& at(size_t i) const { return list.commands().at(i); }
    // A command holds only the start of its points in the array shared by the whole list, so k
    // counts from that start and not from zero.
    Vec2 point(size_t cmd, size_t k) const { return list.points().at(at(cmd).points + k); }
};

void expect_color(const eng::Color& got, eng::Color want, const char* what) {
    EXPECT_NEAR(got.r, want.r, 1e-4f) << what;
    EXPECT_NEAR(got.g, want.g, 1e-4f) << what;
    EXPECT_NEAR(got.b, want.b, 1e-4f) << what;
    EXPECT_NEAR(got.a, want.a, 1e-4f) << what;
}

void expect_point(Vec2 got, Vec2 want, int i) {
    EXPECT_NEAR(got.x, want.x, 1e-3f) << i;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << i;
}

// Command layout: 28 sky bands, 2 sun discs, 4 per island, then the mountains.
constexpr size_t SUN = QuilLoginArt::SKY_BANDS;
// With 28 bands the sun discs take 28 and 29 and island 0 starts at 30; island 3 then starts at 30
// + 4 * 3 = 42.
constexpr size_t ISLAND = SUN + 2;
constexpr size_t MOUNTAIN = ISLAND + 4 * QuilLoginArt::ISLANDS;

}  // namespace

TEST(LoginArt, SkyBandsDarkenUpwardBySquaredDepth) {
    Painted p({1280, 720});
    ASSERT_EQ(p.list.commands().size(), MOUNTAIN + QuilLoginArt::MOUNTAINS);
    struct Band {
        size_t i;
        eng::Color color;
    };
    // k = 14/28 = 0.5 mixes a quarter of the way: k squared, not k.
    const Band bands[] = {{0, {0.24f, 0.13f, 0.07f, 1}},
                          {14, {0.24f + 0.61f * 0.25f, 0.13f + 0.32f * 0.25f, 0.07f + 0.23f * 0.25f, 1}}};
    for (const Band& b : bands) {
        expect_color(p.at(b.i).color, b.color, "band");
        EXPECT_NEAR(p.point(b.i, 0).y, 720.0f * b.i / 28.0f, 1e-3f);
        EXPECT_NEAR(p.point(b.i, 2).y - p.point(b.i, 0).y, 720.0f / 28.0f + 1.0f, 1e-3f) << "bands overlap by 1 px";
    }
    // Band 27 starts at 694.29 and is 26.71 high, so it ends at 721, one pixel past the bottom
    // edge.
    EXPECT_NEAR(p.point(27, 2).y, 720.0f * 27 / 28 + 720.0f / 28 + 1.0f, 1e-3f) << "the last band reaches the bottom";
}

TEST(LoginArt, SunHaloLiesUnderItsCore) {
    Painted p({1000, 500});
    const float radii[] = {58.0f, 40.0f};
    const float alphas[] = {0.35f, 0.95f};
    // Order matters here: the wide, faint halo must be recorded first so that the core is painted
    // over it.
    for (size_t k = 0; k < 2; ++k) {
        const DrawCommand& c = p.at(SUN + k);
        ASSERT_EQ(c.op, DrawOp::Disc);
        EXPECT_EQ(c.width, radii[k]);
        EXPECT_NEAR(c.color.a, alphas[k], 1e-6f);
        // Both discs share one centre, at 0.82 of the width and 0.2 of the height.
        EXPECT_EQ(p.point(SUN + k, 0), (Vec2{820.0f, 100.0f}));
    }
}

TEST(LoginArt, IslandsWrapAcrossTheWidthAndStepDownInFours) {
    struct Case {
        int i;
        float cx, top, iw;
    };
    // Island 4 wraps: 1348 mod 1280 = 68; it also restarts the height cycle.
    const Case cases[] = {{0, 0, 216, 150}, {1, 337, 280.8f, 211}, {3, 1011, 410.4f, 203}, {4, 68, 216, 264}};
    Painted p({1280, 720});
    for (const Case& c : cases) {
        const size_t base = ISLAND + 4 * size_t(c.i);
        expect_point(p.point(base, 0), {c.cx - c.iw / 2, c.top}, c.i);
        expect_point(p.point(base, 1), {c.cx + c.iw / 2, c.top}, c.i);
        EXPECT_NEAR(p.point(base, 2).y, c.top + 0.42f * c.iw, 1e-3f) << "the point hangs below " << c.i;
        EXPECT_NEAR(p.point(base + 1, 2).y - c.top, 14.0f, 1e-3f) << "grass band " << c.i;
        EXPECT_EQ(p.at(base + 2).width, 24.0f);
        EXPECT_NEAR(p.point(base + 2, 0).x, c.cx - 0.22f * c.iw, 1e-3f);
        EXPECT_NEAR(p.point(base + 2, 0).y, c.top - 34.0f, 1e-3f);
        EXPECT_NEAR(p.point(base + 3, 2).y, c.top, 1e-3f) << "the hut stands on the top " << c.i;
    }
}

TEST(LoginArt, MountainsSpreadFromEdgeToEdge) {
    Painted p({1280, 720});
    for (int i = 0; i < QuilLoginArt::MOUNTAINS; ++i) {
        const size_t c = MOUNTAIN + size_t(i);
        // Peaks stand 320 apart at 0.62 of the height, and each foot reaches 260 to either side,
        // so neighbours overlap along the bottom.
        expect_point(p.point(c, 0), {320.0f * i, 446.4f}, i);
        expect_point(p.point(c, 1), {320.0f * i + 260.0f, 720.0f}, i);
        expect_point(p.point(c, 2), {320.0f * i - 260.0f, 720.0f}, i);
        expect_color(p.at(c).color, {0.18f, 0.1f, 0.06f, 0.85f}, "mountain");
    }
}

TEST(LoginArt, EmptyOrBrokenSizesDrawNothing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // NaN fails every comparison and infinity passes a test for being positive, so a plain check
    // against zero would not stop these two.
    for (Vec2 size : {Vec2{0, 720}, Vec2{1280, 0}, Vec2{-5, 10}, Vec2{nan, 720}, Vec2{1280, inf}}) {
        Painted p(size);
        EXPECT_TRUE(p.list.empty()) << size.x << "x" << size.y;
    }
}
