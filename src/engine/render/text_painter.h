#pragma once
// Lays out one recorded line of text and adds its glyph quads: glyphs are rasterised at the
// size the text has on screen, the outline (when asked) goes under the fill, and an
// unrotated line starts on a whole pixel so glyphs stay crisp.
#include <unordered_map>

#include "engine/render/batch_builder.h"
#include "engine/render/draw_item.h"
#include "engine/render/glyph_atlas.h"

namespace eng {

class TextPainter {
public:
    TextPainter(FontLibrary& fonts, GlyphAtlas& atlas) : _fonts(fonts), _atlas(atlas) {}

    void paint(BatchBuilder& out, const DrawItem& item, const DrawCommand& c, const Affine2& m);

private:
    void run(BatchBuilder& out, const DrawItem& item, const DrawCommand& c, const Affine2& m, Color color,
             int outline_q);

    struct Placed {
        const GlyphSlot* slot;  /**< owned by the atlas, which never moves its glyphs */
        float advance;          /**< raster pixels */
        GlyphRef glyph;         /**< for pair kerning */
    };
    /** One lookup per drawn glyph instead of three (code point, bitmap, advance). */
    const Placed& placed(FontRole role, char32_t cp, int outline_q);

    FontLibrary& _fonts;
    GlyphAtlas& _atlas;
    std::unordered_map<uint64_t, Placed> _placed;  /**< role, code point, pixel size, outline */
    uint32_t _generation = 0;                       /**< of the fonts when _placed was filled */
    int _px = 0;       /**< raster pixel size of the run being painted */
    float _k = 1.0f;   /**< local units per raster pixel */
    Vec2 _origin;      /**< baseline-left point, local units */
};

}  // namespace eng
