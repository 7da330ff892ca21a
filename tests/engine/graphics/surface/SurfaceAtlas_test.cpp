/*
 * Exercises the surface atlas end to end. Pictures added from images or files are trimmed, given a
 * hot-spot and packed with a border ring into page textures. A picture wider than a page is split
 * into tiles, and one with no visible pixels becomes an empty surface. Each result is drawn to the
 * screen and the frame is checked pixel by pixel. Pixels written to a page wait in memory until
 * Commit sends them. Other tests cover border and page sizes, an atlas with no screen, the page
 * dump switch and overlays that read a page back.
 */
#include "SurfaceTestSupport.h"
#include "engine/core/Exception.h"
#include "engine/graphics/screen/Texture.h"
#include "engine/graphics/surface/AtlasDumpSwitch.h"
#include "engine/graphics/surface/AtlasSurface.h"
#include "engine/graphics/surface/EmptySurface.h"
#include "engine/graphics/surface/TiledSurface.h"
#include "engine/platform/Platform.h"
#include "engine/platform/os/DirectoryID.h"

#include <filesystem>

namespace {

void Expect_Box(const Box2i& actual, const Box2i& expected)
{
    EXPECT_EQ(actual.x1, expected.x1);
    EXPECT_EQ(actual.y1, expected.y1);
    EXPECT_EQ(actual.x2, expected.x2);
    EXPECT_EQ(actual.y2, expected.y2);
}

using SurfaceAtlasTest = AtlasTest;

TEST_F(SurfaceAtlasTest, TrimsTransparentBordersButKeepsThePicturePlace)
{
    const Image image = Picture_With_Box(100, 60, {10, 5, 90, 55}, kRed);
    Surface& surface = Add(image);
    auto* packed = dynamic_cast<AtlasSurface*>(&surface);
    ASSERT_NE(packed, nullptr);
    EXPECT_EQ(surface.Get_Width(), 100);
    EXPECT_EQ(surface.Get_Height(), 60);
    Expect_Box(surface.Get_Clip(), {10, 5, 90, 55});
    const Box2i real = packed->Get_Real();
    // The packed box holds only the visible 80 x 50 pixels, while width, height and clip keep the
    // picture's own frame.
    EXPECT_EQ(real.x2 - real.x1, 80);
    EXPECT_EQ(real.y2 - real.y1, 50);
    EXPECT_EQ(packed->Get_Edges(), 15);

    surface.Draw(100.0f, 100.0f, false, false, 1.0f);
    const Image frame = Frame();
    // Drawn at (100, 100) the clip covers 110..190 by 105..155; the check stays one pixel inside
    // each edge, away from the filtered border.
    EXPECT_TRUE(Region_Is(frame, {111, 106, 189, 154}, Rgb::Of(kRed)));
    // Outside the visible pixels (the half-texel edges left aside).
    EXPECT_TRUE(Pixel_Is(frame, 108, 120, Rgb::Of(kBackground)));
    EXPECT_TRUE(Pixel_Is(frame, 191, 120, Rgb::Of(kBackground)));
    EXPECT_TRUE(Pixel_Is(frame, 150, 103, Rgb::Of(kBackground)));
    EXPECT_TRUE(Pixel_Is(frame, 150, 156, Rgb::Of(kBackground)));
}

TEST_F(SurfaceAtlasTest, NoTrimFlagKeepsTheWholePicture)
{
    const Image image = Picture_With_Box(20, 10, {5, 2, 15, 8}, kRed);
    Surface& surface = Add(image, 0, 0, SurfaceAtlas::NO_TRIM);
    auto* packed = dynamic_cast<AtlasSurface*>(&surface);
    ASSERT_NE(packed, nullptr);
    // NO_TRIM keeps the transparent margin, so the clip is the whole 20 x 10 picture.
    EXPECT_EQ(packed->Get_Edges(), 0);
    Expect_Box(surface.Get_Clip(), {0, 0, 20, 10});
}

TEST_F(SurfaceAtlasTest, AdditivePictureIsTrimmedToItsNonBlackPixels)
{
    Image image(40, 30, 24);
    image.Clear(Color(0, 0, 0, 1));
    image.Fill({8, 4, 30, 20}, kGreen);
    // ADDITIVE trims by colour, since black adds nothing, so only the green rectangle is kept.
    Surface& surface = Add(image, 0, 0, SurfaceAtlas::ADDITIVE);
    EXPECT_TRUE(surface.Get_Additive());
    Expect_Box(surface.Get_Clip(), {8, 4, 30, 20});
}

TEST_F(SurfaceAtlasTest, OpaquePictureWithoutAlphaIsNeverTrimmedByAlpha)
{
    Image image(16, 16, 24);
    image.Clear(Color(0, 0, 0, 1));
    // An all-black 24-bit picture has no alpha to trim by and is not additive, so it stays a full
    // 16 x 16 atlas surface rather than an empty one.
    Surface& surface = Add(image);
    ASSERT_NE(dynamic_cast<AtlasSurface*>(&surface), nullptr);
    Expect_Box(surface.Get_Clip(), {0, 0, 16, 16});
}

TEST_F(SurfaceAtlasTest, HotSpotMovesThePictureAndCentredFilesUseHalfTheSize)
{
    const Image image = Picture_With_Box(101, 51, {0, 0, 101, 51}, kBlue);
    ASSERT_TRUE(image.Save("centred.png", LOGS_DIRECTORY, 100));
    // CENTERED puts the hot-spot at half the size rounded down, (50, 25), which leaves 51 and 26
    // on the far sides.
    Surface* centred = mAtlas->Add_File("centred.png", LOGS_DIRECTORY, SurfaceAtlas::CENTERED, 0, 0);
    ASSERT_NE(centred, nullptr);
    Expect_Box(centred->Get_Clip(), {-50, -25, 51, 26});
    // An explicit hot-spot of (10, 20) shifts the clip by exactly that amount.
    Surface* shifted = mAtlas->Add_File("centred.png", LOGS_DIRECTORY, 0, 10, 20);
    ASSERT_NE(shifted, nullptr);
    Expect_Box(shifted->Get_Clip(), {-10, -20, 91, 31});
    // Add_File only writes into page memory; Commit sends it so that the draw below can show it.
    mAtlas->Commit();

    centred->Draw(200.0f, 200.0f, false, false, 1.0f);
    const Image frame = Frame();
    // Centred at (200, 200) the picture spans 150..251 by 175..226; the checks stay one pixel
    // inside.
    EXPECT_TRUE(Region_Is(frame, {151, 176, 250, 225}, Rgb::Of(kBlue)));
    EXPECT_TRUE(Pixel_Is(frame, 148, 200, Rgb::Of(kBackground)));
    EXPECT_TRUE(Pixel_Is(frame, 252, 200, Rgb::Of(kBackground)));
    EXPECT_TRUE(Pixel_Is(frame, 200, 228, Rgb::Of(kBackground)));
}

TEST_F(SurfaceAtlasTest, FilesBleedColourIntoTransparentPixels)
{
    // Transparent black around an opaque red core: after loading, the ring
    // next to the core carries red (still transparent), so filtered edges
    // fade to red instead of black.
    const Image image = Picture_With_Box(8, 8, {2, 2, 6, 6}, kRed);
    ASSERT_TRUE(image.Save("bleed.png", LOGS_DIRECTORY, 100));
    auto* packed = dynamic_cast<AtlasSurface*>(mAtlas->Add_File("bleed.png", LOGS_DIRECTORY, 0, 0, 0));
    ASSERT_NE(packed, nullptr);
    const Box2i real = packed->Get_Real();
    // The page pixel just left of the trimmed core lies in the one-pixel ring. It stays
    // transparent but has taken the core's red.
    const Color left = packed->Get_Page().Get_Image().Get_Pixel(real.x1 - 1, real.y1 + 1);
    EXPECT_FLOAT_EQ(left.a, 0.0f);
    EXPECT_EQ(Rgb::Of(left).r, 255);
}

TEST_F(SurfaceAtlasTest, SixteenBitPicturesAreRefused)
{
    Image image(4, 4, 16);
    // A 16-bit image is refused with an exception, not converted.
    EXPECT_THROW(mAtlas->Add_Image(image, {0, 0, 4, 4}, {0, 0, 4, 4}, 0), Nimbo::Exception);
}

TEST_F(SurfaceAtlasTest, SourceRectangleIsKeptInsideThePicture)
{
    const Image image = Picture_With_Box(10, 10, {0, 0, 10, 10}, kRed);
    // The out-of-range source rectangle is cut to the 10 x 10 picture, so the clip never grows
    // past it.
    Surface& surface = mAtlas->Add_Image(image, {0, 0, 10, 10}, {-5, -5, 50, 50}, 0);
    Expect_Box(surface.Get_Clip(), {0, 0, 10, 10});
}

TEST_F(SurfaceAtlasTest, MissingOrUnknownFileGivesNoSurface)
{
    // A file that cannot be loaded gives null rather than an exception; this test writes neither
    // file.
    EXPECT_EQ(mAtlas->Add_File("no_such_picture.png", LOGS_DIRECTORY, 0, 0, 0), nullptr);
    EXPECT_EQ(mAtlas->Add_File("picture.bmp", LOGS_DIRECTORY, 0, 0, 0), nullptr);
}

TEST_F(SurfaceAtlasTest, FullyTransparentPictureDrawsNothing)
{
    const Image image = Picture_With_Box(30, 20, {0, 0, 0, 0}, kRed);
    Surface& surface = Add(image, 3, 4);
    // With no visible pixels no page is opened. The empty surface keeps the picture's 30 x 20 box
    // and draws nothing.
    ASSERT_NE(dynamic_cast<EmptySurface*>(&surface), nullptr);
    Expect_Box(surface.Get_Clip(), {0, 0, 30, 20});
    EXPECT_EQ(mAtlas->Get_Page_Count(), 0);
    surface.Draw(10.0f, 10.0f, false, false, 1.0f);
    EXPECT_TRUE(Region_Is(Frame(), {0, 0, 60, 60}, Rgb::Of(kBackground)));
}

TEST_F(SurfaceAtlasTest, BorderRingRepeatsEdgesAndCopiesPixelsBeyondTheTrim)
{
    // 6 x 4 picture: opaque 4 x 2 core of distinct colours at (1, 1), a
    // transparent but coloured frame around it.
    Image image(6, 4, 32);
    image.Clear(Color(0.0f, 0.0f, 1.0f, 0.0f));
    for (int y = 1; y < 3; ++y)
        for (int x = 1; x < 5; ++x)
            image.Put_Pixel(x, y, Color(x / 8.0f, y / 8.0f, 0.0f, 1.0f));
    // Trimming keeps only the opaque 4 x 2 core, because the frame has alpha 0.
    auto* packed = dynamic_cast<AtlasSurface*>(&Add(image));
    ASSERT_NE(packed, nullptr);
    const Box2i real = packed->Get_Real();
    ASSERT_EQ(real.x2 - real.x1, 4);
    const Image& page = packed->Get_Page().Get_Image();
    // The ring one pixel outside the core is copied from the picture's own transparent blue frame,
    // so the 6 x 4 page area matches the source.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) {
            const Color expected = image.Get_Pixel(x, y);
            const Color actual = page.Get_Pixel(real.x1 - 1 + x, real.y1 - 1 + y);
            EXPECT_EQ(Rgb::Of(actual).r, Rgb::Of(expected).r) << x << "," << y;
            EXPECT_EQ(Rgb::Of(actual).b, Rgb::Of(expected).b) << x << "," << y;
            EXPECT_FLOAT_EQ(actual.a, expected.a) << x << "," << y;
        }

    // Untrimmed at the image's own edge: the ring repeats the edge pixels.
    Image solid(3, 2, 32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            solid.Put_Pixel(x, y, Color(x / 4.0f, y / 2.0f, 0.5f, 1.0f));
    // Nothing is trimmed here, so the core meets the image's edges and there are no source pixels
    // beyond them.
    auto* edge = dynamic_cast<AtlasSurface*>(&Add(solid));
    ASSERT_NE(edge, nullptr);
    const Box2i r = edge->Get_Real();
    const Image& page2 = edge->Get_Page().Get_Image();
    for (int y = -1; y <= 2; ++y)
        for (int x = -1; x <= 3; ++x) {
            // Clamping the offset into the 3 x 2 picture gives the edge pixel the ring repeats;
            // for example, (-1, -1) expects pixel (0, 0).
            const Color expected = solid.Get_Pixel(std::clamp(x, 0, 2), std::clamp(y, 0, 1));
            EXPECT_EQ(Rgb::Of(page2.Get_Pixel(r.x1 + x, r.y1 + y)).r, Rgb::Of(expected).r) << x << "," << y;
            EXPECT_EQ(Rgb::Of(page2.Get_Pixel(r.x1 + x, r.y1 + y)).g, Rgb::Of(expected).g) << x << "," << y;
        }
}

TEST_F(SurfaceAtlasTest, PacksManyPicturesWithoutOverlapAndOpensNewPages)
{
    // 100 x 100 pictures take 102 x 102 cells: 25 fit a 512 page.
    const Image image = Picture_With_Box(100, 100, {0, 0, 100, 100}, kGreen);
    std::vector<AtlasSurface*> packed;
    for (int i = 0; i < 30; ++i) {
        auto* s = dynamic_cast<AtlasSurface*>(&Add(image));
        ASSERT_NE(s, nullptr);
        packed.push_back(s);
    }
    // 512 / 102 gives 5 cells per row and 5 rows, so 25 pictures fill the first page and the last
    // 5 of 30 open a second one.
    EXPECT_EQ(mAtlas->Get_Page_Count(), 2);
    for (size_t a = 0; a < packed.size(); ++a)
        for (size_t b = a + 1; b < packed.size(); ++b) {
            if (&packed[a]->Get_Page() != &packed[b]->Get_Page())
                continue;
            // Only pictures on the same page can collide. Each cell is the real box plus one pixel
            // on every side.
            const Box2i p = packed[a]->Get_Real(), q = packed[b]->Get_Real();
            // Cells (real box plus the border) never touch.
            const bool apart = p.x2 + 1 <= q.x1 - 1 || q.x2 + 1 <= p.x1 - 1 || p.y2 + 1 <= q.y1 - 1 ||
                               q.y2 + 1 <= p.y1 - 1;
            EXPECT_TRUE(apart) << a << " and " << b;
        }
}

TEST_F(SurfaceAtlasTest, PictureWiderThanAPageIsTiledAndDrawsSeamlessly)
{
    Image image(600, 100, 32);
    image.Clear(kRed);
    image.Fill({505, 0, 600, 100}, kGreen);
    Surface& surface = Add(image);
    auto* tiled = dynamic_cast<TiledSurface*>(&surface);
    ASSERT_NE(tiled, nullptr);
    // The 600-pixel picture splits into a 510-wide tile, which with its two border pixels fills a
    // 512 page, and a 90-wide remainder.
    ASSERT_EQ(tiled->Get_Tiles().size(), 2u);
    const Box2i first = dynamic_cast<AtlasSurface*>(tiled->Get_Tiles()[0])->Get_Real();
    const Box2i second = dynamic_cast<AtlasSurface*>(tiled->Get_Tiles()[1])->Get_Real();
    EXPECT_EQ(first.x2 - first.x1, 510);
    EXPECT_EQ(second.x2 - second.x1, 90);
    EXPECT_EQ(surface.Get_Width(), 600);

    surface.Draw(100.0f, 300.0f, false, false, 1.0f);
    const Image frame = Frame();
    // Drawn at x = 100, green starts at 605 (source column 505), inside the first tile that ends
    // at 610. The join at 610 must leave no background gap.
    EXPECT_TRUE(Region_Is(frame, {100, 300, 605, 400}, Rgb::Of(kRed)));
    EXPECT_TRUE(Region_Is(frame, {605, 300, 700, 400}, Rgb::Of(kGreen)));
    EXPECT_TRUE(Pixel_Is(frame, 701, 350, Rgb::Of(kBackground)));
}

TEST_F(SurfaceAtlasTest, OnlyCommittedPixelsReachTheScreen)
{
    const Image red = Picture_With_Box(10, 10, {0, 0, 10, 10}, kRed);
    Surface& first = mAtlas->Add_Image(red, {0, 0, 10, 10}, {0, 0, 10, 10}, 0);
    first.Draw(20.0f, 20.0f, false, false, 1.0f);
    // Before any Commit the page texture holds nothing, so the draw leaves the background and the
    // page stays dirty.
    EXPECT_TRUE(Pixel_Is(Frame(), 25, 25, Rgb::Of(kBackground)));
    EXPECT_TRUE(mAtlas->Get_Page(0).Is_Dirty());

    mAtlas->Commit();
    EXPECT_FALSE(mAtlas->Get_Page(0).Is_Dirty());
    // A second picture is written to the page's memory but not yet sent.
    const Image blue = Picture_With_Box(10, 10, {0, 0, 10, 10}, kBlue);
    Surface& second = mAtlas->Add_Image(blue, {0, 0, 10, 10}, {0, 0, 10, 10}, 0);
    // The dirty box covers the new 10 x 10 picture plus its one-pixel ring: 12 x 12.
    const Box2i dirty = mAtlas->Get_Page(0).dirty;
    EXPECT_EQ(dirty.x2 - dirty.x1, 12);
    EXPECT_EQ(dirty.y2 - dirty.y1, 12);
    first.Draw(20.0f, 20.0f, false, false, 1.0f);
    second.Draw(40.0f, 20.0f, false, false, 1.0f);
    Image frame = Frame();
    EXPECT_TRUE(Pixel_Is(frame, 25, 25, Rgb::Of(kRed)));
    // The committed first picture draws red, while the uncommitted second one still shows
    // background.
    EXPECT_TRUE(Pixel_Is(frame, 45, 25, Rgb::Of(kBackground)));

    mAtlas->Commit();
    second.Draw(40.0f, 20.0f, false, false, 1.0f);
    EXPECT_TRUE(Pixel_Is(Frame(), 45, 25, Rgb::Of(kBlue)));
}

TEST_F(SurfaceAtlasTest, OpaqueAtlasHasNoAlphaAndDrawsItsPictures)
{
    // Unlike the other atlases here, this one is built with false in fourth place; its page
    // texture then has no alpha.
    SurfaceAtlas opaque(mScreen.get(), 256, 256, false, 0, false, 0);
    Image image(8, 8, 32);
    image.Clear(Color(0.0f, 1.0f, 0.0f, 0.0f)); // alpha ignored: the page has none
    Surface& surface = opaque.Add_Image(image, {0, 0, 8, 8}, {0, 0, 8, 8}, SurfaceAtlas::NO_TRIM);
    opaque.Commit();
    EXPECT_FALSE(opaque.Get_Page(0).texture->Has_Alpha());
    surface.Draw(30.0f, 30.0f, false, false, 1.0f);
    // The green shows in full even though its alpha was 0.
    EXPECT_TRUE(Region_Is(Frame(), {30, 30, 38, 38}, Rgb::Of(kGreen)));
}

TEST_F(SurfaceAtlasTest, BorderGrowsForCompressionAndMipmaps)
{
    mScreen->Set_TextureCompression(true);
    mScreen->Set_Mipmapping(true);
    // The border depends on the last three constructor arguments and on the screen's mipmapping;
    // the values are checked as given.
    EXPECT_EQ(SurfaceAtlas(mScreen.get(), 256, 256, true, 0, false, 1).Get_Border(), 1);
    EXPECT_EQ(SurfaceAtlas(mScreen.get(), 256, 256, true, 0, true, 1).Get_Border(), 4);
    EXPECT_EQ(SurfaceAtlas(mScreen.get(), 256, 256, true, 3, false, 2).Get_Border(), 8);
    EXPECT_EQ(SurfaceAtlas(mScreen.get(), 256, 256, true, 1, true, 2).Get_Border(), 4);
    mScreen->Set_Mipmapping(false);
    // With mipmapping turned off, the arguments that gave 8 give a border of 1.
    EXPECT_EQ(SurfaceAtlas(mScreen.get(), 256, 256, true, 3, false, 2).Get_Border(), 1);
}

TEST_F(SurfaceAtlasTest, PageSizeIsLimitedByTheScreen)
{
    SurfaceAtlas huge(mScreen.get(), 1 << 20, 64, true, 0, false, 0);
    // A requested width of 1 << 20 is cut to the screen's largest texture width; the height of 64
    // is kept.
    EXPECT_EQ(huge.Get_Page_Width(), mScreen->Get_Max_Width_For_Texture());
    EXPECT_EQ(huge.Get_Page_Height(), 64);
}

TEST(SurfaceAtlasWithoutScreen, EveryPictureDrawsNothing)
{
    SurfaceAtlas atlas(nullptr, 256, 256, true, 0, false, 0);
    const Image image = Picture_With_Box(10, 10, {2, 2, 8, 8}, kRed);
    Surface& surface = atlas.Add_Image(image, {0, 0, 10, 10}, {0, 0, 10, 10}, 0);
    // With no screen every picture becomes an empty surface that still reports its size and opens
    // no page.
    EXPECT_NE(dynamic_cast<EmptySurface*>(&surface), nullptr);
    EXPECT_EQ(surface.Get_Width(), 10);
    EXPECT_EQ(atlas.Get_Page_Count(), 0);
    // Drawing is expected to do nothing with no screen to draw on.
    surface.Draw(0.0f, 0.0f, false, false, 1.0f);
}

TEST_F(SurfaceAtlasTest, DumpSwitchSavesNumberedPagesToTheLogsFolder)
{
    S_AtlasDumpSwitch& dump = *S_AtlasDumpSwitch::Get_Instance();
    dump.Set(true);
    const Image image = Picture_With_Box(300, 300, {0, 0, 300, 300}, kRed);
    Add(image);
    // Two 302 x 302 cells cannot share a 512 page, so this picture opens page 1.
    Add(image); // a second page
    // Each atlas dumped while the switch is on takes the next number n and saves its pages as
    // atlas_n-<page>.png; this atlas has pages 0 and 1.
    mAtlas.reset();
    {
        // This second atlas has a single 64 x 64 page, so it gets the next number and only page 0.
        SurfaceAtlas other(mScreen.get(), 64, 64, true, 0, false, 0);
        other.Add_Image(image, {0, 0, 8, 8}, {0, 0, 8, 8}, 0);
    }
    dump.Set(false);
    const std::filesystem::path logs = Platform::Get_Directory_Path(LOGS_DIRECTORY);
    // Counted per process: the first dump of this binary is not necessarily 0.
    int first = -1;
    // Scan up to 100 numbers for the first dump, since earlier tests in the same process may
    // already have dumped.
    for (int n = 0; n < 100 && first < 0; ++n)
        if (std::filesystem::exists(logs / ("atlas_" + std::to_string(n) + "-0.png")))
            first = n;
    ASSERT_GE(first, 0);
    EXPECT_TRUE(std::filesystem::exists(logs / ("atlas_" + std::to_string(first) + "-1.png")));
    EXPECT_TRUE(std::filesystem::exists(logs / ("atlas_" + std::to_string(first + 1) + "-0.png")));
    EXPECT_FALSE(std::filesystem::exists(logs / ("atlas_" + std::to_string(first + 1) + "-1.png")));
    Image page;
    ASSERT_TRUE(page.Load((logs / ("atlas_" + std::to_string(first) + "-0.png")).string(), 0));
    // The dumped page is 512 wide, the page size the 300 x 300 pictures were packed into.
    EXPECT_EQ(page.Get_Width(), 512u);
}

} // namespace

namespace {

// Pages keep their pixels on the device; a surface's overlay reads its page
// back once, and what is drawn into the overlay reaches the screen through
// the surface's Update.
TEST_F(SurfaceAtlasTest, PagesHoldNoMemoryCopyUntilAnOverlayIsTaken)
{
    Surface& red = mAtlas->Add_Image(Picture_With_Box(10, 10, {0, 0, 10, 10}, kRed), {0, 0, 10, 10},
                                     {0, 0, 10, 10}, 0);
    Surface& blue = mAtlas->Add_Image(Picture_With_Box(10, 10, {0, 0, 10, 10}, kBlue), {0, 0, 10, 10},
                                      {0, 0, 10, 10}, 0);
    mAtlas->Commit();
    Texture& page = *mAtlas->Get_Page(0).texture;
    // After Commit the pixels live only in the texture, and the page keeps no memory copy.
    EXPECT_FALSE(page.Has_Memory_Copy());
    red.Draw(20.0f, 20.0f, false, false, 1.0f);
    blue.Draw(40.0f, 20.0f, false, false, 1.0f);
    Image frame = Frame();
    EXPECT_TRUE(Pixel_Is(frame, 25, 25, Rgb::Of(kRed)));
    EXPECT_TRUE(Pixel_Is(frame, 45, 25, Rgb::Of(kBlue)));

    // Taking an overlay reads the page back into memory, so the overlay sees the committed red.
    Overlay overlay = red.Create_Overlay(Box2i(0, 0, 5, 10));
    EXPECT_TRUE(page.Has_Memory_Copy());
    EXPECT_TRUE(Pixel_Is(Image(overlay), 2, 2, Rgb::Of(kRed), 0));
    overlay.Clear(kGreen);
    // Update sends the green left half of the red picture from memory to the device.
    red.Update(Box2i(0, 0, 5, 10));
    // A later picture goes into the kept copy and is sent by the Commit.
    Surface& white = mAtlas->Add_Image(Picture_With_Box(10, 10, {0, 0, 10, 10}, kWhite), {0, 0, 10, 10},
                                       {0, 0, 10, 10}, 0);
    // The white picture goes into the kept copy and is sent by this Commit.
    mAtlas->Commit();
    mScreen->Clear(kBackground);
    red.Draw(20.0f, 20.0f, false, false, 1.0f);
    blue.Draw(40.0f, 20.0f, false, false, 1.0f);
    white.Draw(60.0f, 20.0f, false, false, 1.0f);
    frame = Frame();
    // The red picture drawn at 20 spans 20..30; its left half, 20..25, is now green and the right
    // half is still red.
    EXPECT_TRUE(Pixel_Is(frame, 22, 25, Rgb::Of(kGreen)));
    EXPECT_TRUE(Pixel_Is(frame, 27, 25, Rgb::Of(kRed)));
    EXPECT_TRUE(Pixel_Is(frame, 45, 25, Rgb::Of(kBlue)));
    EXPECT_TRUE(Pixel_Is(frame, 65, 25, Rgb::Of(kWhite)));
}

} // namespace
