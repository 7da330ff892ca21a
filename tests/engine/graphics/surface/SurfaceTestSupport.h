#pragma once

#include "../screen/ScreenFixture.h"
#include "engine/graphics/image/Image.h"
#include "engine/graphics/surface/SurfaceAtlas.h"

inline const Color kRed(1.0f, 0.0f, 0.0f, 1.0f);
inline const Color kGreen(0.0f, 1.0f, 0.0f, 1.0f);
inline const Color kBlue(0.0f, 0.0f, 1.0f, 1.0f);
inline const Color kWhite(1.0f, 1.0f, 1.0f, 1.0f);
inline const Color kClear(0.0f, 0.0f, 0.0f, 0.0f);

// A transparent 32-bit picture with one opaque box in it.
inline Image Picture_With_Box(int w, int h, const Box2i& box, const Color& color)
{
    Image image(static_cast<unsigned>(w), static_cast<unsigned>(h), 32);
    image.Clear(kClear);
    image.Fill(box, color);
    return image;
}

// An atlas of 512 x 512 pages with point filtering, so drawn pixels are the
// texels themselves.
class AtlasTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        mAtlas = std::make_unique<SurfaceAtlas>(mScreen.get(), 512, 512, true, 0, false, 0);
    }
    void TearDown() override { mAtlas.reset(); }

    // Packs the whole picture with its hot-spot at (hx, hy) and uploads.
    Surface& Add(const Image& image, int hx = 0, int hy = 0, int flags = 0)
    {
        const int w = static_cast<int>(image.Get_Width());
        const int h = static_cast<int>(image.Get_Height());
        Surface& surface = mAtlas->Add_Image(image, {hx, hy, hx + w, hy + h}, {0, 0, w, h}, flags);
        mAtlas->Commit();
        return surface;
    }

    std::unique_ptr<SurfaceAtlas> mAtlas;
};
