#pragma once
// Pictures and glyphs packed into the layers of one array texture, so a whole frame of shapes,
// text and pictures can draw with one texture binding.
//
// Packing: shelves per layer; each picture gets a block of itself plus a gutter of Gutter
// repeated edge texels on every side, the block's corner and size rounded to multiples of 4.
// Mip levels stop at MaxLevel = 2, where a block's gutter is still one whole texel, so no
// sample at any scale reaches a neighbour. Each block's mip levels are made on the CPU when it
// is placed (a 2x2 box filter per level), so the array never needs a mip rebuild.
// Every layer starts with a white block: its centre is the texel shapes are drawn with.
// A full atlas grows by one layer (up to MaxLayers); nothing is evicted.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"
#include "engine/render/texture_store.h"

namespace eng {

class TextureAtlas {
public:
    static constexpr int PageSize = 2048;  /**< texels on a side of a layer */
    static constexpr int Gutter = 4;       /**< repeated edge texels round each picture */
    static constexpr int MaxLevel = 2;     /**< last mip level */
    static constexpr int MaxLayers = 8;    /**< 16 MiB each at level 0 */
    static constexpr int WhiteSize = 4;    /**< texels on a side of the white block */

    explicit TextureAtlas(TextureStore& store);
    TextureAtlas(const TextureAtlas&) = delete;
    TextureAtlas& operator=(const TextureAtlas&) = delete;

    /** The array texture's id; 0 when it could not be made. */
    uint32_t texture() const { return _texture; }
    int layers() const { return int(_layers.size()); }
    /** The white texel shapes sample (layer 0). */
    Vec2 white_uv() const { return _white_uv; }

    /**
     * Places w x h texels (rows of stride texels); an invalid Texture when the picture is larger
     * than a layer allows or every layer is full.
     */
    Texture add(int w, int h, const uint8_t* rgba, int stride);

private:
    struct Shelf {
        int y = 0, height = 0, x = 0;  /**< top, height and fill cursor, texels */
    };
    struct Layer {
        std::vector<Shelf> shelves;
        int next_y = 0;  /**< top of the next shelf */
    };
    struct Spot {
        int layer = -1, x = 0, y = 0;
    };

    /** The white block and its gutter, which open every layer's first shelf. */
    static constexpr int WhiteBlock = (WhiteSize + 2 * Gutter + 3) & ~3;

    Spot find(int bw, int bh);
    bool add_layer();
    void open_layer();
    void upload(const Spot& s, int bw, int bh, int w, int h, const uint8_t* rgba, int stride);

    TextureStore& _store;
    uint32_t _texture = 0;
    std::vector<Layer> _layers;
    Vec2 _white_uv;
    std::vector<uint8_t> _block[MaxLevel + 1];  /**< scratch: one block per mip level */
};

}  // namespace eng
