/*
 * Produces repeatable pseudo-random numbers from four 64-bit state words. reseed() fills them and
 * next_u64() steps them; uniform01(), uniform() and range() draw through it, so they all share one
 * sequence.
 */
#include "engine/core/rng.h"

#include <cmath>

namespace eng {

namespace {

uint64_t splitmix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

void Rng::reseed(uint64_t seed) {
    // splitmix64 advances seed through its reference, so each word comes from a different step.
    for (auto& word : _s) word = splitmix64(seed);
}

uint64_t Rng::next_u64() {
    const uint64_t result = rotl(_s[1] * 5, 7) * 9;
    const uint64_t t = _s[1] << 17;
    _s[2] ^= _s[0];
    _s[3] ^= _s[1];
    _s[1] ^= _s[2];
    _s[0] ^= _s[3];
    _s[2] ^= t;
    _s[3] = rotl(_s[3], 45);
    return result;
}

double Rng::uniform01() {
    // The top 53 bits fill a double's mantissa exactly.
    return static_cast<double>(next_u64() >> 11) * 0x1.0p-53;
}

double Rng::uniform(double lo, double hi) {
    if (!std::isfinite(lo) || !std::isfinite(hi) || !(hi > lo)) return std::isfinite(lo) ? lo : 0.0;
    const double v = lo + (hi - lo) * uniform01();
    // Rounding can lift v to hi itself; returning lo then keeps hi excluded.
    return v < hi ? v : lo;
}

int64_t Rng::range(int64_t lo, int64_t hi) {
    if (hi <= lo) return lo;
    const uint64_t span = static_cast<uint64_t>(hi) - static_cast<uint64_t>(lo);
    // The full range has 2^64 values, so n would wrap to 0 and the modulo would divide by zero.
    if (span == UINT64_MAX) return static_cast<int64_t>(next_u64());
    const uint64_t n = span + 1;
    // Rejection keeps every value equally likely.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % n;
    // With n = 10, UINT64_MAX % n is 5, so the top six draws are rejected; they would favour
    // results 0 to 5.
    uint64_t draw = next_u64();
    while (draw >= limit) draw = next_u64();
    return static_cast<int64_t>(static_cast<uint64_t>(lo) + draw % n);
}

}  // namespace eng
