#include "engine/render/glyph_atlas.h"

namespace eng {

namespace {

constexpr int Gap = 1;       // texels between glyphs so bilinear filtering never bleeds
constexpr int MaxPages = 16; // 64 MiB of glyphs; past this new glyphs are not drawn

}  // namespace

GlyphAtlas::GlyphAtlas(FontLibrary& fonts, TextureStore& store) : _fonts(fonts), _store(store) {
    if (!add_page()) return;
    Page& p = _pages[0];
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) std::fill_n(p.rgba.begin() + (y * PageSize + x) * 4, 4, uint8_t(255));
    p.shelf_x = 3 + Gap;
    p.shelf_h = 3;
    p.dirty_y0 = 0;
    p.dirty_y1 = 3;
}

bool GlyphAtlas::add_page() {
    if (_pages.size() >= MaxPages) return false;
    Page p;
    p.rgba.assign(size_t(PageSize) * PageSize * 4, 0);
    for (size_t i = 0; i < p.rgba.size(); i += 4) p.rgba[i] = p.rgba[i + 1] = p.rgba[i + 2] = 255;
    p.texture = _store.create_texture(PageSize, PageSize, p.rgba.data(), TextureFilter::Linear);
    if (!p.texture) return false;
    _pages.push_back(std::move(p));
    return true;
}

bool GlyphAtlas::place(int w, int h, Page*& page, int& x, int& y) {
    if (w + Gap > PageSize || h + Gap > PageSize || _pages.empty()) return false;
    Page* p = &_pages.back();
    if (p->shelf_x + w > PageSize) {  // next shelf
        p->shelf_y += p->shelf_h + Gap;
        p->shelf_x = 0;
        p->shelf_h = 0;
    }
    if (p->shelf_y + h > PageSize) {
        if (!add_page()) return false;
        p = &_pages.back();
    }
    x = p->shelf_x;
    y = p->shelf_y;
    p->shelf_x += w + Gap;
    p->shelf_h = std::max(p->shelf_h, h);
    page = p;
    return true;
}

GlyphSlot GlyphAtlas::make(GlyphRef g, int px, int outline_q) {
    GlyphSlot slot;
    GlyphBitmap bmp;
    if (!_fonts.rasterize(g, px, float(outline_q) * 0.25f, bmp)) return slot;
    Page* page = nullptr;
    int x = 0, y = 0;
    if (!place(bmp.width, bmp.height, page, x, y)) return slot;
    for (int row = 0; row < bmp.height; ++row) {
        uint8_t* dst = page->rgba.data() + (size_t(y + row) * PageSize + size_t(x)) * 4;
        const uint8_t* src = bmp.coverage + size_t(row) * size_t(bmp.pitch);
        for (int col = 0; col < bmp.width; ++col) dst[col * 4 + 3] = src[col];
    }
    page->dirty_y0 = std::min(page->dirty_y0, y);
    page->dirty_y1 = std::max(page->dirty_y1, y + bmp.height);
    slot.texture = page->texture;
    slot.uv0 = {float(x) / PageSize, float(y) / PageSize};
    slot.uv1 = {float(x + bmp.width) / PageSize, float(y + bmp.height) / PageSize};
    slot.left = float(bmp.left);
    slot.top = float(bmp.top);
    slot.width = float(bmp.width);
    slot.height = float(bmp.height);
    return slot;
}

const GlyphSlot& GlyphAtlas::glyph(GlyphRef g, int px, int outline_q) {
    Key key{(uint64_t(g.face) << 32) | g.index, (uint32_t(px) << 16) | uint32_t(outline_q & 0xFFFF)};
    auto it = _glyphs.find(key);
    if (it == _glyphs.end()) it = _glyphs.emplace(key, make(g, px, outline_q)).first;
    return it->second;
}

void GlyphAtlas::flush() {
    for (Page& p : _pages) {
        if (p.dirty_y1 <= p.dirty_y0) continue;
        _store.update_texture(p.texture, 0, p.dirty_y0, PageSize, p.dirty_y1 - p.dirty_y0,
                              p.rgba.data() + size_t(p.dirty_y0) * PageSize * 4, PageSize);
        p.dirty_y0 = PageSize;
        p.dirty_y1 = 0;
    }
}

}  // namespace eng
