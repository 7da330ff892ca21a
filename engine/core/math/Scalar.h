#pragma once

// Numbers shared by every math type. The engine computes in single precision.
namespace Math {

// Below this, lengths and differences count as zero (the float epsilon).
inline constexpr float SMALL = 1.1920928955078125e-07f;

// The angle factors are float pi divided (or dividing) in double, as the game
// has always used them; every product is rounded back to float, so an angle
// maps to the same bits wherever it is converted.
inline constexpr double DEGREES_TO_RADIANS = 0.017453293005625408;
inline constexpr double RADIANS_TO_DEGREES = 57.29577791868205;

inline float Degrees_To_Radians(float degrees)
{
    return static_cast<float>(degrees * DEGREES_TO_RADIANS);
}

inline float Radians_To_Degrees(float radians)
{
    return static_cast<float>(radians * RADIANS_TO_DEGREES);
}

} // namespace Math
