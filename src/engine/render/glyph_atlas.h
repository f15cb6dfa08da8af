#pragma once
// Rasterised glyphs packed into RGBA pages (white, coverage in alpha), keyed by glyph, pixel
// size and outline width. Page 0 starts with a white block whose centre is the texel shapes
// are drawn with, so shapes and text of page 0 share a batch. Pages live on the CPU and are
// uploaded by flush(); nothing is evicted.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/font_library.h"
#include "engine/render/texture_store.h"

namespace eng {

struct GlyphSlot {
    uint32_t texture = 0;  /**< page texture id; 0 when the glyph shows nothing */
    Vec2 uv0, uv1;         /**< top-left and bottom-right in the page */
    float left = 0, top = 0, width = 0, height = 0;  /**< bitmap placement, pixels from pen and baseline */
};

class GlyphAtlas {
public:
    static constexpr int PageSize = 1024;  /**< texels on a side */

    GlyphAtlas(FontLibrary& fonts, TextureStore& store);

    uint32_t white_texture() const { return _pages.empty() ? 0 : _pages[0].texture; }
    Vec2 white_uv() const { return {1.5f / PageSize, 1.5f / PageSize}; }

    /** The glyph at px, outlined by outline_q quarter pixels (0 for the plain glyph). */
    const GlyphSlot& glyph(GlyphRef g, int px, int outline_q);
    /** Uploads what changed since the last flush. */
    void flush();
    size_t page_count() const { return _pages.size(); }

private:
    struct Page {
        uint32_t texture = 0;
        std::vector<uint8_t> rgba;
        int shelf_x = 0, shelf_y = 0, shelf_h = 0;  /**< packing cursor */
        int dirty_y0 = PageSize, dirty_y1 = 0;      /**< rows changed since the last flush */
    };
    struct Key {
        uint64_t glyph;   /**< face << 32 | index */
        uint32_t size;    /**< px << 16 | outline_q */
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const { return std::hash<uint64_t>{}(k.glyph * 0x9E3779B97F4A7C15ull ^ k.size); }
    };

    bool add_page();
    bool place(int w, int h, Page*& page, int& x, int& y);
    GlyphSlot make(GlyphRef g, int px, int outline_q);

    FontLibrary& _fonts;
    TextureStore& _store;
    std::vector<Page> _pages;
    std::unordered_map<Key, GlyphSlot, KeyHash> _glyphs;
};

}  // namespace eng
