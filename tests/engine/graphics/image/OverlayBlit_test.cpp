/*
 * Tests the Overlay blit family. Plain Blit is checked at every clipped edge for each 24- and
 * 32-bit pairing, and also for overlapping source and destination in one image. Blit_Alpha,
 * Blit_Alpha_Plain_Background and Blit_Modulate are each checked on hand-worked pixels.
 * BlitToArbitraryFormat packing into caller-owned buffers is checked per channel mask, along with
 * its refused depths. The destinations are prefilled, so pixels a call must not reach can be
 * checked as left alone.
 */
#include "engine/core/Exception.h"
#include "ImageTestSupport.h"

#include <cstring>
#include <vector>

using namespace ImageTest;

namespace {

// The destination is prefilled with this value, so any pixel the blit skips can be recognised.
const Rgba SENTINEL{1, 2, 3, 4};

struct Placement
{
    int x, y;
};

} // namespace

TEST(OverlayBlit, CopiesClippedToTheDestinationAtEveryEdge)
{
    // With x at -2147483647 no source column lands; that is why the expected offset below is
    // computed in long long, since x - at.x would overflow an int.
    const Placement placements[] = {{1, 1}, {-1, -1}, {2, 3}, {3, -1}, {-3, 0}, {4, 0}, {0, 4}, {-2147483647, 0}};
    for (unsigned source_bpp : {24u, 32u}) {
        for (unsigned dest_bpp : {24u, 32u}) {
            const Image source = Pattern(3, 2, source_bpp);
            for (const Placement& at : placements) {
                Image dest = Filled(4, 4, dest_bpp, SENTINEL);
                source.Blit(dest, at.x, at.y);
                for (int y = 0; y < 4; ++y) {
                    for (int x = 0; x < 4; ++x) {
                        Rgba expected = SENTINEL;
                        const long long sx = static_cast<long long>(x) - at.x, sy = static_cast<long long>(y) - at.y;
                        if (sx >= 0 && sx < 3 && sy >= 0 && sy < 2) {
                            expected = Bytes(source, static_cast<int>(sx), static_cast<int>(sy));
                        }
                        // A 24-bit destination always reads alpha 255, whatever was copied.
                        if (dest_bpp == 24)
                            expected[3] = 255;
                        EXPECT_EQ(Bytes(dest, x, y), expected)
                            << source_bpp << " -> " << dest_bpp << " at " << at.x << ", " << at.y << " pixel " << x << ", " << y;
                    }
                }
            }
        }
    }
}

TEST(OverlayBlit, OverlappingBlitWithinOneImageCopiesTheOriginal)
{
    Image row = Pattern(6, 1, 32);
    const auto original_row = All_Bytes(row);
    // The source columns 0 to 3 overlap the destination columns 2 to 5; the expected values come
    // from the copy taken before the blit, so the result must match a copy made from the untouched
    // original.
    row.Create_Overlay(Box2i(0, 0, 4, 1)).Blit(row, 2, 0);
    for (int x = 2; x < 6; ++x)
        EXPECT_EQ(Bytes(row, x, 0), original_row[static_cast<size_t>(x - 2)]) << x;

    Image column = Pattern(1, 6, 24);
    const auto original_column = All_Bytes(column);
    // The same check runs vertically on a 24-bit image.
    column.Create_Overlay(Box2i(0, 0, 1, 4)).Blit(column, 0, 2);
    for (int y = 2; y < 6; ++y)
        EXPECT_EQ(Bytes(column, 0, y), original_column[static_cast<size_t>(y - 2)]) << y;
}

TEST(OverlayBlit, AlphaCompositing)
{
    struct Case
    {
        const char* name;
        unsigned dest_bpp;
        Rgba dest, source, expected;
    };
    const Case cases[] = {
        // alpha d + a - d a = 0.502 + 0.502 - 0.252 = 0.752; colour mixed by a / 0.752 = 0.668
        {"half over half", 32, {0, 0, 255, 128}, {255, 0, 0, 128}, {170, 0, 85, 192}},
        {"opaque source replaces", 32, {0, 0, 255, 128}, {10, 20, 30, 255}, {10, 20, 30, 255}},
        {"transparent source leaves dest", 32, {0, 0, 255, 128}, {255, 255, 255, 0}, {0, 0, 255, 128}},
        {"over transparent dest keeps the source colour", 32, {0, 0, 0, 0}, {200, 100, 50, 64}, {200, 100, 50, 64}},
        {"opaque dest mixes by source alpha", 24, {0, 0, 255, 0}, {255, 0, 0, 128}, {128, 0, 127, 255}},
    };
    for (const Case& c : cases) {
        Image dest = Filled(1, 1, c.dest_bpp, c.dest);
        Filled(1, 1, 32, c.source).Blit_Alpha(dest, 0, 0);
        // The tolerance is 0, so every rounding shown in the cases must match exactly.
        EXPECT_TRUE(Near(Bytes(dest, 0, 0), c.expected, 0)) << c.name;
    }
}

TEST(OverlayBlit, PlainBackgroundAndModulate)
{
    Image background = Filled(2, 1, 32, {0, 0, 255, 0});
    Image source(2, 1, 32);
    Set(source, 0, 0, {255, 0, 0, 128});
    Set(source, 1, 0, {255, 0, 0, 0});
    source.Blit_Alpha_Plain_Background(background, 0, 0);
    // Half-alpha red over blue gives 255 x 128 / 255 = 128 red and 127 blue with alpha 255,
    // although the background's alpha was 0; a zero-alpha source pixel leaves the background as it
    // was.
    EXPECT_EQ(Bytes(background, 0, 0), (Rgba{128, 0, 127, 255}));
    EXPECT_EQ(Bytes(background, 1, 0), (Rgba{0, 0, 255, 0}));

    Image modulated = Filled(2, 1, 32, {200, 100, 50, 255});
    // Only pixel (1, 0) is covered: 200 x 128 / 255 = 100, 100 x 1 = 100, 50 x 0 = 0, 255 x 128 /
    // 255 = 128.
    Filled(1, 1, 32, {128, 255, 0, 128}).Blit_Modulate(modulated, 1, 0);
    EXPECT_EQ(Bytes(modulated, 0, 0), (Rgba{200, 100, 50, 255}));
    EXPECT_EQ(Bytes(modulated, 1, 0), (Rgba{100, 100, 0, 128}));

    // An opaque source multiplies a 32-bit dest's alpha by 1.
    Image with_alpha = Filled(1, 1, 32, {200, 100, 50, 77});
    Filled(1, 1, 24, {255, 255, 255, 0}).Blit_Modulate(with_alpha, 0, 0);
    EXPECT_EQ(Bytes(with_alpha, 0, 0), (Rgba{200, 100, 50, 77}));
}

TEST(OverlayBlit, ArbitraryFormatsPlaceEachChannelUnderItsMask)
{
    struct Case
    {
        const char* format;
        int bits;
        std::uint32_t red, green, blue, alpha;
        unsigned source_bpp;
        std::uint32_t expected;
    };
    // The pixel (0xF0, 0x88, 0x0F, 0x80): each byte's top bit moves to its mask's top bit.
    const Case cases[] = {
        {"A8R8G8B8", 32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000, 32, 0x80F0880F},
        {"A8R8G8B8 from 24 bits", 32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000, 24, 0xFFF0880F},
        {"X8R8G8B8 from 24 bits", 32, 0xFF0000, 0xFF00, 0xFF, 0, 24, 0x00F0880F},
        {"R5G6B5", 16, 0xF800, 0x7E0, 0x1F, 0, 32, 0xF441},
        {"X1R5G5B5", 16, 0x7C00, 0x3E0, 0x1F, 0, 24, 0x7A21},
        {"A1R5G5B5", 16, 0x7C00, 0x3E0, 0x1F, 0x8000, 32, 0xFA21},
        {"A4R4G4B4", 16, 0xF00, 0xF0, 0xF, 0xF000, 32, 0x8F80},
    };
    for (const Case& c : cases) {
        const Image source = Filled(2, 1, c.source_bpp, {0xF0, 0x88, 0x0F, 0x80});
        // Three target pixels per row and a padded pitch; the rectangle
        // starts one pixel left of the image, so target pixel 0 stays as it was.
        const int step = c.bits / 8, pitch = 4 * step + 3;
        // The 0xEE bytes mark everything not written; the buffer holds two rows though the
        // rectangle is one row tall.
        std::vector<std::uint8_t> target(static_cast<size_t>(pitch) * 2, 0xEE);
        // The target is laid out from the rectangle's left edge, so target pixel 0 stands for
        // source column -1, which is outside the source and is skipped.
        source.BlitToArbitraryFormat(Box2i(-1, 0, 2, 1), target.data(), pitch, c.bits, c.red, c.green, c.blue, c.alpha);
        for (int x = 0; x < 3; ++x) {
            std::uint32_t value = 0;
            std::memcpy(&value, &target[static_cast<size_t>(x * step)], static_cast<size_t>(step));
            // An unwritten pixel reads as 0xEE repeated across the pixel's width of 2 or 4 bytes.
            const std::uint32_t untouched = step == 4 ? 0xEEEEEEEE : 0xEEEE;
            EXPECT_EQ(value, x == 0 ? untouched : c.expected) << c.format << " pixel " << x;
        }
        // The first byte of the second row must keep its fill.
        EXPECT_EQ(target[static_cast<size_t>(pitch)], 0xEE) << c.format << ": second row written";
    }
}

TEST(OverlayBlit, ArbitraryFormatRefusesOtherDepths)
{
    const Image source = Filled(1, 1, 32);
    std::uint8_t target[16] = {};
    // Only 16 and 32 bits are accepted above; each of these depths must throw.
    for (int bits : {8, 24, 64}) {
        try {
            source.BlitToArbitraryFormat(Box2i(0, 0, 1, 1), target, 16, bits, 0xFF, 0xFF00, 0xFF0000, 0);
            ADD_FAILURE() << bits << " bits accepted";
        } catch (const Nimbo::Exception& e) {
            // The message text is matched exactly.
            EXPECT_STREQ(e.what(), "Code not implemented: Overlay::BlitToArbitraryFormat() bpp unsuported");
        }
    }
}
