// The recording canvas, the triangulator and the UTF-8 reader: no GPU involved.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/utf8_cursor.h"
#include "engine/render/canvas.h"
#include "engine/render/polygon_triangulator.h"

using namespace eng;

namespace {

// The line and the text are recorded with no call transform, so they resolve to identity, while
// the disc and the rectangle between them share one entry in the list's transform table.
TEST(Canvas, RecordsInLocalUnitsWithThePerCallTransform) {
    DrawList list;
    Canvas c(list);
    c.line({0, 0}, {10, 0}, Color(1, 0, 0), 2.0f, Antialias::Yes);
    c.set_transform({5, 5}, PI / 2, {2, 3});
    c.circle({1, 1}, 4, Color(0, 1, 0));
    c.set_transform({5, 5}, PI / 2, {2, 3});  // the same again: no new entry
    c.rect({0, 0, 2, 2}, Color(0, 0, 1));
    c.reset_transform();
    c.text({2, 18.0f}, {1, 2}, "Đăng nhập", Color(1, 1, 1), 1.5f, Color(0, 0, 0));

    // Commands hold offsets instead of data: `points` indexes the list's shared point array, and
    // `aux` with `aux_count` cuts a range from its shared text, so a command is only readable
    // together with the list that recorded it.
    const auto& cmds = list.commands();
    ASSERT_EQ(cmds.size(), 4u);
    EXPECT_EQ(cmds[0].op, DrawOp::Stroke);
    EXPECT_EQ(cmds[0].flags & draw_flag::Antialiased, draw_flag::Antialiased);
    EXPECT_EQ(list.transform_of(cmds[0]), Affine2::identity());
    EXPECT_EQ(cmds[1].op, DrawOp::Disc);
    EXPECT_EQ(list.points()[cmds[1].points], Vec2(1, 1));  // local, not transformed
    EXPECT_EQ(list.transforms().size(), 1u);
    EXPECT_EQ(cmds[1].transform, cmds[2].transform);
    // M = T * S * R: (1, 0) turns to (0, 1), then y is scaled by 3.
    Vec2 p = list.transform_of(cmds[1]).apply({1, 0});
    // Traced in full: (1, 0) turns to (0, 1), scales by (2, 3) to (0, 3) and moves by (5, 5) to
    // (5, 8). Scaling before turning would give (5, 7) instead. The tolerance is there because the
    // cosine of a float PI / 2 is not exactly zero.
    EXPECT_NEAR(p.x, 5.0f, 1e-5f);
    EXPECT_NEAR(p.y, 8.0f, 1e-5f);
    EXPECT_EQ(cmds[2].flags & draw_flag::Quad, draw_flag::Quad);
    EXPECT_EQ(cmds[3].op, DrawOp::Text);
    // The range counts bytes, not letters: the accented letters take more than one byte each in
    // UTF-8.
    EXPECT_EQ(list.text().substr(cmds[3].aux, cmds[3].aux_count), "Đăng nhập");
    EXPECT_EQ(cmds[3].font, 2);
    EXPECT_EQ(cmds[3].outline, 1.5f);
    EXPECT_EQ(list.transform_of(cmds[3]), Affine2::identity());

    // Clearing has to empty the shared arrays too, not just the commands, so that offsets start
    // from zero when the list is reused.
    list.clear();
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(list.points().empty());
    EXPECT_TRUE(list.text().empty());
}

// With n points there are n - 1 equal steps, so both ends are hit: 0 to PI with 5 points steps by
// PI / 4. The second case runs backwards in six steps of -PI / 4, and the third has no sweep at
// all yet still records its two coinciding points.
TEST(Canvas, ArcPointsRunEvenlyFromA0ToA1Inclusive) {
    struct Case {
        float a0, a1;
        int n;
    };
    for (Case k : {Case{0, PI, 5}, Case{PI, -PI / 2, 7}, Case{0.3f, 0.3f, 2}}) {
        DrawList list;
        Canvas(list).arc({10, 20}, 5, k.a0, k.a1, k.n, Color(1, 1, 1), 2.0f, Antialias::Yes);
        ASSERT_EQ(list.commands().size(), 1u);
        ASSERT_EQ(list.commands()[0].point_count, uint32_t(k.n));
        for (int i = 0; i < k.n; ++i) {
            float a = k.a0 + (k.a1 - k.a0) * float(i) / float(k.n - 1);
            Vec2 p = list.points()[size_t(i)];
            EXPECT_NEAR(p.x, 10 + 5 * std::cos(a), 1e-4f);
            EXPECT_NEAR(p.y, 20 + 5 * std::sin(a), 1e-4f);
        }
    }
    DrawList none;
    Canvas c(none);
    // One point, a negative count, a NaN radius and a zero width are each refused at recording, so
    // the list stays empty.
    c.arc({0, 0}, 5, 0, 1, 1, Color(1, 1, 1));
    c.arc({0, 0}, 5, 0, 1, -3, Color(1, 1, 1));
    c.arc({0, 0}, std::nanf(""), 0, 1, 8, Color(1, 1, 1));
    c.arc({0, 0}, 5, 0, 1, 8, Color(1, 1, 1), 0.0f);
    EXPECT_TRUE(none.empty());
}

// The half-texel inset keeps linear filtering at the region's border from mixing in texels that
// belong to its neighbours in the same texture.
TEST(Canvas, TextureRegionUvsAreInsetHalfATexel) {
    DrawList list;
    Canvas(list).texture_rect_region(Texture{3, 100, 50}, {0, 0, 20, 20}, {10, 0, 20, 10});
    const DrawCommand& c = list.commands().at(0);
    EXPECT_EQ(c.texture, 3u);
    // The texture coordinates start four entries after the command's first point. Entries 0 and 2
    // are opposite corners: x runs from 10 + 0.5 to 10 + 20 - 0.5, divided by the texture width of
    // 100.
    const Vec2* uv = list.points().data() + c.points + 4;
    EXPECT_FLOAT_EQ(uv[0].x, 10.5f / 100);
    EXPECT_FLOAT_EQ(uv[0].y, 0.5f / 50);
    EXPECT_FLOAT_EQ(uv[2].x, 29.5f / 100);
    EXPECT_FLOAT_EQ(uv[2].y, 9.5f / 50);
}

// Sum of the triangles' areas, and whether each turns the same way.
float cover(const std::vector<Vec2>& p, const std::vector<uint32_t>& t, bool& same_turn) {
    float sum = 0;
    same_turn = true;
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        float a = (p[t[i + 1]] - p[t[i]]).cross(p[t[i + 2]] - p[t[i]]) * 0.5f;
        // The test is strict, so a triangle of zero area fails it as well as a flipped one.
        same_turn &= a > 0;
        // Absolute areas make a flipped or overlapping triangle raise the sum, where signed areas
        // could cancel out and hide it.
        sum += std::abs(a);
    }
    return sum;
}

std::vector<Vec2> ellipse(int n, float rx, float ry) {
    std::vector<Vec2> p;
    for (int i = 0; i < n; ++i) p.push_back({rx * std::cos(TAU * float(i) / float(n)), ry * std::sin(TAU * float(i) / float(n))});
    return p;
}
// This is the area of the n-sided polygon, not of the smooth curve: n triangles from the centre,
// each 0.5 * rx * ry * sin(TAU / n). For 44 points at 30 by 12 that is about 1127, against 1131
// for the true ellipse.
float ellipse_area(int n, float rx, float ry) { return 0.5f * float(n) * rx * ry * std::sin(TAU / float(n)); }

std::vector<Vec2> star(int tips, float outer, float inner) {
    std::vector<Vec2> p;
    for (int i = 0; i < tips * 2; ++i)
        p.push_back(Vec2::from_angle(PI * float(i) / float(tips)) * (i % 2 ? inner : outer));
    return p;
}
// The star splits into 2 * tips triangles from the centre, each with one outer and one inner side
// and an angle of PI / tips between them. For 6 tips, 10 and 4 this gives 6 * 40 * 0.5 = 120.
float star_area(int tips, float outer, float inner) { return float(tips) * outer * inner * std::sin(PI / float(tips)); }

// A square spiral corridor one unit wide: every other corner is reflex.
std::vector<Vec2> spiral() {
    return {{0, 0}, {9, 0}, {9, 9}, {2, 9}, {2, 4}, {5, 4}, {5, 5}, {3, 5}, {3, 8}, {8, 8}, {8, 1}, {0, 1}};
}
float spiral_area() {  // shoelace of the outline above
    const std::vector<Vec2> p = spiral();
    float a = 0;
    // The modulo closes the outline from the last point back to the first. The cross products add
    // up to 58, so the area is 29.
    for (size_t i = 0; i < p.size(); ++i) a += p[i].cross(p[(i + 1) % p.size()]);
    return std::abs(a) * 0.5f;
}

TEST(PolygonTriangulator, CoversSimplePolygonsExactlyWhateverTheWinding) {
    struct Case {
        const char* name;
        std::vector<Vec2> points;
        float area;
    };
    const std::vector<Case> cases = {
        {"square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 100},
        {"L clockwise on screen", {{0, 0}, {2, 0}, {2, 5}, {6, 5}, {6, 7}, {0, 7}}, 2 * 5 + 6 * 2},
        {"L reversed", {{0, 7}, {6, 7}, {6, 5}, {2, 5}, {2, 0}, {0, 0}}, 22},
        {"comb with three teeth", {{0, 0}, {1, 0}, {1, 3}, {2, 3}, {2, 0}, {3, 0}, {3, 3}, {4, 3}, {4, 0}, {5, 0},
                                   {5, 4}, {0, 4}}, 5 * 4 - 2 * 3},
        {"repeated and collinear points", {{0, 0}, {5, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 10}, {0, 0}}, 100},
        {"collinear across the join", {{5, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {2, 0}}, 100},
        {"ellipse of 44 points", ellipse(44, 30, 12), ellipse_area(44, 30, 12)},
        {"twelve-point star", star(6, 10, 4), star_area(6, 10, 4)},
        {"spiral with many reflex corners", spiral(), spiral_area()},
    };
    for (const Case& k : cases) {
        PolygonTriangulator tri;
        std::vector<uint32_t> out;
        ASSERT_TRUE(tri.triangulate(k.points, out)) << k.name;
        bool same_turn = false;
        EXPECT_NEAR(cover(k.points, out, same_turn), k.area, 1e-3f) << k.name;
        EXPECT_TRUE(same_turn) << k.name << ": a flipped triangle overlaps its neighbours";
        // Indices refer to the caller's own list, including cases where that list contains
        // repeated points.
        for (uint32_t i : out) EXPECT_LT(i, k.points.size()) << k.name;
    }
}

TEST(PolygonTriangulator, RefusesWhatIsNotASimplePolygonAndLeavesOutputAlone) {
    const std::vector<std::pair<const char*, std::vector<Vec2>>> cases = {
        {"bow tie", {{0, 0}, {10, 10}, {10, 0}, {0, 10}}},
        {"star drawn in one stroke (turns one way, goes round twice)", {{0, -10}, {6, 8}, {-9.5f, -3}, {9.5f, -3}, {-6, 8}}},
        {"figure eight touching at a vertex", {{0, 0}, {5, 5}, {10, 0}, {10, 10}, {5, 5}, {0, 10}}},
        {"all on one line", {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        {"one point many times", {{4, 4}, {4, 4}, {4, 4}}},
        {"two points", {{0, 0}, {1, 0}}},
        {"infinite", {{0, 0}, {INFINITY, 0}, {0, 1}}},
        {"NaN", {{0, 0}, {1, 0}, {std::nanf(""), 1}}},
        {"too many points", std::vector<Vec2>(PolygonTriangulator::MaxPoints + 1, Vec2{})},
    };
    for (const auto& [name, points] : cases) {
        PolygonTriangulator tri;
        // The output is filled beforehand so that clearing it, or appending triangles before the
        // refusal, would show up.
        std::vector<uint32_t> out = {7, 7, 7};
        EXPECT_FALSE(tri.triangulate(points, out)) << name;
        EXPECT_EQ(out, (std::vector<uint32_t>{7, 7, 7})) << name;
    }
}

TEST(Utf8Cursor, ReadsCodePointsAndReplacesMalformedBytes) {
    struct Case {
        const char* name;
        std::string bytes;
        std::u32string expect;
    };
    const std::vector<Case> cases = {
        {"ascii", "Quil", U"Quil"},
        {"vietnamese", "Đăng nhập", U"Đăng nhập"},
        {"cjk and symbols", "仙⇧✓", U"仙⇧✓"},
        {"four bytes", "\xF0\x9F\x98\x80", U"\U0001F600"},
        {"stray continuation", "a\x80" "b", U"a\uFFFD" "b"},
        {"truncated at end", "a\xE1\xBA", U"a\uFFFD\uFFFD"},
        {"overlong slash", "\xC0\xAF", U"\uFFFD\uFFFD"},
        {"surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
    };
    for (const Case& k : cases) {
        std::u32string got;
        Utf8Cursor cur(k.bytes);
        for (char32_t cp; cur.next(cp);) got.push_back(cp);
        EXPECT_EQ(got, k.expect) << k.name;
    }
}

}  // namespace
