/*
 * Looks glyphs up by key and, on a miss, rasterises, pads and places them in the atlas, keeping
 * the resulting slot.
 */
#include "engine/render/glyph_atlas.h"

namespace eng {

GlyphSlot GlyphAtlas::make(GlyphRef g, int px, int outline_q) {
    GlyphSlot slot;
    GlyphBitmap bmp;
    if (!_fonts.rasterize(g, px, float(outline_q) * 0.25f, bmp)) return slot;
    const int w = bmp.width + 2, h = bmp.height + 2;  // one clear texel on every side
    // Colour stays white even in the clear border, so filtering at the edge changes alpha only.
    _rgba.assign(size_t(w) * size_t(h) * 4, 255);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            bool inside = x > 0 && y > 0 && x <= bmp.width && y <= bmp.height;
            _rgba[(size_t(y) * size_t(w) + size_t(x)) * 4 + 3] =
                inside ? bmp.coverage[size_t(y - 1) * size_t(bmp.pitch) + size_t(x - 1)] : 0;
        }
    }
    Texture t = _atlas.add(w, h, _rgba.data(), w);
    if (!t.valid()) return slot;
    slot.texture = t.id;
    slot.layer = float(t.layer);
    // The quad skips the border: a 10 x 12 bitmap takes 12 x 14 texels, with corners at (1, 1) and
    // (11, 13).
    slot.uv0 = t.uv({1, 1});
    slot.uv1 = t.uv({float(w - 1), float(h - 1)});
    slot.left = float(bmp.left);
    slot.top = float(bmp.top);
    slot.width = float(bmp.width);
    slot.height = float(bmp.height);
    return slot;
}

const GlyphSlot& GlyphAtlas::glyph(GlyphRef g, int px, int outline_q) {
    Key key{(uint64_t(g.face) << 32) | g.index, (uint32_t(px) << 16) | uint32_t(outline_q & 0xFFFF)};
    auto it = _glyphs.find(key);
    // An empty slot is stored too, so a glyph that failed is not tried again.
    if (it == _glyphs.end()) it = _glyphs.emplace(key, make(g, px, outline_q)).first;
    return it->second;
}

}  // namespace eng
