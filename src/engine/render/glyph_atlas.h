#pragma once
// Rasterised glyphs (white, coverage in alpha) placed in the shared texture atlas, keyed by
// glyph, pixel size and outline width, so text shares a batch with shapes and pictures.
// Each glyph is placed with a clear texel round it, so its quad's edge samples transparency as
// it would beside empty space. Nothing is evicted.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/font_library.h"
#include "engine/render/texture_atlas.h"

namespace eng {

struct GlyphSlot {
    uint32_t texture = 0;  /**< atlas texture id; 0 when the glyph shows nothing */
    float layer = 0;       /**< atlas layer */
    Vec2 uv0, uv1;         /**< top-left and bottom-right in the layer */
    float left = 0, top = 0, width = 0, height = 0;  /**< bitmap placement, pixels from pen and baseline */
};

class GlyphAtlas {
public:
    GlyphAtlas(FontLibrary& fonts, TextureAtlas& atlas) : _fonts(fonts), _atlas(atlas) {}

    /** The glyph at px, outlined by outline_q quarter pixels (0 for the plain glyph). */
    const GlyphSlot& glyph(GlyphRef g, int px, int outline_q);

private:
    struct Key {
        uint64_t glyph;   /**< face << 32 | index */
        uint32_t size;    /**< px << 16 | outline_q */
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const { return std::hash<uint64_t>{}(k.glyph * 0x9E3779B97F4A7C15ull ^ k.size); }
    };

    GlyphSlot make(GlyphRef g, int px, int outline_q);

    FontLibrary& _fonts;
    TextureAtlas& _atlas;
    std::unordered_map<Key, GlyphSlot, KeyHash> _glyphs;
    std::vector<uint8_t> _rgba;  /**< scratch: the glyph being placed */
};

}  // namespace eng
