#include "SurfaceTestSupport.h"
#include "engine/core/Exception.h"
#include "engine/core/math/Transform.h"
#include "engine/graphics/surface/EmptySurface.h"

namespace {

// A 20 x 10 picture: left half red, right half green, its top row blue so
// that a vertical mirror shows too. Hot-spot at its top-left.
class SurfaceDrawing : public AtlasTest
{
protected:
    void SetUp() override
    {
        AtlasTest::SetUp();
        Image image(20, 10, 32);
        image.Clear(kRed);
        image.Fill({10, 0, 20, 10}, kGreen);
        image.Fill({0, 0, 20, 2}, kBlue);
        mSprite = &Add(image);
    }

    Surface* mSprite = nullptr;

    // Mixes of the background with a colour, as the blender computes them.
    static Rgb Over(const Color& c, float alpha)
{
    return Rgb::Of(Color(kBackground.r + (c.r - kBackground.r) * alpha, kBackground.g + (c.g - kBackground.g) * alpha,
                         kBackground.b + (c.b - kBackground.b) * alpha, 1.0f));
}

    static Rgb Added(const Color& c)
{
    return Rgb::Of(Color(kBackground.r + c.r, kBackground.g + c.g, kBackground.b + c.b, 1.0f));
}
};

TEST_F(SurfaceDrawing, AtAPosition)
{
    mSprite->Draw(100.0f, 50.0f, false, false, 1.0f);
    const Image frame = Frame();
    EXPECT_TRUE(Region_Is(frame, {100, 50, 120, 52}, Rgb::Of(kBlue)));
    EXPECT_TRUE(Region_Is(frame, {100, 52, 110, 60}, Rgb::Of(kRed)));
    EXPECT_TRUE(Region_Is(frame, {110, 52, 120, 60}, Rgb::Of(kGreen)));
    EXPECT_TRUE(Pixel_Is(frame, 99, 55, Rgb::Of(kBackground)));
    EXPECT_TRUE(Pixel_Is(frame, 120, 55, Rgb::Of(kBackground)));
    EXPECT_TRUE(Pixel_Is(frame, 110, 60, Rgb::Of(kBackground)));
}

struct MirrorCase
{
    bool horizontal, vertical;
    Box2i blue, red, green; // where each part lands when drawn at (100, 50)
};

class SurfaceMirror : public SurfaceDrawing, public testing::WithParamInterface<MirrorCase>
{
};

// Mirroring turns the picture about its hot-spot (its top-left here), so it
// lands left of and/or above the position.
TEST_P(SurfaceMirror, TurnsAboutTheHotSpot)
{
    const MirrorCase& c = GetParam();
    mSprite->Draw(100.0f, 50.0f, c.horizontal, c.vertical, 1.0f);
    const Image frame = Frame();
    EXPECT_TRUE(Region_Is(frame, c.blue, Rgb::Of(kBlue)));
    EXPECT_TRUE(Region_Is(frame, c.red, Rgb::Of(kRed)));
    EXPECT_TRUE(Region_Is(frame, c.green, Rgb::Of(kGreen)));
}

INSTANTIATE_TEST_SUITE_P(
    Mirrors, SurfaceMirror,
    testing::Values(MirrorCase{true, false, {80, 50, 100, 52}, {90, 52, 100, 60}, {80, 52, 90, 60}},
                    MirrorCase{false, true, {100, 48, 120, 50}, {100, 40, 110, 48}, {110, 40, 120, 48}},
                    MirrorCase{true, true, {80, 48, 100, 50}, {90, 40, 100, 48}, {80, 40, 90, 48}}));

TEST_F(SurfaceDrawing, FadedBlendsOverTheFrame)
{
    mSprite->Draw(100.0f, 50.0f, false, false, 0.5f);
    const Image frame = Frame();
    EXPECT_TRUE(Region_Is(frame, {100, 52, 110, 60}, Over(kRed, 0.5f)));
    EXPECT_TRUE(Region_Is(frame, {110, 52, 120, 60}, Over(kGreen, 0.5f)));
}

TEST_F(SurfaceDrawing, AdditiveAddsToTheFrame)
{
    Image image(8, 8, 32);
    image.Clear(Color(0.25f, 0.25f, 0.0f, 1.0f));
    Surface& glow = Add(image, 0, 0, SurfaceAtlas::ADDITIVE);
    glow.Draw(10.0f, 10.0f, false, false, 1.0f);
    // The clipped form's flag replaces the surface's own: drawn plainly.
    glow.Draw(30.0f, 10.0f, Box2i(0, 0, 8, 8), false, false, 1.0f, false);
    const Image frame = Frame();
    EXPECT_TRUE(Region_Is(frame, {10, 10, 18, 18}, Added(Color(0.25f, 0.25f, 0.0f, 1.0f))));
    EXPECT_TRUE(Region_Is(frame, {30, 10, 38, 18}, Rgb::Of(Color(0.25f, 0.25f, 0.0f, 1.0f))));
}

TEST_F(SurfaceDrawing, ClippedToALocalBox)
{
    // Local box (5, 1)-(15, 6): the bottom row of blue, then red and green.
    mSprite->Draw(100.0f, 50.0f, Box2i(5, 1, 15, 6), false, false, 1.0f, false);
    const Image frame = Frame();
    EXPECT_TRUE(Region_Is(frame, {105, 51, 115, 52}, Rgb::Of(kBlue)));
    EXPECT_TRUE(Region_Is(frame, {105, 52, 110, 56}, Rgb::Of(kRed)));
    EXPECT_TRUE(Region_Is(frame, {110, 52, 115, 56}, Rgb::Of(kGreen)));
    EXPECT_TRUE(Region_Is(frame, {100, 50, 105, 60}, Rgb::Of(kBackground)));
    EXPECT_TRUE(Region_Is(frame, {115, 50, 120, 60}, Rgb::Of(kBackground)));
    EXPECT_TRUE(Region_Is(frame, {105, 56, 115, 60}, Rgb::Of(kBackground)));
    EXPECT_TRUE(Pixel_Is(frame, 108, 50, Rgb::Of(kBackground)));
}

TEST_F(SurfaceDrawing, ClipOutsideThePictureDrawsNothing)
{
    mSprite->Draw(100.0f, 50.0f, Box2i(30, 0, 40, 10), false, false, 1.0f, false);
    EXPECT_TRUE(Region_Is(Frame(), {90, 40, 130, 70}, Rgb::Of(kBackground)));
}

TEST_F(SurfaceDrawing, WithATransform)
{
    // Scaled twice about the hot-spot, then moved.
    Transform transform;
    transform.Scale(2.0f, 2.0f);
    transform.Move(200.0f, 100.0f);
    mSprite->Draw(transform);
    const Image frame = Frame();
    EXPECT_TRUE(Region_Is(frame, {200, 100, 240, 104}, Rgb::Of(kBlue)));
    EXPECT_TRUE(Region_Is(frame, {200, 104, 220, 120}, Rgb::Of(kRed)));
    EXPECT_TRUE(Region_Is(frame, {220, 104, 240, 120}, Rgb::Of(kGreen)));
    EXPECT_TRUE(Pixel_Is(frame, 240, 110, Rgb::Of(kBackground)));

    // Turned a quarter: x runs down the screen, y to the left.
    Transform turned;
    turned.Rotate(90.0f);
    turned.Move(400.0f, 100.0f);
    mSprite->Draw(turned);
    const Image after = Frame();
    EXPECT_TRUE(Region_Is(after, {398, 101, 400, 119}, Rgb::Of(kBlue)));
    EXPECT_TRUE(Region_Is(after, {391, 101, 397, 109}, Rgb::Of(kRed)));
    EXPECT_TRUE(Region_Is(after, {391, 111, 397, 119}, Rgb::Of(kGreen)));
}

TEST_F(SurfaceDrawing, TransformWithClipAndHotSpot)
{
    // Hot-spot in the middle of the picture: the clip box is local too.
    Image image(20, 20, 32);
    image.Clear(kRed);
    Surface& centred = Add(image, 10, 10);
    Transform at;
    at.Move(300.0f, 300.0f);
    centred.Draw(at, Box2i(-10, -10, 0, 0), false);
    const Image frame = Frame();
    EXPECT_TRUE(Region_Is(frame, {290, 290, 300, 300}, Rgb::Of(kRed)));
    EXPECT_TRUE(Region_Is(frame, {300, 290, 310, 310}, Rgb::Of(kBackground)));
    EXPECT_TRUE(Region_Is(frame, {290, 300, 300, 310}, Rgb::Of(kBackground)));
}

TEST_F(SurfaceDrawing, TwoColorIsAVerticalGradientOverTheWholePicture)
{
    // White picture, 40 rows, whose top 10 rows are transparent and so
    // trimmed away: the gradient still runs over all 40 rows.
    const Image image = Picture_With_Box(16, 40, {0, 10, 16, 40}, kWhite);
    Surface& flag = Add(image);
    flag.Draw_Two_Color(100.0f, 100.0f, kRed, kBlue, false, false, 1.0f);
    const Image frame = Frame();
    for (int row : {10, 20, 30, 39}) {
        // Per-vertex colours interpolate between pixel centres of the quad's edges.
        const float t = (row + 0.5f) / 40.0f;
        const Rgb expected = Rgb::Of(Color(1.0f - t, 0.0f, t, 1.0f));
        EXPECT_TRUE(Pixel_Is(frame, 108, 100 + row, expected, 3)) << "row " << row;
    }
    EXPECT_TRUE(Pixel_Is(frame, 108, 105, Rgb::Of(kBackground)));

    // Clipped (or nested) parts keep the colours they have in the whole.
    Transform at;
    at.Move(200.0f, 100.0f);
    flag.Draw_Two_Color(at, Box2i(0, 20, 16, 30), kRed, kBlue);
    Surface& lower = flag.Create_Nested_Surface(Box2i(0, 30, 16, 40), Box2i(0, 30, 16, 40), false);
    lower.Draw_Two_Color(300.0f, 130.0f, kRed, kBlue, false, false, 1.0f);
    const Image parts = Frame();
    EXPECT_TRUE(Pixel_Is(parts, 208, 125, Rgb::Of(Color(1.0f - 25.5f / 40, 0.0f, 25.5f / 40, 1.0f)), 3));
    EXPECT_TRUE(Pixel_Is(parts, 208, 118, Rgb::Of(kBackground)));
    EXPECT_TRUE(Pixel_Is(parts, 208, 131, Rgb::Of(kBackground)));
    EXPECT_TRUE(Pixel_Is(parts, 308, 135, Rgb::Of(Color(1.0f - 35.5f / 40, 0.0f, 35.5f / 40, 1.0f)), 3));
    EXPECT_TRUE(Pixel_Is(parts, 308, 128, Rgb::Of(kBackground)));
}

TEST_F(SurfaceDrawing, NestedSurfaceShowsItsPartWithItsOwnOrigin)
{
    // The green half as a surface of its own, restricted to rows 2 to 8.
    Surface& half = mSprite->Create_Nested_Surface(Box2i(10, 0, 20, 10), Box2i(0, 2, 20, 8), false);
    EXPECT_EQ(half.Get_Width(), 10);
    EXPECT_EQ(half.Get_Height(), 10);
    const Box2i clip = half.Get_Clip();
    EXPECT_EQ(clip.x1, -10);
    EXPECT_EQ(clip.y1, 2);
    EXPECT_EQ(clip.x2, 10);
    EXPECT_EQ(clip.y2, 8);
    half.Draw(300.0f, 50.0f, false, false, 1.0f);
    const Image frame = Frame();
    EXPECT_TRUE(Region_Is(frame, {300, 52, 310, 58}, Rgb::Of(kGreen)));
    EXPECT_TRUE(Region_Is(frame, {290, 52, 300, 58}, Rgb::Of(kRed)));
    EXPECT_TRUE(Region_Is(frame, {290, 50, 310, 52}, Rgb::Of(kBackground)));
    EXPECT_TRUE(Region_Is(frame, {290, 58, 310, 60}, Rgb::Of(kBackground)));

    // Its own clip is applied within the view.
    half.Draw(400.0f, 50.0f, Box2i(0, 0, 5, 10), false, false, 1.0f, false);
    const Image clipped = Frame();
    EXPECT_TRUE(Region_Is(clipped, {400, 52, 405, 58}, Rgb::Of(kGreen)));
    EXPECT_TRUE(Region_Is(clipped, {405, 50, 410, 60}, Rgb::Of(kBackground)));
}

TEST_F(SurfaceDrawing, OverlayAndUpdateChangeThePictureInPlace)
{
    Overlay overlay = mSprite->Create_Overlay(Box2i(0, 2, 10, 10));
    ASSERT_EQ(overlay.Get_Width(), 10u);
    overlay.Clear(kWhite);
    mSprite->Update(Box2i(0, 2, 10, 10));
    mSprite->Draw(100.0f, 50.0f, false, false, 1.0f);
    const Image frame = Frame();
    EXPECT_TRUE(Region_Is(frame, {100, 52, 110, 60}, Rgb::Of(kWhite)));
    EXPECT_TRUE(Region_Is(frame, {110, 52, 120, 60}, Rgb::Of(kGreen)));
}

TEST_F(SurfaceDrawing, MappedTrianglesSpanTheGivenLocalBox)
{
    // The picture's right half (local box (10, 2)-(20, 10), all green)
    // stretched over a 40 x 40 square, and its whole width over another.
    const Vector2f square[4] = {{0, 0}, {40, 0}, {40, 40}, {0, 40}};
    const Vector2f uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    Transform at;
    at.Move(500.0f, 100.0f);
    mSprite->Draw_Mapped(Box2i(10, 2, 20, 10), at, square, uv, nullptr, 4, nullptr, 0, TRIANGLE_FAN, false);
    at.Move(0.0f, 100.0f);
    Surface& nested = mSprite->Create_Nested_Surface(Box2i(0, 2, 20, 10), Box2i(0, 0, 20, 10), false);
    nested.Draw_Mapped(Box2i(0, 0, 20, 8), at, square, uv, nullptr, 4, nullptr, 0, TRIANGLE_FAN, false);
    const Image frame = Frame();
    EXPECT_TRUE(Region_Is(frame, {501, 101, 539, 139}, Rgb::Of(kGreen)));
    EXPECT_TRUE(Region_Is(frame, {501, 201, 519, 239}, Rgb::Of(kRed)));
    EXPECT_TRUE(Region_Is(frame, {521, 201, 539, 239}, Rgb::Of(kGreen)));
}

TEST(SurfaceBase, UnsupportedOperationsRaise)
{
    EmptySurface empty(4, 4, false);
    const auto message = [](auto&& call) {
        try {
            call();
        } catch (const Nimbo::Exception& e) {
            return e.Get_Message();
        }
        return std::string("no exception");
    };
    EXPECT_EQ(message([&] { empty.Create_Overlay(); }), "Surface not prepared to create overlay");
    EXPECT_EQ(message([&] { empty.Update(); }), "Surface not prepared for update");
    EXPECT_EQ(message([&] {
                  empty.Draw_Mapped(Box2i(0, 0, 4, 4), Transform(), nullptr, nullptr, nullptr, 0, nullptr, 0,
                                    TRIANGLE_LIST, false);
              }),
              "Surface not prepared for texturization");
}

} // namespace
