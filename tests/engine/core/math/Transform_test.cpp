/*
 * Checks Transform, which pairs a Matrix3f with a colour and a set of type bits that record the
 * kinds of operation applied. Each call composes after the ones before it. The product a * b runs
 * a first, merges the type bits and multiplies the colours. The tests map points through the
 * Mapped helper to check where points land, then check which bits each operation sets, how Is
 * reads them, and that Reset and Set_Identity clear everything.
 */
#include "engine/core/math/Transform.h"

#include "MathTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using MathTest::Near;

// Apply writes the result back into the coordinates it is given, so the helper maps a copy and
// returns it.
Vector2f Mapped(const Transform& t, Vector2f p)
{
    t.Apply(p.x, p.y);
    return p;
}

TEST(Transform, StartsAsTheIdentity)
{
    const Transform t;
    EXPECT_EQ(t.Get_Type(), 0);
    EXPECT_EQ(t.Get_Color(), Color(1, 1, 1, 1));
    EXPECT_TRUE(Near(t.Get_Matrix(), MathTest::Identity3(), 0));
    EXPECT_EQ(Mapped(t, {3, -4}), Vector2f(3, -4));

    // The shared instance returned by Get_Identity must match a fresh Transform in type, colour
    // and matrix.
    const Transform& shared = Transform::Get_Identity();
    EXPECT_EQ(shared.Get_Type(), 0);
    EXPECT_EQ(shared.Get_Color(), Color(1, 1, 1, 1));
    EXPECT_TRUE(Near(shared.Get_Matrix(), MathTest::Identity3(), 0));
}

TEST(Transform, EachOperationAppliesAfterTheOnesBefore)
{
    Transform turnThenMove;
    turnThenMove.Rotate(90);
    turnThenMove.Move(10, 0);
    // Rotate(90) takes (1,0) to (0,1), then Move gives (10,1); in the other order (1,0) moves to
    // (11,0) and turns to (0,11).
    EXPECT_TRUE(Near(Mapped(turnThenMove, {1, 0}), {10, 1}));

    Transform moveThenTurn;
    moveThenTurn.Move(10, 0);
    moveThenTurn.Rotate(90);
    EXPECT_TRUE(Near(Mapped(moveThenTurn, {1, 0}), {0, 11}));

    Transform moveThenMirror;
    moveThenMirror.Move(5, 0);
    moveThenMirror.Horizontal_Mirror();
    // (1,0) moves to (6,0), and the mirror then negates x, so the earlier move is mirrored too.
    EXPECT_EQ(Mapped(moveThenMirror, {1, 0}), Vector2f(-6, 0));

    Transform moveThenScale;
    moveThenScale.Move(1, 2);
    moveThenScale.Scale(2, 3);
    // (1,1) moves to (2,3) and scales to (4,9); below, it scales to (2,2) and then moves to (3,4).
    EXPECT_EQ(Mapped(moveThenScale, {1, 1}), Vector2f(4, 9));

    Transform scaleThenMove;
    scaleThenMove.Scale(2);
    scaleThenMove.Move(Vector2f(1, 2));
    EXPECT_EQ(Mapped(scaleThenMove, {1, 1}), Vector2f(3, 4));
}

TEST(Transform, RotationTurnsXTowardsY)
{
    Transform t;
    t.Rotate(90);
    EXPECT_TRUE(Near(Mapped(t, {1, 0}), {0, 1}));
    // Positive angles turn X towards Y, the same sense as Matrix3f::Set_Rotation_Z.
    EXPECT_TRUE(Near(Mapped(t, {0, 1}), {-1, 0}));
    t.Rotate(-45);
    // Rotations add up: 90 - 45 leaves 45 degrees, taking (2,0) to (√2, √2).
    EXPECT_TRUE(Near(Mapped(t, {2, 0}), {1.41421356f, 1.41421356f}));
}

TEST(Transform, MirrorsNegateOneOutputAxis)
{
    Transform h;
    h.Move(2, 3);
    h.Horizontal_Mirror();
    // The move takes (1,1) to (3,4), and the horizontal mirror negates x; the vertical mirror
    // below negates y instead.
    EXPECT_EQ(Mapped(h, {1, 1}), Vector2f(-3, 4));

    Transform v;
    v.Move(2, 3);
    v.Vertical_Mirror();
    EXPECT_EQ(Mapped(v, {1, 1}), Vector2f(3, -4));
}

TEST(Transform, ShearUsesTheShearedTranslation)
{
    Transform t;
    t.Move(2, 3);
    t.Shear(Vector2f(0.5f, 2));
    // m20 = 2 + 0.5 * 3 = 3.5, then m21 = 3 + 2 * 3.5 = 10.
    const Matrix3f& m = t.Get_Matrix();
    EXPECT_EQ(m.m20, 3.5f);
    EXPECT_EQ(m.m21, 10.0f);
    EXPECT_EQ(m.m10, 0.5f);
    EXPECT_EQ(m.m01, 2.0f);
    // The linear part leaves m00 and m11 at 1, so (1,1) maps to x = 1 + 0.5 + 3.5 = 5 and y = 2 +
    // 1 + 10 = 13.
    EXPECT_EQ(Mapped(t, {1, 1}), Vector2f(1 + 0.5f + 3.5f, 2 + 1 + 10));
}

// Each case holds a name for the generated test, an operation to run on a fresh Transform, and the
// exact type it must leave.
struct BitCase
{
    const char* name;
    void (*apply)(Transform&);
    int bits;
};

class TransformBits : public testing::TestWithParam<BitCase> {};

TEST_P(TransformBits, EachOperationRecordsItsBit)
{
    Transform t;
    GetParam().apply(t);
    EXPECT_EQ(t.Get_Type(), GetParam().bits);
    EXPECT_TRUE(t.Is(GetParam().bits));
}

// A translucent colour sets both the colour and transparency bits (0x300); transparency alone sets
// 0x200, and the three-channel tint sets no bit.
INSTANTIATE_TEST_SUITE_P(
    Operations, TransformBits,
    testing::Values(BitCase{"Move", [](Transform& t) { t.Move(1, 2); }, 0x001},
                    BitCase{"HorizontalMirror", [](Transform& t) { t.Horizontal_Mirror(); }, 0x002},
                    BitCase{"VerticalMirror", [](Transform& t) { t.Vertical_Mirror(); }, 0x004},
                    BitCase{"Rotate", [](Transform& t) { t.Rotate(30); }, 0x010},
                    BitCase{"Scale", [](Transform& t) { t.Scale(2, 3); }, 0x020},
                    BitCase{"ScaleUniform", [](Transform& t) { t.Scale(2); }, 0x020},
                    BitCase{"Shear", [](Transform& t) { t.Shear(1, 0); }, 0x040},
                    BitCase{"OpaqueColor", [](Transform& t) { t.Modulate_Color(Color(1, 0, 0, 1)); }, 0x100},
                    BitCase{"TranslucentColor", [](Transform& t) { t.Modulate_Color(1, 0, 0, 0.5f); }, 0x300},
                    BitCase{"Transparency", [](Transform& t) { t.Modulate_Transparency(0.5f); }, 0x200},
                    BitCase{"TintOnly", [](Transform& t) { t.Modulate_Color(1, 0, 0); }, 0}),
    [](const testing::TestParamInfo<BitCase>& info) { return std::string(info.param.name); });

TEST(Transform, IsNeedsEveryBitOfItsArgument)
{
    Transform t;
    t.Modulate_Transparency(0.5f);
    // Is needs every bit it is given: 0x201 also needs the move bit, and 0 asks for nothing.
    EXPECT_TRUE(t.Is(Transform::TRANSPARENCY));
    EXPECT_FALSE(t.Is(0x201));
    EXPECT_TRUE(t.Is(0));
    t.Move(1, 1);
    EXPECT_TRUE(t.Is(0x201));
}

TEST(Transform, ColourModulationMultipliesChannels)
{
    Transform t;
    t.Modulate_Color(Color(0.5f, 1, 0.25f, 1));
    t.Modulate_Color(0.5f, 0.5f, 2);
    t.Modulate_Transparency(0.25f);
    // (0.5,1,0.25) times (0.5,0.5,2) is (0.25,0.5,0.5), and alpha 1 times 0.25 is 0.25.
    EXPECT_EQ(t.Get_Color(), Color(0.25f, 0.5f, 0.5f, 0.25f));
    // Only the four-channel forms with a non-opaque alpha mark transparency.
    EXPECT_EQ(t.Get_Type(), Transform::COLOR | Transform::TRANSPARENCY);
}

TEST(Transform, ProductAppliesTheLeftOperandFirst)
{
    Transform a;
    a.Rotate(90);
    a.Modulate_Color(Color(0.5f, 1, 1, 1));
    Transform b;
    b.Move(10, 0);
    b.Modulate_Transparency(0.5f);

    // a's rotation runs before b's move: (1,0) goes to (0,1) and then to (10,1), while b * a gives
    // (0,11).
    const Transform ab = a * b;
    EXPECT_TRUE(Near(Mapped(ab, {1, 0}), {10, 1}));
    EXPECT_TRUE(Near(Mapped(b * a, {1, 0}), {0, 11}));
    EXPECT_EQ(ab.Get_Type(), Transform::ROTATE | Transform::COLOR | Transform::MOVE | Transform::TRANSPARENCY);
    // Colours multiply channel by channel, so red comes from a and alpha from b.
    EXPECT_EQ(ab.Get_Color(), Color(0.5f, 1, 1, 0.5f));

    // The same as doing b's operations on a directly.
    Transform direct = a;
    direct.Move(10, 0);
    // b's matrix holds only a move, so applying it after a matches calling Move on a copy of a.
    EXPECT_TRUE(Near(ab.Get_Matrix(), direct.Get_Matrix()));

    Transform assigned = a;
    assigned *= b;
    EXPECT_TRUE(Near(assigned.Get_Matrix(), ab.Get_Matrix(), 0));
    EXPECT_EQ(assigned.Get_Type(), ab.Get_Type());
}

TEST(Transform, InverseMatrixUndoesTheTransform)
{
    Transform t;
    t.Scale(2, 0.5f);
    t.Rotate(30);
    t.Shear(0.25f, 0);
    t.Horizontal_Mirror();
    t.Move(-7, 12);

    Transform back;
    // The non-const Get_Matrix is assignable, so back receives the inverse matrix directly.
    back.Get_Matrix() = t.Get_Matrix().Inverse();
    for (const Vector2f& p : {Vector2f(0, 0), Vector2f(3, -4), Vector2f(-100, 250)}) {
        EXPECT_TRUE(Near(Mapped(back, Mapped(t, p)), p, 1e-4f));
        // t * back runs t and then back, which returns each point to itself; 1e-4 absorbs rounding
        // on points as large as (-100,250).
        EXPECT_TRUE(Near(Mapped(t * back, p), p, 1e-4f));
    }
}

TEST(Transform, ResetReturnsToTheIdentity)
{
    Transform t;
    t.Move(3, 4);
    t.Rotate(20);
    t.Modulate_Transparency(0.1f);
    // Reset clears matrix, colour and type together.
    t.Reset();
    EXPECT_EQ(t.Get_Type(), 0);
    EXPECT_EQ(t.Get_Color(), Color(1, 1, 1, 1));
    EXPECT_TRUE(Near(t.Get_Matrix(), MathTest::Identity3(), 0));
    t.Scale(2);
    // Set_Identity also clears the scale bit set just before.
    t.Set_Identity();
    EXPECT_EQ(t.Get_Type(), 0);
}

} // namespace
