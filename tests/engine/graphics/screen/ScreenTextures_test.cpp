#include "ScreenFixture.h"
#include "engine/core/Exception.h"
#include "engine/core/math/Transform.h"
#include "engine/graphics/screen/Texture.h"
#include "support/TestHome.h"

namespace {

const Color kRed(1.0f, 0.0f, 0.0f, 1.0f);
const Color kGreen(0.0f, 1.0f, 0.0f, 1.0f);
const Color kBlue(0.0f, 0.0f, 1.0f, 1.0f);
const Color kWhite(1.0f, 1.0f, 1.0f, 1.0f);
const Color kClear(0.0f, 0.0f, 0.0f, 0.0f);

// Draws texels (0, 0)..(size, size) of the texture as a quad of `drawn`
// pixels at (x, y).
void Draw_Texels(Screen& screen, Texture& texture, float x, float y, float size, float drawn)
{
    const Vector2f corners[4] = {{0, 0}, {drawn, 0}, {drawn, drawn}, {0, drawn}};
    const float u = size / texture.Get_Width();
    const float v = size / texture.Get_Height();
    const Vector2f uv[4] = {{0, 0}, {u, 0}, {u, v}, {0, v}};
    Transform at;
    at.Move(x, y);
    screen.Draw_Textured_Primitive(at, corners, uv, nullptr, 4, nullptr, 0, &texture, TRIANGLE_FAN, false);
}

// Quadrants of 8 x 8 texels: red, green / blue, white.
void Paint_Quadrants(Image& image)
{
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            image.Put_Pixel(x, y, y < 8 ? (x < 8 ? kRed : kGreen) : (x < 8 ? kBlue : kWhite));
}

void Expect_Quadrants(const Image& frame, int x, int y, int tolerance = kTolerance)
{
    EXPECT_TRUE(Region_Is(frame, {x, y, x + 8, y + 8}, Rgb::Of(kRed), tolerance));
    EXPECT_TRUE(Region_Is(frame, {x + 8, y, x + 16, y + 8}, Rgb::Of(kGreen), tolerance));
    EXPECT_TRUE(Region_Is(frame, {x, y + 8, x + 8, y + 16}, Rgb::Of(kBlue), tolerance));
    EXPECT_TRUE(Region_Is(frame, {x + 8, y + 8, x + 16, y + 16}, Rgb::Of(kWhite), tolerance));
}

} // namespace

TEST_F(ScreenTest, TexturesAreSquarePowersOfTwoWithAMemoryCopyPerLevel)
{
    struct Case
    {
        int width, height, levels, side, kept_levels;
        bool alpha;
    };
    const Case cases[] = {
        {300, 40, 0, 512, 0, true}, {64, 64, 2, 64, 2, false}, {1, 1, 0, 1, 0, true},
        {100, 200, 3, 256, 3, true},
        // No level below a single texel.
        {4, 4, 5, 4, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        std::unique_ptr<Texture> texture =
            mScreen->Create_Texture(c.width, c.height, c.levels, false, false, c.alpha, 1);
        EXPECT_EQ(texture->Get_Width(), c.side);
        EXPECT_EQ(texture->Get_Height(), c.side);
        ASSERT_EQ(texture->Get_Mipmap_Levels(), c.kept_levels);
        for (int level = 0; level <= c.kept_levels; ++level) {
            EXPECT_EQ(texture->Get_Image(level).Get_Width(), static_cast<unsigned>(c.side >> level));
            EXPECT_EQ(texture->Get_Image(level).Get_Bpp(), c.alpha ? 32u : 24u);
        }
        EXPECT_EQ(texture->Get_Screen(), mScreen.get());
    }
    EXPECT_THROW(mScreen->Create_Texture(0, 10, 0, false, false, false, 0), Nimbo::Exception);
    EXPECT_THROW(mScreen->Create_Texture(mScreen->Get_Max_Width_For_Texture() + 1, 4, 0, false, false, false, 0),
                 Nimbo::Exception);
}

TEST_F(ScreenTest, UpdateUploadsOnlyTheRectangleGiven)
{
    std::unique_ptr<Texture> texture = mScreen->Create_Texture(16, 16, 0, false, false, false, 0);
    Image& image = texture->Get_Image();
    image.Clear(kRed);
    texture->Update(Box2i(0, 0, 16, 16));
    // Changed everywhere in memory, but only the middle is sent.
    image.Clear(kGreen);
    texture->Update(Box2i(4, 4, 12, 12));
    // Outside the texture: ignored.
    texture->Update(Box2i(-10, -10, 0, 0));
    texture->Update(Box2i(20, 20, 40, 40));
    Draw_Texels(*mScreen, *texture, 100, 100, 16, 16);
    const Image frame = Frame();
    EXPECT_TRUE(Region_Is(frame, {104, 104, 112, 112}, Rgb::Of(kGreen)));
    EXPECT_TRUE(Region_Is(frame, {100, 100, 116, 104}, Rgb::Of(kRed)));
    EXPECT_TRUE(Region_Is(frame, {100, 112, 116, 116}, Rgb::Of(kRed)));
}

TEST_F(ScreenTest, ADrawBeforeAnUpdateShowsThePictureAsItWas)
{
    // Draws wait in the batch; changing the texture must not reach back.
    std::unique_ptr<Texture> texture = mScreen->Create_Texture(16, 16, 0, false, false, false, 0);
    texture->Get_Image().Clear(kRed);
    texture->Update(Box2i(0, 0, 16, 16));
    Draw_Texels(*mScreen, *texture, 100, 100, 16, 16);
    texture->Get_Image().Clear(kGreen);
    texture->Update(Box2i(0, 0, 16, 16));
    Draw_Texels(*mScreen, *texture, 200, 100, 16, 16);
    const Image frame = Frame();
    EXPECT_TRUE(Region_Is(frame, {100, 100, 116, 116}, Rgb::Of(kRed)));
    EXPECT_TRUE(Region_Is(frame, {200, 100, 216, 116}, Rgb::Of(kGreen)));
}

TEST_F(ScreenTest, MipmapLevelsAreRebuiltAndUsedWhenMinified)
{
    // One-texel black and white checks: half size shows the mipmap level's
    // grey, averaged in gamma 2.2 space ((0.5)^2.2 of full white), where a
    // plain linear filter would give the arithmetic mean.
    std::unique_ptr<Texture> texture = mScreen->Create_Texture(64, 64, 2, false, false, false, 2);
    Image& image = texture->Get_Image();
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            image.Put_Pixel(x, y, (x + y) % 2 ? kWhite : Color(0, 0, 0, 1));
    texture->Update(Box2i(0, 0, 64, 64));
    const int grey = Rgb::Of(Color(0.2176f, 0, 0, 1)).r;
    EXPECT_NEAR(Pixel_At(texture->Get_Image(1), 5, 5).r, grey, 1);
    EXPECT_NEAR(Pixel_At(texture->Get_Image(2), 3, 7).r, grey, 1);

    Draw_Texels(*mScreen, *texture, 100, 100, 64, 32);
    Draw_Texels(*mScreen, *texture, 200, 100, 64, 16);
    const Image frame = Frame();
    EXPECT_TRUE(Region_Is(frame, {102, 102, 130, 130}, {grey, grey, grey}, 4));
    EXPECT_TRUE(Region_Is(frame, {202, 102, 214, 114}, {grey, grey, grey}, 4));
}

TEST_F(ScreenTest, CompressedTexturesDrawTheirBlocks)
{
    // Pure colours survive DXT1 exactly; DXT5 keeps alpha 0 and 255 exactly.
    std::unique_ptr<Texture> opaque = mScreen->Create_Texture(16, 16, 0, false, true, false, 0);
    std::unique_ptr<Texture> with_alpha = mScreen->Create_Texture(16, 16, 0, false, true, true, 0);
    ASSERT_TRUE(opaque->Is_Compressed());
    Paint_Quadrants(opaque->Get_Image());
    opaque->Update(Box2i(0, 0, 16, 16));
    Paint_Quadrants(with_alpha->Get_Image());
    with_alpha->Get_Image().Fill(Box2i(8, 8, 16, 16), kClear);
    with_alpha->Update(Box2i(0, 0, 16, 16));
    // A rectangle off the block grid is widened to whole blocks.
    opaque->Get_Image().Fill(Box2i(0, 0, 16, 16), kBlue);
    opaque->Get_Image().Fill(Box2i(1, 1, 3, 3), kGreen);
    opaque->Update(Box2i(1, 1, 3, 3));

    Draw_Texels(*mScreen, *opaque, 100, 100, 16, 16);
    Draw_Texels(*mScreen, *with_alpha, 200, 100, 16, 16);
    const Image frame = Frame();
    EXPECT_TRUE(Pixel_Is(frame, 101, 101, Rgb::Of(kGreen)));
    EXPECT_TRUE(Pixel_Is(frame, 100, 100, Rgb::Of(kBlue)));
    EXPECT_TRUE(Pixel_Is(frame, 103, 103, Rgb::Of(kBlue)));
    // Outside the first block the earlier upload stays.
    EXPECT_TRUE(Region_Is(frame, {104, 100, 108, 108}, Rgb::Of(kRed)));
    EXPECT_TRUE(Region_Is(frame, {108, 100, 116, 108}, Rgb::Of(kGreen)));
    EXPECT_TRUE(Region_Is(frame, {108, 108, 116, 116}, Rgb::Of(kWhite)));
    EXPECT_TRUE(Region_Is(frame, {200, 100, 208, 108}, Rgb::Of(kRed)));
    EXPECT_TRUE(Region_Is(frame, {208, 108, 216, 116}, Rgb::Of(kBackground)));
}

TEST_F(ScreenTest, CompressedMipmapsBelowABlockStillUpload)
{
    std::unique_ptr<Texture> texture = mScreen->Create_Texture(8, 8, 3, false, true, false, 2);
    ASSERT_EQ(texture->Get_Mipmap_Levels(), 3);
    texture->Get_Image().Clear(kGreen);
    texture->Update(Box2i(0, 0, 8, 8));
    // Drawn at a quarter, then an eighth: the 2 x 2 and 1 x 1 levels.
    Draw_Texels(*mScreen, *texture, 100, 100, 8, 2);
    Draw_Texels(*mScreen, *texture, 110, 100, 8, 1);
    const Image frame = Frame();
    EXPECT_TRUE(Region_Is(frame, {100, 100, 102, 102}, Rgb::Of(kGreen)));
    EXPECT_TRUE(Pixel_Is(frame, 110, 100, Rgb::Of(kGreen)));
}

TEST_F(ScreenTest, TexturesSurviveTheSwitchToFullScreenAndBack)
{
    std::unique_ptr<Texture> texture = mScreen->Create_Texture(16, 16, 1, false, false, true, 0);
    Paint_Quadrants(texture->Get_Image());
    texture->Update(Box2i(0, 0, 16, 16));
    const size_t log_start = TestHome::Read_Log().size();

    mScreen->Set_FullScreen(true);
    EXPECT_TRUE(mScreen->Get_FullScreen());
    mScreen->Clear(kBackground);
    Draw_Texels(*mScreen, *texture, 100, 100, 16, 16);
    Expect_Quadrants(Frame(), 100, 100);

    mScreen->Toggle_FullScreen();
    EXPECT_FALSE(mScreen->Get_FullScreen());
    mScreen->Clear(kBackground);
    Draw_Texels(*mScreen, *texture, 200, 100, 16, 16);
    Expect_Quadrants(Frame(), 200, 100);

    const std::string log = TestHome::Read_Log().substr(log_start);
    EXPECT_NE(log.find("Screen::Set_FullScreen\nScreenOpenGL Setup\nScreenWindow Setup\n"), std::string::npos) << log;
    // Asking for the mode in force changes nothing.
    mScreen->Set_FullScreen(false);
    EXPECT_EQ(TestHome::Read_Log().find("ScreenOpenGL Setup\n", log_start + log.size()), std::string::npos);
}

TEST_F(ScreenTest, ATextureOutlivingItsScreenKeepsItsMemoryCopy)
{
    std::unique_ptr<Texture> texture = mScreen->Create_Texture(16, 16, 2, false, false, true, 1);
    mScreen.reset();
    EXPECT_EQ(texture->Get_Screen(), nullptr);
    texture->Get_Image().Clear(kRed);
    texture->Update(Box2i(0, 0, 16, 16));
    EXPECT_EQ(Pixel_At(texture->Get_Image(2), 1, 1).r, 255);
}

// A plain texture (no mipmaps, not compressed) holds its pixels on the
// device only: written pictures wait for the Update that covers them, and
// asking for the memory copy reads the device back, queued pictures on top.
TEST_F(ScreenTest, APlainTextureKeepsItsPixelsOnTheDeviceUntilItsCopyIsAskedFor)
{
    std::unique_ptr<Texture> texture = mScreen->Create_Texture(32, 32, 0, false, false, true, 0);
    EXPECT_FALSE(texture->Has_Memory_Copy());
    Image quadrants(16, 16, 32);
    Paint_Quadrants(quadrants);
    texture->Write_Pixels(quadrants, 0, 0);
    Draw_Texels(*mScreen, *texture, 100, 100, 16, 16);
    EXPECT_TRUE(Region_Is(Frame(), {100, 100, 116, 116}, Rgb::Of(kBackground)));

    texture->Update(Box2i(0, 0, 32, 32));
    mScreen->Clear(kBackground);
    Draw_Texels(*mScreen, *texture, 100, 100, 16, 16);
    Expect_Quadrants(Frame(), 100, 100);
    EXPECT_FALSE(texture->Has_Memory_Copy());

    // Reaching past the edge: only the part inside is kept. Not yet sent
    // when the copy is asked for, yet in it.
    Image blue(16, 16, 32);
    blue.Clear(kBlue);
    texture->Write_Pixels(blue, 24, 24);
    const Image& copy = texture->Get_Image();
    EXPECT_TRUE(texture->Has_Memory_Copy());
    EXPECT_TRUE(Pixel_Is(copy, 0, 0, Rgb::Of(kRed), 0));
    EXPECT_TRUE(Pixel_Is(copy, 15, 15, Rgb::Of(kWhite), 0));
    EXPECT_TRUE(Pixel_Is(copy, 31, 31, Rgb::Of(kBlue), 0));
    EXPECT_EQ(copy.Get_Pixel(20, 20).a, 0.0f);
    EXPECT_THROW(texture->Write_Pixels(Image(4, 4, 24), 0, 0), Nimbo::Exception);
}

// Without a memory copy a texture still survives a device recreation and
// its screen going away; the switch leaves it without a copy again.
TEST_F(ScreenTest, APlainTextureSurvivesTheSwitchToFullScreenAndItsScreen)
{
    std::unique_ptr<Texture> texture = mScreen->Create_Texture(16, 16, 0, false, false, true, 0);
    Image quadrants(16, 16, 32);
    Paint_Quadrants(quadrants);
    texture->Write_Pixels(quadrants, 0, 0);
    texture->Update(Box2i(0, 0, 16, 16));

    mScreen->Set_FullScreen(true);
    EXPECT_FALSE(texture->Has_Memory_Copy());
    mScreen->Clear(kBackground);
    Draw_Texels(*mScreen, *texture, 100, 100, 16, 16);
    Expect_Quadrants(Frame(), 100, 100);

    mScreen.reset();
    EXPECT_EQ(texture->Get_Screen(), nullptr);
    EXPECT_TRUE(Pixel_Is(texture->Get_Image(), 12, 12, Rgb::Of(kWhite), 0));
}
