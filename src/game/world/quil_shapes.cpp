#include "game/world/quil_shapes.h"

#include <array>

#include "engine/render/canvas.h"

namespace {

template <int N>
struct UnitCircle {
    std::array<eng::Vec2, N> points;
    UnitCircle() {
        for (int i = 0; i < N; ++i) points[size_t(i)] = eng::Vec2::from_angle(eng::TAU * float(i) / float(N));
    }
};

const UnitCircle<20> CIRCLE20;
const UnitCircle<28> CIRCLE28;
const UnitCircle<32> CIRCLE32;

int clamp_segments(int segments) { return eng::clamp(segments, 1, QuilShapes::MAX_SEGMENTS); }

}  // namespace

std::span<const eng::Vec2> QuilShapes::ellipse_points(int n) {
    switch (n) {
        case 20: return CIRCLE20.points;
        case 28: return CIRCLE28.points;
        case 32: return CIRCLE32.points;
        default: return {};
    }
}

void QuilShapes::ellipse_n(eng::Canvas& c, int n, eng::Vec2 centre, float rx, float ry, eng::Color col) {
    const auto unit = ellipse_points(n);
    std::array<eng::Vec2, 32> pts;
    for (size_t i = 0; i < unit.size(); ++i) pts[i] = centre + eng::Vec2{unit[i].x * rx, unit[i].y * ry};
    c.convex_polygon(std::span<const eng::Vec2>(pts.data(), unit.size()), col);
}

void QuilShapes::_ellipse(eng::Canvas& c, eng::Vec2 centre, float rx, float ry, eng::Color col) {
    ellipse_n(c, 28, centre, rx, ry, col);
}

void QuilShapes::_ellipse_arc(eng::Canvas& c, eng::Vec2 centre, float rx, float ry, float a0, float a1,
                              eng::Color col, float width, int segments) {
    segments = clamp_segments(segments);
    std::array<eng::Vec2, MAX_SEGMENTS + 1> pts;
    for (int i = 0; i <= segments; ++i) {
        const float a = a0 + (a1 - a0) * float(i) / float(segments);
        pts[size_t(i)] = centre + eng::Vec2{std::cos(a) * rx, std::sin(a) * ry};
    }
    c.polyline(std::span<const eng::Vec2>(pts.data(), size_t(segments) + 1), col, width, eng::Antialias::Yes);
}

void QuilShapes::ring(eng::Canvas& c, eng::Vec2 centre, float rx, float ry, eng::Color col, float width,
                      int segments) {
    // A closed stroke mitres its last joint too, so no seam of butt ends shows.
    segments = eng::clamp(segments, 3, MAX_SEGMENTS);
    std::array<eng::Vec2, MAX_SEGMENTS> pts;
    for (int i = 0; i < segments; ++i) {
        const float a = eng::TAU * float(i) / float(segments);
        pts[size_t(i)] = centre + eng::Vec2{std::cos(a) * rx, std::sin(a) * ry};
    }
    c.polyline(std::span<const eng::Vec2>(pts.data(), size_t(segments)), col, width, eng::Antialias::Yes,
               eng::PathEnd::Closed);
}

void QuilShapes::_soft_dot(eng::Canvas& c, eng::Vec2 pos, float radius, eng::Color col, float alpha) {
    c.circle(pos, radius * 2.6f, col.with_alpha(alpha * 0.1f));
    c.circle(pos, radius * 1.65f, col.lightened(0.22f).with_alpha(alpha * 0.22f));
    c.circle(pos, radius, col.lightened(0.44f).with_alpha(alpha * 0.78f));
}
