/*
 * Turns ellipses, arcs and rings into point lists for the canvas. Fills scale one of the
 * ready-made unit circles, while strokes, whose segment count is free, step their points round by
 * repeated rotation. Both paths apply rx, ry and the centre last, and the stack buffers are sized
 * for the largest count let through, so the clamps and the size check must change together with
 * them.
 */
#include "game/world/quil_shapes.h"

#include <array>
#include <cmath>

#include "engine/render/canvas.h"

namespace {

template <int N>
struct UnitCircle {
    // The last point stops one step short of the full turn, so the first is not repeated: N = 8
    // gives 0, 45 and so on up to 315 degrees.
    std::array<eng::Vec2, N> points;
    UnitCircle() {
        for (int i = 0; i < N; ++i) points[size_t(i)] = eng::Vec2::from_angle(eng::TAU * float(i) / float(N));
    }
};

// These live as long as the program, which keeps the spans handed out by ellipse_points valid. A
// static initialiser in another file should not count on them being filled yet.
const UnitCircle<8> CIRCLE8;
const UnitCircle<20> CIRCLE20;
const UnitCircle<24> CIRCLE24;
const UnitCircle<28> CIRCLE28;
const UnitCircle<32> CIRCLE32;
const UnitCircle<144> CIRCLE144;

// The lower bound of 1 protects the division by segments in _ellipse_arc; the upper one protects
// its buffer.
int clamp_segments(int segments) { return eng::clamp(segments, 1, QuilShapes::MAX_SEGMENTS); }

}  // namespace

std::span<const eng::Vec2> QuilShapes::ellipse_points(int n) {
    switch (n) {
        case 8: return CIRCLE8.points;
        case 20: return CIRCLE20.points;
        case 24: return CIRCLE24.points;
        case 28: return CIRCLE28.points;
        case 32: return CIRCLE32.points;
        case 144: return CIRCLE144.points;
        default: return {};
    }
}

void QuilShapes::ellipse_n(eng::Canvas& c, int n, eng::Vec2 centre, float rx, float ry, eng::Color col) {
    const auto unit = ellipse_points(n);
    std::array<eng::Vec2, 32> pts;
    if (unit.size() > pts.size()) return;  // the 144-point table is for rings, not fills
    for (size_t i = 0; i < unit.size(); ++i) pts[i] = centre + eng::Vec2{unit[i].x * rx, unit[i].y * ry};
    c.convex_polygon(std::span<const eng::Vec2>(pts.data(), unit.size()), col);
}

void QuilShapes::_ellipse(eng::Canvas& c, eng::Vec2 centre, float rx, float ry, eng::Color col) {
    ellipse_n(c, 28, centre, rx, ry, col);
}

namespace {

/** count points of the ellipse from a0 on, step apart: turned point to point, two trig calls in all. */
void ellipse_points_from(eng::Vec2* out, int count, eng::Vec2 centre, float rx, float ry, double a0, double step) {
    double x = std::cos(a0), y = std::sin(a0);
    const double cs = std::cos(step), sn = std::sin(step);
    for (int i = 0; i < count; ++i) {
        out[i] = centre + eng::Vec2{float(x) * rx, float(y) * ry};
        // y still needs the old x, hence the temporary. With a quarter-turn step (1, 0) goes to
        // (0, 1), then (-1, 0). Rounding errors add up from point to point, so the state is kept
        // in double.
        const double nx = x * cs - y * sn;
        y = x * sn + y * cs;
        x = nx;
    }
}

}  // namespace

void QuilShapes::_ellipse_arc(eng::Canvas& c, eng::Vec2 centre, float rx, float ry, float a0, float a1,
                              eng::Color col, float width, int segments) {
    if (!std::isfinite(a0) || !std::isfinite(a1)) return;
    segments = clamp_segments(segments);
    // An arc has one more point than segments, so the longest one needs 129.
    std::array<eng::Vec2, MAX_SEGMENTS + 1> pts;
    // From 0 to π with 40 segments the step is 4.5 degrees. When a1 is below a0 the step is
    // negative and the arc runs backwards.
    ellipse_points_from(pts.data(), segments + 1, centre, rx, ry, a0, (double(a1) - a0) / segments);
    c.polyline(std::span<const eng::Vec2>(pts.data(), size_t(segments) + 1), col, width, eng::Antialias::Yes);
}

void QuilShapes::ring(eng::Canvas& c, eng::Vec2 centre, float rx, float ry, eng::Color col, float width,
                      int segments) {
    // A closed stroke mitres its last joint too, so no seam of butt ends shows.
    segments = eng::clamp(segments, 3, MAX_SEGMENTS);
    std::array<eng::Vec2, MAX_SEGMENTS> pts;
    // Four segments give points at 0, 90, 180 and 270 degrees; the closed path end supplies the
    // side back to the start.
    ellipse_points_from(pts.data(), segments, centre, rx, ry, 0.0, eng::TAU / double(segments));
    c.polyline(std::span<const eng::Vec2>(pts.data(), size_t(segments)), col, width, eng::Antialias::Yes,
               eng::PathEnd::Closed);
}

void QuilShapes::_soft_dot(eng::Canvas& c, eng::Vec2 pos, float radius, eng::Color col, float alpha) {
    // Widest disc first, so the brighter ones land on top. A radius of 10 gives discs of 26, 16.5
    // and 10, each scaling the caller's alpha.
    c.circle(pos, radius * 2.6f, col.with_alpha(alpha * 0.1f));
    c.circle(pos, radius * 1.65f, col.lightened(0.22f).with_alpha(alpha * 0.22f));
    c.circle(pos, radius, col.lightened(0.44f).with_alpha(alpha * 0.78f));
}
