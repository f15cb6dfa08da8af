#pragma once
// Where texture pixels go: the GL renderer uploads them, the null renderer only hands out ids.
// Pixels are straight-alpha RGBA8, rows top to bottom.
#include <cstdint>

namespace eng {

enum class TextureFilter {
    Linear,     /**< bilinear, no mipmaps (glyph pages drawn at their own size) */
    Mipmapped,  /**< bilinear with mipmaps (pictures and strips that may be drawn small) */
};

class TextureStore {
public:
    virtual ~TextureStore() = default;
    /** A new texture of w x h texels (pixels may be null: left transparent); 0 on failure. */
    virtual uint32_t create_texture(int w, int h, const uint8_t* rgba, TextureFilter filter) = 0;
    /** Replaces the region (x, y, w, h); rgba holds rows of stride texels. */
    virtual void update_texture(uint32_t id, int x, int y, int w, int h, const uint8_t* rgba, int stride) = 0;
};

}  // namespace eng
