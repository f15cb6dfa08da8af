/*
 * Turns a text command into textured quads, one run for the optional outline and then one for the
 * fill. paint() first stores the raster size, the local units per raster pixel and the origin in
 * members that run() and placed() read, so it has to come before them. run() moves a pen along the
 * line in raster pixels, and placed() caches the glyph data it needs.
 */
#include "engine/render/text_painter.h"

#include "engine/core/utf8_cursor.h"

namespace eng {

namespace {

constexpr int MaxOutlineQuarters = 4 * 32;  // outlines wider than 32 px are drawn at 32 px

}  // namespace

void TextPainter::paint(BatchBuilder& out, const DrawItem& item, const DrawCommand& c, const Affine2& m) {
    // Cached entries hold glyph references and advances from the fonts, so they are dropped once
    // the fonts' generation changes.
    if (_fonts.generation() != _generation) {
        _placed.clear();
        _generation = _fonts.generation();
    }
    float scale = std::sqrt(std::abs(m.determinant()));
    float on_screen = c.width * scale;
    if (!(on_screen > 0.0f) || !std::isfinite(on_screen)) return;
    _px = FontLibrary::pixel_size(on_screen);
    // Maps the chosen raster size back to the requested one: for width 20 and _px 32, _k is 0.625,
    // and 32 raster pixels span 20 local units.
    _k = c.width / float(_px);
    _origin = item.list->points()[c.points];
    if (m.b == 0.0f && m.c == 0.0f) {
        Vec2 s = m.apply(_origin);
        // The inverse exists because a zero determinant has already returned above.
        _origin = m.inverse().apply({std::round(s.x), std::round(s.y)});
    }
    if (c.outline > 0.0f) {
        float q = std::round(c.outline / _k * 4.0f);
        // Counts quarter raster pixels: outline 1 at _k 0.5 gives 8. The minimum of 1 keeps a thin
        // outline apart from 0, which means the fill.
        int outline_q = int(clamp(q, 1.0f, float(MaxOutlineQuarters)));
        run(out, item, c, m, item.list->colors()[c.colors] * item.modulate, outline_q);
    }
    run(out, item, c, m, c.color * item.modulate, 0);
}

const TextPainter::Placed& TextPainter::placed(FontRole role, char32_t cp, int outline_q) {
    // Bit fields must not overlap: the code point has 21 bits, the role 16 and the pixel size 9,
    // so _px has to stay below 512.
    uint64_t key = uint64_t(cp) | (uint64_t(role) << 21) | (uint64_t(_px) << 37) | (uint64_t(outline_q) << 46);
    auto it = _placed.find(key);
    if (it == _placed.end()) {
        GlyphRef g = _fonts.lookup(role, cp);
        it = _placed.emplace(key, Placed{&_atlas.glyph(g, _px, outline_q), _fonts.advance(g, _px), g}).first;
    }
    return it->second;
}

void TextPainter::run(BatchBuilder& out, const DrawItem& item, const DrawCommand& c, const Affine2& m,
                      Color color, int outline_q) {
    Utf8Cursor cursor(std::string_view(item.list->text()).substr(c.aux, c.aux_count));
    float pen = 0.0f;  // raster pixels from the origin
    GlyphRef prev{UINT16_MAX, 0};
    for (char32_t cp; cursor.next(cp);) {
        if (FontLibrary::is_control(cp)) continue;
        const Placed& p = placed(c.font, cp, outline_q);
        const GlyphSlot& s = *p.slot;
        pen += _fonts.kerning(prev, p.glyph, _px);
        prev = p.glyph;
        if (s.texture) {
            // Only the drawn position is rounded; pen keeps its fraction so errors don't add up.
            // Advances of 7.4 put glyph origins at 0, 7 and 15.
            float x0 = std::round(pen) + s.left, y0 = -s.top;
            Vec2 p0 = _origin + Vec2{x0, y0} * _k, p1 = _origin + Vec2{x0 + s.width, y0 + s.height} * _k;
            out.set_state(s.texture, item.blend, item.clip);
            BatchBuilder::Reserved r = out.reserve(4, 6);
            r.vertices[0] = {m.apply(p0), s.uv0, color, s.layer};
            r.vertices[1] = {m.apply({p1.x, p0.y}), {s.uv1.x, s.uv0.y}, color, s.layer};
            r.vertices[2] = {m.apply(p1), s.uv1, color, s.layer};
            r.vertices[3] = {m.apply({p0.x, p1.y}), {s.uv0.x, s.uv1.y}, color, s.layer};
            const uint32_t quad[6] = {0, 1, 2, 0, 2, 3};
            for (int i = 0; i < 6; ++i) r.indices[i] = r.base + quad[i];
            out.commit(4, 6);
        }
        // Glyphs without a texture still move the pen. The advance ignores outline_q, which keeps
        // outline and fill aligned.
        pen += p.advance;
    }
}

}  // namespace eng
