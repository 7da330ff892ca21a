#include "engine/graphics/screen/FrameLayout.h"

#include <gtest/gtest.h>

namespace {

void Expect_Box(const Box2i& box, int x1, int y1, int x2, int y2)
{
    EXPECT_EQ(box.x1, x1);
    EXPECT_EQ(box.y1, y1);
    EXPECT_EQ(box.x2, x2);
    EXPECT_EQ(box.y2, y2);
}

} // namespace

TEST(FrameLayoutTest, LetterboxKeepsTheFrameProportionsCentred)
{
    struct Case
    {
        int target_width, target_height;
        int x1, y1, x2, y2;
    };
    const Case cases[] = {
        {800, 600, 0, 0, 800, 600},      // the frame itself
        {1600, 1200, 0, 0, 1600, 1200},  // a whole-number window scale
        {1920, 1080, 240, 0, 1680, 1080}, // wide desktop: bars left and right
        {1280, 1024, 0, 32, 1280, 992},   // tall desktop: bars above and below
        {801, 600, 0, 0, 800, 600},       // an odd extra column stays on the right
        {0, 600, 0, 0, 0, 0},             // a minimised window
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.target_width << " x " << c.target_height);
        Expect_Box(FrameLayout::Letterbox(c.target_width, c.target_height, 800, 600), c.x1, c.y1, c.x2, c.y2);
    }
}

TEST(FrameLayoutTest, DefaultWindowScaleLeavesRoomOnTheDesktop)
{
    struct Case
    {
        int usable_width, usable_height, scale;
    };
    const Case cases[] = {
        {1024, 768, 1},  // the window fits once
        {1920, 1050, 1}, // twice would be 1200 pixels high
        {2560, 1400, 2},
        {3840, 2100, 3},
        {7680, 4200, 6}, // the height decides
        {640, 480, 1}, // smaller than the frame: still 1
        {0, 0, 1},     // unknown desktop
    };
    for (const Case& c : cases)
        EXPECT_EQ(FrameLayout::Default_Window_Scale(c.usable_width, c.usable_height, 800, 600), c.scale)
            << c.usable_width << " x " << c.usable_height;
}

TEST(FrameLayoutTest, AConfiguredWindowScaleIsLimitedToTheDesktop)
{
    struct Case
    {
        int requested, desktop_width, desktop_height, scale;
    };
    const Case cases[] = {
        {16, 1024, 768, 1},  // the slow 12800 x 9600 window of a small desktop
        {2, 1024, 768, 1},
        {1, 1024, 768, 1},
        {3, 1920, 1080, 1},  // the height decides: 1200 would not fit
        {2, 1600, 1200, 2},  // a window exactly the desktop's size fits
        {2, 1599, 1200, 1},  // one pixel short
        {16, 3840, 2160, 3},
        {2, 3840, 2160, 2},  // less than fits is kept
        {16, 12800, 9600, 16},
        {4, 640, 480, 1},    // smaller than the frame: still 1
        {5, 0, 0, 5},        // unknown desktop: nothing to limit by
    };
    for (const Case& c : cases)
        EXPECT_EQ(FrameLayout::Fitting_Window_Scale(c.requested, c.desktop_width, c.desktop_height, 800, 600), c.scale)
            << c.requested << " on " << c.desktop_width << " x " << c.desktop_height;
}

TEST(FrameLayoutTest, PointsMapBetweenTheTargetAndTheFrame)
{
    // Full screen on 1920 x 1080: the frame is 1080 high from x = 240, scale 1.8.
    const Box2i box = FrameLayout::Letterbox(1920, 1080, 800, 600);
    const Vector2i corner = FrameLayout::Target_To_Frame({240.0f, 0.0f}, box, 800, 600);
    EXPECT_EQ(corner, Vector2i(0, 0));
    const Vector2i last = FrameLayout::Target_To_Frame({1679.9f, 1079.9f}, box, 800, 600);
    EXPECT_EQ(last, Vector2i(799, 599));
    // The bars lie outside the frame, also left of it (no rounding towards 0).
    EXPECT_EQ(FrameLayout::Target_To_Frame({100.0f, 500.0f}, box, 800, 600).x, -78);
    EXPECT_GE(FrameLayout::Target_To_Frame({1800.0f, 500.0f}, box, 800, 600).x, 800);

    for (const Vector2i& p : {Vector2i(0, 0), Vector2i(400, 300), Vector2i(799, 599), Vector2i(13, 587)}) {
        const Vector2f on_target = FrameLayout::Frame_To_Target(p, box, 800, 600);
        EXPECT_EQ(FrameLayout::Target_To_Frame(on_target, box, 800, 600), p);
    }
}

TEST(FrameLayoutTest, ARememberedWindowSizeIsBroughtDownToTheDesktopSideBySide)
{
    struct Case
    {
        Vector2i requested;
        int desktop_width, desktop_height;
        Vector2i size;
    };
    const Case cases[] = {
        {{1000, 700}, 1920, 1080, {1000, 700}}, // fits: kept
        {{2400, 700}, 1920, 1080, {1920, 700}}, // too wide only
        {{1000, 1800}, 1024, 768, {1000, 768}}, // too high only
        {{3000, 2000}, 1024, 768, {1024, 768}},
        {{3000, 2000}, 0, 0, {3000, 2000}},     // unknown desktop
    };
    for (const Case& c : cases)
        EXPECT_EQ(FrameLayout::Fitting_Window_Size(c.requested, c.desktop_width, c.desktop_height), c.size)
            << c.requested.x << " x " << c.requested.y;
    EXPECT_EQ(FrameLayout::Minimum_Window_Size(800, 600), Vector2i(400, 300));
}
