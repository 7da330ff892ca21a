#pragma once

#include "engine/core/Exception.h"
#include "engine/core/math/Vector2.h"

#include <cmath>
#include <concepts>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>

// Checks of values read back from a saved file. The archive vouches for its
// blocks, lengths and counts, not for what the numbers mean: a damaged or
// hand-edited file can still hold state 97 or a NaN position. Whatever the
// game will later use as an index, a state, a size or a divisor is checked
// as it is read, and a bad one is refused with a Nimbo::Exception naming the
// class, the field and the value, e.g.
//     "Airplane: state 97 read back is not in 0..13"
// so that the loader can drop the half-read level instead of crashing later.
namespace ArchiveChecks {

[[noreturn]] inline void Refuse(const char* owner, const char* field, const std::string& value,
                                const std::string& expected)
{
    throw Nimbo::Exception(std::string(owner) + ": " + field + " " + value + " read back is " + expected);
}

inline std::string Float_Text(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// low <= value <= high.
template <std::integral T>
void Check_Range(T value, long long low, long long high, const char* owner, const char* field)
{
    if (value < low || value > high)
        Refuse(owner, field, std::to_string(value),
               "not in " + std::to_string(low) + ".." + std::to_string(high));
}

// low <= value <= high; NaN is refused too.
inline void Check_Range(float value, float low, float high, const char* owner, const char* field)
{
    if (!(value >= low && value <= high))
        Refuse(owner, field, Float_Text(value), "not in " + Float_Text(low) + ".." + Float_Text(high));
}

// Neither NaN nor infinite: such a value spreads into every position and
// timer it touches and never leaves.
inline void Check_Finite(const char* owner, std::initializer_list<std::pair<const char*, float>> fields)
{
    for (const auto& [field, value] : fields) {
        if (!std::isfinite(value))
            Refuse(owner, field, Float_Text(value), "not a finite number");
    }
}

inline void Check_Finite_Points(const char* owner, std::initializer_list<std::pair<const char*, Vector2f>> fields)
{
    for (const auto& [field, point] : fields) {
        if (!std::isfinite(point.x) || !std::isfinite(point.y))
            Refuse(owner, field, "(" + Float_Text(point.x) + ", " + Float_Text(point.y) + ")",
                   "not a finite point");
    }
}

} // namespace ArchiveChecks
