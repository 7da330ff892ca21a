#pragma once

#include "engine/core/math/Scalar.h"

#include <cmath>

// Float 3D vector, used by the 3x3 matrices and the mesh code.
struct Vector3f
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    Vector3f() = default;
    Vector3f(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    bool operator==(const Vector3f& v) const
    {
        return std::fabs(x - v.x) < Math::SMALL && std::fabs(y - v.y) < Math::SMALL &&
               std::fabs(z - v.z) < Math::SMALL;
    }

    Vector3f operator+(const Vector3f& v) const { return {x + v.x, y + v.y, z + v.z}; }
    Vector3f operator-(const Vector3f& v) const { return {x - v.x, y - v.y, z - v.z}; }
    Vector3f operator-() const { return {-x, -y, -z}; }
    Vector3f& operator+=(const Vector3f& v) { x += v.x; y += v.y; z += v.z; return *this; }
    Vector3f& operator-=(const Vector3f& v) { x -= v.x; y -= v.y; z -= v.z; return *this; }
    Vector3f operator*(float s) const { return {x * s, y * s, z * s}; }
    Vector3f& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    Vector3f operator/(float s) const { return *this * (1.0f / s); }
    Vector3f& operator/=(float s) { return *this *= 1.0f / s; }

    float Dot(const Vector3f& v) const { return x * v.x + y * v.y + z * v.z; }
    float Square_Length() const { return x * x + y * y + z * z; }
    float Length() const { return std::sqrt(Square_Length()); }

    // Returns the length it had. Unlike Vector2f, a near-zero vector becomes
    // exactly zero, so a degenerate basis (Look_at, Orthonormalize) shows up
    // as zero rows instead of huge ones.
    float Normalize()
    {
        const float length = Length();
        if (length > Math::SMALL)
            *this /= length;
        else
            *this = Vector3f();
        return length;
    }
};

inline Vector3f Cross(const Vector3f& a, const Vector3f& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
