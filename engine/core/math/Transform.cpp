/*
 * Implements Transform's operations. Each one edits the affine matrix in place so that it acts
 * after what the transform already held, and each ORs its flag into mType. The colour operations
 * multiply mColor channel by channel. Composition merges the flags, multiplies the colours and
 * applies this matrix before the other.
 */
#include "engine/core/math/Transform.h"

#include "engine/core/math/Scalar.h"

#include <cmath>

const Transform& Transform::Get_Identity()
{
    static const Transform identity;
    return identity;
}

void Transform::Set_Identity()
{
    mType = 0;
    mColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
    mMatrix.Set_Identity();
}

void Transform::Move(float x, float y)
{
    mMatrix.m20 += x;
    mMatrix.m21 += y;
    mType |= MOVE;
}

// Every row turns, the translation included: after Move(10, 0), Rotate(90) carries the offset to
// (0, 10). turnedX is kept aside because the new y still needs the old x.
void Transform::Rotate(float angle)
{
    const float radians = Math::Degrees_To_Radians(angle);
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    auto turn = [c, s](float& x, float& y) {
        const float turnedX = x * c - y * s;
        y = x * s + y * c;
        x = turnedX;
    };
    turn(mMatrix.m00, mMatrix.m01);
    turn(mMatrix.m10, mMatrix.m11);
    turn(mMatrix.m20, mMatrix.m21);
    mType |= ROTATE;
}

void Transform::Scale(float x, float y)
{
    mMatrix.m00 *= x;
    mMatrix.m10 *= x;
    mMatrix.m20 *= x;
    mMatrix.m01 *= y;
    mMatrix.m11 *= y;
    mMatrix.m21 *= y;
    mType |= SCALE;
}

// Example: with translation (2, 3), Shear(1, 0) makes m20 equal 2 + 1 * 3 = 5 and leaves m21 at 3.
void Transform::Shear(float x, float y)
{
    mMatrix.m10 += x;
    mMatrix.m01 += y;
    mMatrix.m20 += x * mMatrix.m21;
    // Order matters: m21 takes the m20 sheared just above.
    mMatrix.m21 += y * mMatrix.m20;
    mType |= SHEAR;
}

// The translation is negated with the x column, so a sprite moved by (10, 0) ends up at (-10, 0).
void Transform::Horizontal_Mirror()
{
    mMatrix.m00 = -mMatrix.m00;
    mMatrix.m10 = -mMatrix.m10;
    mMatrix.m20 = -mMatrix.m20;
    mType |= HORIZONTAL_MIRROR;
}

void Transform::Vertical_Mirror()
{
    mMatrix.m01 = -mMatrix.m01;
    mMatrix.m11 = -mMatrix.m11;
    mMatrix.m21 = -mMatrix.m21;
    mType |= VERTICAL_MIRROR;
}

void Transform::Modulate_Color(const Color& color)
{
    mColor *= color;
    mType |= COLOR;
    // Only an exactly opaque factor lets the renderer skip blending.
    if (color.a != 1.0f)
        mType |= TRANSPARENCY;
}

void Transform::Modulate_Color(float r, float g, float b)
{
    mColor.r *= r;
    mColor.g *= g;
    mColor.b *= b;
}

// Unlike Modulate_Color, this sets TRANSPARENCY for any alpha, even 1.
void Transform::Modulate_Transparency(float alpha)
{
    mColor.a *= alpha;
    mType |= TRANSPARENCY;
}

void Transform::Apply(float& x, float& y) const
{
    const Vector2f p = mMatrix * Vector2f(x, y);
    x = p.x;
    y = p.y;
}

Transform Transform::operator*(const Transform& t) const
{
    Transform result;
    result.mType = mType | t.mType;
    result.mColor = mColor * t.mColor;
    // The plain product mMatrix x t.mMatrix: with row vectors, this first.
    Matrix3f::Multiply(mMatrix, t.mMatrix, result.mMatrix);
    return result;
}
