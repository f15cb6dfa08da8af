#include "game/world/quil_world.h"

// Unsigned arithmetic wraps where the signed form would overflow; the low 31 bits are the same.
double QuilWorld::_hash2(double x, double y) {
    const uint64_t ix = uint64_t(eng::saturate_int64(x)), iy = uint64_t(eng::saturate_int64(y));
    uint64_t h = (ix * 374761393u + iy * 668265263u) & 0x7fffffffu;
    h = ((h ^ (h >> 13)) * 1274126177u) & 0x7fffffffu;
    return double(h % 1000) / 1000.0;
}
