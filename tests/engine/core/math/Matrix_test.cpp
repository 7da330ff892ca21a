/*
 * Checks the matrix conventions of Matrix3f and Matrix2f. Points are row vectors multiplied on the
 * left, and a 2D map keeps its translation in the third row. operator* composes so that its right
 * operand maps first, while Matrix3f::Multiply gives the plain row-by-column product. The tests
 * also cover determinants, inverses, rotation sense, scaling, look-at bases, orthonormalizing and
 * the barycentric inverse mapping of a triangle. Each test builds its own matrices, so the tests
 * share no state.
 */
#include "engine/core/math/Matrix2.h"
#include "engine/core/math/Matrix3.h"

#include "MathTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using MathTest::Identity3;
using MathTest::Near;

// Two matrices that do not commute, with small integer entries so that
// their products are exact.
class Matrix3fProduct : public testing::Test
{
protected:
    // Neither matrix is symmetric and a × b differs from b × a, so the order tests can tell the
    // two products apart; a has determinant -3 and so is invertible.
    const Matrix3f a{{1, 2, 3}, {4, 5, 6}, {7, 8, 10}};
    const Matrix3f b{{2, 0, 1}, {1, 3, 0}, {0, 1, 4}};
    // The plain row-by-column product a x b, worked out by hand.
    const Matrix3f aTimesB{{4, 9, 13}, {13, 21, 28}, {22, 34, 47}};
};

TEST_F(Matrix3fProduct, MultiplyIsThePlainProduct)
{
    Matrix3f out;
    // Multiply(x, y, out) writes x × y, the reverse operand order to operator*; integer entries
    // make a tolerance of 0 workable.
    Matrix3f::Multiply(a, b, out);
    EXPECT_TRUE(Near(out, aTimesB, 0));

    // The output may be one of the inputs.
    Matrix3f inPlace = a;
    // inPlace is both the first input and the output, so the result is right only if no entry of a
    // is overwritten before it is read.
    Matrix3f::Multiply(inPlace, b, inPlace);
    EXPECT_TRUE(Near(inPlace, aTimesB, 0));
}

TEST_F(Matrix3fProduct, OperatorMapsThroughTheRightOperandFirst)
{
    // b * a is the plain product a x b ...
    EXPECT_TRUE(Near(b * a, aTimesB, 0));
    Matrix3f m = b;
    m *= a;
    EXPECT_TRUE(Near(m, aTimesB, 0));
    // The reverse product differs, so the equality above is not a coincidence of these matrices.
    EXPECT_FALSE(Near(a * b, aTimesB, 0));

    // ... so that, with row vectors, (b * a) p = b (a p).
    const Vector3f p(1, -2, 3);
    // Every step stays in small integers and is exact, so the components can be compared with
    // EXPECT_EQ.
    const Vector3f viaBoth = (b * a) * p;
    const Vector3f stepwise = b * (a * p);
    EXPECT_EQ(viaBoth.x, stepwise.x);
    EXPECT_EQ(viaBoth.y, stepwise.y);
    EXPECT_EQ(viaBoth.z, stepwise.z);
}

TEST(Matrix3f, MapsPointsAsRowVectorsWithTranslationInTheThirdRow)
{
    const Matrix3f m{{1, 2, 3}, {4, 5, 6}, {7, 8, 10}};
    // (1,1) is taken as the row vector (1,1,1): x = 1+4+7 = 12, y = 2+5+8 = 15, and the third
    // component, 3+6+10 = 19, is not used to divide.
    EXPECT_EQ(m * Vector2f(1, 1), Vector2f(1 + 4 + 7, 2 + 5 + 8));
    const Vector3f v = m * Vector3f(1, 2, 3);
    // (1,2,3) times m is (1+8+21, 2+10+24, 3+12+30) = (30, 36, 45).
    EXPECT_EQ(v, Vector3f(30, 36, 45));

    Matrix3f move = Identity3();
    // On the identity, Move leaves 10 and -5 in the third row, so (1,1) maps to (11,-4) and
    // Displacement2d reads that row back.
    move.Move(10, -5, 0);
    EXPECT_EQ(move * Vector2f(1, 1), Vector2f(11, -4));
    EXPECT_EQ(move.Displacement2d(), Vector2f(10, -5));
}

TEST(Matrix3f, TurnAndMoveComposeInTheStatedOrder)
{
    Matrix3f turn;
    turn.Set_Rotation_Z(90);
    Matrix3f move = Identity3();
    move.Move(10, 0, 0);
    // move * turn: turn first, then move.
    EXPECT_TRUE(Near((move * turn) * Vector2f(1, 0), {10, 1}));
    EXPECT_TRUE(Near((turn * move) * Vector2f(1, 0), {0, 11}));
}

TEST(Matrix3f, DeterminantAndInverse)
{
    const Matrix3f m{{1, 2, 3}, {4, 5, 6}, {7, 8, 10}};
    // Expanding along the first row gives 1*(50-48) - 2*(40-42) + 3*(32-35) = 2 + 4 - 9 = -3,
    // exact in float.
    EXPECT_EQ(m.Determinant(), -3.0f);
    EXPECT_TRUE(Near(m * m.Inverse(), Identity3()));
    EXPECT_TRUE(Near(m.Inverse() * m, Identity3()));

    // An affine 2D map: the inverse takes mapped points back.
    Matrix3f turn;
    turn.Set_Rotation_Z(30);
    // Rotation, unequal scale and translation together give a non-orthogonal affine map, so a
    // transpose would not invert it.
    turn.Scale(2, 0.5f, 1);
    turn.Move(7, -3, 0);
    const Vector2f p(4, 9);
    EXPECT_TRUE(Near(turn.Inverse() * (turn * p), p, 1e-4f));

    EXPECT_EQ(m.Transposed().Determinant(), -3.0f);
    EXPECT_EQ(m.Transposed().m01, 4.0f);
    EXPECT_EQ(m.Transposed().m20, 3.0f);
}

TEST(Matrix3f, RotationsTurnTheNextAxisTowardsTheOneAfter)
{
    Matrix3f r;
    // Each 90-degree turn is cyclic: X takes Y to Z, Y takes Z to X, Z takes X to Y, and the axis
    // itself stays put. The cosine of 90 degrees is not exactly 0 in float, so these checks rely
    // on the vectors' rounding-tolerant equality.
    r.Set_Rotation_X(90);
    EXPECT_EQ(r * Vector3f(0, 1, 0), Vector3f(0, 0, 1)) << "X";
    EXPECT_EQ(r * Vector3f(1, 0, 0), Vector3f(1, 0, 0)) << "X";
    r.Set_Rotation_Y(90);
    EXPECT_EQ(r * Vector3f(0, 0, 1), Vector3f(1, 0, 0)) << "Y";
    EXPECT_EQ(r * Vector3f(1, 0, 0), Vector3f(0, 0, -1)) << "Y";
    EXPECT_EQ(r * Vector3f(0, 1, 0), Vector3f(0, 1, 0)) << "Y";
    r.Set_Rotation_Z(90);
    EXPECT_EQ(r * Vector3f(1, 0, 0), Vector3f(0, 1, 0)) << "Z";
    EXPECT_EQ(r * Vector3f(0, 0, 1), Vector3f(0, 0, 1)) << "Z";
    r.Set_Rotation_Z(37);
    EXPECT_FLOAT_EQ(r.Determinant(), 1.0f);
}

TEST(Matrix3f, ScaleActsOnColumnsSoItScalesTheTranslationToo)
{
    Matrix3f m{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
    // Column j is multiplied by the j-th factor, so the translation row (7,8,9) becomes (14,24,36)
    // along with the rest.
    m.Scale(Vector3f(2, 3, 4));
    EXPECT_TRUE(Near(m, Matrix3f{{2, 6, 12}, {8, 15, 24}, {14, 24, 36}}, 0));

    Matrix3f s;
    // s starts default-built, yet comes out diagonal, so Set_Scale writes the whole matrix instead
    // of multiplying what is there.
    s.Set_Scale(2, 3, 4);
    EXPECT_TRUE(Near(s, Matrix3f{{2, 0, 0}, {0, 3, 0}, {0, 0, 4}}, 0));
}

TEST(Matrix3f, PartsOfA2dMap)
{
    const Matrix3f m{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
    EXPECT_EQ(m.DirectorX(), Vector2f(1, 2));
    EXPECT_EQ(m.DirectorY(), Vector2f(4, 5));
    EXPECT_EQ(m.Displacement2d(), Vector2f(7, 8));
    // Rotation2d keeps the upper-left 2x2 block and m22 and zeroes the other third-row and
    // third-column entries; RotationScale returns only the 2x2 block.
    EXPECT_TRUE(Near(m.Rotation2d(), Matrix3f{{1, 2, 0}, {4, 5, 0}, {0, 0, 9}}, 0));
    const Matrix2f rs = m.RotationScale();
    EXPECT_EQ(rs.m00, 1.0f);
    EXPECT_EQ(rs.m01, 2.0f);
    EXPECT_EQ(rs.m10, 4.0f);
    EXPECT_EQ(rs.m11, 5.0f);
}

TEST(Matrix3f, LookAtBuildsARightHandedBasisInTheColumns)
{
    Matrix3f m;
    // Eye (1,0,0) looking at the origin with Z up gives back (1,0,0); the expected right (0,1,0)
    // is up × back, and up (0,0,1) is back × right.
    m.Look_at({1, 0, 0}, {0, 0, 0}, {0, 0, 1});
    // Columns right (0, 1, 0), up (0, 0, 1), back (1, 0, 0).
    EXPECT_TRUE(Near(m, Matrix3f{{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}));

    m.Look_at({3, -2, 5}, {1, 1, 1}, {0, 1, 0});
    // An orthonormal matrix times its transpose is the identity; determinant +1 rules out a
    // mirrored basis.
    EXPECT_TRUE(Near(m * m.Transposed(), Identity3()));
    EXPECT_NEAR(m.Determinant(), 1.0f, 1e-5f);
    // The third column points from the target to the eye.
    Vector3f back(2, -3, 4);
    back.Normalize();
    EXPECT_TRUE(Near(Vector3f(m.m02, m.m12, m.m22), back));
}

TEST(Matrix3f, OrthonormalizeKeepsTheFirstRowsDirection)
{
    Matrix3f m{{2, 0, 0}, {1, 3, 0}, {0, 0, 7}};
    // Each row can only end on its own axis, with row 0 along +X, so the result has to be the
    // identity.
    m.Orthonormalize();
    EXPECT_TRUE(Near(m, Identity3()));

    Matrix3f skew{{1, 1, 0}, {0.2f, 1, 0.3f}, {5, 5, 5}};
    skew.Orthonormalize();
    EXPECT_TRUE(Near(skew * skew.Transposed(), Identity3()));
    EXPECT_NEAR(skew.Determinant(), 1.0f, 1e-5f);
    // Row 0 started as (1,1,0); keeping its direction means equal x and y and a z of exactly 0.
    EXPECT_NEAR(skew.m00, skew.m01, 1e-6f);
    EXPECT_EQ(skew.m02, 0.0f);
}

class AffineInverseMapping : public testing::Test
{
protected:
    const Vector2f p0{1, -1}, p1{5, 2}, p2{2, 6};

    // Feeds p as the row vector (x, y, 1), so the product is the three weights.
    Vector3f Weights(const Matrix3f& m, const Vector2f& p) { return m * Vector3f(p.x, p.y, 1); }
};

TEST_F(AffineInverseMapping, GivesBarycentricWeights)
{
    Matrix3f m;
    m.Affine_Inverse_Mapping_2d(p0, p1, p2);
    EXPECT_TRUE(Near(Weights(m, p0), {1, 0, 0}));
    EXPECT_TRUE(Near(Weights(m, p1), {0, 1, 0}));
    EXPECT_TRUE(Near(Weights(m, p2), {0, 0, 1}));
    const float third = 1.0f / 3.0f;
    // The centroid is equally far in weight from every vertex, a third each.
    EXPECT_TRUE(Near(Weights(m, (p0 + p1 + p2) / 3.0f), {third, third, third}));
    // Outside the triangle a weight goes negative; they still sum to one.
    const Vector3f outside = Weights(m, {10, 10});
    EXPECT_LT(std::min({outside.x, outside.y, outside.z}), 0.0f);
    EXPECT_NEAR(outside.x + outside.y + outside.z, 1.0f, 1e-5f);
}

TEST_F(AffineInverseMapping, WorksWithTheVerticesInEitherWinding)
{
    Matrix3f m;
    // Swapping the last two arguments reverses the winding; the weights follow argument order, so
    // p1 now gets the third weight.
    m.Affine_Inverse_Mapping_2d(p0, p2, p1);
    EXPECT_TRUE(Near(Weights(m, p1), {0, 0, 1}));
    EXPECT_TRUE(Near(Weights(m, p2), {0, 1, 0}));
}

TEST_F(AffineInverseMapping, FlatTriangleGivesTheZeroMatrix)
{
    Matrix3f m = Identity3();
    // Collinear points, and below a repeated vertex, enclose no area; a default-built Matrix3f is
    // expected, and the exact comparison fails if any entry of the starting identity is left
    // behind.
    m.Affine_Inverse_Mapping_2d({0, 0}, {1, 1}, {3, 3});
    EXPECT_TRUE(Near(m, Matrix3f(), 0));
    m = Identity3();
    m.Affine_Inverse_Mapping_2d(p0, p1, p1);
    EXPECT_TRUE(Near(m, Matrix3f(), 0));
}

TEST(Matrix2f, RowsScaleAndRotationTurnsLikeTheTransform)
{
    Matrix2f m(1, 2, 3, 4);
    // Matrix2f::Scale multiplies rows, unlike Matrix3f: row (1,2) by 2 and row (3,4) by 3.
    m.Scale(Vector2f(2, 3));
    EXPECT_EQ(m.m00, 2.0f);
    EXPECT_EQ(m.m01, 4.0f);
    EXPECT_EQ(m.m10, 9.0f);
    EXPECT_EQ(m.m11, 12.0f);
    // (1,1) as a row vector gives (2+9, 4+12) = (11,16); the determinant is 24 - 36 = -12.
    EXPECT_EQ(m * Vector2f(1, 1), Vector2f(11, 16));
    EXPECT_EQ(m.Determinant(), 2.0f * 12.0f - 9.0f * 4.0f);
    EXPECT_EQ(m.Transposed().m01, 9.0f);

    Matrix2f r;
    r.Set_Rotation(90);
    EXPECT_EQ(r * Vector2f(1, 0), Vector2f(0, 1));
    Matrix3f r3;
    r3.Set_Rotation_Z(90);
    // Both rotations take (3,4) to (-4,3), so the 2x2 and 3x3 forms turn the same way.
    EXPECT_EQ(r * Vector2f(3, 4), r3 * Vector2f(3, 4));
}

TEST(Matrix2f, ProductInverseAndIdentity)
{
    const Matrix2f a(1, 2, 3, 4);
    const Matrix2f b(0, 1, -1, 0);
    const Vector2f p(5, -7);
    // Same order as Matrix3f: b first, then a.
    EXPECT_EQ((a * b) * p, a * (b * p));
    Matrix2f m = a;
    m *= b;
    EXPECT_EQ(m * p, (a * b) * p);

    const Matrix2f i = a * a.Inverse();
    const Matrix2f& identity = Get_Matrix2fIdentity();
    EXPECT_NEAR(i.m00, identity.m00, 1e-6f);
    EXPECT_NEAR(i.m01, identity.m01, 1e-6f);
    EXPECT_NEAR(i.m10, identity.m10, 1e-6f);
    EXPECT_NEAR(i.m11, identity.m11, 1e-6f);
    EXPECT_EQ(identity * p, p);

    Matrix2f s;
    s.Set_Scale(2, 3);
    // Multiplying by 2 scales every entry, so diag(4,6) takes (5,-7) to (20,-42).
    EXPECT_EQ((s * 2.0f) * p, Vector2f(20, -42));
    s.Set_Null();
    EXPECT_EQ(s * p, Vector2f(0, 0));
}

} // namespace
