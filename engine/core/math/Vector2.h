#pragma once

#include "engine/core/math/Scalar.h"

#include <cmath>

// Integer point or size: screen pixels, cells, clip corners.
struct Vector2i
{
    int x = 0;
    int y = 0;

    Vector2i() = default;
    Vector2i(int x_, int y_) : x(x_), y(y_) {}

    Vector2i operator+(const Vector2i& v) const { return {x + v.x, y + v.y}; }
    Vector2i operator-(const Vector2i& v) const { return {x - v.x, y - v.y}; }
    Vector2i& operator+=(const Vector2i& v) { x += v.x; y += v.y; return *this; }
    Vector2i& operator-=(const Vector2i& v) { x -= v.x; y -= v.y; return *this; }
    bool operator==(const Vector2i& v) const = default;
};

// Float point or direction. Points are row vectors throughout the engine.
struct Vector2f
{
    float x = 0.0f;
    float y = 0.0f;

    Vector2f() = default;
    Vector2f(float x_, float y_) : x(x_), y(y_) {}

    // Positions come out of float arithmetic, so equality tolerates rounding.
    bool operator==(const Vector2f& v) const
    {
        return std::fabs(x - v.x) < Math::SMALL && std::fabs(y - v.y) < Math::SMALL;
    }

    Vector2f operator+(const Vector2f& v) const { return {x + v.x, y + v.y}; }
    Vector2f operator-(const Vector2f& v) const { return {x - v.x, y - v.y}; }
    Vector2f operator-() const { return {-x, -y}; }
    Vector2f& operator+=(const Vector2f& v) { x += v.x; y += v.y; return *this; }
    Vector2f& operator-=(const Vector2f& v) { x -= v.x; y -= v.y; return *this; }
    Vector2f operator*(float s) const { return {x * s, y * s}; }
    Vector2f& operator*=(float s) { x *= s; y *= s; return *this; }
    // Division multiplies by the reciprocal: one divide instead of two.
    Vector2f operator/(float s) const { return *this * (1.0f / s); }
    Vector2f& operator/=(float s) { return *this *= 1.0f / s; }

    float Dot(const Vector2f& v) const { return x * v.x + y * v.y; }
    Vector2f Module(const Vector2f& v) const { return {x * v.x, y * v.y}; }
    // Perpendicular of the same length: (1, 0) gives (0, -1).
    Vector2f Tangent() const { return {y, -x}; }
    float Square_Length() const { return x * x + y * y; }
    float Length() const { return std::sqrt(Square_Length()); }

    // Returns the length it had; a near-zero vector is left as it is.
    float Normalize()
    {
        const float length = Length();
        if (length > Math::SMALL)
            *this /= length;
        return length;
    }

    // Direction in degrees, counted from +x towards +y; 0 for a near-zero vector.
    float Angle() const
    {
        const float length = Length();
        if (length < Math::SMALL)
            return 0.0f;
        const float a = Math::Radians_To_Degrees(std::acos(x / length));
        return y >= 0.0f ? a : 360.0f - a;
    }

    Vector2f Projection(const Vector2f& v) const { return v * (Dot(v) / v.Dot(v)); }
};

// The z of the 3D cross product; its sign tells on which side of a the b lies.
inline float Cross(const Vector2f& a, const Vector2f& b) { return a.x * b.y - a.y * b.x; }
