#pragma once

#include "engine/core/math/Box2.h"
#include "engine/core/math/Color.h"
#include "engine/graphics/image/Image.h"
#include "engine/graphics/screen/Screen.h"
#include "engine/renderer/ScreenFactory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>

// A pixel as bytes, for readable comparisons.
struct Rgb
{
    int r, g, b;

    static Rgb Of(const Color& c)
    {
        auto byte = [](float v) { return static_cast<int>(std::lround(std::fmin(std::fmax(v, 0.0f), 1.0f) * 255.0f)); };
        return {byte(c.r), byte(c.g), byte(c.b)};
    }
    bool Near(const Rgb& o, int tolerance) const
    {
        return std::abs(r - o.r) <= tolerance && std::abs(g - o.g) <= tolerance && std::abs(b - o.b) <= tolerance;
    }
};

inline std::ostream& operator<<(std::ostream& os, const Rgb& c)
{
    return os << "rgb(" << c.r << ", " << c.g << ", " << c.b << ")";
}

inline Rgb Pixel_At(const Image& image, int x, int y)
{
    const int bytes = static_cast<int>(image.Get_Bpp()) / 8;
    const uint8_t* p = image.Get_Row(y) + x * bytes;
    return {p[0], p[1], p[2]};
}

// Drawn pixels may differ from the exact mix of the inputs by rounding in
// the rasteriser: about 2 per channel.
constexpr int kTolerance = 2;

inline testing::AssertionResult Pixel_Is(const Image& image, int x, int y, const Rgb& expected,
                                         int tolerance = kTolerance)
{
    const Rgb actual = Pixel_At(image, x, y);
    if (actual.Near(expected, tolerance))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << actual << ", expected "
                                       << expected;
}

// Every pixel of the box (right and bottom edges outside) has the colour.
inline testing::AssertionResult Region_Is(const Image& image, const Box2i& box, const Rgb& expected,
                                          int tolerance = kTolerance)
{
    for (int y = box.y1; y < box.y2; ++y)
        for (int x = box.x1; x < box.x2; ++x)
            if (!Pixel_At(image, x, y).Near(expected, tolerance))
                return Pixel_Is(image, x, y, expected, tolerance);
    return testing::AssertionSuccess();
}

// A fresh OpenGL screen on the offscreen video driver, its frame cleared to
// a known grey.
class ScreenTest : public testing::Test
{
protected:
    static inline const Color kBackground{0.25f, 0.5f, 0.75f, 1.0f};

    void SetUp() override { Open(ScreenSettings{}); }

    void Open(ScreenSettings settings)
    {
        mScreen.reset();
        settings.renderer = RENDERER_OPENGL;
        settings.vsync = false;
        mScreen = Create_Screen(settings);
        ASSERT_NE(mScreen, nullptr);
        ASSERT_TRUE(mScreen->Begin_Frame());
        mScreen->Clear(kBackground);
    }

    Image Frame()
    {
        std::unique_ptr<Image> image = mScreen->Get_Image();
        EXPECT_NE(image, nullptr);
        return image ? *image : Image();
    }

    std::unique_ptr<Screen> mScreen;
};
