/*
 * Support shared by the math tests. It has PrintTo overloads that gtest uses to print vectors,
 * colours and matrices in failure messages, and Near comparisons that allow each component to
 * differ by up to a tolerance and print both values when they fail. Identity3 builds an identity
 * matrix in one expression. Everything is inline, so several test files can include the header.
 */
#pragma once

#include "engine/core/math/Color.h"
#include "engine/core/math/Matrix3.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

// Readable failure messages for the math types (found by gtest through ADL).
inline void PrintTo(const Vector2f& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
inline void PrintTo(const Vector2i& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
inline void PrintTo(const Vector3f& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }
inline void PrintTo(const Color& c, std::ostream* os)
{
    *os << "rgba(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}
inline void PrintTo(const Matrix3f& m, std::ostream* os)
{
    *os << "[" << m.m00 << " " << m.m01 << " " << m.m02 << "; " << m.m10 << " " << m.m11 << " " << m.m12
        << "; " << m.m20 << " " << m.m21 << " " << m.m22 << "]";
}

namespace MathTest {

// Results of trigonometry are only close to the round numbers we expect.
inline constexpr float TOLERANCE = 1e-5f;

// Each component is checked on its own, not as a distance; a NaN component always fails, since no
// comparison with it is true.
inline testing::AssertionResult Near(const Vector2f& actual, const Vector2f& expected, float tolerance = TOLERANCE)
{
    if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << testing::PrintToString(actual) << " is not near "
                                       << testing::PrintToString(expected);
}

inline testing::AssertionResult Near(const Vector3f& actual, const Vector3f& expected, float tolerance = TOLERANCE)
{
    if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance &&
        std::fabs(actual.z - expected.z) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << testing::PrintToString(actual) << " is not near "
                                       << testing::PrintToString(expected);
}

inline testing::AssertionResult Near(const Color& actual, const Color& expected, float tolerance = TOLERANCE)
{
    if (std::fabs(actual.r - expected.r) <= tolerance && std::fabs(actual.g - expected.g) <= tolerance &&
        std::fabs(actual.b - expected.b) <= tolerance && std::fabs(actual.a - expected.a) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << testing::PrintToString(actual) << " is not near "
                                       << testing::PrintToString(expected);
}

// Lays both matrices' nine elements out in the same order so that one loop compares them; the
// first element out of tolerance ends the check.
inline testing::AssertionResult Near(const Matrix3f& actual, const Matrix3f& expected, float tolerance = TOLERANCE)
{
    const float a[9] = {actual.m00, actual.m01, actual.m02, actual.m10, actual.m11,
                        actual.m12, actual.m20, actual.m21, actual.m22};
    const float e[9] = {expected.m00, expected.m01, expected.m02, expected.m10, expected.m11,
                        expected.m12, expected.m20, expected.m21, expected.m22};
    for (int i = 0; i < 9; ++i)
        if (std::fabs(a[i] - e[i]) > tolerance)
            return testing::AssertionFailure() << testing::PrintToString(actual) << " is not near "
                                               << testing::PrintToString(expected);
    return testing::AssertionSuccess();
}

// Returns a matrix after Set_Identity, so an identity can be written inside an expectation.
inline Matrix3f Identity3()
{
    Matrix3f m;
    m.Set_Identity();
    return m;
}

} // namespace MathTest
