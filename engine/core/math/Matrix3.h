#pragma once

#include "engine/core/math/Matrix2.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

// 3x3 matrix, row-major, for row vectors. As a 2D affine map the translation
// lives in the third row: x' = x*m00 + y*m10 + m20, y' = x*m01 + y*m11 + m21.
struct Matrix3f
{
    float m00 = 0.0f, m01 = 0.0f, m02 = 0.0f;
    float m10 = 0.0f, m11 = 0.0f, m12 = 0.0f;
    float m20 = 0.0f, m21 = 0.0f, m22 = 0.0f;

    Matrix3f() = default;
    Matrix3f(const Vector3f& row0, const Vector3f& row1, const Vector3f& row2);

    // out := a x b, the ordinary row-by-column product. Every product of the
    // engine goes through here so that all of them round alike.
    static void Multiply(const Matrix3f& a, const Matrix3f& b, Matrix3f& out);

    void Set_Null() { *this = Matrix3f(); }
    void Set_Identity() { Set_Scale(1.0f, 1.0f, 1.0f); }
    void Set_Scale(float x, float y, float z);
    void Set_Rotation_X(float angle);
    void Set_Rotation_Y(float angle);
    void Set_Rotation_Z(float angle);

    // Scales the columns, that is the output axes.
    void Scale(float x, float y, float z);
    void Scale(const Vector3f& v) { Scale(v.x, v.y, v.z); }

    // Adds to the third row: for a 2D map, a move in output space.
    void Move(float x, float y, float z);
    void Move(const Vector3f& v) { Move(v.x, v.y, v.z); }

    // Maps a 2D point (x, y, 1).
    Vector2f operator*(const Vector2f& p) const;
    Vector3f operator*(const Vector3f& v) const;

    // a * b maps a point through b first and then through a: the product b x a.
    Matrix3f operator*(const Matrix3f& b) const;
    Matrix3f& operator*=(const Matrix3f& b);
    Matrix3f operator*(float s) const;
    Matrix3f& operator*=(float s);

    Vector2f DirectorX() const { return {m00, m01}; }
    Vector2f DirectorY() const { return {m10, m11}; }
    Vector2f Displacement2d() const { return {m20, m21}; }
    // The 2D map without its translation.
    Matrix3f Rotation2d() const;
    Matrix2f RotationScale() const { return {m00, m01, m10, m11}; }

    Matrix3f Transposed() const;
    float Determinant() const;
    // Callers invert only regular matrices, so a zero determinant is not checked.
    Matrix3f Inverse() const;

    // A camera basis: its columns are the right, up and backward axes.
    void Look_at(const Vector3f& eye, const Vector3f& target, const Vector3f& up);
    void Orthonormalize();

    // Makes (x, y, 1) * this the barycentric weights of the point with respect
    // to the triangle p0 p1 p2; the zero matrix when the triangle is flat.
    void Affine_Inverse_Mapping_2d(const Vector2f& p0, const Vector2f& p1, const Vector2f& p2);
};
