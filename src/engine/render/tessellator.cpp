/*
 * Walks a draw item's commands in order and turns them into window-pixel geometry in the batch
 * builder. add() sets _list and _item, which stroke, disc and fill read, so those three depend on
 * being called from it. They set the batch state before any geometry, then write vertices
 * themselves or hand over to the stroker or convex filler. Text goes to the text painter, which
 * sets its own state.
 */
#include "engine/render/tessellator.h"

#include "engine/render/canvas.h"
#include "engine/render/text_painter.h"

namespace eng {

namespace {

// Segments for a disc of radius r pixels: the rim stays within a quarter pixel of the circle.
uint32_t disc_segments(float r) {
    // Written as a negation so that a NaN radius also gets the minimum of 6. For r = 10 the step
    // is 2 * acos(0.975), about 0.448 radians, and TAU / 0.448 rounds up to 15 segments.
    if (!(r > 0.25f)) return 6;
    float step = 2.0f * std::acos(std::max(0.0f, 1.0f - 0.25f / r));
    float n = std::ceil(TAU / std::max(step, 1e-3f));
    return uint32_t(clamp(n, 6.0f, 256.0f));
}

bool finite_transform(const Affine2& m) {
    return std::isfinite(m.a) && std::isfinite(m.b) && std::isfinite(m.c) && std::isfinite(m.d) &&
           std::isfinite(m.tx) && std::isfinite(m.ty);
}

}  // namespace

Tessellator::Tessellator(BatchBuilder& out, uint32_t white_texture, Vec2 white_uv, TextPainter* text,
                         TextureAtlas* ramps)
    : _out(out), _white(white_texture), _white_uv(white_uv), _text(text) {
    if (ramps) _stroker.bake_line_ramps(*ramps);
}

void Tessellator::add(const DrawItem& item) {
    if (!item.list || item.list->empty() || !finite_transform(item.transform)) return;
    _list = item.list;
    _item = &item;
    // Must differ from the first command's transform index, or m would stay at its default.
    // Neighbouring commands with the same index share one matrix product and one finite check.
    uint32_t last_transform = UINT32_MAX - 1;
    Affine2 m;
    bool drawable = true;  // a non-finite call transform skips its commands
    for (const DrawCommand& c : item.list->commands()) {
        if (c.transform != last_transform) {
            last_transform = c.transform;
            m = item.transform * item.list->transform_of(c);
            drawable = finite_transform(m);
        }
        if (!drawable) continue;
        Color color = c.color * item.modulate;
        switch (c.op) {
            case DrawOp::Stroke: stroke(c, m, color); break;
            case DrawOp::Disc: disc(c, m, color); break;
            case DrawOp::Fill: fill(c, m, color); break;
            case DrawOp::Text:
                if (_text) _text->paint(_out, item, c, m);
                break;
        }
    }
}

void Tessellator::stroke(const DrawCommand& c, const Affine2& m, Color color) {
    // The square root of the area scale gives one width for an uneven transform: scaling by 2 and
    // 8 yields 4. The absolute value keeps mirrored transforms drawable, and a collapsed one gives
    // 0 and is dropped below.
    float scale = std::sqrt(std::abs(m.determinant()));
    float width = c.width * scale;
    if (!(width > 0.0f) || !std::isfinite(width)) return;
    if (width < 1.0f) {
        color.a *= width;  // a hairline: one pixel with the coverage as alpha
        width = 1.0f;
    }
    const Vec2* p = _list->points().data() + c.points;
    Antialias aa = (c.flags & draw_flag::Antialiased) ? Antialias::Yes : Antialias::No;
    _out.set_state(_white, _item->blend, _item->clip);
    // Two points have no joint, so they take the short route even when the Closed flag is set.
    if (c.point_count == 2) {
        _stroker.line(_out, m.apply(p[0]), m.apply(p[1]), width, color, _white_uv, aa);
        return;
    }
    PathEnd end = (c.flags & draw_flag::Closed) ? PathEnd::Closed : PathEnd::Open;
    _stroker.stroke(_out, std::span<const Vec2>(p, c.point_count), m, width, color, _white_uv, aa, end);
}

void Tessellator::disc(const DrawCommand& c, const Affine2& m, Color color) {
    Vec2 center = _list->points()[c.points];
    // Uses the largest scale, so a disc stretched into an ellipse has enough segments along its
    // long axis.
    uint32_t n = disc_segments(c.width * m.max_scale());
    _out.set_state(_white, _item->blend, _item->clip);
    BatchBuilder::Reserved r = _out.reserve(n + 1, n * 3);
    r.vertices[0] = {m.apply(center), _white_uv, color};
    float step = TAU / float(n), cs = std::cos(step), sn = std::sin(step);
    Vec2 v{c.width, 0.0f};
    for (uint32_t i = 0; i < n; ++i) {
        r.vertices[i + 1] = {m.apply(center + v), _white_uv, color};
        // Rotates the local offset by one step, which spares a sine and cosine per vertex.
        v = {v.x * cs - v.y * sn, v.x * sn + v.y * cs};
        uint32_t* t = r.indices + i * 3;
        // The modulo closes the fan: with n = 6 the last triangle uses base, base + 6 and base +
        // 1.
        t[0] = r.base, t[1] = r.base + 1 + i, t[2] = r.base + 1 + (i + 1) % n;
    }
    _out.commit(n + 1, n * 3);
}

void Tessellator::fill(const DrawCommand& c, const Affine2& m, Color color) {
    static constexpr uint32_t QuadIndices[6] = {0, 1, 2, 0, 2, 3};
    const Vec2* p = _list->points().data() + c.points;
    // This branch passes one colour and the white texel, so texture and vertex colours play no
    // part in it.
    if (c.flags & draw_flag::Antialiased) {
        _scratch.resize(c.point_count);
        for (uint32_t i = 0; i < c.point_count; ++i) _scratch[i] = m.apply(p[i]);
        _out.set_state(_white, _item->blend, _item->clip);
        _filler.fill(_out, _scratch, color, _white_uv);
        return;
    }
    // Texture coordinates follow the points in the same array: for four points they are p[4] to
    // p[7].
    const Vec2* uv = (c.flags & draw_flag::Textured) ? p + c.point_count : nullptr;
    const Color* colors = (c.flags & draw_flag::VertexColors) ? _list->colors().data() + c.colors : nullptr;
    bool quad = (c.flags & draw_flag::Quad) != 0;
    const uint32_t* idx = quad ? QuadIndices : _list->indices().data() + c.aux;
    uint32_t ni = quad ? 6 : c.aux_count;
    bool textured = uv && c.texture;
    _out.set_state(textured ? c.texture : _white, _item->blend, _item->clip);
    float layer = textured ? float(c.layer) : 0.0f;
    BatchBuilder::Reserved r = _out.reserve(c.point_count, ni);
    for (uint32_t i = 0; i < c.point_count; ++i) {
        // Vertex colours replace the command's colour, so they need the item's modulate here;
        // color already contains it.
        Color col = colors ? colors[i] * _item->modulate : color;
        r.vertices[i] = {m.apply(p[i]), textured ? uv[i] : _white_uv, col, layer};
    }
    for (uint32_t i = 0; i < ni; ++i) r.indices[i] = r.base + idx[i];
    _out.commit(c.point_count, ni);
}

}  // namespace eng
