/*
 * Shared helpers for image tests. They give gtest printers and box equality for engine types, and,
 * inside ImageTest, builders and readers that work on raw stored bytes. Pixels are set and read
 * through Get_Row at the view's bytes per pixel, so 24- and 32-bit images share one path. Bytes
 * pads 24-bit pixels with alpha 255, so both depths compare as four-byte Rgba arrays. Tests build
 * an image with Filled or Pattern, save or crop it, and compare All_Bytes of the result with the
 * source.
 */
#pragma once

#include "engine/graphics/image/Image.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <vector>

inline void PrintTo(const Color& c, std::ostream* os)
{
    *os << "rgba(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

inline void PrintTo(const Box2i& b, std::ostream* os)
{
    *os << "(" << b.x1 << ", " << b.y1 << ")-(" << b.x2 << ", " << b.y2 << ")";
}

inline bool operator==(const Box2i& a, const Box2i& b)
{
    // This lets EXPECT_EQ compare boxes, while PrintTo makes the failure output readable.
    return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
}

namespace ImageTest {

using Rgba = std::array<std::uint8_t, 4>;

// An image of one colour, given as bytes.
inline Image Filled(unsigned width, unsigned height, unsigned bpp, Rgba rgba = {0, 0, 0, 0})
{
    Image image(width, height, bpp);
    // step is 3 for 24 bits and 4 for 32. Channels past step are ignored, so a 24-bit Filled never
    // stores the alpha it was given.
    const int step = static_cast<int>(bpp / 8);
    for (unsigned y = 0; y < height; ++y)
        for (unsigned x = 0; x < width; ++x)
            for (int c = 0; c < step; ++c)
                image.Get_Row(static_cast<int>(y))[x * step + c] = rgba[c];
    return image;
}

inline void Set(Overlay& view, int x, int y, Rgba rgba)
{
    // Only the first step bytes of rgba are written, at pixel index x. x and y must lie inside the
    // view.
    const int step = view.Get_Bytes_Per_Pixel();
    for (int c = 0; c < step; ++c)
        view.Get_Row(y)[x * step + c] = rgba[c];
}

// The stored bytes of one pixel; alpha 255 for 24 bits so that both depths compare alike.
inline Rgba Bytes(const Overlay& view, int x, int y)
{
    const int step = view.Get_Bytes_Per_Pixel();
    const std::uint8_t* p = view.Get_Row(y) + x * step;
    // Three-byte pixels report alpha 255, so an image saved at 24 bits matches its reloaded copy.
    return {p[0], p[1], p[2], step == 4 ? p[3] : std::uint8_t(255)};
}

// Every stored pixel, row by row, for whole-image comparisons.
inline std::vector<Rgba> All_Bytes(const Overlay& view)
{
    std::vector<Rgba> pixels;
    for (int y = 0; y < static_cast<int>(view.Get_Height()); ++y)
        for (int x = 0; x < static_cast<int>(view.Get_Width()); ++x)
            pixels.push_back(Bytes(view, x, y));
    return pixels;
}

// A small picture where every pixel differs from every other.
inline Image Pattern(unsigned width, unsigned height, unsigned bpp)
{
    Image image(width, height, bpp);
    for (int y = 0; y < static_cast<int>(height); ++y)
        for (int x = 0; x < static_cast<int>(width); ++x)
            Set(image, x, y,
                {static_cast<std::uint8_t>(x * 37 + y * 11), static_cast<std::uint8_t>(255 - x * 13 - y * 29),
                 static_cast<std::uint8_t>(x * y * 7 + 3), static_cast<std::uint8_t>(40 + x * 20 + y * 5)});
    return image;
}

inline testing::AssertionResult Near(Rgba actual, Rgba expected, int tolerance)
{
    // Channels are promoted to int before subtracting, so differences cannot wrap. Alpha is
    // checked too.
    for (int c = 0; c < 4; ++c)
        if (std::abs(actual[c] - expected[c]) > tolerance)
            return testing::AssertionFailure()
                   << "(" << int(actual[0]) << ", " << int(actual[1]) << ", " << int(actual[2]) << ", " << int(actual[3])
                   << ") is not within " << tolerance << " of (" << int(expected[0]) << ", " << int(expected[1]) << ", "
                   << int(expected[2]) << ", " << int(expected[3]) << ")";
    return testing::AssertionSuccess();
}

} // namespace ImageTest
