/*
 * Covers the life of an Image: construction with a derived or explicit pitch, refused Init calls,
 * Destroy, deep copies versus shared Overlay views, clipping in Create_Overlay, and the reshaping
 * calls Resize, Add_Border, Eliminate_Alpha, Crop and Scale. Pixels are written and read as byte
 * quadruples through the ImageTestSupport helpers Set, Bytes, Pattern and Filled. A copy taken
 * before a mutating call serves as the expected values. Each test builds its own images, so
 * nothing is shared between them.
 */
#include "engine/core/Exception.h"
#include "ImageTestSupport.h"

#include <string>

using namespace ImageTest;

TEST(Image, InitSetsTheFieldsAndRefusesImpossibleSizes)
{
    Image image(10, 3, 24);
    // Without a pitch argument the row is packed tightly: 10 pixels of 3 bytes give 30.
    EXPECT_EQ(image.Get_Pitch(), 30u);
    // An explicit pitch may exceed the 40-byte row, and both pitch and depth are kept as given.
    Image padded(10, 3, 32, 64);
    EXPECT_EQ(padded.Get_Pitch(), 64u);
    EXPECT_EQ(padded.Get_Bpp(), 32u);

    struct Bad
    {
        unsigned width, height, bpp, pitch;
    };
    const Bad bad[] = {
        {4, 4, 8, 16},            // a depth the engine has no use for
        {4, 4, 32, 15},           // pitch shorter than a row
        {Image::MAX_SIDE + 1, 1, 24, (Image::MAX_SIDE + 1) * 3},
        {30000, 30000, 32, 120000}, // 3.6 GB
    };
    for (const Bad& b : bad) {
        EXPECT_THROW(image.Init(b.width, b.height, b.bpp, b.pitch), Nimbo::Exception) << b.width << " x " << b.height;
        // Checked after every refused entry, so a partial update left by one case would show up on
        // the next.
        EXPECT_EQ(image.Get_Width(), 10u) << "a refused Init leaves the image as it was";
    }

    image.Destroy();
    EXPECT_EQ(image.Get_Width(), 0u);
    EXPECT_EQ(image.Get_Height(), 0u);
    EXPECT_EQ(image.Get_Pitch(), 0u);
    EXPECT_EQ(image.Get_Bpp(), 0u);
    EXPECT_EQ(image.Get_Pixels(), nullptr);
}

TEST(Image, CopiesAreDeepAndTightViewsAreShallow)
{
    Image padded(3, 2, 32, 20);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            Set(padded, x, y, {std::uint8_t(x), std::uint8_t(y), 7, 9});

    Image copy = padded;
    // The copy drops the source's row padding: 3 pixels of 4 bytes give 12, not the source's 20.
    EXPECT_EQ(copy.Get_Pitch(), 12u);
    EXPECT_EQ(All_Bytes(copy), All_Bytes(padded));
    Set(copy, 0, 0, {99, 99, 99, 99});
    // Writing into the copy must not reach the source, so the copy owns its own pixels.
    EXPECT_EQ(Bytes(padded, 0, 0), (Rgba{0, 0, 7, 9}));

    // An Overlay made from an Image shares its pixels, so a write through it shows in padded.
    Overlay view = padded;
    Set(view, 0, 0, {55, 55, 55, 55});
    EXPECT_EQ(Bytes(padded, 0, 0), (Rgba{55, 55, 55, 55}));

    // A copy of a view holds just the view's pixels.
    const Image part(padded.Create_Overlay(Box2i(1, 1, 3, 2)));
    EXPECT_EQ(part.Get_Width(), 2u);
    // The box starts at (1, 1), so pixel (1, 0) of part is padded's (2, 1), set above to {2, 1, 7,
    // 9}.
    EXPECT_EQ(Bytes(part, 1, 0), (Rgba{2, 1, 7, 9}));

    Image moved = std::move(copy);
    EXPECT_EQ(Bytes(moved, 0, 0), (Rgba{99, 99, 99, 99}));
    // A moved-from image is left with no pixels.
    EXPECT_EQ(copy.Get_Pixels(), nullptr);
}

TEST(Image, CreateOverlayClipsTheRectangleToTheImage)
{
    Image image = Pattern(4, 4, 24);
    // The box is clipped to the 4 x 4 image, leaving columns 2 to 3 of row 3: 2 x 1.
    const Overlay corner = image.Create_Overlay(Box2i(2, 3, 10, 10));
    EXPECT_EQ(corner.Get_Width(), 2u);
    EXPECT_EQ(corner.Get_Height(), 1u);
    EXPECT_EQ(Bytes(corner, 0, 0), Bytes(image, 2, 3));

    // A negative corner clips to 0, leaving only pixel (0, 0).
    const Overlay before = image.Create_Overlay(Box2i(-3, -3, 1, 1));
    EXPECT_EQ(before.Get_Width(), 1u);
    EXPECT_EQ(Bytes(before, 0, 0), Bytes(image, 0, 0));

    // A box to the right of the image, an inverted box and a zero box all give empty views, and
    // Clear on an empty view must still be callable.
    for (const Box2i& outside : {Box2i(5, 0, 9, 4), Box2i(2, 2, 1, 1), Box2i(0, 0, 0, 0)}) {
        Overlay nothing = image.Create_Overlay(outside);
        EXPECT_TRUE(nothing.Is_Empty());
        nothing.Clear(Color(1.0f, 1.0f, 1.0f, 1.0f));
    }

    // The coordinate constructor clips like Create_Overlay: (1, 1, 3, 3) gives a 2 x 2 view at
    // offset 1.
    Overlay script_view(image, 1, 1, 3, 3);
    EXPECT_EQ(script_view.Get_Width(), 2u);
    EXPECT_EQ(Bytes(script_view, 1, 1), Bytes(image, 2, 2));
}

TEST(Image, ResizeKeepsTheTopLeftPart)
{
    Image image = Pattern(4, 3, 32);
    const Image original = image;
    // Width shrinks from 4 to 2 while height grows from 3 to 5, and the pitch becomes the tight 2
    // x 4 = 8.
    image.Resize(2, 5);
    ASSERT_EQ(image.Get_Width(), 2u);
    ASSERT_EQ(image.Get_Height(), 5u);
    EXPECT_EQ(image.Get_Pitch(), 8u);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 2; ++x)
            EXPECT_EQ(Bytes(image, x, y), Bytes(original, x, y));
    // Rows 3 and 4 did not exist before the resize.
    EXPECT_EQ(Bytes(image, 1, 4), (Rgba{0, 0, 0, 0})) << "new rows start transparent black";
}

TEST(Image, AddBorderRepeatsTheEdgeColourTransparently)
{
    Image image(10, 10, 32);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            Set(image, x, y, {std::uint8_t(10 * x), std::uint8_t(10 * y), 200, 255});
    const Image original = image;

    Image sides = original;
    // The first flag adds one column on each side, so 10 becomes 12; the second flag is off, so
    // the height stays 10.
    sides.Add_Border(true, false);
    ASSERT_EQ(sides.Get_Width(), 12u);
    ASSERT_EQ(sides.Get_Height(), 10u);
    for (int y = 0; y < 10; ++y) {
        // Each border pixel repeats the colour of its nearest edge column (red 0 on the left, 90
        // on the right) with alpha forced to 0.
        EXPECT_EQ(Bytes(sides, 0, y), (Rgba{0, std::uint8_t(10 * y), 200, 0}));
        EXPECT_EQ(Bytes(sides, 11, y), (Rgba{90, std::uint8_t(10 * y), 200, 0}));
        for (int x = 0; x < 10; ++x)
            EXPECT_EQ(Bytes(sides, x + 1, y), Bytes(original, x, y));
    }

    Image both = original;
    both.Add_Border(true, true);
    ASSERT_EQ(both.Get_Width(), 12u);
    ASSERT_EQ(both.Get_Height(), 12u);
    EXPECT_EQ(Bytes(both, 0, 0), (Rgba{0, 0, 200, 0}));
    EXPECT_EQ(Bytes(both, 11, 11), (Rgba{90, 90, 200, 0}));
    // Pixel (5, 11) lies below original column 4, row 9, so it takes red 40 and green 90.
    EXPECT_EQ(Bytes(both, 5, 11), (Rgba{40, 90, 200, 0}));
    // The interior is shifted by one in both directions.
    EXPECT_EQ(Bytes(both, 5, 5), Bytes(original, 4, 4));

    // Opaque pictures have no alpha to hide the border: the colour repeats.
    Image opaque = Filled(2, 2, 24, {7, 8, 9, 0});
    opaque.Add_Border(false, true);
    EXPECT_EQ(opaque.Get_Height(), 4u);
    // Filled stored alpha 0, yet a 24-bit pixel reads back with alpha 255.
    EXPECT_EQ(Bytes(opaque, 1, 3), (Rgba{7, 8, 9, 255}));
}

TEST(Image, EliminateAlphaAndCrop)
{
    Image image = Pattern(4, 3, 32);
    const Image original = image;
    image.Eliminate_Alpha();
    ASSERT_EQ(image.Get_Bpp(), 24u);
    // The depth drops to 3 bytes, so the tight pitch for 4 pixels is 12.
    EXPECT_EQ(image.Get_Pitch(), 12u);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) {
            Rgba expected = Bytes(original, x, y);
            expected[3] = 255;
            EXPECT_EQ(Bytes(image, x, y), expected);
        }

    // The box's bottom of 10 clips to the height of 3, leaving 2 x 2 from (1, 1).
    image.Crop(Box2i(1, 1, 3, 10));
    ASSERT_EQ(image.Get_Width(), 2u);
    ASSERT_EQ(image.Get_Height(), 2u);
    EXPECT_EQ(Bytes(image, 0, 0)[0], Bytes(original, 1, 1)[0]);
    EXPECT_EQ(Bytes(image, 1, 1)[0], Bytes(original, 2, 2)[0]);
}

TEST(Image, ColorToAlphaIsNotImplemented)
{
    Image image = Filled(1, 1, 32);
    try {
        image.Color_To_Alpha(Color(0.0f, 0.0f, 0.0f, 1.0f));
        FAIL() << "no exception";
    } catch (const Nimbo::Exception& e) {
        // The exact message text is checked.
        EXPECT_STREQ(e.what(), "Code not implemented: Image::Color_To_Alpha");
    }
}

TEST(Image, ScaleAveragesTheCoveredSourcePixels)
{
    // 4 x 4 to 2 x 2: each destination pixel is its 2 x 2 block's plain average.
    Image image(4, 4, 24);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            Set(image, x, y, {std::uint8_t(40 * x + 20 * y), std::uint8_t(x == y ? 255 : 0), 10, 0});
    Image half = image;
    half.Scale(2, 2);
    // The result is 32-bit even from a 24-bit source, whose alpha reads as 255.
    ASSERT_EQ(half.Get_Bpp(), 32u);
    ASSERT_EQ(half.Get_Width(), 2u);
    EXPECT_EQ(Bytes(half, 0, 0), (Rgba{30, 128, 10, 255})); // (0+40+20+60)/4, (255+0+0+255)/4
    EXPECT_EQ(Bytes(half, 1, 0), (Rgba{110, 0, 10, 255}));
    // The block at x 2 to 3, y 2 to 3 has reds 120, 160, 140 and 180, averaging 150; the two
    // diagonal greens give 510 / 4, rounded to 128.
    EXPECT_EQ(Bytes(half, 1, 1), (Rgba{150, 128, 10, 255}));

    // 3 to 2 columns: ratio 1.5, so the columns overlap (0-1, then 1-2).
    Image three = Filled(3, 1, 32);
    Set(three, 0, 0, {0, 0, 0, 0});
    Set(three, 1, 0, {90, 90, 90, 90});
    Set(three, 2, 0, {180, 180, 180, 180});
    three.Scale(2, 1);
    // The overlapping spans give (0 + 90) / 2 = 45 and (90 + 180) / 2 = 135.
    EXPECT_EQ(Bytes(three, 0, 0), (Rgba{45, 45, 45, 45}));
    EXPECT_EQ(Bytes(three, 1, 0), (Rgba{135, 135, 135, 135}));

    // Enlarging repeats pixels.
    Image two = Filled(2, 1, 32);
    Set(two, 1, 0, {200, 100, 50, 25});
    two.Scale(4, 2);
    // Each source column covers two destination columns, and the single source row fills both
    // rows.
    EXPECT_EQ(Bytes(two, 1, 1), (Rgba{0, 0, 0, 0}));
    EXPECT_EQ(Bytes(two, 2, 0), (Rgba{200, 100, 50, 25}));
    EXPECT_EQ(Bytes(two, 3, 1), (Rgba{200, 100, 50, 25}));

    // A zero width gives an empty image even with a non-zero height.
    two.Scale(0, 5);
    EXPECT_TRUE(two.Is_Empty());
}
