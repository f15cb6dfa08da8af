/*
 * Folds the bytes, taken as unsigned whatever char's signedness, into a wrapping 32-bit hash.
 */
#include "engine/core/hash.h"

namespace eng {

int64_t string_hash(std::string_view text) {
    uint32_t h = 2166136261u;
    for (unsigned char c : text) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int64_t>(h);
}

}  // namespace eng
