#pragma once

#include "engine/core/math/Scalar.h"
#include "engine/core/math/Vector2.h"

#include <cmath>

// 2x2 matrix, row-major, for row vectors: the rotation and scale part of a
// 2D transform.
struct Matrix2f
{
    float m00 = 0.0f, m01 = 0.0f;
    float m10 = 0.0f, m11 = 0.0f;

    Matrix2f() = default;
    Matrix2f(float a00, float a01, float a10, float a11) : m00(a00), m01(a01), m10(a10), m11(a11) {}

    void Set_Null() { *this = Matrix2f(); }
    void Set_Identity() { *this = Matrix2f(1.0f, 0.0f, 0.0f, 1.0f); }
    void Set_Scale(float x, float y) { *this = Matrix2f(x, 0.0f, 0.0f, y); }

    // Same sense as Transform::Rotate: (1, 0) turns towards (0, 1).
    void Set_Rotation(float angle)
    {
        const float radians = Math::Degrees_To_Radians(angle);
        const float c = std::cos(radians);
        const float s = std::sin(radians);
        *this = Matrix2f(c, s, -s, c);
    }

    // Scales the rows, which for row vectors scales the input axes.
    void Scale(float x, float y)
    {
        m00 *= x; m01 *= x;
        m10 *= y; m11 *= y;
    }
    void Scale(const Vector2f& v) { Scale(v.x, v.y); }

    Vector2f operator*(const Vector2f& v) const { return {v.x * m00 + v.y * m10, v.x * m01 + v.y * m11}; }

    // As with Matrix3f, a * b maps a point through b first and then through a,
    // which is the row-by-column product b x a.
    Matrix2f operator*(const Matrix2f& b) const
    {
        return {b.m00 * m00 + b.m01 * m10, b.m00 * m01 + b.m01 * m11,
                b.m10 * m00 + b.m11 * m10, b.m10 * m01 + b.m11 * m11};
    }
    Matrix2f& operator*=(const Matrix2f& b) { return *this = *this * b; }

    Matrix2f operator*(float s) const { return {m00 * s, m01 * s, m10 * s, m11 * s}; }
    Matrix2f& operator*=(float s) { return *this = *this * s; }

    Matrix2f Transposed() const { return {m00, m10, m01, m11}; }
    float Determinant() const { return m00 * m11 - m10 * m01; }

    // Like Matrix3f::Inverse, for regular matrices only.
    Matrix2f Inverse() const { return Matrix2f(m11, -m01, -m10, m00) * (1.0f / Determinant()); }
};

inline const Matrix2f& Get_Matrix2fIdentity()
{
    static const Matrix2f identity(1.0f, 0.0f, 0.0f, 1.0f);
    return identity;
}
