#include "engine/core/math/Color.h"

#include <algorithm>
#include <cmath>

namespace {

float Byte_Channel(std::uint32_t value, int shift)
{
    return static_cast<float>((value >> shift) & 0xFFu) / 255.0f;
}

std::uint8_t Channel_Byte(float channel)
{
    return static_cast<std::uint8_t>(static_cast<int>(channel * 255.0f));
}

} // namespace

Color Color::RGB8(std::uint32_t value)
{
    return {Byte_Channel(value, 16), Byte_Channel(value, 8), Byte_Channel(value, 0), 1.0f};
}

Color Color::RGBA8(std::uint32_t value)
{
    return {Byte_Channel(value, 24), Byte_Channel(value, 16), Byte_Channel(value, 8), Byte_Channel(value, 0)};
}

Color Color::HSV(float h, float s, float v)
{
    if (s == 0.0f)
        return {v, v, v, 1.0f};

    // Whole turns come off exactly; a hue that is no number at all counts as
    // red rather than reaching the sector switch undefined.
    if (!std::isfinite(h))
        h = 0.0f;
    h = std::fmod(h, 360.0f);
    if (h < 0.0f)
        h += 360.0f;

    h /= 60.0f;
    const int i = static_cast<int>(std::floor(h));
    float f = h - static_cast<float>(i);
    // In even sectors the middle channel falls instead of rising.
    if (i % 2 == 0)
        f = 1.0f - f;
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);

    switch (i) {
    case 1: return {q, v, p, 1.0f};
    case 2: return {p, v, q, 1.0f};
    case 3: return {p, q, v, 1.0f};
    case 4: return {q, p, v, 1.0f};
    case 5: return {v, p, q, 1.0f};
    default: return {v, q, p, 1.0f}; // sector 0, and 6 when a hue just below 0 rounds up to 360
    }
}

void Color::ToHSV(float& h, float& s, float& v) const
{
    v = std::max({r, g, b});
    const float d = v - std::min({r, g, b});
    // Black and greys have no hue: report them like HSV reads them back.
    if (v <= 0.0f || d == 0.0f) {
        s = 0.0f;
        h = -1.0f;
        return;
    }
    s = d / v;
    const float k = 60.0f / d;
    if (v == r)
        h = b < g ? k * (g - b) : k * (g - b) + 360.0f;
    else if (v == g)
        h = k * (b - r) + 120.0f;
    else
        h = k * (r - g) + 240.0f;
}

std::array<std::uint8_t, 4> Color::To_Bytes() const
{
    return {Channel_Byte(r), Channel_Byte(g), Channel_Byte(b), Channel_Byte(a)};
}

void Color::Clamp()
{
    r = std::clamp(r, 0.0f, 1.0f);
    g = std::clamp(g, 0.0f, 1.0f);
    b = std::clamp(b, 0.0f, 1.0f);
    a = std::clamp(a, 0.0f, 1.0f);
}
