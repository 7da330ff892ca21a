#pragma once

#include <array>
#include <cstdint>

// RGBA colour, channels nominally in [0, 1]. Like a plain float, a default
// constructed colour holds no value until one is assigned.
struct Color
{
    float r;
    float g;
    float b;
    float a;

    Color() = default;
    Color(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}

    // From 0xRRGGBB, opaque.
    static Color RGB8(std::uint32_t value);
    // From 0xRRGGBBAA.
    static Color RGBA8(std::uint32_t value);
    // Hue in degrees (any number of turns), saturation and value in [0, 1]; opaque.
    static Color HSV(float h, float s, float v);

    // Hue in [0, 360], or -1 when the colour has none (black and greys);
    // pure red gives 360. Alpha is ignored.
    void ToHSV(float& h, float& s, float& v) const;

    // Each channel times 255, truncated, in the order r, g, b, a. Channels
    // outside [0, 1] wrap, so clamp first when they may stray.
    std::array<std::uint8_t, 4> To_Bytes() const;

    void Clamp();

    Color operator+(const Color& c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
    Color operator-(const Color& c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
    Color operator*(const Color& c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    Color& operator+=(const Color& c) { return *this = *this + c; }
    Color& operator-=(const Color& c) { return *this = *this - c; }
    Color& operator*=(const Color& c) { return *this = *this * c; }
    Color& operator*=(float s) { r *= s; g *= s; b *= s; a *= s; return *this; }
    Color& operator/=(float s) { r /= s; g /= s; b /= s; a /= s; return *this; }
    // Exact: renderers compare against white to skip modulation.
    bool operator==(const Color& c) const = default;
};
