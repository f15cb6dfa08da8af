#pragma once
// A stable string hash (32-bit FNV-1a): the same text hashes the same in every run and build.
#include <cstdint>
#include <string_view>

namespace eng {

/** In [0, 2^32): never negative, and small enough that hash × a few thousand fits in 64 bits. */
int64_t string_hash(std::string_view text);

}  // namespace eng
