/*
 * Looks a path up in the map and, on a miss, decodes the picture, places it in the atlas or a
 * texture of its own, and remembers the outcome.
 */
#include "engine/render/texture_cache.h"

#include "engine/render/edge_bleed.h"
#include "engine/render/image.h"
#include "engine/render/texture_atlas.h"

namespace eng {

Texture TextureCache::get(std::string_view path) {
    if (auto it = _cache.find(path); it != _cache.end()) return it->second;
    ++_loads;
    Texture t;
    Image img;
    if (!path.empty() && load_image(std::string(path), img)) {
        EdgeBleed::apply(img);
        if (img.width <= MaxAtlasSide && img.height <= MaxAtlasSide)
            t = _store.atlas().add(img.width, img.height, img.rgba.data(), img.width);
        // Reached both when the picture was too big to try the atlas and when the atlas refused
        // it.
        if (!t.valid()) {
            uint32_t id = _store.create_texture(img.width, img.height, img.rgba.data(), TextureFilter::Mipmapped);
            if (id) t = {id, img.width, img.height};
        }
    }
    _cache.emplace(std::string(path), t);
    return t;
}

bool TextureCache::cached(std::string_view path) const { return _cache.find(path) != _cache.end(); }

}  // namespace eng
