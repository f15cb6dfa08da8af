/*
 * Checks the transform and vector helpers with small hand-computed values, and the inputs that
 * have no ordinary answer: a singular matrix, a zero vector and non-finite numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/math.h"

using eng::Affine2;
using eng::Vec2;

TEST(Affine2, ScaleAppliesInParentAxesAfterRotation) {
    // M = T * S * R: a unit x vector rotated 90 degrees becomes +y, then y is scaled by 3.
    Affine2 m = Affine2::make({10, 20}, eng::PI / 2, {2, 3});
    // Rotation takes (1, 0) to (0, 1), scaling by (2, 3) to (0, 3), and the offset to (10, 23).
    // Scaling before rotating would give (10, 22).
    Vec2 p = m.apply({1, 0});
    EXPECT_NEAR(p.x, 10.0f, 1e-5f);
    EXPECT_NEAR(p.y, 23.0f, 1e-5f);
}

TEST(Affine2, InverseUndoesAndSingularGivesIdentity) {
    Affine2 m = Affine2::make({5, -7}, 0.3f, {1.5f, 0.5f});
    Vec2 p = m.inverse().apply(m.apply({3, 4}));
    EXPECT_NEAR(p.x, 3.0f, 1e-4f);
    EXPECT_NEAR(p.y, 4.0f, 1e-4f);
    // A zero x scale flattens the plane and cannot be undone.
    EXPECT_EQ(Affine2::scaling({0, 1}).inverse(), Affine2::identity());
}

TEST(Vec2, ZeroVectorNormalisesToZero) {
    EXPECT_EQ(Vec2(0, 0).normalized(), Vec2(0, 0));
    EXPECT_NEAR(Vec2(3, 4).normalized().x, 0.6f, 1e-6f);
}

TEST(PositiveOr, NanInfinitiesZeroAndNegativesTakeTheFallback) {
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        float v, want;
    } cases[] = {{2.5f, 2.5f}, {0.0f, 7.0f}, {-1.0f, 7.0f}, {std::nanf(""), 7.0f}, {inf, 7.0f}, {-inf, 7.0f}};
    for (const auto& c : cases) EXPECT_EQ(eng::positive_or(c.v, 7.0f), c.want) << c.v;
}
