#include "ImageTestSupport.h"

#include <cmath>

using namespace ImageTest;

namespace {

// A 6 x 5 image whose middle 3 x 2 is the view under test; the ring around
// it must never change, whatever the view is asked to do.
class ViewInsideImage : public testing::TestWithParam<unsigned>
{
protected:
    ViewInsideImage() : image(Filled(6, 5, GetParam(), {9, 9, 9, 9})), view(image.Create_Overlay(Box2i(2, 1, 5, 3))) {}

    void Expect_Ring_Untouched() const
    {
        for (int y = 0; y < 5; ++y) {
            for (int x = 0; x < 6; ++x) {
                if (!Box2i(2, 1, 5, 3).Contains(x, y)) {
                    EXPECT_EQ(Bytes(image, x, y)[0], 9) << x << ", " << y;
                }
            }
        }
    }

    Image image;
    Overlay view;
};

} // namespace

TEST_P(ViewInsideImage, SharesThePixelsAndThePitch)
{
    EXPECT_EQ(view.Get_Width(), 3u);
    EXPECT_EQ(view.Get_Height(), 2u);
    EXPECT_EQ(view.Get_Pitch(), image.Get_Pitch());
    EXPECT_EQ(view.Get_Bpp(), GetParam());

    view.Put_Pixel(0, 0, Color(1.0f, 0.0f, 0.0f, 1.0f));
    view.Put_Pixel(2, 1, Color(0.0f, 0.0f, 1.0f, 1.0f));
    EXPECT_EQ(Bytes(image, 2, 1), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(Bytes(image, 4, 2), (Rgba{0, 0, 255, 255}));
    Expect_Ring_Untouched();
}

TEST_P(ViewInsideImage, OutsideReadsTransparentBlackAndTakesNoWrites)
{
    const Color red(1.0f, 0.0f, 0.0f, 1.0f);
    for (auto [x, y] : std::initializer_list<std::pair<int, int>>{{-1, 0}, {3, 0}, {0, -1}, {0, 2}, {-100000, 5}, {3, 2}}) {
        view.Put_Pixel(x, y, red);
        view.Put_Pixel_24(x, y, red);
        view.Put_Pixel_32(x, y, red);
        const Color read = view.Get_Pixel(x, y);
        EXPECT_EQ(read, Color(0.0f, 0.0f, 0.0f, 0.0f)) << x << ", " << y;
    }
    Expect_Ring_Untouched();
}

TEST_P(ViewInsideImage, EveryOperationStaysInsideTheView)
{
    view.Clear(Color(0.5f, 0.5f, 0.5f, 0.5f));
    view.Put_Pixel(1, 0, Color(1.0f, 1.0f, 1.0f, 0.0f));
    view.H_Blur_I4();
    view.V_Blur_I4();
    view.Grow(2.5f);
    view.Transparent_Pixel_Rebuild(Box2i(-10, -10, 10, 10));
    view.Fill(Box2i(-5, -5, 100, 100), Color(0.2f, 0.2f, 0.2f, 0.2f));
    view.Horizont(Color(0.0f, 0.0f, 0.0f, 0.0f), Color(1.0f, 1.0f, 1.0f, 1.0f));
    view.Modulate_By_Color(Color(2.0f, 2.0f, 2.0f, 2.0f));
    view.Adjust_Color(2.0f, 0.1f, 3.0f);
    view.Adjust_Colorness(5.0f);
    view.Flip_Vertical();
    Expect_Ring_Untouched();
}

INSTANTIATE_TEST_SUITE_P(BothDepths, ViewInsideImage, testing::Values(24u, 32u));

TEST(Overlay, BytesReadAsFractionsOf255AndWriteBackUnchanged)
{
    Image image(256, 1, 32);
    for (int x = 0; x < 256; ++x)
        Set(image, x, 0, {std::uint8_t(x), std::uint8_t(255 - x), std::uint8_t(x), std::uint8_t(x)});
    for (int x = 0; x < 256; ++x) {
        const Color c = image.Get_Pixel(x, 0);
        EXPECT_FLOAT_EQ(c.r, x / 255.0f);
        image.Put_Pixel(x, 0, c);
        EXPECT_EQ(Bytes(image, x, 0), (Rgba{std::uint8_t(x), std::uint8_t(255 - x), std::uint8_t(x), std::uint8_t(x)}));
    }
    // Out-of-range colours clamp; a NaN channel writes 0.
    image.Put_Pixel(0, 0, Color(2.0f, -1.0f, NAN, 0.5f));
    EXPECT_EQ(Bytes(image, 0, 0), (Rgba{255, 0, 0, 128}));
}

TEST(Overlay, TwentyFourBitPixelsAreOpaqueAndTheDepthFormsCheckTheDepth)
{
    Image opaque = Filled(2, 2, 24, {10, 20, 30, 0});
    EXPECT_FLOAT_EQ(opaque.Get_Pixel(1, 1).a, 1.0f);
    EXPECT_FLOAT_EQ(opaque.Get_Pixel_24(1, 1).b, 30 / 255.0f);
    // A 32-bit access on a 24-bit row would run past its end.
    EXPECT_EQ(opaque.Get_Pixel_32(1, 1), Color(0.0f, 0.0f, 0.0f, 0.0f));
    opaque.Put_Pixel_32(1, 1, Color(1.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_EQ(Bytes(opaque, 1, 1), (Rgba{10, 20, 30, 255}));
}

TEST(Overlay, HorizontGivesEachRowItsShareOfTheWay)
{
    Image image(1, 4, 32);
    image.Horizont(Color(0.0f, 1.0f, 0.2f, 1.0f), Color(1.0f, 0.0f, 0.2f, 0.0f));
    // Row y is up + (down - up) * y / 4: the last row stops a step short of down.
    EXPECT_EQ(Bytes(image, 0, 0), (Rgba{0, 255, 51, 255}));
    EXPECT_EQ(Bytes(image, 0, 1), (Rgba{64, 191, 51, 191}));
    EXPECT_EQ(Bytes(image, 0, 2), (Rgba{128, 128, 51, 128}));
    EXPECT_EQ(Bytes(image, 0, 3), (Rgba{191, 64, 51, 64}));
}

TEST(Overlay, ModulateMultipliesEveryChannelAndClamps)
{
    Image image = Filled(1, 1, 32, {200, 100, 50, 255});
    image.Modulate_By_Color(Color(0.5f, 2.0f, 0.0f, 0.5f));
    EXPECT_EQ(Bytes(image, 0, 0), (Rgba{100, 200, 0, 128}));
}

TEST(Overlay, AdjustColorMapsColoursThroughTheCurveAndKeepsAlpha)
{
    struct Case
    {
        float gamma, bright, contrast;
        std::uint8_t in, out;
    };
    const Case cases[] = {
        {1.0f, 0.0f, 1.0f, 77, 77},        // identity
        {1.0f, 0.2f, 1.0f, 0, 51},         // brightness lifts black
        {1.0f, 0.0f, 0.5f, 255, 128},      // contrast scales
        {1.0f, 0.5f, 1.0f, 200, 255},      // clamped at the top
        {1.0f, -1.0f, 1.0f, 200, 0},       // and at the bottom
        {0.45454544f, 0.0f, 1.0f, 128, 56}, // 2.2 power: (128/255)^2.2 = 0.2195
        {2.0f, 0.0f, 1.0f, 64, 128},       // square root: sqrt(64/255) = 0.501
    };
    for (const Case& c : cases) {
        Image image = Filled(1, 1, 32, {c.in, c.in, c.in, 99});
        image.Adjust_Color(c.gamma, c.bright, c.contrast);
        EXPECT_EQ(Bytes(image, 0, 0), (Rgba{c.out, c.out, c.out, 99})) << "gamma " << c.gamma << " in " << int(c.in);
    }
    // A zero gamma must not turn into undefined conversions.
    Image image = Filled(1, 1, 24, {128, 0, 255, 0});
    image.Adjust_Color(0.0f, 0.0f, 1.0f);
    EXPECT_EQ(Bytes(image, 0, 0), (Rgba{0, 0, 255, 255}));
}

TEST(Overlay, AdjustColornessScalesAroundTheGreyAsFarAsItCan)
{
    // Grey value m = 0.5 r + 0.2 g + 0.3 b.
    Image image(2, 1, 24);
    Set(image, 0, 0, {100, 150, 200, 0}); // m = 140
    Set(image, 1, 0, {140, 140, 140, 0}); // already grey

    Image desaturated = image;
    desaturated.Adjust_Colorness(0.0f);
    EXPECT_EQ(Bytes(desaturated, 0, 0), (Rgba{140, 140, 140, 255}));

    Image half = image;
    half.Adjust_Colorness(0.5f);
    EXPECT_EQ(Bytes(half, 0, 0), (Rgba{120, 145, 170, 255}));

    // Factor 10 would push blue far above 255: k stops at (255 - 140) / 60,
    // where blue meets 255 exactly; the other channels follow the same k.
    Image saturated = image;
    saturated.Adjust_Colorness(10.0f);
    EXPECT_EQ(Bytes(saturated, 0, 0), (Rgba{63, 159, 255, 255}));
    EXPECT_EQ(Bytes(saturated, 1, 0), (Rgba{140, 140, 140, 255}));

    // Negative factors invert around the grey, limited the same way.
    Image inverted = image;
    inverted.Adjust_Colorness(-10.0f);
    EXPECT_EQ(Bytes(inverted, 0, 0), (Rgba{233, 117, 0, 255}));
}

TEST(Overlay, FlipTurnsRowsUpsideDown)
{
    Image image = Pattern(3, 3, 32);
    const auto before = All_Bytes(image);
    image.Flip_Vertical();
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(Bytes(image, x, y), before[static_cast<size_t>((2 - y) * 3 + x)]);
}
