#include "engine/graphics/image/Image.h"
#include "engine/graphics/texture/DxtEncoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

using Rgba = std::array<std::uint8_t, 4>;
using Pixels = std::array<std::uint8_t, 64>;

Pixels Block(const std::array<Rgba, 16>& pixels)
{
    Pixels block;
    for (int i = 0; i < 16; ++i)
        std::copy(pixels[i].begin(), pixels[i].end(), block.begin() + 4 * i);
    return block;
}

// Pixels 0-7 (the top two rows) one colour, 8-15 the other.
Pixels Halves(Rgba top, Rgba bottom)
{
    std::array<Rgba, 16> pixels;
    for (int i = 0; i < 16; ++i)
        pixels[i] = i < 8 ? top : bottom;
    return Block(pixels);
}

Pixels Solid(Rgba colour)
{
    return Halves(colour, colour);
}

template <size_t N>
std::string Hex(const std::array<std::uint8_t, N>& bytes)
{
    std::string text;
    char digits[4];
    for (std::uint8_t b : bytes) {
        std::snprintf(digits, sizeof digits, "%02X ", b);
        text += digits;
    }
    text.pop_back();
    return text;
}

// A reference decoder: what any graphics card makes of a block.
Rgba Expand(std::uint16_t c)
{
    const int r = c >> 11, g = (c >> 5) & 63, b = c & 31;
    return {std::uint8_t((r << 3) | (r >> 2)), std::uint8_t((g << 2) | (g >> 4)), std::uint8_t((b << 3) | (b >> 2)), 255};
}

std::array<Rgba, 16> Decode_Colours(const std::uint8_t* block)
{
    const std::uint16_t c0 = block[0] | (block[1] << 8), c1 = block[2] | (block[3] << 8);
    const std::uint32_t indices = block[4] | (block[5] << 8) | (block[6] << 16) | (std::uint32_t(block[7]) << 24);
    const Rgba e0 = Expand(c0), e1 = Expand(c1);
    std::array<Rgba, 4> palette{e0, e1, {}, {}};
    for (int c = 0; c < 3; ++c) {
        if (c0 > c1) {
            palette[2][c] = std::uint8_t((2 * e0[c] + e1[c]) / 3);
            palette[3][c] = std::uint8_t((e0[c] + 2 * e1[c]) / 3);
        } else {
            palette[2][c] = std::uint8_t((e0[c] + e1[c]) / 2);
            palette[3][c] = 0;
        }
    }
    palette[2][3] = 255;
    palette[3][3] = c0 > c1 ? 255 : 0;
    std::array<Rgba, 16> pixels;
    for (int i = 0; i < 16; ++i)
        pixels[i] = palette[(indices >> (2 * i)) & 3];
    return pixels;
}

std::array<std::uint8_t, 16> Decode_Alpha(const std::uint8_t* block)
{
    const int a0 = block[0], a1 = block[1];
    int palette[8] = {a0, a1};
    for (int i = 1; i < 7; ++i)
        palette[i + 1] = a0 > a1 ? ((7 - i) * a0 + i * a1) / 7 : (i < 5 ? ((5 - i) * a0 + i * a1) / 5 : (i == 5 ? 0 : 255));
    std::uint64_t bits = 0;
    for (int i = 0; i < 6; ++i)
        bits |= std::uint64_t(block[2 + i]) << (8 * i);
    std::array<std::uint8_t, 16> alphas;
    for (int i = 0; i < 16; ++i)
        alphas[i] = static_cast<std::uint8_t>(palette[(bits >> (3 * i)) & 7]);
    return alphas;
}

} // namespace

TEST(DxtEncoder, KnownColourBlocks)
{
    struct Case
    {
        const char* name;
        Pixels pixels;
        const char* dxt1;
    };
    const Case cases[] = {
        // One colour: c0 and c1 from the single-colour match, every index 2.
        {"black", Solid({0, 0, 0, 255}), "00 00 00 00 AA AA AA AA"},
        {"white", Solid({255, 255, 255, 255}), "FF FF FF FF AA AA AA AA"},
        {"red", Solid({255, 0, 0, 255}), "00 F8 00 F8 AA AA AA AA"},
        // 4 has no exact code in 5 bits: red and blue take codes 1 and 0,
        // whose third-way point is 5; green has code 1 = 4 exactly.
        {"dark grey", Solid({4, 4, 4, 255}), "21 08 20 00 AA AA AA AA"},
        // Two colours along the grey axis: the ends are the extremes, white
        // pixels index 0 and black ones 1.
        {"white over black", Halves({255, 255, 255, 255}, {0, 0, 0, 255}), "FF FF 00 00 00 00 55 55"},
        // Red and green pull in opposite directions, the power iteration
        // dies out and the fixed axis picks green as c0; green < red as
        // 16-bit numbers, so the ends swap and the indices with them.
        {"red over green", Halves({255, 0, 0, 255}, {0, 255, 0, 255}), "00 F8 E0 07 00 00 55 55"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Hex(DxtEncoder::Encode_DXT1(c.pixels.data())), c.dxt1) << c.name;
}

TEST(DxtEncoder, KnownAlphaBlocks)
{
    struct Case
    {
        const char* name;
        Pixels pixels;
        const char* dxt5;
    };
    const Case cases[] = {
        // Largest 255, smallest 0; opaque pixels index 0, transparent ones 1.
        // The colours are all white but the pixels differ in alpha, so the
        // colour block goes the long way and ends with c0 = c1, indices 0.
        {"opaque over transparent", Halves({255, 255, 255, 255}, {255, 255, 255, 0}),
         "FF 00 00 00 00 49 92 24 FF FF FF FF 00 00 00 00"},
        // One alpha: every index 1 (the smallest, equal to the largest).
        {"uniform alpha", Solid({255, 255, 255, 77}), "4D 4D 49 92 24 49 92 24 FF FF FF FF AA AA AA AA"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Hex(DxtEncoder::Encode_DXT5(c.pixels.data())), c.dxt5) << c.name;
}

TEST(DxtEncoder, EveryAlphaLandsOnTheNearestStep)
{
    // Smallest 0 and largest 255 fixed by two pixels; the other fourteen try
    // every alpha in turn against the decoder's eight-step palette.
    for (int alpha = 0; alpha < 256; ++alpha) {
        std::array<Rgba, 16> pixels;
        pixels.fill({10, 20, 30, std::uint8_t(alpha)});
        pixels[0][3] = 0;
        pixels[15][3] = 255;
        const Pixels block = Block(pixels);
        const DxtEncoder::Dxt5Block encoded = DxtEncoder::Encode_DXT5(block.data());
        const auto decoded = Decode_Alpha(encoded.data());
        for (int i = 0; i < 16; ++i)
            ASSERT_LE(std::abs(decoded[i] - block[4 * i + 3]), 255 / 14 + 1) << "alpha " << alpha << " pixel " << i;
    }
}

TEST(DxtEncoder, BlocksDecodeCloseToTheirPixelsInFourColourMode)
{
    std::mt19937 random(1234);
    std::uniform_int_distribution<int> byte(0, 255), code5(0, 31), code6(0, 63), pick(0, 1);
    for (int round = 0; round < 2000; ++round) {
        std::array<Rgba, 16> pixels;
        int range = 0;
        if (round % 2 == 0) {
            // Two colours a card can show exactly, scattered over the block:
            // they must come back exactly.
            const Rgba a = Expand(static_cast<std::uint16_t>((code5(random) << 11) | (code6(random) << 5) | code5(random)));
            const Rgba b = Expand(static_cast<std::uint16_t>((code5(random) << 11) | (code6(random) << 5) | code5(random)));
            for (Rgba& p : pixels)
                p = pick(random) ? a : b;
        } else {
            // A gradient along a line: off by at most a palette step.
            const Rgba a{std::uint8_t(byte(random)), std::uint8_t(byte(random)), std::uint8_t(byte(random)), 255};
            const Rgba b{std::uint8_t(byte(random)), std::uint8_t(byte(random)), std::uint8_t(byte(random)), 255};
            for (int i = 0; i < 16; ++i)
                for (int c = 0; c < 3; ++c)
                    pixels[i][c] = std::uint8_t(a[c] + (b[c] - a[c]) * i / 15);
            for (int c = 0; c < 3; ++c)
                range = std::max(range, std::abs(a[c] - b[c]));
            for (Rgba& p : pixels)
                p[3] = 255;
        }
        const Pixels block = Block(pixels);
        const DxtEncoder::Dxt1Block encoded = DxtEncoder::Encode_DXT1(block.data());
        const std::uint16_t c0 = encoded[0] | (encoded[1] << 8), c1 = encoded[2] | (encoded[3] << 8);
        const std::uint32_t indices = encoded[4] | (encoded[5] << 8) | (encoded[6] << 16) | (std::uint32_t(encoded[7]) << 24);
        // Never the three-colour mode's transparent black.
        if (c0 <= c1) {
            for (int i = 0; i < 16; ++i) {
                ASSERT_NE((indices >> (2 * i)) & 3, 3u) << "round " << round;
            }
        }

        const auto decoded = Decode_Colours(encoded.data());
        const int tolerance = round % 2 == 0 ? 0 : range / 6 + 8;
        for (int i = 0; i < 16; ++i)
            for (int c = 0; c < 3; ++c)
                ASSERT_LE(std::abs(decoded[i][c] - pixels[i][c]), tolerance)
                    << "round " << round << " pixel " << i << " channel " << c << ": " << Hex(encoded);
    }
}

TEST(DxtEncoder, RectanglesWidenToWholeBlocks)
{
    struct Case
    {
        Box2i in, out;
    };
    const Case cases[] = {
        {Box2i(1, 1, 5, 3), Box2i(0, 0, 8, 4)},
        {Box2i(4, 8, 8, 12), Box2i(4, 8, 8, 12)},
        {Box2i(-3, -1, 1, 2), Box2i(-4, -4, 4, 4)},
    };
    for (const Case& c : cases) {
        const Box2i widened = DxtEncoder::Widen_To_Blocks(c.in);
        EXPECT_TRUE(widened.x1 == c.out.x1 && widened.y1 == c.out.y1 && widened.x2 == c.out.x2 && widened.y2 == c.out.y2)
            << c.in.x1 << ", " << c.in.y1 << ", " << c.in.x2 << ", " << c.in.y2;
    }
}

TEST(DxtEncoder, EncodesARectangleBlockByBlock)
{
    // Left half red, right half blue: two blocks side by side.
    Image image(8, 4, 24);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            image.Put_Pixel(x, y, x < 4 ? Color(1.0f, 0.0f, 0.0f, 1.0f) : Color(0.0f, 0.0f, 1.0f, 1.0f));
    const auto red = DxtEncoder::Encode_DXT1(Solid({255, 0, 0, 255}).data());
    const auto blue = DxtEncoder::Encode_DXT1(Solid({0, 0, 255, 255}).data());
    std::vector<std::uint8_t> both(red.begin(), red.end());
    both.insert(both.end(), blue.begin(), blue.end());

    EXPECT_EQ(DxtEncoder::Encode_Rectangle(image, Box2i(0, 0, 8, 4), false), both);
    EXPECT_EQ(DxtEncoder::Encode_Rectangle(image, Box2i(1, 1, 5, 3), false), both) << "widened";
    EXPECT_EQ(DxtEncoder::Encode_Rectangle(image, Box2i(6, 0, 100, 100), false),
              std::vector<std::uint8_t>(blue.begin(), blue.end()))
        << "clipped to the image first";
    EXPECT_TRUE(DxtEncoder::Encode_Rectangle(image, Box2i(20, 20, 30, 30), false).empty());
    EXPECT_TRUE(DxtEncoder::Encode_Rectangle(image, Box2i(2, 2, 2, 3), false).empty());

    // A 2 x 2 mip level fills its block by repeating its edge pixels.
    Image tiny(2, 2, 32);
    tiny.Clear(Color(1.0f, 0.0f, 0.0f, 0.5f));
    const auto expected = DxtEncoder::Encode_DXT5(Solid({255, 0, 0, 128}).data());
    EXPECT_EQ(DxtEncoder::Encode_Rectangle(tiny, Box2i(0, 0, 2, 2), true),
              std::vector<std::uint8_t>(expected.begin(), expected.end()));
}
