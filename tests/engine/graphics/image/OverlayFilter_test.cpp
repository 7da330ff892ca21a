#include "ImageTestSupport.h"

#include <cmath>

using namespace ImageTest;

namespace {

Image Line(bool horizontal, std::initializer_list<std::uint8_t> values, unsigned bpp = 32)
{
    const unsigned n = static_cast<unsigned>(values.size());
    Image image = horizontal ? Image(n, 1, bpp) : Image(1, n, bpp);
    int i = 0;
    for (std::uint8_t v : values) {
        Set(image, horizontal ? i : 0, horizontal ? 0 : i, {v, v, v, v});
        ++i;
    }
    return image;
}

std::vector<std::uint8_t> Reds(const Image& image)
{
    std::vector<std::uint8_t> reds;
    for (const Rgba& p : All_Bytes(image))
        reds.push_back(p[0]);
    return reds;
}

} // namespace

TEST(OverlayFilter, BlursWeighOneTwoOneAndTheEndsThreeOne)
{
    for (bool horizontal : {true, false}) {
        Image image = Line(horizontal, {255, 0, 0, 0, 255});
        horizontal ? image.H_Blur_I4() : image.V_Blur_I4();
        EXPECT_EQ(Reds(image), (std::vector<std::uint8_t>{191, 64, 0, 64, 191})) << horizontal;
        // Alpha is blurred like the colours.
        EXPECT_EQ(Bytes(image, horizontal ? 1 : 0, horizontal ? 0 : 1)[3], 64);

        // Lines shorter than 3 and 24-bit pictures are left alone.
        Image short_line = Line(horizontal, {255, 0});
        horizontal ? short_line.H_Blur_I4() : short_line.V_Blur_I4();
        EXPECT_EQ(Reds(short_line), (std::vector<std::uint8_t>{255, 0}));
        Image opaque = Line(horizontal, {255, 0, 0}, 24);
        horizontal ? opaque.H_Blur_I4() : opaque.V_Blur_I4();
        EXPECT_EQ(Reds(opaque), (std::vector<std::uint8_t>{255, 0, 0}));
    }
    // A blur along rows leaves columns independent.
    Image image = Filled(3, 2, 32);
    Set(image, 1, 0, {255, 255, 255, 255});
    image.H_Blur_I4();
    EXPECT_EQ(Bytes(image, 1, 1), (Rgba{0, 0, 0, 0}));
}

TEST(OverlayFilter, GaussFilterSpreadsByTheNormalisedCone)
{
    // Radius 2: the cone weighs the centre 1, the four sides 0.5, the four
    // diagonals 1 - sqrt(0.5) and nothing further; together 4.1716.
    Image impulse = Filled(5, 5, 32);
    Set(impulse, 2, 2, {255, 255, 255, 255});
    Image filtered;
    impulse.Gauss_Filter(filtered, 2, 2);
    ASSERT_EQ(filtered.Get_Width(), 5u);
    ASSERT_EQ(filtered.Get_Bpp(), 32u);
    EXPECT_EQ(Bytes(filtered, 2, 2), (Rgba{61, 61, 61, 61}));
    EXPECT_EQ(Bytes(filtered, 2, 1), (Rgba{31, 31, 31, 31}));
    EXPECT_EQ(Bytes(filtered, 3, 3), (Rgba{18, 18, 18, 18}));
    EXPECT_EQ(Bytes(filtered, 4, 2), (Rgba{0, 0, 0, 0}));

    // Beyond the edges is transparent black: a uniform picture keeps its
    // value where the cone fits and darkens in the corners.
    const Image uniform = Filled(7, 7, 24, {200, 200, 200, 0});
    uniform.Gauss_Filter(filtered, 2, 2);
    EXPECT_EQ(Bytes(filtered, 3, 3), (Rgba{200, 200, 200, 255}));
    EXPECT_EQ(Bytes(filtered, 0, 0), (Rgba{110, 110, 110, 255}));

    // Radius 1 keeps only the centre; filtering into the source itself works.
    Image pattern = Pattern(4, 3, 32);
    const auto before = All_Bytes(pattern);
    pattern.Gauss_Filter(pattern, 1, 1);
    EXPECT_EQ(All_Bytes(pattern), before);
}

TEST(OverlayFilter, GrowSpreadsAndRaisesAlpha)
{
    struct Case
    {
        float s;
        Rgba centre, side;
    };
    const Case cases[] = {
        // One whole pass: every pixel next to the dot averages it in as 1/9;
        // alpha becomes 1 - (8/9)^4.
        {1.0f, {28, 28, 28, 96}, {28, 28, 28, 96}},
        // A half pass keeps the centre at 0.5 + 0.5/9 and gives the sides 0.5/9.
        {0.5f, {142, 142, 142, 245}, {14, 14, 14, 52}},
        {0.0f, {255, 255, 255, 255}, {0, 0, 0, 0}},
        {-3.0f, {255, 255, 255, 255}, {0, 0, 0, 0}},
        {NAN, {255, 255, 255, 255}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        Image image = Filled(5, 5, 32);
        Set(image, 2, 2, {255, 255, 255, 255});
        image.Grow(c.s);
        EXPECT_EQ(Bytes(image, 2, 2), c.centre) << c.s;
        EXPECT_EQ(Bytes(image, 1, 1), c.side) << c.s;
        EXPECT_EQ(Bytes(image, 0, 0), (Rgba{0, 0, 0, 0})) << c.s;
    }
    // An endless amount still ends.
    Image image = Filled(3, 3, 32, {255, 255, 255, 255});
    image.Grow(INFINITY);
    EXPECT_EQ(Bytes(image, 1, 1)[3], 255);
}

TEST(OverlayFilter, TransparentPixelsTakeTheirNeighboursColour)
{
    const Rgba green_but_transparent{0, 255, 0, 0};
    Image image = Filled(3, 3, 32, green_but_transparent);
    Set(image, 0, 1, {255, 0, 0, 255}); // side neighbour of the centre: weight 2 x 255
    Set(image, 2, 2, {0, 0, 255, 128}); // diagonal: weight 128

    image.Transparent_Pixel_Rebuild(Box2i(1, 1, 2, 2));
    EXPECT_EQ(Bytes(image, 1, 1), (Rgba{204, 0, 51, 0}));
    EXPECT_EQ(Bytes(image, 0, 0), green_but_transparent) << "outside the rectangle";

    image.Transparent_Pixel_Rebuild(Box2i(0, 0, 3, 3));
    EXPECT_EQ(Bytes(image, 0, 0), (Rgba{255, 0, 0, 0}));
    EXPECT_EQ(Bytes(image, 1, 0), (Rgba{255, 0, 0, 0}));
    // No visible neighbour: unchanged (its transparent neighbours never weigh in).
    EXPECT_EQ(Bytes(image, 2, 0), green_but_transparent);
    EXPECT_EQ(Bytes(image, 0, 1), (Rgba{255, 0, 0, 255})) << "visible pixels stay";
}
