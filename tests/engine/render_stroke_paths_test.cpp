// The stroker's fast path against its general path: every stroke the fast path takes must give
// the same vertices and indices, bit for bit; a stroke with a bevelled joint takes the general
// path and keeps its bevel.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "engine/render/batch_builder.h"
#include "engine/render/canvas.h"
#include "engine/render/stroker.h"

using namespace eng;

namespace {

// One input for the stroker. The table below fills it by position, so the order of the fields
// matters, and the defaults stand for a thin, feathered, open stroke.
struct Stroke {
    const char* name;
    std::vector<Vec2> points;
    Affine2 m;
    float width = 2.0f;
    Antialias aa = Antialias::Yes;
    PathEnd end = PathEnd::Open;
};

// The mesh of one stroke alone, with the filler placed before it cut off, and whether the fast
// path produced it.
struct Output {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    bool fast = false;
};

// Each call uses a fresh stroker and batch, so nothing carries over from one route to the other
// and the two results differ only by the route taken.
Output run(const Stroke& s, StrokeRoute route) {
    Stroker stroker;
    BatchBuilder out;
    out.reset();
    out.set_state(1, BlendMode::Normal, std::nullopt);
    // Something before it, so indices must be offset by the base.
    BatchBuilder::Reserved r = out.reserve(3, 3);
    for (int i = 0; i < 3; ++i) r.vertices[i] = {{0, 0}, {0, 0}, Color(1, 1, 1)}, r.indices[i] = uint32_t(i);
    out.commit(3, 3);
    stroker.stroke(out, s.points, s.m, s.width, Color(1, 0.8f, 0.3f, 0.8f), {0.25f, 0.5f}, s.aa, s.end, route);
    Output o;
    // The first three vertices and indices are the filler. Index values are copied as they are,
    // still counted from the start of the batch, so a value of 3 means the first vertex kept here.
    o.vertices.assign(out.vertices() + 3, out.vertices() + out.vertex_count());
    o.indices.assign(out.indices() + 3, out.indices() + out.index_count());
    o.fast = stroker.last_was_fast();
    return o;
}

::testing::AssertionResult same(const Output& a, const Output& b) {
    // Sizes are compared first, so the loop below can index both vertex lists.
    if (a.vertices.size() != b.vertices.size() || a.indices.size() != b.indices.size())
        return ::testing::AssertionFailure() << a.vertices.size() << "/" << a.indices.size() << " vertices/indices vs "
                                             << b.vertices.size() << "/" << b.indices.size();
    for (size_t i = 0; i < a.vertices.size(); ++i) {
        // Comparing bytes is stricter than comparing floats: 0 and -0 count as different.
        if (std::memcmp(&a.vertices[i], &b.vertices[i], sizeof(Vertex)) != 0)
            return ::testing::AssertionFailure() << "vertex " << i << " at " << a.vertices[i].pos.x << ","
                                                 << a.vertices[i].pos.y << " vs " << b.vertices[i].pos.x << ","
                                                 << b.vertices[i].pos.y;
    }
    if (a.indices != b.indices) return ::testing::AssertionFailure() << "indices differ";
    return ::testing::AssertionSuccess();
}

TEST(StrokePaths, TableOfShapesGivesTheSameMeshThroughBothPaths) {
    const std::vector<Vec2> zig = {{10, 10}, {40, 50}, {70, 12}, {100, 48}, {130, 15}};
    const std::vector<Stroke> cases = {
        {"straight", {{0, 0}, {50, 0}, {100, 0}, {150, 0}}, {}},
        {"zig-zag", zig, {}},
        {"zig-zag without fringe", zig, {}, 3.0f, Antialias::No},
        {"gentle curve", {{0, 0}, {30, 4}, {60, 14}, {88, 30}, {110, 52}}, {}, 6.0f},
        {"repeated points", {{0, 0}, {0, 0}, {30, 10}, {30, 10}, {30, 10}, {60, 0}, {60, 0}}, {}},
        {"closed square", {{0, 0}, {40, 0}, {40, 40}, {0, 40}}, {}, 4.0f, Antialias::Yes, PathEnd::Closed},
        {"closed with the first point repeated", {{0, 0}, {40, 0}, {40, 40}, {0, 40}, {0, 0}}, {}, 4.0f,
         Antialias::Yes, PathEnd::Closed},
        {"closed without fringe", {{0, 0}, {40, 0}, {40, 40}, {0, 40}}, {}, 5.0f, Antialias::No, PathEnd::Closed},
        {"mirrored", zig, Affine2::make({200, 0}, 0.0f, {-1, 1})},
        {"scale 0.25", zig, Affine2::make({5, 5}, 0.3f, {0.25f, 0.25f})},
        {"scale 4", zig, Affine2::make({5, 5}, -0.2f, {4, 4}), 8.0f},
        {"short legs clamp the inner rail", {{0, 0}, {3, 0}, {4, 3}, {8, 3}}, {}, 9.0f},
        {"hairpin", {{0, 0}, {60, 0}, {0, 3}}, {}},
    };
    for (const Stroke& s : cases) {
        // Auto lets the stroker choose the fast path when it can, while General forces the other
        // one, which serves as the reference.
        Output fast = run(s, StrokeRoute::Auto), general = run(s, StrokeRoute::General);
        EXPECT_TRUE(same(fast, general)) << s.name;
        EXPECT_FALSE(general.fast) << s.name;
        // The hairpin is the one row expected to bevel, and it is recognised by its name, so
        // renaming that row would break the check.
        bool bevels = std::string(s.name) == "hairpin";
        EXPECT_EQ(fast.fast, !bevels) << s.name;
    }
}

TEST(StrokePaths, BevelledJointStillBevels) {
    // A hairpin: its joint gets two vertices on each outer rail and a wedge between them.
    Stroke s{"hairpin", {{0, 0}, {60, 0}, {0, 3}}, {}};
    Output o = run(s, StrokeRoute::Auto);
    EXPECT_FALSE(o.fast);
    // Each end has four vertices, one per rail. The joint has the usual four plus one more on each
    // of the two outer rails, which makes 14.
    EXPECT_EQ(o.vertices.size(), 4u + 6u + 4u);
    // Four rails bound three strips, so a segment takes 3 * 2 triangles or 18 indices. The wedge
    // adds three triangles, for 45 in all.
    EXPECT_EQ(o.indices.size(), 2u * 18u + 9u);
}

TEST(StrokePaths, TenThousandRandomStrokesAgree) {
    // The fixed seed repeats the same strokes on every run with the same library, so the stroke
    // number in a failure message is enough to find it again.
    std::mt19937 rng(2024);
    std::uniform_real_distribution<float> coord(-200, 200), unit(0, 1);
    int fast = 0;
    for (int k = 0; k < 10000; ++k) {
        Stroke s{"random", {}, {}};
        const int n = 2 + int(rng() % 10);
        Vec2 at{coord(rng), coord(rng)};
        for (int i = 0; i < n; ++i) {
            // The check for an empty list protects back(): the first step always adds a new point,
            // even when the draw asks for a repeat.
            if (unit(rng) < 0.1f && !s.points.empty()) {
                s.points.push_back(s.points.back());  // a repeat
                continue;
            }
            // About a third of the steps are at most 4 units per axis, shorter than many of the
            // widths, which range up to 13. The rest reach 60, so short and long legs meet within
            // one stroke.
            at += Vec2{coord(rng), coord(rng)} * (unit(rng) < 0.3f ? 0.02f : 0.3f);
            s.points.push_back(at);
        }
        float scale = unit(rng) < 0.5f ? 0.25f + unit(rng) * 4 : 1.0f;
        // A negative x scale mirrors the stroke and flips its winding, while both axes keep the
        // same magnitude.
        s.m = Affine2::make({coord(rng), coord(rng)}, unit(rng) * 6.3f, {unit(rng) < 0.3f ? -scale : scale, scale});
        s.width = 1.0f + unit(rng) * 12;
        s.aa = unit(rng) < 0.7f ? Antialias::Yes : Antialias::No;
        s.end = unit(rng) < 0.3f ? PathEnd::Closed : PathEnd::Open;
        Output a = run(s, StrokeRoute::Auto), b = run(s, StrokeRoute::General);
        ASSERT_TRUE(same(a, b)) << "stroke " << k;
        fast += a.fast;
    }
    EXPECT_GT(fast, 2000) << "the fast path must be taken often enough to be checked";
}

}  // namespace
