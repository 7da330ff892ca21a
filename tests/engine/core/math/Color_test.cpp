/*
 * Tests Color conversions and arithmetic. HSV is turned into RGB around the whole hue wheel, and
 * hues outside 0 to 360 are wrapped. ToHSV does the reverse and reports a hue of -1 for colours
 * without one, and round trips must go both ways. Further tests cover building a colour from
 * packed 32-bit values, turning it into bytes, clamping and the channel-wise operators.
 * Parameterised suites hold the table cases, and approximate comparisons use Near from
 * MathTestSupport.h.
 */
#include "engine/core/math/Color.h"

#include "MathTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using MathTest::Near;

struct HueCase
{
    float hue;
    Color expected;
};

class ColorHsv : public testing::TestWithParam<HueCase> {};

TEST_P(ColorHsv, FullySaturatedHues)
{
    // Compared within MathTest::TOLERANCE rather than exactly.
    EXPECT_TRUE(Near(Color::HSV(GetParam().hue, 1, 1), GetParam().expected)) << "hue " << GetParam().hue;
}

INSTANTIATE_TEST_SUITE_P(AroundTheWheel, ColorHsv,
                         testing::Values(HueCase{0, {1, 0, 0, 1}}, HueCase{30, {1, 0.5f, 0, 1}},
                                         HueCase{60, {1, 1, 0, 1}}, HueCase{90, {0.5f, 1, 0, 1}},
                                         HueCase{120, {0, 1, 0, 1}}, HueCase{180, {0, 1, 1, 1}},
                                         HueCase{240, {0, 0, 1, 1}}, HueCase{300, {1, 0, 1, 1}},
                                         HueCase{330, {1, 0, 0.5f, 1}}, HueCase{360, {1, 0, 0, 1}}));

TEST(Color, HsvTakesWholeTurnsOffTheHue)
{
    // Whole turns are removed from the hue, and the results must match exactly: 765 acts as 45
    // (765 - 2 × 360), and -10 acts as 350.
    EXPECT_EQ(Color::HSV(370, 1, 1), Color::HSV(10, 1, 1));
    EXPECT_EQ(Color::HSV(-10, 1, 1), Color::HSV(350, 1, 1));
    EXPECT_EQ(Color::HSV(765, 0.5f, 0.8f), Color::HSV(45, 0.5f, 0.8f));
    EXPECT_EQ(Color::HSV(-360, 1, 1), Color::HSV(0, 1, 1));
    // A hue a hair below zero lands on 360 itself: still red.
    EXPECT_TRUE(Near(Color::HSV(-1e-6f, 1, 1), {1, 0, 0, 1}));
}

TEST(Color, HsvWithoutSaturationIsGreyWhateverTheHue)
{
    for (float hue : {0.0f, 75.0f, 360.0f, -1.0f, 1e30f})
        EXPECT_EQ(Color::HSV(hue, 0, 0.5f), Color(0.5f, 0.5f, 0.5f, 1)) << "hue " << hue;
}

TEST(Color, HsvScalesBySaturationAndValue)
{
    // At hue 0 with saturation 0.5 and value 0.8, red is 0.8 and the others are 0.8 × (1 - 0.5) =
    // 0.4.
    EXPECT_TRUE(Near(Color::HSV(0, 0.5f, 0.8f), {0.8f, 0.4f, 0.4f, 1}));
    EXPECT_TRUE(Near(Color::HSV(200, 1, 0), {0, 0, 0, 1}));
}

struct ToHsvCase
{
    Color color;
    float h, s, v;
};

class ColorToHsv : public testing::TestWithParam<ToHsvCase> {};

TEST_P(ColorToHsv, Reads)
{
    const ToHsvCase& c = GetParam();
    float h = 0, s = 0, v = 0;
    // One table case has alpha 0.5 and the same result as opaque green, so alpha plays no part.
    // For (0.4, 0.2, 0.1) the value is the largest channel, 0.4, the saturation is (0.4 - 0.1) /
    // 0.4 = 0.75, and the hue is 60 × 0.1 / 0.3 = 20.
    c.color.ToHSV(h, s, v);
    EXPECT_NEAR(h, c.h, 1e-4f);
    EXPECT_NEAR(s, c.s, 1e-6f);
    EXPECT_NEAR(v, c.v, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(Cases, ColorToHsv,
                         testing::Values(ToHsvCase{{1, 0, 0, 1}, 360, 1, 1}, // pure red is 360, not 0
                                         ToHsvCase{{1, 1, 0, 1}, 60, 1, 1},
                                         ToHsvCase{{0, 1, 0, 0.5f}, 120, 1, 1},
                                         ToHsvCase{{0, 1, 1, 1}, 180, 1, 1},
                                         ToHsvCase{{0, 0, 1, 1}, 240, 1, 1},
                                         ToHsvCase{{1, 0, 1, 1}, 300, 1, 1},
                                         ToHsvCase{{1, 0.5f, 0.5f, 1}, 360, 0.5f, 1},
                                         ToHsvCase{{0.4f, 0.2f, 0.1f, 1}, 20, 0.75f, 0.4f},
                                         ToHsvCase{{0, 0, 0, 1}, -1, 0, 0},        // black: no hue
                                         ToHsvCase{{0.5f, 0.5f, 0.5f, 1}, -1, 0, 0.5f})); // grey: no hue

TEST(Color, HsvRoundTrip)
{
    // Starting at 3.75 and stepping by 7.5 keeps every hue strictly between 0 and 360, so red's
    // reported 360 never meets an input of 0.
    for (float hue = 3.75f; hue <= 360.0f; hue += 7.5f)
        for (float saturation : {0.25f, 0.5f, 1.0f})
            for (float value : {0.3f, 1.0f}) {
                const Color c = Color::HSV(hue, saturation, value);
                float h = 0, s = 0, v = 0;
                c.ToHSV(h, s, v);
                EXPECT_NEAR(h, hue, 1e-3f) << hue << " " << saturation << " " << value;
                EXPECT_NEAR(s, saturation, 1e-5f) << hue << " " << saturation << " " << value;
                EXPECT_NEAR(v, value, 1e-6f) << hue << " " << saturation << " " << value;
                EXPECT_TRUE(Near(Color::HSV(h, s, v), c));
            }

    // Colours without a hue come back too.
    for (const Color& c : {Color(0, 0, 0, 1), Color(0.25f, 0.25f, 0.25f, 1), Color(1, 1, 1, 1)}) {
        float h = 0, s = 0, v = 0;
        c.ToHSV(h, s, v);
        // Black, grey and white come back with hue -1 and saturation 0, and HSV turns them back
        // into the exact same colour.
        EXPECT_EQ(Color::HSV(h, s, v), c);
    }
}

TEST(Color, FromPackedBytes)
{
    // The packed value is 0xRRGGBBAA, red in the top byte and alpha in the lowest; RGB8 takes
    // 0xRRGGBB and gives alpha 1.
    EXPECT_EQ(Color::RGBA8(0xFF000080u), Color(1, 0, 0, 128.0f / 255.0f));
    EXPECT_EQ(Color::RGBA8(0x00FF8000u), Color(0, 1, 128.0f / 255.0f, 0));
    EXPECT_EQ(Color::RGB8(0x0080FFu), Color(0, 128.0f / 255.0f, 1, 1));
    // RGB8 ignores anything above the three colour bytes.
    EXPECT_EQ(Color::RGB8(0xAB0080FFu), Color::RGB8(0x0080FFu));
}

TEST(Color, ToBytesTruncatesTowardZero)
{
    // Each channel times 255 is truncated: 0.5 gives 127.5, so 127, and 0.999 gives 254.745, so
    // 254. The loop below puts a byte in both red and alpha and checks that alpha reads back
    // unchanged.
    const auto bytes = Color(1, 0.5f, 0.999f, 0).To_Bytes();
    EXPECT_EQ(bytes[0], 255);
    EXPECT_EQ(bytes[1], 127);
    EXPECT_EQ(bytes[2], 254);
    EXPECT_EQ(bytes[3], 0);

    // Every byte survives a trip through a colour.
    for (unsigned byte = 0; byte < 256; ++byte)
        EXPECT_EQ(Color::RGBA8(byte << 24 | byte).To_Bytes()[3], byte);
}

TEST(Color, Clamp)
{
    Color c(-0.5f, 1.5f, 0.3f, 2);
    // Every channel is clamped to 0 through 1, alpha included.
    c.Clamp();
    EXPECT_EQ(c, Color(0, 1, 0.3f, 1));
}

TEST(Color, ArithmeticIsChannelByChannelAlphaIncluded)
{
    const Color a(0.5f, 0.25f, 1, 0.5f);
    const Color b(0.5f, 0.5f, 0.5f, 0.5f);
    EXPECT_EQ(a * b, Color(0.25f, 0.125f, 0.5f, 0.25f));
    EXPECT_EQ(a + b, Color(1, 0.75f, 1.5f, 1));
    EXPECT_EQ(a - b, Color(0, -0.25f, 0.5f, 0));

    Color c = a;
    // Traced: a * b is (0.25, 0.125, 0.5, 0.25), adding b gives (0.75, 0.625, 1, 0.75), and
    // subtracting a leaves (0.25, 0.375, 0, 0.25).
    c *= b;
    c += b;
    c -= a;
    EXPECT_EQ(c, Color(0.25f, 0.375f, 0, 0.25f));
    c *= 4.0f;
    EXPECT_EQ(c, Color(1, 1.5f, 0, 1));
    c /= 2.0f;
    EXPECT_EQ(c, Color(0.5f, 0.75f, 0, 0.5f));

    // Equality is exact, with no tolerance.
    EXPECT_NE(Color(1, 1, 1, 1), Color(1, 1, 1, 0.9999999f));
}

} // namespace
