/*
 * Draws through a real Screen from the ScreenTest fixture and reads the frame back to check what
 * the pixels became. Helpers build square, point-filtered textures painted texel by texel and draw
 * a textured quad through a transform. Each test draws, takes the image with Frame, and compares
 * pixels or regions, within the fixture's tolerance, with colours mixed by hand, such as the
 * background blended with the drawn colour. Cases cover coverage and edges, transforms, colour
 * modulation, blending modes, mirroring, viewports, lines, gradients, batching order and calls
 * that must draw nothing.
 */
#include "ScreenFixture.h"
#include "engine/core/math/Transform.h"
#include "engine/graphics/screen/Texture.h"

namespace {

// The fixture's clear colour as bytes, which every undrawn pixel keeps.
const Rgb kBack = Rgb::Of(Color(0.25f, 0.5f, 0.75f, 1.0f));
const Color kRed(1.0f, 0.0f, 0.0f, 1.0f);
const Color kGreen(0.0f, 1.0f, 0.0f, 1.0f);
const Color kBlue(0.0f, 0.0f, 1.0f, 1.0f);

const Vector2f kUnitSquare[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

// Per-channel linear interpolation with alpha forced to 1, since only the RGB of the opaque frame
// is compared; Mix(back, half_orange, 0.5) gives (0.625, 0.5, 0.375).
Color Mix(const Color& a, const Color& b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1.0f};
}

// A side x side opaque texture, every pixel from `paint`, point filtered.
std::unique_ptr<Texture> Make_Texture(Screen& screen, int side, bool alpha, Color (*paint)(int x, int y))
{
    std::unique_ptr<Texture> texture = screen.Create_Texture(side, side, 0, false, false, alpha, 0);
    Image& image = texture->Get_Image();
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            image.Put_Pixel(x, y, paint(x, y));
    // Texels are written into the texture's image first and reach the texture only through Update
    // over the whole side x side box.
    texture->Update(Box2i(0, 0, side, side));
    return texture;
}

// Draws the texture's top-left `side` texels as a side x side quad through the transform.
void Draw_Texture(Screen& screen, Texture& texture, int side, const Transform& transform)
{
    const float s = static_cast<float>(side);
    const Vector2f corners[4] = {{0, 0}, {s, 0}, {s, s}, {0, s}};
    // Texture coordinates are the fraction of the texture the side covers: a 16 draw of a 16-wide
    // texture uses u = 1, a 4 draw of it u = 0.25, sampling only the top-left part.
    const float u = s / texture.Get_Width();
    const float v = s / texture.Get_Height();
    const Vector2f uv[4] = {{0, 0}, {u, 0}, {u, v}, {0, v}};
    // No vertex colours and no indices: the four corners as a fan make two triangles.
    screen.Draw_Textured_Primitive(transform, corners, uv, nullptr, 4, nullptr, 0, &texture, TRIANGLE_FAN, false);
}

} // namespace

TEST_F(ScreenTest, BoxesCoverExactlyTheirPixelsWithTheOriginTopLeft)
{
    // Corners (10, 20) and (30, 50) fill x 10..29 and y 20..49; the right and bottom edges are
    // exclusive, as the neighbour checks show.
    mScreen->Draw_Box(10, 20, 30, 50, kRed, false);
    mScreen->Draw_Box(0, 0, 1, 1, kGreen, false);
    const Image frame = Frame();
    ASSERT_EQ(frame.Get_Width(), 800u);
    ASSERT_EQ(frame.Get_Height(), 600u);
    EXPECT_TRUE(Region_Is(frame, {10, 20, 30, 50}, Rgb::Of(kRed)));
    // Pixels just outside each edge, including (29, 50) under the last row, keep the background.
    for (auto [x, y] : {std::pair{9, 20}, {30, 20}, {10, 19}, {10, 50}, {29, 50}})
        EXPECT_TRUE(Pixel_Is(frame, x, y, kBack));
    EXPECT_TRUE(Pixel_Is(frame, 0, 0, Rgb::Of(kGreen)));
    EXPECT_TRUE(Pixel_Is(frame, 1, 0, kBack));
}

TEST_F(ScreenTest, TheTransformScalesTurnsAndMovesTheTriangles)
{
    // The unit square becomes 40 x 20, turned a quarter (x towards y), its
    // corner at (300, 100): it covers x 280..300 and y 100..140.
    Transform transform;
    transform.Scale(40.0f, 20.0f);
    transform.Rotate(90.0f);
    transform.Move(300.0f, 100.0f);
    mScreen->Draw_Primitive(transform, kUnitSquare, nullptr, 4, nullptr, 0, TRIANGLE_FAN, false);
    // Indexed: two triangles of a list picking the square's corners.
    Transform second;
    second.Scale(10.0f, 10.0f);
    second.Move(500.0f, 500.0f);
    second.Modulate_Color(kBlue);
    const uint16_t indices[6] = {0, 1, 2, 0, 2, 3};
    // Six indices picking the corners draw the same 10 x 10 square a fan would, at 500..510.
    mScreen->Draw_Primitive(second, kUnitSquare, nullptr, 4, indices, 6, TRIANGLE_LIST, false);

    const Image frame = Frame();
    // The region is checked one pixel in from each edge so boundary rasterisation is not tested;
    // with no colours at all the triangles come out white.
    EXPECT_TRUE(Region_Is(frame, {281, 101, 299, 139}, {255, 255, 255}));
    for (auto [x, y] : {std::pair{279, 120}, {301, 120}, {290, 99}, {290, 141}})
        EXPECT_TRUE(Pixel_Is(frame, x, y, kBack));
    EXPECT_TRUE(Region_Is(frame, {500, 500, 510, 510}, Rgb::Of(kBlue)));
    EXPECT_TRUE(Pixel_Is(frame, 510, 505, kBack));
}

TEST_F(ScreenTest, VertexColoursAreMultipliedByTheTransformColour)
{
    Transform transform;
    transform.Scale(20.0f, 20.0f);
    transform.Move(100.0f, 100.0f);
    transform.Modulate_Color(Color(1.0f, 0.5f, 0.5f, 1.0f));
    const Color grey(0.6f, 0.6f, 0.6f, 1.0f);
    const Color colors[4] = {grey, grey, grey, grey};
    mScreen->Draw_Primitive(transform, kUnitSquare, colors, 4, nullptr, 0, TRIANGLE_FAN, false);
    // 0.6 times (1, 0.5, 0.5) gives (0.6, 0.3, 0.3).
    EXPECT_TRUE(Region_Is(Frame(), {100, 100, 120, 120}, Rgb::Of(Color(0.6f, 0.3f, 0.3f, 1.0f))));
}

TEST_F(ScreenTest, BlendingFollowsAdditiveTransparencyAndTextureAlpha)
{
    const Color back(0.25f, 0.5f, 0.75f, 1.0f);
    const Color half_orange(1.0f, 0.5f, 0.0f, 0.5f);
    struct Case
    {
        const char* name;
        Color color;
        bool additive;
        Color expected;
    };
    // Additive: the background (0.25, 0.5, 0.75) plus (0.5, 0.2, 0.1) times 0.5 gives (0.5, 0.6,
    // 0.8); white added to it passes 1 in every channel and is clamped.
    const Case cases[] = {
        {"opaque", Color(0.2f, 0.4f, 0.6f, 1.0f), false, Color(0.2f, 0.4f, 0.6f, 1.0f)},
        {"alpha over the frame", half_orange, false, Mix(back, half_orange, 0.5f)},
        {"additive adds the colour times its alpha", Color(0.5f, 0.2f, 0.1f, 0.5f), true,
         Color(0.5f, 0.6f, 0.8f, 1.0f)},
        {"additive saturates", Color(1.0f, 1.0f, 1.0f, 1.0f), true, Color(1.0f, 1.0f, 1.0f, 1.0f)},
    };
    // Boxes sit 30 pixels apart from x = 10, so after the four cases x is 130, where the primitive
    // below goes.
    int x = 10;
    for (const Case& c : cases) {
        mScreen->Draw_Box(static_cast<float>(x), 10, static_cast<float>(x + 20), 30, c.color, c.additive);
        x += 30;
    }
    // Vertex alpha alone, without the transform's transparency, draws opaque.
    Transform plain;
    plain.Scale(20.0f, 20.0f);
    plain.Move(static_cast<float>(x), 10.0f);
    const Color faint[4] = {half_orange, half_orange, half_orange, half_orange};
    mScreen->Draw_Primitive(plain, kUnitSquare, faint, 4, nullptr, 0, TRIANGLE_FAN, false);

    const Image frame = Frame();
    x = 10;
    for (const Case& c : cases) {
        EXPECT_TRUE(Region_Is(frame, {x, 10, x + 20, 30}, Rgb::Of(c.expected))) << c.name;
        x += 30;
    }
    // The vertex alpha 0.5 is ignored: half_orange drawn opaque, its green 0.5 * 255 rounding to
    // 128.
    EXPECT_TRUE(Region_Is(frame, {x, 10, x + 20, 30}, {255, 128, 0})) << "vertex alpha only";
}

TEST_F(ScreenTest, TexturesWithAlphaBlendAndTexturesWithoutDoNot)
{
    // Every texel is green at alpha 0.25, so only the texture's alpha flag decides the result.
    auto paint = [](int, int) { return Color(0.0f, 1.0f, 0.0f, 0.25f); };
    std::unique_ptr<Texture> with_alpha = Make_Texture(*mScreen, 16, true, paint);
    std::unique_ptr<Texture> without_alpha = Make_Texture(*mScreen, 16, false, paint);
    Transform left, right;
    left.Move(100.0f, 100.0f);
    right.Move(200.0f, 100.0f);
    Draw_Texture(*mScreen, *with_alpha, 16, left);
    Draw_Texture(*mScreen, *without_alpha, 16, right);
    const Image frame = Frame();
    // The texture with alpha blends a quarter green over the background; the one without draws the
    // same texels as opaque green.
    EXPECT_TRUE(Region_Is(frame, {100, 100, 116, 116}, Rgb::Of(Mix(kBackground, kGreen, 0.25f))));
    EXPECT_TRUE(Region_Is(frame, {200, 100, 216, 116}, Rgb::Of(kGreen)));
}

TEST_F(ScreenTest, MirroringSwapsTheSidesOfAPicture)
{
    // Left half red, right half green; top half of a second one blue.
    std::unique_ptr<Texture> sides =
        Make_Texture(*mScreen, 32, false, [](int x, int) { return x < 16 ? kRed : kGreen; });
    std::unique_ptr<Texture> halves =
        Make_Texture(*mScreen, 32, false, [](int, int y) { return y < 16 ? kBlue : kRed; });
    Transform plain, horizontal, vertical;
    plain.Move(100.0f, 100.0f);
    horizontal.Horizontal_Mirror();
    // Horizontal_Mirror before Move maps x to 232 - x, so texels 0..15 (red) land at 216..232 and
    // the green half at 200..216.
    horizontal.Move(232.0f, 100.0f); // x 200..232, mirrored about its middle
    vertical.Vertical_Mirror();
    // Likewise y maps to 132 - y, putting the blue top rows at 116..132 and the red ones above.
    vertical.Move(300.0f, 132.0f); // y 100..132
    Draw_Texture(*mScreen, *sides, 32, plain);
    Draw_Texture(*mScreen, *sides, 32, horizontal);
    Draw_Texture(*mScreen, *halves, 32, vertical);

    const Image frame = Frame();
    EXPECT_TRUE(Region_Is(frame, {100, 100, 116, 132}, Rgb::Of(kRed)));
    EXPECT_TRUE(Region_Is(frame, {116, 100, 132, 132}, Rgb::Of(kGreen)));
    EXPECT_TRUE(Region_Is(frame, {200, 100, 216, 132}, Rgb::Of(kGreen)));
    EXPECT_TRUE(Region_Is(frame, {216, 100, 232, 132}, Rgb::Of(kRed)));
    EXPECT_TRUE(Region_Is(frame, {300, 100, 332, 116}, Rgb::Of(kRed)));
    EXPECT_TRUE(Region_Is(frame, {300, 116, 332, 132}, Rgb::Of(kBlue)));
}

TEST_F(ScreenTest, TheViewportClipsAndMapsItsOffsetToItsCorner)
{
    // A 200 x 100 viewport at (100, 50) whose corner shows world point (1000, 2000), so world (x,
    // y) lands at (x - 900, y - 1950).
    mScreen->Set_ViewPort(100, 50, 200, 100, 1000, 2000);
    // Larger than the viewport: clipped to it.
    mScreen->Draw_Box(900, 1900, 1500, 2500, kRed, false);
    // The world point (1010, 2020) lands at (110, 70).
    mScreen->Draw_Box(1010, 2020, 1020, 2030, kBlue, false);
    Image frame = Frame();
    // The red box covers the whole viewport x 100..300, y 50..150; the checks skip the column x
    // 110..120 where blue overwrote part of it.
    EXPECT_TRUE(Region_Is(frame, {100, 50, 110, 150}, Rgb::Of(kRed)));
    EXPECT_TRUE(Region_Is(frame, {110, 70, 120, 80}, Rgb::Of(kBlue)));
    EXPECT_TRUE(Region_Is(frame, {120, 50, 300, 150}, Rgb::Of(kRed)));
    for (auto [x, y] : {std::pair{99, 100}, {300, 100}, {150, 49}, {150, 150}})
        EXPECT_TRUE(Pixel_Is(frame, x, y, kBack));

    // Clear fills the whole frame even with a viewport set.
    mScreen->Clear(kGreen);
    EXPECT_TRUE(Pixel_Is(Frame(), 0, 0, Rgb::Of(kGreen)));
    // Without arguments the viewport goes back to the whole frame, so a box at the frame's far
    // corner is drawn unclipped and unshifted.
    mScreen->Set_ViewPort();
    mScreen->Draw_Box(700, 500, 800, 600, kRed, false);
    frame = Frame();
    EXPECT_TRUE(Region_Is(frame, {700, 500, 800, 600}, Rgb::Of(kRed)));
    EXPECT_TRUE(Pixel_Is(frame, 699, 499, Rgb::Of(kGreen)));
}

TEST_F(ScreenTest, LinesRunThroughPixelCentres)
{
    // Whole coordinates name pixels: the line lights one row (or column)
    // between its ends, never the two rows it would straddle without the
    // half-pixel shift. Which end pixel is lit depends on the direction.
    mScreen->Draw_Line(10, 20, 30, 20, kRed, false);
    mScreen->Draw_Line(50, 10, 50, 40, kBlue, false);
    // Additive lines add the colour times its alpha.
    mScreen->Draw_Line(100, 5, 120, 5, Color(0.5f, 0.5f, 0.0f, 0.5f), true);
    const Image frame = Frame();
    EXPECT_TRUE(Region_Is(frame, {11, 20, 30, 21}, Rgb::Of(kRed)));
    EXPECT_TRUE(Pixel_Is(frame, 9, 20, kBack));
    EXPECT_TRUE(Pixel_Is(frame, 31, 20, kBack));
    EXPECT_TRUE(Region_Is(frame, {10, 19, 32, 20}, kBack));
    EXPECT_TRUE(Region_Is(frame, {10, 21, 32, 22}, kBack));
    EXPECT_TRUE(Region_Is(frame, {50, 11, 51, 40}, Rgb::Of(kBlue)));
    EXPECT_TRUE(Region_Is(frame, {49, 10, 50, 41}, kBack));
    EXPECT_TRUE(Region_Is(frame, {51, 10, 52, 41}, kBack));
    // Additive (0.5, 0.5, 0) at alpha 0.5 adds (0.25, 0.25, 0) to the background, giving (0.5,
    // 0.75, 0.75); the end pixels are left out of the check.
    EXPECT_TRUE(Region_Is(frame, {101, 5, 119, 6}, Rgb::Of(Color(0.5f, 0.75f, 0.75f, 1.0f))));
}

TEST_F(ScreenTest, TwoColourDrawingIsAVerticalGradientOverThePicture)
{
    std::unique_ptr<Texture> white = Make_Texture(*mScreen, 64, false, [](int, int) { return Color(1, 1, 1, 1); });
    std::unique_ptr<Texture> grey =
        Make_Texture(*mScreen, 64, false, [](int, int) { return Color(0.5f, 0.5f, 0.5f, 1); });
    // The gradient runs from red at y 0 to blue at y 64 in the primitive's own coordinates, so the
    // lower-half draw continues at the colours of the same rows instead of starting again at red.
    const TwoColorGradient gradient{kRed, kBlue, 0.0f, 64.0f};
    const Vector2f whole[4] = {{0, 0}, {64, 0}, {64, 64}, {0, 64}};
    const Vector2f whole_uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // Only the lower half of the picture, as a clipped draw gives it.
    const Vector2f lower[4] = {{0, 32}, {64, 32}, {64, 64}, {0, 64}};
    const Vector2f lower_uv[4] = {{0, 0.5f}, {1, 0.5f}, {1, 1}, {0, 1}};
    Transform at_a, at_b, at_c;
    at_a.Move(100.0f, 100.0f);
    at_b.Move(200.0f, 100.0f);
    at_c.Move(300.0f, 100.0f);
    mScreen->Draw_Two_Color_Primitive(at_a, whole, whole_uv, 4, nullptr, 0, white.get(), TRIANGLE_FAN, false,
                                      gradient);
    mScreen->Draw_Two_Color_Primitive(at_b, lower, lower_uv, 4, nullptr, 0, white.get(), TRIANGLE_FAN, false,
                                      gradient);
    mScreen->Draw_Two_Color_Primitive(at_c, whole, whole_uv, 4, nullptr, 0, grey.get(), TRIANGLE_FAN, false,
                                      gradient);

    const Image frame = Frame();
    for (int row : {0, 10, 31, 32, 50, 63}) {
        SCOPED_TRACE(testing::Message() << "row " << row);
        // Colours are interpolated between the vertices: pixel centres.
        const Color expected = Mix(kRed, kBlue, (row + 0.5f) / 64.0f);
        EXPECT_TRUE(Pixel_Is(frame, 132, 100 + row, Rgb::Of(expected)));
        // Over the grey texture the gradient colour is multiplied by the texel, halving each
        // channel.
        EXPECT_TRUE(Pixel_Is(frame, 332, 100 + row, Rgb::Of(expected * Color(0.5f, 0.5f, 0.5f, 1))));
        if (row >= 32)
            EXPECT_TRUE(Pixel_Is(frame, 232, 100 + row, Rgb::Of(expected)));
        else
            EXPECT_TRUE(Pixel_Is(frame, 232, 100 + row, kBack));
    }
    // The ends are the two colours.
    EXPECT_TRUE(Pixel_Is(frame, 132, 100, Rgb::Of(kRed), 6));
    // The end rows differ from the pure colours by (0.5 / 64) * 255, about 2 per channel, before
    // rounding, which the tolerance of 6 allows for.
    EXPECT_TRUE(Pixel_Is(frame, 132, 163, Rgb::Of(kBlue), 6));
}

TEST_F(ScreenTest, TwoColourDrawingBlendsWhenAColourIsTranslucent)
{
    std::unique_ptr<Texture> white = Make_Texture(*mScreen, 16, false, [](int, int) { return Color(1, 1, 1, 1); });
    const Color clear_red(1.0f, 0.0f, 0.0f, 0.5f);
    const TwoColorGradient gradient{clear_red, clear_red, 0.0f, 16.0f};
    const Vector2f corners[4] = {{0, 0}, {16, 0}, {16, 16}, {0, 16}};
    const Vector2f uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    Transform at;
    at.Move(40.0f, 40.0f);
    mScreen->Draw_Two_Color_Primitive(at, corners, uv, 4, nullptr, 0, white.get(), TRIANGLE_FAN, false, gradient);
    // The gradient's alpha blends half red over the background although the texture itself has no
    // alpha.
    EXPECT_TRUE(Region_Is(Frame(), {40, 40, 56, 56}, Rgb::Of(Mix(kBackground, kRed, 0.5f))));
}

TEST_F(ScreenTest, BatchedCallsKeepTheirOrderAcrossStateChanges)
{
    std::unique_ptr<Texture> green = Make_Texture(*mScreen, 16, false, [](int, int) { return kGreen; });
    // Untextured, textured, untextured, additive, textured again: each
    // draws over the one before.
    mScreen->Draw_Box(0, 0, 40, 40, kRed, false);
    Transform at;
    at.Move(10.0f, 10.0f);
    Draw_Texture(*mScreen, *green, 16, at);
    mScreen->Draw_Box(20, 20, 30, 30, kBlue, false);
    // Additive red over the blue box gives magenta (255, 0, 255) at x 22..23.
    mScreen->Draw_Box(22, 22, 24, 24, Color(1, 0, 0, 1), true);
    // Move adds to the earlier move, putting the second quad at (28, 28); its 4 texels cover x
    // 28..31, over the blue box.
    at.Move(18.0f, 18.0f);
    Draw_Texture(*mScreen, *green, 4, at);
    mScreen->End_Frame();

    const Image frame = Frame();
    EXPECT_TRUE(Pixel_Is(frame, 5, 5, Rgb::Of(kRed)));
    EXPECT_TRUE(Pixel_Is(frame, 12, 12, Rgb::Of(kGreen)));
    EXPECT_TRUE(Pixel_Is(frame, 25, 25, Rgb::Of(kBlue)));
    EXPECT_TRUE(Pixel_Is(frame, 23, 23, {255, 0, 255}));
    EXPECT_TRUE(Pixel_Is(frame, 29, 29, Rgb::Of(kGreen)));
    EXPECT_TRUE(Pixel_Is(frame, 35, 35, Rgb::Of(kRed)));
}

TEST_F(ScreenTest, CallsThatCannotDrawAreIgnored)
{
    std::unique_ptr<Texture> green = Make_Texture(*mScreen, 16, false, [](int, int) { return kGreen; });
    const Vector2f corners[2] = {{0, 0}, {100, 100}};
    const Vector2f uv[2] = {{0, 0}, {1, 1}};
    // A textured fan of two vertices, a null texture, no texture coordinates.
    mScreen->Draw_Textured_Primitive(Transform::Get_Identity(), corners, uv, nullptr, 2, nullptr, 0, green.get(),
                                     TRIANGLE_FAN, false);
    mScreen->Draw_Textured_Primitive(Transform::Get_Identity(), kUnitSquare, uv, nullptr, 4, nullptr, 0, nullptr,
                                     TRIANGLE_FAN, false);
    mScreen->Draw_Textured_Primitive(Transform::Get_Identity(), kUnitSquare, nullptr, nullptr, 4, nullptr, 0,
                                     green.get(), TRIANGLE_FAN, false);
    // Indices past the vertices.
    const uint16_t bad[3] = {0, 1, 60000};
    mScreen->Draw_Primitive(Transform::Get_Identity(), kUnitSquare, nullptr, 4, bad, 3, TRIANGLE_LIST, false);
    // Nothing any of these calls could have covered has changed, including the two-vertex fan's
    // span up to (100, 100).
    EXPECT_TRUE(Region_Is(Frame(), {0, 0, 120, 120}, kBack));
}
