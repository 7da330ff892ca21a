/*
 * Checks rounding up to powers of two and to the square side that holds the longer of two sides; a
 * result of 0 signals the value cannot fit in 32 bits.
 */
#include "engine/graphics/texture/TextureSize.h"

#include <gtest/gtest.h>

TEST(TextureSize, NextPowerOfTwo)
{
    // Zero rounds up to 1, and powers of two map to themselves; 2^31 + 1 has no 32-bit power of
    // two above it, so it gives 0.
    const std::pair<unsigned, unsigned> cases[] = {
        {0, 1}, {1, 1}, {2, 2}, {3, 4}, {255, 256}, {256, 256}, {257, 512}, {300, 512}, {1u << 31, 1u << 31}, {(1u << 31) + 1, 0},
    };
    for (auto [value, expected] : cases)
        EXPECT_EQ(TextureSize::Next_Power_Of_Two(value), expected) << value;
}

TEST(TextureSize, SquareSideFitsTheLongerSide)
{
    struct Case
    {
        unsigned width, height, side;
    };
    const Case cases[] = {
        {300, 40, 512}, {40, 300, 512}, {512, 512, 512}, {513, 1, 1024}, {1, 1, 1}, {0, 0, 1}, {800, 600, 1024},
        {0xFFFFFFFF, 4, 0}, // no texture can hold it
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextureSize::Square_Side(c.width, c.height), c.side) << c.width << " x " << c.height;
}
