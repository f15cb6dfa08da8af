#pragma once
// Pictures loaded on first use and kept per path for the whole run, misses included, so a
// missing picture is looked for once. Paths are absolute: callers resolve resource ids
// (and refuse outside ones) before asking. Pictures up to MaxAtlasSide texels on a side go
// into the store's shared atlas; larger ones, or any when the atlas is full, get a texture of
// their own.
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/texture.h"
#include "engine/render/texture_store.h"

namespace eng {

class TextureCache {
public:
    static constexpr int MaxAtlasSide = 1024;

    explicit TextureCache(TextureStore& store) : _store(store) {}
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    /** The picture at path, or an invalid Texture when it cannot be read. */
    Texture get(std::string_view path);
    /** Whether path has been asked for (found or not). */
    bool cached(std::string_view path) const;
    /** Files actually read so far: one per distinct path. */
    int loads() const { return _loads; }

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    TextureStore& _store;
    std::unordered_map<std::string, Texture, Hash, std::equal_to<>> _cache;
    int _loads = 0;
};

}  // namespace eng
