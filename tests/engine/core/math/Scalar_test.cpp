#include "engine/core/math/Scalar.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

TEST(Scalar, DegreesConvertWithTheGameFactorRoundedOnce)
{
    // Float pi over 180, multiplied in double: for 10 degrees this is one
    // float step above the correctly rounded 10 * pi / 180.
    EXPECT_EQ(Math::Degrees_To_Radians(10.0f), 0.174532935f);
    EXPECT_NE(Math::Degrees_To_Radians(10.0f), static_cast<float>(10.0 * std::numbers::pi / 180.0));
    EXPECT_EQ(Math::Degrees_To_Radians(90.0f), static_cast<float>(std::numbers::pi / 2.0));
    EXPECT_EQ(Math::Radians_To_Degrees(static_cast<float>(std::numbers::pi)), 180.0f);
}

} // namespace
