#pragma once

#include <cstdint>

// Conversions between stored bytes and the 0..1 floats of Color.
namespace PixelMath {

inline float To_Unit(std::uint8_t byte)
{
    return static_cast<float>(byte) / 255.0f;
}

// Clamped and rounded to nearest, so a byte read with To_Unit writes back
// unchanged. NaN (a gamma of 0, a division by an empty count) gives 0
// rather than undefined behaviour in the conversion.
inline std::uint8_t To_Byte(float unit)
{
    if (!(unit > 0.0f))
        return 0;
    if (unit >= 1.0f)
        return 255;
    return static_cast<std::uint8_t>(unit * 255.0f + 0.5f);
}

// The same for values already in byte units.
inline std::uint8_t Clamp_Byte(float value)
{
    if (!(value > 0.0f))
        return 0;
    if (value >= 255.0f)
        return 255;
    return static_cast<std::uint8_t>(value + 0.5f);
}

} // namespace PixelMath
