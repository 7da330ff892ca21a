/*
 * Tests Screen state beyond drawing: console variables for full screen, filtering and vertical
 * sync, numbered screenshots in the user pictures directory, the windowed size chosen from a scale
 * or an asked-for size, and the keep-going result of Update; it also checks the rate
 * FrameStatistics publishes. Screenshot tests empty the pictures directory and seed it with files
 * so the chosen number is known, using standard streams and filesystem calls directly.
 */
#include "ScreenFixture.h"
#include "engine/core/console/Console.h"
#include "engine/core/file/File.h"
#include "engine/graphics/screen/FrameStatistics.h"
#include "engine/platform/os/DirectoryID.h"
#include "support/TestHome.h"

#include <filesystem>
#include <fstream>

namespace {

const Color kRed(1.0f, 0.0f, 0.0f, 1.0f);

// Screenshot names are appended to this directly, so the tests rely on it ending in a separator.
std::string Pictures()
{
    return Get_Directory(USER_IMAGES_DIRECTORY);
}

// Removes every top-level entry of the pictures directory so each screenshot test starts from
// known names.
void Empty_Pictures()
{
    for (const auto& entry : std::filesystem::directory_iterator(Pictures()))
        std::filesystem::remove(entry.path());
}

void Create_File(const std::string& path, const std::string& content)
{
    // The temporary stream writes the content and closes the file at the end of the statement.
    std::ofstream(path) << content;
}

std::string Content_Of(const std::string& path)
{
    std::ifstream file(path);
    // Reads the whole file; a missing file gives an empty string because the stream has failed.
    return std::string(std::istreambuf_iterator<char>(file), {});
}

} // namespace

TEST_F(ScreenTest, TheFullScreenVariableSwitchesThroughTheConsole)
{
    Console console;
    // The value 1 is accepted as true, and the log records the Set_FullScreen call it triggers.
    console.Execute(u"Screen.FullScreen 1");
    EXPECT_TRUE(mScreen->Get_FullScreen());
    ASSERT_FALSE(console.Get_Output().empty());
    EXPECT_EQ(console.Get_Output().back(), u"Switched to Fullscreen mode");
    EXPECT_NE(TestHome::Read_Log().find("Screen::Set_FullScreen\n"), std::string::npos);

    // A value that cannot be parsed reports a type mismatch and leaves full screen on.
    console.Execute(u"Screen.FullScreen maybe");
    EXPECT_EQ(console.Get_Output().back(), u"Type Mismatch");
    EXPECT_TRUE(mScreen->Get_FullScreen());

    console.Execute(u"Screen.FullScreen off");
    EXPECT_FALSE(mScreen->Get_FullScreen());
    // Naming the variable without a value prints its current value.
    console.Execute(u"Screen.FullScreen");
    EXPECT_EQ(console.Get_Output().back(), u"false");

    // The other settings are plain variables under the screen's name.
    console.Execute(u"Screen.LinearFilter 0");
    EXPECT_FALSE(mScreen->Get_LinearFiltering());
    console.Execute(u"Screen.VSync 1");
    EXPECT_TRUE(mScreen->Get_Vertical_Sync());
}

TEST_F(ScreenTest, ScreenshotsTakeTheNextFreeNumberAndShowTheFrame)
{
    Empty_Pictures();
    // Seeding the first two names means the next PNG must be Shot0002, with both seeded files left
    // as they were.
    Create_File(Pictures() + "Shot0000.png", "taken");
    Create_File(Pictures() + "Shot0001.png", "taken too");
    mScreen->Draw_Box(100, 100, 200, 150, kRed, false);
    // The first argument picks PNG here and JPEG when false, as the file names further down show.
    ASSERT_TRUE(mScreen->Take_Screen_Shot(true, 90));

    EXPECT_EQ(Content_Of(Pictures() + "Shot0000.png"), "taken");
    EXPECT_EQ(Content_Of(Pictures() + "Shot0001.png"), "taken too");
    Image shot;
    ASSERT_TRUE(shot.Load(Pictures() + "Shot0002.png", ABSOLUTE_DIRECTORY));
    ASSERT_EQ(shot.Get_Width(), 800u);
    ASSERT_EQ(shot.Get_Height(), 600u);
    // Tolerance 0: the saved picture holds the frame's exact bytes.
    EXPECT_TRUE(Region_Is(shot, {100, 100, 200, 150}, Rgb::Of(kRed), 0));
    EXPECT_TRUE(Pixel_Is(shot, 99, 99, Rgb::Of(kBackground), 0));
    EXPECT_NE(TestHome::Read_Log().find("Screen::Take_Screen_Shot -> Shot0002.png: saved\n"), std::string::npos);

    // The next one goes on from there; a JPEG shot counts its own names.
    ASSERT_TRUE(mScreen->Take_Screen_Shot(true, 90));
    EXPECT_TRUE(std::filesystem::exists(Pictures() + "Shot0003.png"));
    ASSERT_TRUE(mScreen->Take_Screen_Shot(false, 90));
    EXPECT_TRUE(std::filesystem::exists(Pictures() + "Shot0000.jpg"));
}

TEST_F(ScreenTest, ScreenshotsStopWhenEveryNameIsTaken)
{
    Empty_Pictures();
    char name[32];
    // Takes every four-digit name, Shot0000 to Shot0999, so there is no free number; a fifth digit
    // must not be tried.
    for (int i = 0; i < 1000; ++i) {
        std::snprintf(name, sizeof name, "Shot%04d.png", i);
        Create_File(Pictures() + name, "");
    }
    EXPECT_FALSE(mScreen->Take_Screen_Shot(true, 90));
    EXPECT_FALSE(std::filesystem::exists(Pictures() + "Shot1000.png"));
    // Emptied again so the thousand files do not reach later tests.
    Empty_Pictures();
}

TEST_F(ScreenTest, TheFrameKeepsItsSizeWhateverTheWindowScale)
{
    ScreenSettings settings;
    settings.window_scale = 2;
    Open(settings);
    EXPECT_EQ(mScreen->Get_Windowed_Size(), Vector2i(1600, 1200));
    // A box on the frame's last pixels shows the read-back frame is the full 800 x 600 and not the
    // window's size.
    mScreen->Draw_Box(790, 590, 800, 600, kRed, false);
    mScreen->Present();
    const Image frame = Frame();
    EXPECT_EQ(frame.Get_Width(), 800u);
    EXPECT_EQ(frame.Get_Height(), 600u);
    EXPECT_TRUE(Region_Is(frame, {790, 590, 800, 600}, Rgb::Of(kRed)));

    // Without a scale asked for, the offscreen desktop (1024 x 768) fits one;
    // a size asked for wins over any scale.
    Open(ScreenSettings{});
    EXPECT_EQ(mScreen->Get_Windowed_Size(), Vector2i(800, 600));
    settings.window_width = 1000;
    settings.window_height = 500;
    // settings still asks for scale 2, yet the given width and height decide the window.
    Open(settings);
    EXPECT_EQ(mScreen->Get_Windowed_Size(), Vector2i(1000, 500));
}

TEST_F(ScreenTest, UpdateEndsTheGameOnAQuitOrAnAllowedCloseAttempt)
{
    // Update returns true while the game should go on.
    EXPECT_TRUE(mScreen->Update());
    mScreen->Set_Allow_Close(false);
    mScreen->Set_Close_Attempt(true);
    // A close attempt alone ends nothing while closing is not allowed.
    EXPECT_TRUE(mScreen->Update());
    mScreen->Set_Allow_Close(true);
    EXPECT_FALSE(mScreen->Update());
    mScreen->Set_Close_Attempt(false);
    EXPECT_TRUE(mScreen->Update());
    // After Close, Update ends the game whatever the close-attempt state is.
    mScreen->Close();
    EXPECT_FALSE(mScreen->Update());
}

TEST(FrameStatisticsTest, RateIsTakenOncePerSecondOfFrames)
{
    FrameStatistics statistics;
    // Seven frames of 0.125 s total 0.875 s, under a second, so no rate yet; the eighth reaches 1
    // s with 8 frames, a rate of 8.
    for (int i = 0; i < 7; ++i) {
        statistics.Add_Time(0.125);
        statistics.Count_Frame();
    }
    EXPECT_EQ(statistics.Get_FPS(), 0.0f); // not a second yet
    statistics.Add_Time(0.125);
    statistics.Count_Frame();
    EXPECT_FLOAT_EQ(statistics.Get_FPS(), 8.0f);

    // A 2.5 s stall: one frame in 2.5 s, and 1.5 s stay for the next rate.
    statistics.Add_Time(2.5);
    statistics.Count_Frame();
    EXPECT_FLOAT_EQ(statistics.Get_FPS(), 0.4f);
    // No time is added, but the 1.5 s left from the stall already passes a second, so this one
    // frame gives 1 / 1.5.
    statistics.Count_Frame();
    EXPECT_FLOAT_EQ(statistics.Get_FPS(), 1.0f / 1.5f);
}
