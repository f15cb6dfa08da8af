/*
 * Turns drawing calls into commands in a DrawList, whose shared arrays of points, colours,
 * indices, text and transforms the commands refer to by offset. Refused input returns before begin
 * opens a command, so it records nothing; convex_polygon can also withdraw a command it has begun.
 * The canvas itself keeps just the current transform and the triangulation scratch.
 */
#include "engine/render/canvas.h"

namespace eng {

namespace {

constexpr int MaxArcPoints = 4096;
// Longer strokes are refused: each point costs up to eight vertices every frame.
constexpr size_t MaxStrokePoints = 65536;

bool finite(float v) { return std::isfinite(v); }

bool all_finite(std::span<const Vec2> points) {
    for (Vec2 v : points) {
        if (!finite(v.x) || !finite(v.y)) return false;
    }
    return true;
}

// UV rectangle of a texel region, inset half a texel so bilinear filtering never reaches
// the neighbouring frame of a strip. A region under one texel samples its centre; a region
// of negative size (read backwards) is inset the same way.
void inset_uvs(Texture tex, Rect2 src, Vec2 (&uv)[4]) {
    // A region from 10 with width 4 samples 10.5 to 13.5; the same region read backwards, from 14
    // with width -4, samples 13.5 to 10.5.
    float ix = src.w >= 0 ? 0.5f : -0.5f, iy = src.h >= 0 ? 0.5f : -0.5f;
    float x0 = src.x + ix, x1 = src.x + src.w - ix;
    float y0 = src.y + iy, y1 = src.y + src.h - iy;
    if (std::abs(src.w) < 1.0f) x0 = x1 = src.x + src.w * 0.5f;
    if (std::abs(src.h) < 1.0f) y0 = y1 = src.y + src.h * 0.5f;
    uv[0] = tex.uv({x0, y0});
    uv[1] = tex.uv({x1, y0});
    uv[2] = tex.uv({x1, y1});
    uv[3] = tex.uv({x0, y1});
}

}  // namespace

void Canvas::set_transform(Vec2 offset, float rotation, Vec2 scale) {
    set_transform_matrix(Affine2::make(offset, rotation, scale));
}

void Canvas::set_transform_matrix(const Affine2& m) {
    // Setting the current matrix again adds nothing to the list. Earlier entries are not searched,
    // so switching A, B, A stores three.
    if (m == _transform) return;
    _transform = m;
    if (m == Affine2::identity()) {
        _transform_index = UINT32_MAX;
        return;
    }
    _transform_index = uint32_t(_out._transforms.size());
    _out._transforms.push_back(m);
}

void Canvas::reset_transform() { set_transform_matrix(Affine2::identity()); }

// Notes where the command's points will start, so they must be pushed after this call and before
// another command begins.
DrawCommand& Canvas::begin(DrawOp op, Color color) {
    DrawCommand& c = _out._commands.emplace_back();
    c.op = op;
    c.color = color;
    c.transform = _transform_index;
    c.points = uint32_t(_out._points.size());
    return c;
}

uint32_t Canvas::push_points(std::span<const Vec2> points) {
    _out._points.insert(_out._points.end(), points.begin(), points.end());
    return uint32_t(points.size());
}

void Canvas::stroke(std::span<const Vec2> points, Color color, float width, Antialias aa, PathEnd end) {
    // The negated test also refuses a NaN width.
    if (points.size() < 2 || points.size() > MaxStrokePoints || !(width > 0.0f) || !finite(width)) return;
    DrawCommand& c = begin(DrawOp::Stroke, color);
    c.point_count = push_points(points);
    c.width = width;
    c.flags = uint8_t((aa == Antialias::Yes ? draw_flag::Antialiased : 0) | (end == PathEnd::Closed ? draw_flag::Closed : 0));
}

void Canvas::line(Vec2 a, Vec2 b, Color color, float width, Antialias aa) {
    const Vec2 pts[2] = {a, b};
    stroke(pts, color, width, aa, PathEnd::Open);
}

void Canvas::polyline(std::span<const Vec2> points, Color color, float width, Antialias aa, PathEnd end) {
    stroke(points, color, width, aa, end);
}

void Canvas::arc(Vec2 center, float radius, float a0, float a1, int n_points, Color color, float width,
                 Antialias aa) {
    // Two points at least, or the division by n_points - 1 below would be by zero.
    if (n_points < 2 || !finite(radius) || !finite(a0) || !finite(a1)) return;
    if (!(width > 0.0f) || !finite(width)) return;
    n_points = std::min(n_points, MaxArcPoints);
    DrawCommand& c = begin(DrawOp::Stroke, color);
    for (int i = 0; i < n_points; ++i) {
        // Five points from 0 to 2 fall at 0, 0.5, 1, 1.5 and 2. A clamped count still covers the
        // whole sweep, in coarser steps.
        float a = a0 + (a1 - a0) * float(i) / float(n_points - 1);
        _out._points.push_back(center + Vec2::from_angle(a) * radius);
    }
    c.point_count = uint32_t(n_points);
    c.width = width;
    c.flags = aa == Antialias::Yes ? draw_flag::Antialiased : 0;
}

void Canvas::circle(Vec2 center, float radius, Color color) {
    if (!(radius > 0.0f) || !finite(radius) || !finite(center.x) || !finite(center.y)) return;
    DrawCommand& c = begin(DrawOp::Disc, color);
    c.point_count = push_points(std::span<const Vec2>(&center, 1));
    // For a disc the width field carries the radius.
    c.width = radius;
}

void Canvas::polygon(std::span<const Vec2> points, Color color) { fill(points, {}, {}, Texture{}, color); }

void Canvas::polygon(std::span<const Vec2> points, std::span<const Color> colors) {
    fill(points, colors, {}, Texture{}, Color{});
}

void Canvas::polygon(std::span<const Vec2> points, std::span<const Color> colors, std::span<const Vec2> uvs,
                     Texture tex) {
    if (!tex.valid() || uvs.size() != points.size()) return;
    fill(points, colors, uvs, tex, Color{});
}

void Canvas::fill(std::span<const Vec2> points, std::span<const Color> colors, std::span<const Vec2> uvs,
                  Texture tex, Color color) {
    uint32_t first_index = uint32_t(_out._indices.size());
    // Triangulates before begin, so a polygon that fails leaves no command behind. The indices are
    // appended to the list, which is why their start is read first.
    if (!_tri.triangulate(points, _out._indices)) return;
    DrawCommand& c = begin(DrawOp::Fill, color);
    c.point_count = push_points(points);
    c.aux = first_index;
    c.aux_count = uint32_t(_out._indices.size()) - first_index;
    // On a size mismatch the flag stays off and the single colour of the command applies.
    if (colors.size() == points.size()) {
        c.flags |= draw_flag::VertexColors;
        c.colors = uint32_t(_out._colors.size());
        _out._colors.insert(_out._colors.end(), colors.begin(), colors.end());
    }
    if (tex.valid()) {
        c.flags |= draw_flag::Textured;
        c.texture = tex.id;
        c.layer = uint32_t(tex.layer);
        // The uvs go straight after the points in the same array and are not counted in
        // point_count: with 5 points, entries 0 to 4 are positions and 5 to 9 uvs.
        for (Vec2 uv : uvs) _out._points.push_back(tex.uv(uv));
    }
}

void Canvas::triangles(std::span<const Vec2> points, std::span<const uint32_t> indices, Color color) {
    if (indices.empty() || indices.size() % 3 != 0 || points.size() > MaxStrokePoints || !all_finite(points)) return;
    // Checks the whole index list before anything is recorded, so one bad index rejects the call
    // without a partial command.
    for (uint32_t i : indices) {
        if (i >= points.size()) return;
    }
    DrawCommand& c = begin(DrawOp::Fill, color);
    c.point_count = push_points(points);
    c.aux = uint32_t(_out._indices.size());
    c.aux_count = uint32_t(indices.size());
    _out._indices.insert(_out._indices.end(), indices.begin(), indices.end());
}

// Needs at least three points, which convex_polygon checks; with fewer, the unsigned size() - 2
// would wrap or give no triangle. Five points give 9 indices: 0 1 2, 0 2 3, 0 3 4, counted from
// the command's own first point.
void Canvas::fan(std::span<const Vec2> points, Color color) {
    DrawCommand& c = begin(DrawOp::Fill, color);
    c.point_count = push_points(points);
    c.aux = uint32_t(_out._indices.size());
    c.aux_count = uint32_t(points.size() - 2) * 3;
    for (uint32_t i = 1; i + 1 < points.size(); ++i) _out._indices.insert(_out._indices.end(), {0, i, i + 1});
}

void Canvas::convex_polygon(std::span<const Vec2> points, Color color, Antialias aa) {
    if (points.size() < 3 || points.size() > MaxStrokePoints || !all_finite(points)) return;
    if (aa == Antialias::No) {
        fan(points, color);
        return;
    }
    // The feathered form records only the outline, no indices. Repeated neighbours are skipped
    // because a zero-length edge has no direction to feather along.
    DrawCommand& c = begin(DrawOp::Fill, color);
    c.flags = draw_flag::Antialiased;
    for (Vec2 v : points) {
        // The count test keeps the first point from being compared with the last point of an
        // earlier command.
        if (c.point_count == 0 || !(v == _out._points.back())) {
            _out._points.push_back(v);
            ++c.point_count;
        }
    }
    // The outline closes by itself, so a last point equal to the first is a repeat too.
    if (c.point_count > 1 && _out._points.back() == _out._points[c.points]) {
        _out._points.pop_back();
        --c.point_count;
    }
    if (c.point_count < 3) {
        // Undoes the command: A, A, B, B, A shrinks to A, B and is withdrawn. The points go first,
        // since c is gone after pop_back.
        _out._points.resize(c.points);
        _out._commands.pop_back();
    }
}

void Canvas::quad(const Vec2 (&corners)[4], const Vec2 (&uvs)[4], const Texture* tex, Color color) {
    DrawCommand& c = begin(DrawOp::Fill, color);
    // The Quad flag stands in for indices, and none are written. With a texture, four uvs follow
    // the four corners, in the same order.
    c.flags = draw_flag::Quad | (tex ? draw_flag::Textured : 0);
    c.point_count = push_points(corners);
    if (!tex) return;
    c.texture = tex->id;
    c.layer = uint32_t(tex->layer);
    push_points(uvs);
}

void Canvas::rect(Rect2 r, Color color, RectStyle style, float width) {
    if (!finite(r.x) || !finite(r.y) || !finite(r.w) || !finite(r.h)) return;
    const Vec2 corners[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
    if (style == RectStyle::Outline) {
        stroke(corners, color, width, Antialias::No, PathEnd::Closed);
        return;
    }
    // Only fills the parameter; quad does not read uvs without a texture.
    const Vec2 none[4] = {};
    quad(corners, none, nullptr, color);
}

void Canvas::texture_rect_region(Texture tex, Rect2 dst, Rect2 src, Color modulate) {
    if (!tex.valid() || !finite(dst.x) || !finite(dst.y) || !finite(dst.w) || !finite(dst.h)) return;
    if (!finite(src.x) || !finite(src.y) || !finite(src.w) || !finite(src.h)) return;
    // Same corner order as inset_uvs writes, so each corner gets its own uv.
    const Vec2 corners[4] = {{dst.x, dst.y}, {dst.x + dst.w, dst.y}, {dst.x + dst.w, dst.y + dst.h},
                             {dst.x, dst.y + dst.h}};
    Vec2 uv[4];
    inset_uvs(tex, src, uv);
    quad(corners, uv, &tex, modulate);
}

void Canvas::texture_rect(Texture tex, Rect2 dst, Color modulate) {
    texture_rect_region(tex, dst, Rect2({}, tex.size()), modulate);
}

void Canvas::text(Font font, Vec2 baseline_left, std::string_view utf8, Color color, float outline_width,
                  Color outline_color) {
    if (utf8.empty() || !(font.size > 0.0f) || !finite(font.size)) return;
    if (!finite(baseline_left.x) || !finite(baseline_left.y)) return;
    DrawCommand& c = begin(DrawOp::Text, color);
    c.point_count = push_points(std::span<const Vec2>(&baseline_left, 1));
    c.font = font.role;
    c.width = font.size;
    // An unusable outline width becomes 0, and the text is still recorded.
    c.outline = finite(outline_width) && outline_width > 0.0f ? outline_width : 0.0f;
    // The range counts bytes, not characters. The text is copied into the list, so the caller's
    // view may end after the call.
    c.aux = uint32_t(_out._text.size());
    c.aux_count = uint32_t(utf8.size());
    _out._text.append(utf8);
    c.colors = uint32_t(_out._colors.size());
    _out._colors.push_back(outline_color);
}

}  // namespace eng
