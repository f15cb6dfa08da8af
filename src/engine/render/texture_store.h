#pragma once
// Where texture pixels go: the GL renderer uploads them, the null renderer only hands out ids.
// Every texture is an array texture, so one shader samples the shared atlas and a picture with a
// texture of its own alike. Pixels are straight-alpha RGBA8, rows top to bottom.
#include <cstdint>

namespace eng {

class TextureAtlas;

enum class TextureFilter {
    Linear,     /**< bilinear, no mipmaps */
    Mipmapped,  /**< bilinear with a full mip chain (pictures that may be drawn small) */
};

class TextureStore {
public:
    virtual ~TextureStore() = default;
    /** A texture of its own: one layer of w x h texels (pixels may be null: transparent); 0 on failure. */
    virtual uint32_t create_texture(int w, int h, const uint8_t* rgba, TextureFilter filter) = 0;
    /** An array of layers of w x h texels with mip levels 0..max_level, contents unset; 0 on failure. */
    virtual uint32_t create_array(int w, int h, int layers, int max_level) = 0;
    /** Replaces the region (x, y, w, h) of one layer at one mip level; rgba holds rows of stride texels. */
    virtual void update_texture(uint32_t id, int layer, int level, int x, int y, int w, int h, const uint8_t* rgba,
                                int stride) = 0;
    /** Makes an array one layer deeper, every level of the old layers kept; the id stays. False if it cannot. */
    virtual bool add_layer(uint32_t id) = 0;
    /** The shared atlas over this store, where pictures, glyphs and the shapes' white block live. */
    virtual TextureAtlas& atlas() = 0;
};

}  // namespace eng
