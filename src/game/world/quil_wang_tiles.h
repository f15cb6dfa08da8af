#pragma once
// The corner-matched ground tiles: one picture per terrain set and corner pattern, looked up
// through the style kit once per pattern, misses included. The ground asks for tiles thousands of
// times a frame, so a tile is found by its set's name and pattern without building its key; the
// key text is made only on a pattern's first ask.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/texture.h"

class QuilWangTiles {
public:
    /** Corner bits, TL TR BL BR from the high bit down: "1111" is 15, "0001" is 1. */
    static constexpr int SOLID_0 = 0;
    static constexpr int SOLID_1 = 15;

    /** "set_bits", the picture's name: bits as four characters "0"/"1" in the order TL, TR, BL, BR. */
    static std::string key(std::string_view set, int bits);
    /** The picture's resource path. */
    static std::string path(std::string_view set, int bits);

    /** The tile of a set and corner pattern (bits 0..15; others answer none), or an invalid picture. */
    eng::Texture _wang_tex(std::string_view set, int bits);

    /** Forgets every tile (the pictures' store changed). */
    void clear() { _tile_cache.clear(); }

private:
    struct SetTiles {
        std::string set;
        std::array<eng::Texture, 16> tex{};
        uint16_t asked = 0;  /**< bit n: pattern n has been looked up */
    };
    /** One entry per set asked for, in order of first ask; a handful per map. */
    std::vector<SetTiles> _tile_cache;
};
