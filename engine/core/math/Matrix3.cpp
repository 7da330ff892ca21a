/*
 * Implements the 3x3 row-vector matrix. The builders clear the matrix with Set_Null and then fill
 * only the entries they need. Every matrix product, the two operators included, goes through
 * Multiply. Multiply reads both operands into local arrays before it writes out, so a matrix can
 * be multiplied into itself. The operators pass their operands swapped, so a * b applies b to a
 * point first and then a.
 */
#include "engine/core/math/Matrix3.h"

#include "engine/core/math/Scalar.h"

#include <cmath>

Matrix3f::Matrix3f(const Vector3f& row0, const Vector3f& row1, const Vector3f& row2)
    : m00(row0.x), m01(row0.y), m02(row0.z),
      m10(row1.x), m11(row1.y), m12(row1.z),
      m20(row2.x), m21(row2.y), m22(row2.z)
{
}

void Matrix3f::Multiply(const Matrix3f& a, const Matrix3f& b, Matrix3f& out)
{
    const float A[3][3] = {{a.m00, a.m01, a.m02}, {a.m10, a.m11, a.m12}, {a.m20, a.m21, a.m22}};
    const float B[3][3] = {{b.m00, b.m01, b.m02}, {b.m10, b.m11, b.m12}, {b.m20, b.m21, b.m22}};
    float C[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            C[i][j] = A[i][0] * B[0][j] + A[i][1] * B[1][j] + A[i][2] * B[2][j];
    // Written last, so out may be a or b.
    out = Matrix3f({C[0][0], C[0][1], C[0][2]}, {C[1][0], C[1][1], C[1][2]}, {C[2][0], C[2][1], C[2][2]});
}

void Matrix3f::Set_Scale(float x, float y, float z)
{
    Set_Null();
    m00 = x;
    m11 = y;
    m22 = z;
}

void Matrix3f::Set_Rotation_X(float angle)
{
    const float radians = Math::Degrees_To_Radians(angle);
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    Set_Null();
    m00 = 1.0f;
    m11 = c;
    m12 = s;
    m21 = -s;
    m22 = c;
}

void Matrix3f::Set_Rotation_Y(float angle)
{
    const float radians = Math::Degrees_To_Radians(angle);
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    Set_Null();
    m00 = c;
    m02 = -s;
    m11 = 1.0f;
    m20 = s;
    m22 = c;
}

// For 90 degrees c is about 0 and s is 1, so the row vector (1, 0) maps to (0, 1). In the same
// sense, the X builder turns y towards z and the Y builder turns z towards x.
void Matrix3f::Set_Rotation_Z(float angle)
{
    const float radians = Math::Degrees_To_Radians(angle);
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    Set_Null();
    m00 = c;
    m01 = s;
    m10 = -s;
    m11 = c;
    m22 = 1.0f;
}

// Column j gathers output coordinate j, so Scale(2, 1, 1) also doubles a 2D translation: a move by
// (3, 0) becomes a move by (6, 0).
void Matrix3f::Scale(float x, float y, float z)
{
    m00 *= x; m10 *= x; m20 *= x;
    m01 *= y; m11 *= y; m21 *= y;
    m02 *= z; m12 *= z; m22 *= z;
}

// A 2D point's implicit third coordinate of 1 carries the added row unchanged onto the output. The
// z part raises only m22, which the 2D point mapping never reads.
void Matrix3f::Move(float x, float y, float z)
{
    m20 += x;
    m21 += y;
    m22 += z;
}

Vector2f Matrix3f::operator*(const Vector2f& p) const
{
    return {p.x * m00 + p.y * m10 + m20, p.x * m01 + p.y * m11 + m21};
}

Vector3f Matrix3f::operator*(const Vector3f& v) const
{
    return {v.x * m00 + v.y * m10 + v.z * m20,
            v.x * m01 + v.y * m11 + v.z * m21,
            v.x * m02 + v.y * m12 + v.z * m22};
}

// Example: with this a move by (5, 0) and b a scale by 2, the point (1, 0) is scaled to (2, 0) by
// b and then moved to (7, 0).
Matrix3f Matrix3f::operator*(const Matrix3f& b) const
{
    Matrix3f result;
    Multiply(b, *this, result);
    return result;
}

Matrix3f& Matrix3f::operator*=(const Matrix3f& b)
{
    Multiply(b, *this, *this);
    return *this;
}

Matrix3f Matrix3f::operator*(float s) const
{
    Matrix3f result = *this;
    return result *= s;
}

Matrix3f& Matrix3f::operator*=(float s)
{
    m00 *= s; m01 *= s; m02 *= s;
    m10 *= s; m11 *= s; m12 *= s;
    m20 *= s; m21 *= s; m22 *= s;
    return *this;
}

// Keeps the upper 2x2 block and m22. Zeroing the third row drops the translation.
Matrix3f Matrix3f::Rotation2d() const
{
    Matrix3f result = *this;
    result.m02 = 0.0f;
    result.m12 = 0.0f;
    result.m20 = 0.0f;
    result.m21 = 0.0f;
    return result;
}

Matrix3f Matrix3f::Transposed() const
{
    return Matrix3f({m00, m10, m20}, {m01, m11, m21}, {m02, m12, m22});
}

float Matrix3f::Determinant() const
{
    return m00 * m11 * m22 + m01 * m12 * m20 + m02 * m10 * m21
         - m02 * m11 * m20 - m00 * m12 * m21 - m01 * m10 * m22;
}

// Each adjugate entry is a 2x2 cofactor, already transposed, so scaling by 1/det gives the
// inverse.
Matrix3f Matrix3f::Inverse() const
{
    const Matrix3f adjugate({m11 * m22 - m12 * m21, m02 * m21 - m01 * m22, m01 * m12 - m02 * m11},
                            {m12 * m20 - m10 * m22, m00 * m22 - m02 * m20, m02 * m10 - m00 * m12},
                            {m10 * m21 - m11 * m20, m01 * m20 - m00 * m21, m00 * m11 - m01 * m10});
    return adjugate * (1.0f / Determinant());
}

// z points from target to eye, x is up crossed with z, and y completes the basis. Each axis is
// stored down a column.
void Matrix3f::Look_at(const Vector3f& eye, const Vector3f& target, const Vector3f& up)
{
    Vector3f z = eye - target;
    z.Normalize();
    Vector3f x = Cross(up, z);
    x.Normalize();
    Vector3f y = Cross(z, x);
    y.Normalize();
    *this = Matrix3f({x.x, y.x, z.x}, {x.y, y.y, z.y}, {x.z, y.z, z.z});
}

// Row 0 keeps its direction and row 1 only fixes the plane. The old third row, any 2D translation
// included, is never read: it is rebuilt from the cross product.
void Matrix3f::Orthonormalize()
{
    Vector3f r0(m00, m01, m02);
    r0.Normalize();
    Vector3f r2 = Cross(r0, Vector3f(m10, m11, m12));
    r2.Normalize();
    Vector3f r1 = Cross(r2, r0);
    r1.Normalize();
    *this = Matrix3f(r0, r1, r2);
}

void Matrix3f::Affine_Inverse_Mapping_2d(const Vector2f& p0, const Vector2f& p1, const Vector2f& p2)
{
    // The determinant of the rows (p.x, p.y, 1): twice the signed triangle area.
    const float d = (p1.x - p0.x) * p2.y + (p0.x - p2.x) * p1.y + (p2.x - p1.x) * p0.y;
    if (d == 0.0f) {
        Set_Null();
        return;
    }
    // Example: p0 (0, 0), p1 (1, 0) and p2 (0, 1) give d = 1 and rows (-1, 1, 0), (-1, 0, 1), (1,
    // 0, 0). The point (1, 0, 1) then weighs (0, 1, 0), all of it on p1.
    const Matrix3f adjugate({p1.y - p2.y, p2.y - p0.y, p0.y - p1.y},
                            {p2.x - p1.x, p0.x - p2.x, p1.x - p0.x},
                            {p1.x * p2.y - p2.x * p1.y, p2.x * p0.y - p0.x * p2.y, p0.x * p1.y - p1.x * p0.y});
    *this = adjugate * (1.0f / d);
}
