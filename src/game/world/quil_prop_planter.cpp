// The stone planter a tree or bush stands in on paved ground: a stone ring with soil, drawn in
// two halves so the plant's foot sinks into the soil between them.
#include <cmath>

#include "engine/render/canvas.h"
#include "game/world/quil_prop_painter.h"
#include "game/world/quil_shapes.h"

namespace {

constexpr eng::Color STONE{0.42f, 0.41f, 0.39f};
constexpr eng::Color STONE_LINE{0.24f, 0.23f, 0.21f};
constexpr eng::Color SOIL{0.23f, 0.16f, 0.1f};

}  // namespace

eng::Vec2 QuilPropPainter::_planter_size(std::string_view kind, float h) {
    const float pw = is_tree(kind) ? eng::clamp(0.54f * h, 72.0f, 138.0f) : eng::clamp(1.15f * h, 60.0f, 104.0f);
    return {pw, 0.3f * pw};
}

std::array<eng::Vec2, 32> QuilPropPainter::_ellipse_pts(float rx, float ry, float cy) {
    std::array<eng::Vec2, 32> pts;
    const auto unit = QuilShapes::ellipse_points(32);
    for (size_t i = 0; i < pts.size(); ++i) pts[i] = {rx * unit[i].x, ry * unit[i].y + cy};
    return pts;
}

void QuilPropPainter::_draw_planter(eng::Canvas& c, std::string_view kind, float h) {
    const eng::Vec2 s = _planter_size(kind, h);
    const auto outer = _ellipse_pts(s.x / 2, s.y / 2, -3);
    c.convex_polygon(outer, STONE);
    c.polyline(outer, STONE_LINE, 3.0f, eng::Antialias::Yes, eng::PathEnd::Closed);
    c.convex_polygon(_ellipse_pts(0.42f * s.x, 0.4f * s.y, -6), SOIL);
}

void QuilPropPainter::_draw_planter_front(eng::Canvas& c, std::string_view kind, float h) {
    const eng::Vec2 s = _planter_size(kind, h);
    const float pw = s.x, ph = s.y;
    // The soil heaped round the foot: a low mound, flat at the rim's ends.
    const float top = -eng::clamp(0.055f * h, 7.0f, 15.0f);
    std::array<eng::Vec2, 34> mound;
    for (int i = 0; i <= 16; ++i) {
        const float t = float(i) / 16.0f, x = -0.42f * pw + 0.84f * pw * t;
        const float sn = std::sin(eng::PI * t);
        mound[size_t(i)] = {x, -5.0f + (top + 5.0f) * std::pow(std::max(sn, 0.0f), 0.35f)};
        mound[size_t(33 - i)] = {x, 0.3f * ph - 0.1f * ph * sn};
    }
    c.polygon(mound, {0.25f, 0.17f, 0.1f});
    for (int i = -3; i <= 3; ++i) c.circle({0.11f * float(i) * pw, 0.45f * top + 2.0f * float(std::abs(i))}, 2.2f, {0.38f, 0.27f, 0.16f});
    // The ring's lower half in front of the soil.
    std::array<eng::Vec2, 34> rim;
    for (int i = 0; i <= 16; ++i) {
        const float a = eng::PI * float(i) / 16.0f;
        rim[size_t(i)] = {pw / 2 * std::cos(a), ph / 2 * std::sin(a) - 3};
        rim[size_t(33 - i)] = {0.42f * pw * std::cos(a), 0.3f * ph * std::sin(a) - 3};
    }
    c.polygon(rim, {0.46f, 0.45f, 0.42f});
    c.polyline(_ellipse_pts(pw / 2, ph / 2, -3), STONE_LINE, 3.0f, eng::Antialias::Yes, eng::PathEnd::Closed);
    for (int i = -2; i <= 2; ++i) {
        const float x = 0.18f * float(i) * pw;
        c.line({x, 0.2f * ph - 3}, {1.08f * x, 0.48f * ph - 3}, {0.28f, 0.27f, 0.25f}, 2.0f);
    }
}
