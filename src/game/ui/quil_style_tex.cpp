// tex(): one map lookup per call after a path's first ask, found or not, so drawing code may ask
// every frame. Paths are resource-relative; the resource folder refuses absolute and climbing ones.
#include <string>
#include <unordered_map>

#include "engine/io/resources.h"
#include "engine/render/texture_cache.h"
#include "game/ui/quil_style.h"

namespace {

struct PathHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

struct TexSource {
    eng::TextureCache* cache = nullptr;  /**< loads by absolute path; null: every ask misses */
    eng::Resources resources{""};
    std::unordered_map<std::string, eng::Texture, PathHash, std::equal_to<>> answers;  /**< by resource path */
};

TexSource& source() {
    static TexSource s;
    return s;
}

eng::Texture load(const TexSource& s, std::string_view path) {
    if (!s.cache) return {};
    auto full = s.resources.path_of(path);
    if (!full) return {};
    return s.cache->get(full->string());
}

}  // namespace

void QuilStyle::use_textures(eng::TextureCache* cache, const eng::Resources& resources) {
    TexSource& s = source();
    s.cache = cache;
    s.resources = resources;
    s.answers.clear();
}

eng::Texture QuilStyle::tex(std::string_view path) {
    TexSource& s = source();
    if (auto it = s.answers.find(path); it != s.answers.end()) return it->second;
    eng::Texture t = load(s, path);
    s.answers.emplace(std::string(path), t);
    return t;
}

bool QuilStyle::tex_cached(std::string_view path) {
    const TexSource& s = source();
    return s.answers.find(path) != s.answers.end();
}
