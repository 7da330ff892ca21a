/*
 * Runs the game with a window and checks, through the log and the saved images, the renderer it
 * falls back to and the screenshots it takes. A second run uses a video driver that does not
 * exist, to check that having no renderer ends the start with an error rather than a game without
 * a screen.
 */
#include "engine/graphics/image/Image.h"
#include "engine/platform/os/DirectoryID.h"
#include "support/GameProcess.h"
#include "support/TestHome.h"
#include "support/TextOrder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sys/wait.h>

TEST(GameScreenTest, OpensTheScreenDrawsFramesAndTakesTheAskedScreenshots)
{
    std::string home = TestHome::Make_Folder("screenshots");
    GameProcessResult run = Run_Game_Process(
        {"--home", home, "--frames", "10", "--fixed-step", "0.01", "--screenshot", "1,9", "--scale", "2"});
    ASSERT_EQ(run.exit_code, 0) << run.err;

    const std::string log = Read_File(home + "system.log");
    Expect_In_Order(log, {
        "Initialiting S_GameMain\n",
        "Couldn't set the renderer: 2 : Cannot find D3D9.dll\n",
        "Couldn't set the renderer: 3 : Cannot find D3D8.dll\n",
        "ScreenOpenGL Setup\n",
        "Finished initialiting S_GameMain\n",
        "Entering S_GameMain Main Loop\n",
        "Screen::Take_Screen_Shot -> Shot0000.png: saved\n",
        "Screen::Take_Screen_Shot -> Shot0001.png: saved\n",
        "Exiting S_GameMain Main Loop\n",
        "Destroying S_GameMain\n",
        "Destroying the Window\n",
        "Finished destroying S_GameMain\n",
    });
    // Only two shots were asked for, so there is no third.
    EXPECT_FALSE(std::filesystem::exists(home + "Pictures/Shot0002.png"));

    // The frame itself, whatever the window's scale: once the start-up scenes
    // have had their frame each, the first level's field covers the
    // background grey the frame is cleared to.
    Image shot;
    ASSERT_TRUE(shot.Load(home + "Pictures/Shot0001.png", ABSOLUTE_DIRECTORY));
    ASSERT_EQ(shot.Get_Width(), 800u);
    ASSERT_EQ(shot.Get_Height(), 600u);
    // The centre pixel (400, 300), reached by x × bytes per pixel along row 300.
    const uint8_t* pixel = shot.Get_Row(300) + 400 * shot.Get_Bpp() / 8;
    // The background grey is 41, 46, 51. A pixel within 1 of it in every channel counts as
    // background.
    const bool background = std::abs(pixel[0] - 41) <= 1 && std::abs(pixel[1] - 46) <= 1 && std::abs(pixel[2] - 51) <= 1;
    EXPECT_FALSE(background);
}

TEST(GameScreenTest, NoRendererIsAnErrorNotAGameWithoutAScreen)
{
    std::string home = TestHome::Make_Folder("no-renderer");
    // A video driver that does not exist: no window, no renderer.
    const std::string command = "SDL_VIDEODRIVER=no-such-driver SDL_AUDIODRIVER=dummy '" + std::string(FARHOPS_BINARY) +
                                "' --home '" + home + "' --frames 3 --fixed-step 0.01 2>'" + home + "err.txt'";
    // std::system returns a wait status, which WIFEXITED and WEXITSTATUS decode.
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    const std::string err = Read_File(home + "err.txt");
    EXPECT_NE(err.find("Error: Cannot open the game's window: no renderer could start ("), std::string::npos) << err;
    const std::string log = Read_File(home + "system.log");
    EXPECT_NE(log.find("Failed creating screen: 0\n"), std::string::npos) << log;
    EXPECT_NE(log.find("Fatal error: Cannot open the game's window"), std::string::npos) << log;
    EXPECT_EQ(log.find("Entering S_GameMain Main Loop"), std::string::npos);
}
