/*
 * Checks Vector2f, Vector3f and Vector2i arithmetic, with close attention to float edge cases.
 * Angles are read in degrees from X towards Y within [0, 360). Near-zero vectors are left
 * unchanged by the 2D Normalize but zeroed by the 3D one. Equality tolerates only rounding-sized
 * differences, and division goes through the reciprocal. The tests also cover the products, the
 * projection and exact integer equality.
 */
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

#include "MathTestSupport.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct AngleCase
{
    Vector2f v;
    float degrees;
};

class Vector2fAngle : public testing::TestWithParam<AngleCase> {};

// Angles wrap into [0, 360), so (1,-1) gives 315 rather than -45.
TEST_P(Vector2fAngle, IsCountedFromXTowardsYInZeroTo360)
{
    EXPECT_NEAR(GetParam().v.Angle(), GetParam().degrees, 1e-4f);
}

// Both the zero vector and one about 1.4e-8 long report angle 0.
INSTANTIATE_TEST_SUITE_P(Quadrants, Vector2fAngle,
                         testing::Values(AngleCase{{1, 0}, 0}, AngleCase{{0, 1}, 90}, AngleCase{{-1, 0}, 180},
                                         AngleCase{{0, -1}, 270}, AngleCase{{1, -1}, 315},
                                         AngleCase{{-3, 3}, 135}, AngleCase{{0, 0}, 0},
                                         // Too short to have a direction.
                                         AngleCase{{1e-8f, -1e-8f}, 0}));

TEST(Vector2f, AngleUsesTheGameDegreeFactor)
{
    // The product in double, rounded once; a float factor (57.295776f)
    // would give 124.919395 here.
    EXPECT_EQ(Vector2f(-74, 106).Angle(), 124.919403f);
    EXPECT_EQ(Vector2f(-74, -106).Angle(), 360.0f - 124.919403f);
}

TEST(Vector2f, NormalizeLeavesANearZeroVectorAlone)
{
    Vector2f zero(0, 0);
    // Normalize returns the length from before scaling; a zero vector returns 0 and stays zero.
    EXPECT_EQ(zero.Normalize(), 0.0f);
    EXPECT_EQ(zero.x, 0.0f);
    EXPECT_EQ(zero.y, 0.0f);

    Vector2f tiny(1e-8f, 0);
    // At length 1e-8 the length is still returned, but x stays 1e-8 instead of becoming 1.
    EXPECT_FLOAT_EQ(tiny.Normalize(), 1e-8f);
    EXPECT_EQ(tiny.x, 1e-8f);

    Vector2f v(3, -4);
    EXPECT_FLOAT_EQ(v.Normalize(), 5.0f);
    EXPECT_TRUE(MathTest::Near(v, {0.6f, -0.8f}));
}

TEST(Vector3f, NormalizeZeroesANearZeroVector)
{
    Vector3f tiny(1e-8f, -1e-8f, 1e-8f);
    // Unlike Vector2f, the 3D form writes zeros into a near-zero vector, yet still returns its
    // positive length.
    EXPECT_GT(tiny.Normalize(), 0.0f);
    EXPECT_EQ(tiny.x, 0.0f);
    EXPECT_EQ(tiny.y, 0.0f);
    EXPECT_EQ(tiny.z, 0.0f);

    Vector3f v(0, 3, 4);
    EXPECT_FLOAT_EQ(v.Normalize(), 5.0f);
    EXPECT_FLOAT_EQ(v.Length(), 1.0f);
}

TEST(Vector2f, EqualityToleratesOnlyRounding)
{
    // A difference of 1e-7 in each component counts as equal; 2e-7 in any single component does
    // not.
    EXPECT_EQ(Vector2f(0, 0), Vector2f(1e-7f, -1e-7f));
    EXPECT_NE(Vector2f(0, 0), Vector2f(2e-7f, 0));
    EXPECT_NE(Vector2f(0, 0), Vector2f(0, 2e-7f));
    EXPECT_NE(Vector2f(1, 2), Vector2f(2, 1));

    EXPECT_EQ(Vector3f(0, 0, 0), Vector3f(1e-7f, 1e-7f, -1e-7f));
    EXPECT_NE(Vector3f(0, 0, 0), Vector3f(0, 0, 2e-7f));
}

TEST(Vector2f, DivisionIsByTheReciprocal)
{
    // 1/3 rounded to float and then multiplied differs from a true division
    // for some numerators; positions must not depend on which one is used.
    const float s = 3.0f;
    const float n = 5.0f;
    const float byReciprocal = n * (1.0f / s);
    // This guard makes sure 5/3 rounds differently from 5 * (1/3), so the checks below can tell
    // the two methods apart.
    ASSERT_NE(byReciprocal, n / s);
    EXPECT_EQ((Vector2f(n, n) / s).x, byReciprocal);
    Vector2f v(n, n);
    v /= s;
    EXPECT_EQ(v.y, byReciprocal);
    EXPECT_EQ((Vector3f(n, n, n) / s).z, byReciprocal);
}

TEST(Vector2f, ProductsAndProjections)
{
    const Vector2f a(2, 3);
    const Vector2f b(-1, 4);
    EXPECT_EQ(a.Dot(b), 10.0f);
    // Module multiplies component by component: (2*-1, 3*4). Tangent is (y,-x), which is
    // perpendicular.
    EXPECT_EQ(a.Module(b), Vector2f(-2, 12));
    EXPECT_EQ(a.Tangent(), Vector2f(3, -2));
    EXPECT_EQ(a.Tangent().Dot(a), 0.0f);
    // The 2D Cross is a.x*b.y - a.y*b.x = 8 + 3 = 11 and flips sign when the operands are swapped.
    EXPECT_EQ(Cross(a, b), 11.0f);
    EXPECT_EQ(Cross(b, a), -11.0f);
    // The projection onto (2,0) keeps the X part, (3,0); the length of (2,0) does not scale it.
    EXPECT_EQ(Vector2f(3, 4).Projection(Vector2f(2, 0)), Vector2f(3, 0));
    EXPECT_EQ(a.Square_Length(), 13.0f);
    EXPECT_EQ(-a + a * 2.0f - Vector2f(2, 3), Vector2f(0, 0));
}

TEST(Vector3f, CrossFollowsTheRightHandRule)
{
    const Vector3f x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
    EXPECT_EQ(Cross(x, y), z);
    EXPECT_EQ(Cross(y, z), x);
    EXPECT_EQ(Cross(z, x), y);
    EXPECT_EQ(Cross(y, x), -z);
    const Vector3f a(1, 2, 3), b(-2, 0.5f, 4);
    EXPECT_FLOAT_EQ(Cross(a, b).Dot(a), 0.0f);
    EXPECT_FLOAT_EQ(Cross(a, b).Dot(b), 0.0f);
}

TEST(Vector2i, ArithmeticAndExactEquality)
{
    Vector2i v(3, -2);
    v += Vector2i(1, 1);
    v -= Vector2i(0, 4);
    // (3,-2) + (1,1) - (0,4) = (4,-5), compared exactly.
    EXPECT_EQ(v, Vector2i(4, -5));
    EXPECT_EQ(v + Vector2i(-4, 5), Vector2i(0, 0));
    EXPECT_EQ(v - v, Vector2i());
    EXPECT_NE(v, Vector2i(4, -4));
}

} // namespace
