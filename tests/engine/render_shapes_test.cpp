// Shapes drawn by the GL renderer into a hidden window and read back.
#include <cmath>

#include "render_test_support.h"

using namespace eng;
using render_test::PixelFixture;

namespace {

using RenderShapes = PixelFixture;

// Samples are taken at pixel centres: (40, 49) is about 9.5 from the disc's centre, inside the
// radius of 10, while (40, 53) is about 13.5 away and clear of any soft rim.
TEST_F(RenderShapes, DiscCentreHasItsColourAndOutsideIsUntouched) {
    DrawList list;
    Canvas(list).circle({40, 40}, 10, Color(1, 0, 0));
    draw({&list});
    EXPECT_EQ(at(40, 40).r, 255);
    EXPECT_EQ(at(40, 40).g, 0);
    EXPECT_EQ(at(40, 49).r, 255);  // just inside the rim
    EXPECT_EQ(at(40, 53).r, 0);
    EXPECT_EQ(at(60, 40).r, 0);
}

TEST_F(RenderShapes, TinyAndHugeDiscsStayFinite) {
    DrawList list;
    Canvas c(list);
    c.circle({10, 10}, 0.3f, Color(1, 1, 1));
    c.circle({50, 50}, 1e30f, Color(0, 1, 0));
    c.circle({50, 50}, std::nanf(""), Color(1, 0, 0));
    draw({&list});
    // Only the NaN disc could put red here: the tiny white one is far away at (10, 10) and the
    // huge one is pure green.
    EXPECT_EQ(at(50, 50).r, 0);
}

// Counts pixels across a horizontal line of white on black between full and no coverage.
int partial_pixels(const PixelFixture& f, const Image& img, int x) {
    int n = 0;
    for (int y = 0; y < img.height; ++y) {
        int v = img.pixel(x, y)[0];
        // The margins let values within a rounding step or so of black or white count as hard, so
        // only real partial coverage is counted.
        if (v > 8 && v < 247) ++n;
    }
    (void)f;
    return n;
}

TEST_F(RenderShapes, AntialiasedLineHasFeatheredEdgesAndHardLineHasNone) {
    for (Antialias aa : {Antialias::Yes, Antialias::No}) {
        DrawList list;
        // Slightly slanted so edges cross pixel centres at varied coverage.
        Canvas(list).line({5, 30}, {90, 41}, Color(1, 1, 1), 4.0f, aa);
        draw({&list});
        // `frame` holds the pixels read back by the latest draw. Column 48 crosses the line's
        // upper and lower edge once each, which is why a feathered line must show at least two
        // partial pixels.
        int partial = partial_pixels(*this, frame, 48);
        if (aa == Antialias::Yes) {
            EXPECT_GE(partial, 2) << "feathered edge expected";
        } else {
            EXPECT_EQ(partial, 0) << "hard edge expected";
        }
        EXPECT_EQ(at(48, 35).r, 255);
    }
}

TEST_F(RenderShapes, HairlineDrawsOnePixelWithReducedAlpha) {
    DrawList list;
    Canvas(list).line({0, 20.5f}, {96, 20.5f}, Color(1, 1, 1), 0.5f, Antialias::No);
    draw({&list});
    EXPECT_NEAR(at(30, 20).r, 128, 3);
    EXPECT_EQ(at(30, 22).r, 0);
}

// A line of zero length has no direction to widen across, so it leaves no dot even at width 10.
// The sample at (45, 30) lies on the path of the third line, whose width is NaN.
TEST_F(RenderShapes, ZeroLengthAndNonFiniteLinesDrawNothing) {
    DrawList list;
    Canvas c(list);
    c.line({30, 30}, {30, 30}, Color(1, 1, 1), 10.0f, Antialias::Yes);
    c.line({30, 30}, {std::nanf(""), 30}, Color(1, 1, 1), 10.0f, Antialias::Yes);
    c.line({30, 30}, {60, 30}, Color(1, 1, 1), std::nanf(""), Antialias::Yes);
    draw({&list});
    EXPECT_EQ(at(30, 30).r, 0);
    EXPECT_EQ(at(45, 30).r, 0);
}

TEST_F(RenderShapes, ConcaveLPolygonLeavesItsNotchEmpty) {
    DrawList list;
    const Vec2 l[] = {{10, 10}, {30, 10}, {30, 60}, {80, 60}, {80, 80}, {10, 80}};
    Canvas(list).polygon(l, Color(0, 1, 0));
    draw({&list});
    EXPECT_EQ(at(20, 40).g, 255);  // vertical bar
    EXPECT_EQ(at(60, 70).g, 255);  // foot
    // This point is inside the shape's bounding box but outside both bars, which cover x 10 to 30
    // and y 60 to 80.
    EXPECT_EQ(at(60, 30).g, 0);    // notch
}

TEST_F(RenderShapes, UntriangulablePolygonsRecordAndDrawNothing) {
    const std::vector<std::vector<Vec2>> cases = {
        {{10, 10}, {80, 80}, {80, 10}, {10, 80}},  // bow tie
        {{10, 10}, {50, 50}, {90, 90}},            // collinear
        {{10, 10}, {10, 10}, {10, 10}},            // one point
        {{10, 10}, {80, 10}},                      // too few
        {{10, 10}, {80, 10}, {std::nanf(""), 50}}, // not finite
    };
    for (const auto& pts : cases) {
        DrawList list;
        Canvas(list).polygon(pts, Color(1, 1, 1));
        // The refusal happens while recording, not while drawing, so the renderer is then handed a
        // list without commands and must still produce an empty frame.
        EXPECT_TRUE(list.empty());
        draw({&list});
        EXPECT_EQ(at(45, 30).r, 0);
        EXPECT_EQ(at(45, 60).r, 0);
    }
}

TEST_F(RenderShapes, AdditiveBlendAddsColourAndKeepsDestinationAlpha) {
    DrawList a, b;
    Canvas(a).rect({0, 0, 96, 96}, Color(0.3f, 0, 0, 1));
    Canvas(b).rect({0, 0, 96, 96}, Color(0.3f, 0, 0, 1));
    // Red adds up to 0.3 + 0.3 = 0.6, or 153. Alpha stays at the 0.5 the frame was cleared to,
    // about 128, although both sources have alpha 1.
    draw({&a, &b}, BlendMode::Additive, {0, 0, 0, 0.5f});
    EXPECT_NEAR(at(40, 40).r, 153, 2);
    EXPECT_NEAR(at(40, 40).a, 128, 1);
}

TEST_F(RenderShapes, AdditiveOverlapShowsNoTriangleOverlapInsideAConcaveFill) {
    // Overlapping triangles would add twice somewhere inside the shape.
    DrawList list;
    const Vec2 star[] = {{48, 5}, {58, 38}, {92, 38}, {64, 58}, {75, 92}, {48, 70}, {21, 92}, {32, 58}, {4, 38}, {38, 38}};
    Canvas(list).polygon(star, Color(0.25f, 0.25f, 0.25f, 1));
    draw({&list}, BlendMode::Additive);
    // One layer of 0.25 reads 64 and two would read about 128, so a limit of 65 leaves room for
    // rounding only. The sample after the loop shows that the star was filled at all, since a
    // black frame would pass the loop.
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 96; ++x) ASSERT_LE(at(x, y).r, 65) << x << "," << y;
    EXPECT_NEAR(at(48, 50).r, 64, 1);
}

// Half-transparent white added once to black reads about 128, and twice about 255, so the
// brightest pixel of the frame reveals any place where two pieces of a stroke overlap.
TEST_F(RenderShapes, TranslucentPolylineHasNoDarkerJoints) {
    // Sharp and gentle turns: mitred and bevelled joints, open and closed.
    for (auto [aa, width] : {std::pair{Antialias::No, 9.0f}, std::pair{Antialias::Yes, 9.0f},
                             std::pair{Antialias::Yes, 2.5f}, std::pair{Antialias::No, 1.0f}}) {
        DrawList list;
        Canvas c(list);
        const Vec2 zig[] = {{8, 20}, {40, 60}, {50, 10}, {70, 50}, {90, 45}, {60, 88}};
        c.polyline(zig, Color(1, 1, 1, 0.5f), width, aa);
        // The outlined rectangle adds a closed path with square corners. It must stay clear of the
        // zigzag, as crossing it would brighten pixels with no fault in the joints.
        c.rect({12, 70, 30, 18}, Color(1, 1, 1, 0.5f), RectStyle::Outline, 5.0f);
        draw({&list}, BlendMode::Additive);
        int max = 0;
        for (int y = 0; y < 96; ++y)
            for (int x = 0; x < 96; ++x) max = std::max(max, at(x, y).r);
        EXPECT_LE(max, 129);
        // The lower bound guards against a frame in which nothing was drawn at full coverage.
        EXPECT_GE(max, 127);
    }
}

// Canvas y points down, so growing angles look clockwise. The sample offset of 21 on both axes is
// about 30 from the centre, on the stroke itself, and the other samples mirror it into quarters
// that must stay empty.
TEST_F(RenderShapes, ArcRunsClockwiseFromA0ToA1) {
    DrawList list;
    // From +x to +y: the lower-right quarter on screen.
    Canvas(list).arc({48, 48}, 30, 0.0f, PI / 2, 16, Color(1, 1, 1), 3.0f, Antialias::Yes);
    draw({&list});
    EXPECT_GT(at(48 + 21, 48 + 21).r, 200);
    EXPECT_EQ(at(48 - 21, 48 - 21).r, 0);
    EXPECT_EQ(at(48 + 21, 48 - 21).r, 0);
}

TEST_F(RenderShapes, ClipRectangleLimitsDrawing) {
    DrawList list;
    Canvas(list).rect({0, 0, 96, 96}, Color(1, 1, 1));
    // The clip covers x 20 to 30 and y 30 to 40. Each outside sample misses it on one axis only,
    // so both directions are tested separately.
    render({{&list, Affine2{}, Color{}, BlendMode::Normal, Rect2{20, 30, 10, 10}}});
    EXPECT_EQ(at(25, 35).r, 255);
    EXPECT_EQ(at(15, 35).r, 0);
    EXPECT_EQ(at(25, 45).r, 0);
}

// The call transform applies first and the item's second: the 5-unit square becomes 10..20 by
// 0..10, then moves by (30, 40) to 40..50 by 40..50. The item's colour multiplies what is drawn,
// so white under a green factor of 0.5 reads 128.
TEST_F(RenderShapes, ItemAndCallTransformsCompose) {
    DrawList list;
    Canvas c(list);
    c.set_transform({10, 0}, 0.0f, {2, 2});
    c.rect({0, 0, 5, 5}, Color(1, 1, 1));  // local (10..20, 0..10) before the item transform
    c.reset_transform();
    c.rect({0, 0, 2, 2}, Color(0, 0, 1));
    render({{&list, Affine2::translation({30, 40}), Color(1, 0.5f, 1), BlendMode::Normal, {}}});
    EXPECT_EQ(at(45, 45).r, 255);
    EXPECT_NEAR(at(45, 45).g, 128, 1);
    EXPECT_EQ(at(35, 45).r, 0);
    // After the reset only the item transform is left, which puts the blue square at 30..32 by
    // 40..42.
    EXPECT_EQ(at(30, 40).b, 255);
}

}  // namespace

namespace {

TEST_F(RenderShapes, CaptureWritesTheFrameAsPngAtPixelSize) {
    DrawList list;
    Canvas c(list);
    c.rect({0, 0, 96, 96}, Color(0.1f, 0.1f, 0.2f));
    const Vec2 zig[] = {{8, 20}, {40, 60}, {50, 10}, {70, 50}, {90, 45}, {60, 88}};
    c.polyline(zig, Color(1, 1, 1, 0.5f), 9.0f, Antialias::Yes);
    c.circle({20, 75}, 8, Color(1, 0.5f, 0));
    draw({&list});
    std::string path = ::testing::TempDir() + "render_capture.png";
    // The capture takes the frame just drawn, so it has to follow draw().
    ASSERT_TRUE(renderer->capture_png(path));
    Image back;
    ASSERT_TRUE(load_image(path, back));
    EXPECT_EQ(back.width, int(window->pixel_size().x));
    EXPECT_EQ(back.height, int(window->pixel_size().y));
    // The disc is off centre, so a file with its rows upside down would have the dark background
    // here. Red at 255 with a lower green also pins the channel order.
    EXPECT_EQ(back.pixel(20, 75)[0], 255);
    EXPECT_EQ(back.pixel(20, 75)[1], at(20, 75).g);
    EXPECT_EQ(back.pixel(20, 75)[3], 255);
}

// A frame is drawn first, so the path is what makes the capture fail, and the failure is reported
// as a false return.
TEST_F(RenderShapes, CaptureToAnUnwritablePathFailsCleanly) {
    DrawList list;
    draw({&list});
    EXPECT_FALSE(renderer->capture_png("/nonexistent-dir/x/y.png"));
}

}  // namespace

namespace {

// The colours vary only along x, so the result is the same whichever diagonal splits the square
// into triangles. Pixel 2 has its centre at 2.5 / 96 of the way across, which leaves red near 248
// and blue near 7.
TEST_F(RenderShapes, VertexColouredPolygonBlendsAcrossItsFace) {
    DrawList list;
    const Vec2 pts[] = {{0, 0}, {96, 0}, {96, 96}, {0, 96}};
    const Color colors[] = {Color(1, 0, 0), Color(0, 0, 1), Color(0, 0, 1), Color(1, 0, 0)};
    Canvas(list).polygon(pts, colors);
    draw({&list});
    EXPECT_GT(at(2, 48).r, 240);
    EXPECT_LT(at(2, 48).b, 15);
    EXPECT_GT(at(93, 48).b, 240);
    EXPECT_NEAR(at(48, 48).r, 128, 4);
    EXPECT_NEAR(at(48, 48).b, 128, 4);
}

}  // namespace

namespace {

// A NaN angle and an infinite scale each spoil only the commands recorded under them. The green
// square shows that resetting the transform makes the same canvas usable again.
TEST_F(RenderShapes, NonFiniteCallTransformSkipsOnlyItsCommands) {
    DrawList list;
    Canvas c(list);
    c.set_transform({0, 0}, std::nanf(""), {1, 1});
    c.rect({0, 0, 96, 96}, Color(1, 0, 0));
    c.set_transform({0, 0}, 0.0f, {INFINITY, 1});
    c.circle({10, 10}, 5, Color(1, 0, 0));
    c.reset_transform();
    c.rect({40, 40, 10, 10}, Color(0, 1, 0));
    draw({&list});
    EXPECT_EQ(at(10, 10).r, 0);
    EXPECT_EQ(at(45, 45).g, 255);
}

}  // namespace

namespace {

// A rounded rectangle as the interface draws its boxes: convex, with a feathered edge.
std::vector<Vec2> rounded_rect(Rect2 r, float radius) {
    std::vector<Vec2> pts;
    // The arc centres go top right, bottom right, bottom left, top left, so the outline runs
    // clockwise on screen. The radius must not exceed half the shorter side, or the centres would
    // cross over.
    const Vec2 centres[4] = {{r.x + r.w - radius, r.y + radius}, {r.x + r.w - radius, r.y + r.h - radius},
                             {r.x + radius, r.y + r.h - radius}, {r.x + radius, r.y + radius}};
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i <= 8; ++i)
            pts.push_back(centres[k] + Vec2::from_angle(-PI / 2 + (float(k) + float(i) / 8) * PI / 2) * radius);
    return pts;
}

TEST_F(RenderShapes, ConvexPolygonHasAFeatheredEdgeAndATransparentRoundedCorner) {
    for (Vec2 scale : {Vec2{1, 1}, Vec2{-1, 1}}) {  // a mirror flips the winding
        DrawList list;
        Canvas c(list);
        // The local box spans -38 to 38 about x = 0, so the mirrored pass lands on the same
        // pixels, 10 to 86, and the same samples serve both.
        c.set_transform({48, 0}, 0.0f, scale);
        c.convex_polygon(rounded_rect({-38, 10, 76, 60}, 12), Color(1, 1, 1));
        draw({&list});
        EXPECT_EQ(at(48, 40).r, 255);
        // The corner's arc is centred at (22, 22) with radius 12, while this pixel is about 16
        // away.
        EXPECT_EQ(at(10, 10).r, 0) << "corner outside the radius";
        EXPECT_EQ(at(48, 72).r, 0);
        int partial = 0;
        for (int y = 0; y < 96; ++y)
            for (int x = 0; x < 96; ++x) partial += at(x, y).r > 8 && at(x, y).r < 247;
        EXPECT_GT(partial, 20) << "feathered rim";
    }
}

TEST_F(RenderShapes, TranslucentConvexFillCoversEachPixelOnce) {
    DrawList list;
    Canvas(list).convex_polygon(rounded_rect({8, 8, 80, 80}, 20), Color(1, 1, 1, 0.5f));
    draw({&list}, BlendMode::Additive);
    int max = 0;
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 96; ++x) max = std::max(max, at(x, y).r);
    // A feathered rim that overlapped the fill, or fill triangles that overlapped each other,
    // would add up to more than 128 somewhere.
    EXPECT_NEAR(max, 128, 1);
}

TEST_F(RenderShapes, DegenerateConvexPolygonsRecordNothing) {
    DrawList list;
    Canvas c(list);
    const Vec2 same[] = {{5, 5}, {5, 5}, {5, 5}, {5, 5}};
    // The last point repeats the first, which leaves two distinct points and no face.
    const Vec2 two[] = {{5, 5}, {9, 9}, {5, 5}};
    const Vec2 bad[] = {{5, 5}, {9, 9}, {INFINITY, 5}};
    c.convex_polygon(same, Color(1, 1, 1));
    c.convex_polygon(two, Color(1, 1, 1));
    c.convex_polygon(bad, Color(1, 1, 1));
    EXPECT_TRUE(list.empty());
    // A refused polygon must not leave its points behind in the shared array either.
    EXPECT_TRUE(list.points().empty());
    const Vec2 flat[] = {{5, 5}, {50, 5}, {90, 5}};
    c.convex_polygon(flat, Color(1, 1, 1));  // recorded, but has no area to draw
    draw({&list});
    EXPECT_EQ(at(50, 5).r, 0);
}

}  // namespace

namespace {

// Any split of a convex outline into triangles covers the same area, and rasterisation gives a
// pixel on a shared edge to one triangle only. Without feathering the two frames can therefore be
// compared exactly.
TEST_F(RenderShapes, ConvexFanCoversTheSamePixelsAsTheTriangulatedPolygon) {
    std::vector<Vec2> gon;
    for (int i = 0; i < 44; ++i) {
        Vec2 d = Vec2::from_angle(TAU * float(i) / 44);
        gon.push_back({48 + 40.3f * d.x, 48 + 22.7f * d.y});
    }
    DrawList fan_list, tri_list;
    Canvas(fan_list).convex_polygon(gon, Color(1, 1, 1), Antialias::No);
    Canvas(tri_list).polygon(gon, Color(1, 1, 1));
    // A fan over n points has n - 2 triangles, so 44 points give 42.
    ASSERT_EQ(fan_list.indices().size(), 42u * 3u);
    draw({&fan_list});
    // The copy is needed because the next draw replaces `frame`.
    Image fan = frame;
    draw({&tri_list});
    int covered = 0;
    for (int y = 0; y < 96; ++y) {
        for (int x = 0; x < 96; ++x) {
            ASSERT_EQ(fan.pixel(x, y)[0], at(x, y).r) << x << "," << y;
            covered += at(x, y).r == 255;
        }
    }
    // The ellipse covers roughly 2870 pixels. Without this check two blank frames would count as
    // equal.
    EXPECT_GT(covered, 2000);
}

// Bad input drops the whole call: index 4 with only four points, four indices where a multiple of
// three is needed, a NaN point, or no indices at all. Valid leading triangles are not drawn on
// their own.
TEST_F(RenderShapes, KnownTrianglesDrawAndABadIndexDrawsNothing) {
    const Vec2 pts[] = {{10, 10}, {60, 10}, {60, 60}, {10, 60}};
    const uint32_t quad[] = {0, 1, 2, 0, 2, 3};
    const uint32_t out_of_range[] = {0, 1, 2, 0, 2, 4};
    const uint32_t ragged[] = {0, 1, 2, 0};
    const Vec2 nan_pts[] = {{10, 10}, {60, 10}, {std::nanf(""), 60}};
    DrawList list;
    Canvas c(list);
    c.triangles(pts, out_of_range, Color(1, 0, 0));
    c.triangles(pts, ragged, Color(1, 0, 0));
    // Only the first triangle is passed, because `nan_pts` has three points and index 3 would be
    // refused for its range before proving anything about NaN.
    c.triangles(nan_pts, std::span<const uint32_t>(quad, 3), Color(1, 0, 0));
    c.triangles(pts, {}, Color(1, 0, 0));
    EXPECT_TRUE(list.empty());
    c.triangles(pts, quad, Color(0, 1, 0));
    draw({&list});
    EXPECT_EQ(at(30, 30).g, 255);
    EXPECT_EQ(at(70, 30).g, 0);
}

TEST_F(RenderShapes, ClosedPolylineJoinsItsEndsWithoutASeam) {
    // A translucent closed outline: the corner where it starts is mitred like the others, not
    // two butt ends overlapping (which would show brighter under additive blending).
    const Vec2 box[] = {{20, 20}, {76, 20}, {76, 76}, {20, 76}};
    DrawList list;
    Canvas(list).polyline(box, Color(1, 1, 1, 0.5f), 6.0f, Antialias::Yes, PathEnd::Closed);
    draw({&list}, BlendMode::Additive);
    EXPECT_NEAR(at(20, 20).r, 128, 2) << "the starting corner";
    EXPECT_NEAR(at(76, 76).r, 128, 2);
    // The side from (20, 76) back to (20, 20) exists only in a closed path. At width 6 it covers x
    // 17 to 23.
    EXPECT_NEAR(at(18, 50).r, 128, 2) << "the closing side is drawn";
    EXPECT_EQ(at(48, 48).r, 0);
}

}  // namespace

namespace {

TEST_F(RenderShapes, TextureLinesLookLikeTheirGeometryTwins) {
    // Whole widths up to 8 px are drawn as texture lines; a width a hair off whole is drawn as
    // geometry with its one-pixel fringe. Both must cover the same pixels the same way.
    std::vector<Vec2> wave, ring;
    for (int k = 0; k < 15; ++k) wave.push_back({6.0f + 6.0f * float(k), 30 + 20 * std::sin(0.6f * float(k))});
    for (int k = 0; k < 16; ++k) {
        Vec2 d = Vec2::from_angle(TAU * float(k) / 16);
        ring.push_back({48 + 36 * d.x, 68 + 20 * d.y});
    }
    for (float w : {1.0f, 2.0f, 3.0f, 5.0f, 8.0f}) {
        for (PathEnd end : {PathEnd::Open, PathEnd::Closed}) {
            const std::vector<Vec2>& pts = end == PathEnd::Open ? wave : ring;
            DrawList tex_list, geo_list;
            // The two lists differ only in width. The extra 3e-4 is enough to miss the whole-width
            // case but far too small to change a pixel by itself.
            Canvas(tex_list).polyline(pts, Color(1, 0.8f, 0.3f, 0.8f), w, Antialias::Yes, end);
            Canvas(geo_list).polyline(pts, Color(1, 0.8f, 0.3f, 0.8f), w + 3e-4f, Antialias::Yes, end);
            draw({&tex_list});
            // The count is saved now because the next draw replaces the renderer's statistics,
            // just as it replaces `frame`.
            const uint32_t tex_vertices = renderer->stats().vertices;
            Image tex = frame;
            draw({&geo_list});
            // The feathered geometry carries extra vertices for its fringe on both sides, while
            // the texture line leaves the soft edge to its texture and needs only the two outer
            // ones per point.
            EXPECT_EQ(tex_vertices * 2, renderer->stats().vertices) << "width " << w << ": half the vertices";
            int worst = 0, covered = 0;
            for (int y = 0; y < 96; ++y) {
                for (int x = 0; x < 96; ++x) {
                    // The largest difference over red, green and blue is kept, so one bad pixel is
                    // enough to fail and cannot be averaged away.
                    for (int k = 0; k < 3; ++k) worst = std::max(worst, std::abs(tex.pixel(x, y)[k] - frame.pixel(x, y)[k]));
                    covered += frame.pixel(x, y)[0] > 0;
                }
            }
            EXPECT_LE(worst, 2) << "width " << w;
            // Both paths are longer than 80 units, so a stroke of width w must touch more than w *
            // 80 pixels. This rules out agreement between two empty frames.
            EXPECT_GT(covered, int(w * 80)) << "width " << w;
        }
    }
}

}  // namespace
