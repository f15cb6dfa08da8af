/*
 * Records the size and item count of the latest frame and checks texture requests without storing
 * pixels; ids rise from 1, and 0 means refused.
 */
#include "engine/render/null/null_renderer.h"

namespace eng {

// _atlas is declared last, so the texture counter is already set if the atlas requests a texture
// while being built.
NullRenderer::NullRenderer() : _atlas(std::make_unique<TextureAtlas>(*this)) {}

void NullRenderer::render(const std::vector<DrawItem>& items, Vec2 pixel_size, Color) {
    ++_frames;
    _last_items = items.size();
    _last_size = pixel_size;
}

bool NullRenderer::capture_png(const std::string&) { return false; }

uint32_t NullRenderer::create_texture(int w, int h, const uint8_t*, TextureFilter) {
    if (w <= 0 || h <= 0) return 0;
    return ++_textures;
}

uint32_t NullRenderer::create_array(int w, int h, int layers, int max_level) {
    if (w <= 0 || h <= 0 || layers <= 0 || max_level < 0) return 0;
    return ++_textures;
}

void NullRenderer::update_texture(uint32_t, int, int, int, int, int, int, const uint8_t*, int) {}

bool NullRenderer::add_layer(uint32_t id) { return id != 0 && id <= _textures; }

}  // namespace eng
