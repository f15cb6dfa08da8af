#pragma once
// Sprite strips: pictures under assets/td/ holding the frames of one animation side by side from
// x = 0, each fw x fh, described by the optional manifest assets/td/manifest.json. Both are
// cached for the whole run, misses included: after a path's first lookup, looking it up again is
// one map access and touches no file.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/io/json.h"
#include "engine/render/texture.h"

/** One sprite_strip record; empty (no picture) when the strip does not exist. */
struct QuilSpriteStrip {
    eng::Texture tex;   /**< the whole strip */
    int frames = 0;     /**< 1 and more */
    int fw = 0;         /**< frame width, px */
    int fh = 0;         /**< frame height, px */
    double fps = 8.0;   /**< loop speed */
    std::string rel;    /**< path under assets/td/, as asked */

    bool empty() const { return !tex.valid(); }
};

class QuilStrips {
public:
    QuilStrips() = delete;

    /** The manifest object, read on first use; empty when missing or unusable (never read again). */
    static const eng::Json& manifest();
    /** The strip at assets/td/<rel>; the reference stays valid until reset_for_tests. */
    static const QuilSpriteStrip& strip(std::string_view rel);
    /** Forgets both caches; tests call it after pointing the style kit at new textures. */
    static void reset_for_tests();
    /** Changes on every reset_for_tests: answers kept by callers are stale once it moves. */
    static uint32_t generation() { return _generation; }
    /** Times the manifest file was read. */
    static int manifest_reads() { return _manifest_reads; }

private:
    struct PathHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    static QuilSpriteStrip _load(std::string_view rel);
    static const eng::Json& _entry_for(std::string_view rel);

    static eng::Json _manifest;       /**< parsed manifest; empty object until loaded or when unusable */
    static bool _manifest_loaded;     /**< loading was tried */
    static std::unordered_map<std::string, QuilSpriteStrip, PathHash, std::equal_to<>> _strip_cache;
    static uint32_t _generation;
    static int _manifest_reads;
};
