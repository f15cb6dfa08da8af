#pragma once
// A renderer that draws nothing: for tests and runs without a GPU. It counts what it is
// given and hands out texture ids, and packs its atlas as the real one does, so texture and
// font caches behave as with the real renderer.
#include <memory>
#include <vector>

#include "engine/render/frame_renderer.h"
#include "engine/render/texture_atlas.h"
#include "engine/render/texture_store.h"

namespace eng {

class NullRenderer final : public FrameRenderer, public TextureStore {
public:
    NullRenderer();

    void render(const std::vector<DrawItem>& items, Vec2 pixel_size, Color clear_color) override;
    /** There are no pixels to write: always false. */
    bool capture_png(const std::string& path) override;
    Vec2 frame_pixel_size() const override { return _last_size; }

    uint32_t create_texture(int w, int h, const uint8_t* rgba, TextureFilter filter) override;
    uint32_t create_array(int w, int h, int layers, int max_level) override;
    void update_texture(uint32_t id, int layer, int level, int x, int y, int w, int h, const uint8_t* rgba,
                        int stride) override;
    bool add_layer(uint32_t id) override;
    TextureAtlas& atlas() override { return *_atlas; }

    int frames() const { return _frames; }
    /** Items of the last frame, in draw order. */
    size_t last_item_count() const { return _last_items; }
    Vec2 last_pixel_size() const { return _last_size; }
    /** Textures made so far, the atlas included. */
    uint32_t texture_count() const { return _textures; }

private:
    int _frames = 0;
    size_t _last_items = 0;
    Vec2 _last_size;
    uint32_t _textures = 0;
    std::unique_ptr<TextureAtlas> _atlas;
};

}  // namespace eng
