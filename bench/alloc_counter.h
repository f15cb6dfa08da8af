#pragma once
// Counts the heap allocations of the whole benchmark program (the global operator new is
// replaced), so a benchmark can show that a hot path allocates nothing once warm.
#include <cstddef>

namespace bench {

/** Allocations made through operator new since the program started. */
size_t allocations();

}  // namespace bench
