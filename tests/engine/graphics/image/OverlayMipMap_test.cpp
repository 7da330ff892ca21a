#include "ImageTestSupport.h"

using namespace ImageTest;

TEST(OverlayMipMap, BoxAveragesTwoByTwoInGammaSpace)
{
    const Rgba white{255, 255, 255, 255}, black{0, 0, 0, 0};
    Image source(4, 4, 32);
    // Block (0, 0): one white, three black. Block (1, 0): three white.
    // Block (0, 1): uniform 77. Block (1, 1): uniform white.
    const Rgba layout[4][4] = {
        {white, black, white, white},
        {black, black, black, white},
        {{77, 77, 77, 77}, {77, 77, 77, 77}, white, white},
        {{77, 77, 77, 77}, {77, 77, 77, 77}, white, white},
    };
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            Set(source, x, y, layout[y][x]);

    Image level = Filled(2, 2, 32, {1, 2, 3, 4});
    source.Generate_MipMap_Box(level, Box2i(0, 0, 2, 2));
    // Colours: (sum of (v/255)^(1/2.2) / 4)^2.2; 0.25^2.2 = 0.0474, 0.75^2.2 = 0.531.
    EXPECT_EQ(Bytes(level, 0, 0), (Rgba{12, 12, 12, 64}));
    EXPECT_EQ(Bytes(level, 1, 0), (Rgba{135, 135, 135, 191}));
    EXPECT_EQ(Bytes(level, 0, 1), (Rgba{77, 77, 77, 77}));
    EXPECT_EQ(Bytes(level, 1, 1), white);

    // Only the zone is touched.
    Image partial = Filled(2, 2, 32, {1, 2, 3, 4});
    source.Generate_MipMap_Box(partial, Box2i(1, 0, 2, 1));
    EXPECT_EQ(Bytes(partial, 1, 0), (Rgba{135, 135, 135, 191}));
    for (auto [x, y] : {std::pair{0, 0}, std::pair{0, 1}, std::pair{1, 1}})
        EXPECT_EQ(Bytes(partial, x, y), (Rgba{1, 2, 3, 4}));

    // An odd source's last column pairs with itself instead of reading past the edge.
    const Image odd = Pattern(3, 3, 24);
    Image small = Filled(2, 2, 24);
    odd.Generate_MipMap_Box(small, Box2i(-5, -5, 5, 5));
    EXPECT_TRUE(Near(Bytes(small, 1, 1), Bytes(odd, 2, 2), 1));
}

TEST(OverlayMipMap, LanczosKeepsFlatAreasAndCentresOnTheBlock)
{
    const Rgba colour{100, 150, 200, 255};
    const Image flat = Filled(8, 8, 32, colour);
    Image half = Filled(4, 4, 32);
    flat.Generate_MipMap_Lanczos(half, 1, 1);
    for (auto [x, y] : {std::pair{1, 1}, std::pair{2, 1}, std::pair{1, 2}, std::pair{2, 2}})
        EXPECT_TRUE(Near(Bytes(half, x, y), colour, 1)) << x << ", " << y;

    // Black left half, white right half: destination columns 1 and 2 sit
    // symmetrically about the edge, so their values add up to white.
    Image edge = Filled(8, 8, 24, {0, 0, 0, 0});
    for (int y = 0; y < 8; ++y)
        for (int x = 4; x < 8; ++x)
            Set(edge, x, y, {255, 255, 255, 0});
    edge.Generate_MipMap_Lanczos(half, 1, 1);
    for (int y = 1; y < 3; ++y) {
        const int left = Bytes(half, 1, y)[0], right = Bytes(half, 2, y)[0];
        EXPECT_GT(left, 0);
        EXPECT_LT(left, 128);
        EXPECT_NEAR(left + right, 255, 1);
        EXPECT_EQ(Bytes(half, 0, y)[0], 0);
    }
    // Alpha weighs the 2 x 2 box alone: an opaque source stays opaque.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(Bytes(half, x, y)[3], 255);

    // Kernels that make no sense leave the destination alone.
    Image untouched = Filled(4, 4, 32, {1, 2, 3, 4});
    flat.Generate_MipMap_Lanczos(untouched, 0, 1);
    flat.Generate_MipMap_Lanczos(untouched, 1, -1);
    flat.Generate_MipMap_Lanczos(untouched, 2000000000, 20);
    EXPECT_EQ(Bytes(untouched, 2, 2), (Rgba{1, 2, 3, 4}));
}
