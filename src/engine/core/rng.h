#pragma once
// A seedable pseudo-random generator (xoshiro256**, seeded through splitmix64): the same
// seed gives the same sequence on every platform.
#include <cstdint>

namespace eng {

class Rng {
public:
    explicit Rng(uint64_t seed = 0x5EED5EED5EEDull) { reseed(seed); }

    void reseed(uint64_t seed);
    uint64_t next_u64();
    /** Uniform in [0, 1). */
    double uniform01();
    /** Uniform in [lo, hi); lo when the range is empty or not finite. */
    double uniform(double lo, double hi);
    /** Uniform whole number in [lo, hi], both ends included; lo when hi < lo. */
    int64_t range(int64_t lo, int64_t hi);

private:
    uint64_t _s[4] = {};
};

}  // namespace eng
