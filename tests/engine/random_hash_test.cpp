/*
 * Checks that random sequences repeat for a given seed and stay within their bounds, and that
 * string hashes are fixed numbers. Two generators in step prove repeatability; averages over many
 * draws prove an even spread.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/hash.h"
#include "engine/core/rng.h"

TEST(Rng, SameSeedSameSequenceOtherSeedOtherSequence) {
    eng::Rng a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const uint64_t va = a.next_u64();
        EXPECT_EQ(va, b.next_u64());
        // Once a difference is found the short circuit stops drawing from c, which no longer
        // matters.
        differs = differs || va != c.next_u64();
    }
    EXPECT_TRUE(differs);
    a.reseed(7);
    b.reseed(7);
    EXPECT_EQ(a.uniform01(), b.uniform01());
}

TEST(Rng, UniformStaysInItsRangeAndSpreadsEvenly) {
    eng::Rng rng(1);
    double sum = 0;
    int low_half = 0;
    for (int i = 0; i < 20000; ++i) {
        const double u = rng.uniform01();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
        sum += u;
        low_half += u < 0.5;
    }
    EXPECT_NEAR(sum / 20000, 0.5, 0.01);
    // For 20000 fair draws the standard deviation is about 71, so 300 leaves more than four of
    // them on either side.
    EXPECT_NEAR(low_half, 10000, 300);
    for (int i = 0; i < 1000; ++i) {
        const double p = rng.uniform(0.9, 1.08);
        ASSERT_GE(p, 0.9);
        ASSERT_LT(p, 1.08);
    }
    EXPECT_EQ(rng.uniform(2.0, 2.0), 2.0);
    // An infinite span gives the lower bound, not an infinite or NaN result.
    EXPECT_EQ(rng.uniform(0.0, std::numeric_limits<double>::infinity()), 0.0);
}

TEST(Rng, RangeIncludesBothEnds) {
    eng::Rng rng(9);
    std::set<int64_t> seen;
    for (int i = 0; i < 500; ++i) seen.insert(rng.range(-2, 2));
    EXPECT_EQ(seen, (std::set<int64_t>{-2, -1, 0, 1, 2}));
    // Reversed bounds return the first argument.
    EXPECT_EQ(rng.range(5, 3), 5);
    rng.range(INT64_MIN, INT64_MAX);  // the full span must not divide by zero
}

TEST(StringHash, StableAndNonNegative) {
    // Fixed values: the hash must never change between builds, or per-map scatter would move.
    EXPECT_EQ(eng::string_hash(""), 2166136261);
    EXPECT_EQ(eng::string_hash("a"), 3826002220);
    EXPECT_EQ(eng::string_hash("town"), eng::string_hash(std::string("to") + "wn"));
    EXPECT_NE(eng::string_hash("map6"), eng::string_hash("map7"));
    for (const char* s : {"npc_lao_ma", "Đạo hữu", "\xff\xff\xff"}) {
        EXPECT_GE(eng::string_hash(s), 0);
        // The result is a 32-bit value held in an int64_t, so bytes above 127 must not turn it
        // negative.
        EXPECT_LT(eng::string_hash(s), int64_t{1} << 32);
    }
}
