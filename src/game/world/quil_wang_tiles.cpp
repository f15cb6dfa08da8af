/*
 * Names a ground tile's picture from its terrain set and corner bits, and keeps fetched pictures
 * per set with a mask of the patterns already looked up.
 */
#include "game/world/quil_wang_tiles.h"

#include "game/ui/quil_style.h"

std::string QuilWangTiles::key(std::string_view set, int bits) {
    std::string k(set);
    k += '_';
    // High bit first: bits 5 ends the key in "_0101".
    for (int i = 3; i >= 0; --i) k += char('0' + ((bits >> i) & 1));
    return k;
}

std::string QuilWangTiles::path(std::string_view set, int bits) {
    return "assets/td/tiles/wang/" + key(set, bits) + ".png";
}

eng::Texture QuilWangTiles::_wang_tex(std::string_view set, int bits) {
    if (bits < 0 || bits > 15) return {};
    SetTiles* tiles = nullptr;
    for (SetTiles& s : _tile_cache) {
        if (s.set == set) {
            tiles = &s;
            break;
        }
    }
    if (!tiles) tiles = &_tile_cache.emplace_back(SetTiles{std::string(set)});
    const uint16_t bit = uint16_t(1u << bits);
    // The mask decides, not the picture's validity, so a missing picture is not fetched again.
    if (!(tiles->asked & bit)) {
        tiles->asked |= bit;
        tiles->tex[size_t(bits)] = QuilStyle::tex(path(set, bits));
    }
    return tiles->tex[size_t(bits)];
}
