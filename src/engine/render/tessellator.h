#pragma once
// Turns the frame's draw items into vertices and batches. Everything that depends on the
// final transform is decided here, every frame: stroke widths and the one-pixel fringe in
// window pixels, disc segment counts from the on-screen radius, glyph sizes.
#include <vector>

#include "engine/render/batch_builder.h"
#include "engine/render/convex_filler.h"
#include "engine/render/draw_item.h"
#include "engine/render/stroker.h"

namespace eng {

class TextPainter;

class Tessellator {
public:
    /**
     * white_texture/white_uv: the texel shapes are drawn with; without text, text draws nothing.
     * ramps: the atlas (holding the white texel) to bake the strokes' texture-line ramps into;
     * without it every stroke is drawn as geometry.
     */
    Tessellator(BatchBuilder& out, uint32_t white_texture, Vec2 white_uv, TextPainter* text,
                TextureAtlas* ramps = nullptr);

    void add(const DrawItem& item);

private:
    void stroke(const DrawCommand& c, const Affine2& m, Color color);
    void disc(const DrawCommand& c, const Affine2& m, Color color);
    void fill(const DrawCommand& c, const Affine2& m, Color color);

    BatchBuilder& _out;
    uint32_t _white;
    Vec2 _white_uv;
    TextPainter* _text;
    Stroker _stroker;
    ConvexFiller _filler;
    const DrawList* _list = nullptr;
    const DrawItem* _item = nullptr;
    std::vector<Vec2> _scratch;  /**< transformed convex fill points */
};

}  // namespace eng
