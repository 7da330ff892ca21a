/*
 * Tests the developer console, its unlock check on the command line, and a whole game run that
 * draws the font test card to a screenshot. The fixture drives the console with scripted key
 * events through the input singleton. Each Frame pushes its events to the source, updates the
 * input and then advances the console by a time step. That order matters because the console reads
 * the keyboard state the input update has just produced.
 */
#include "engine/graphics/image/Image.h"
#include "engine/input/Input.h"
#include "engine/input/ScanCode.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/platform/os/DirectoryID.h"
#include "game/shell/DeveloperConsole.h"
#include "support/GameProcess.h"
#include "support/TestHome.h"
#include "support/TextOrder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// The game's frame as far as the console goes: the input, then the console.
class DeveloperConsoleTest : public testing::Test
{
protected:
    // The input is a process-wide singleton. The constructor points it at this fixture's scripted
    // source and clears the keyboard, so keys held in an earlier test do not carry into this one.
    DeveloperConsoleTest() : input(*S_Input::Get_Instance())
    {
        input.Set_Source(&source);
        input.Update();
        input.Get_Keyboard().Reset();
    }
    // Detaches the source so the singleton keeps no pointer to this fixture's source once the
    // fixture is destroyed.
    ~DeveloperConsoleTest() override { input.Set_Source(nullptr); }

    void Frame(std::initializer_list<InputEvent> events = {}, float seconds = 0.1f)
    {
        for (const InputEvent& event : events)
            source.Push(event);
        input.Update();
        console.Update(seconds);
    }
    void Strike_Tab()
    {
        Frame({InputEvent::Key_Down(SCAN_TAB)});
        Frame({InputEvent::Key_Up(SCAN_TAB)});
    }

    S_Input& input;
    ScriptedInputSource source;
    // Declared after `input`, so by member order `input` is already bound when the console takes
    // its keyboard.
    DeveloperConsole console{nullptr, input.Get_Keyboard(), nullptr, nullptr};
};

} // namespace

TEST_F(DeveloperConsoleTest, TabOpensAndClosesTheConsoleOnlyWhenUnlocked)
{
    const ConsoleOverlay& overlay = console.Get_Overlay();
    Strike_Tab();
    // Before Set_Enabled the console is locked, so a full Tab stroke leaves it closed.
    EXPECT_EQ(overlay.Get_State(), ConsoleOverlay::CLOSED) << "locked";

    console.Set_Enabled(true);
    Strike_Tab();
    EXPECT_EQ(overlay.Get_State(), ConsoleOverlay::OPENING);
    // Five frames of 0.1 s, half a second in all, let the opening finish.
    for (int i = 0; i < 5; ++i)
        Frame();
    EXPECT_EQ(overlay.Get_State(), ConsoleOverlay::OPEN);

    // Held down, Tab toggles once.
    Frame({InputEvent::Key_Down(SCAN_TAB)});
    Frame();
    Frame();
    // Down on the first of these three frames and never released, Tab has toggled only once: the
    // console is closing, not opening again.
    EXPECT_EQ(overlay.Get_State(), ConsoleOverlay::CLOSING);
    // The release comes with a one-second step, long enough for the closing to finish.
    Frame({InputEvent::Key_Up(SCAN_TAB)}, 1.0f);
    EXPECT_EQ(overlay.Get_State(), ConsoleOverlay::CLOSED);
}

TEST(DeveloperConsoleUnlockTest, TheWordConsoleAnywhereInTheCommandLine)
{
    // Only "Console" with this exact case unlocks, even inside another word or among other
    // options. Other casings, a split word and an empty line do not.
    const std::pair<const char*, bool> cases[] = {
        {"Console", true},
        {"--windowed Console --frames 3", true},
        {"MyConsoleFriend", true},
        {"console", false},
        {"CONSOLE", false},
        {"Consol e", false},
        {"", false},
    };
    for (const auto& [line, unlocked] : cases)
        EXPECT_EQ(DeveloperConsole::Is_Unlocked_By(line), unlocked) << line;
}

TEST(FontTestCardRunTest, TheTestCardScreenshotIsWritten)
{
    const std::string home = TestHome::Make_Folder("font-card");
    GameProcessResult run =
        Run_Game_Process({"--home", home, "--font-card", "--frames", "3", "--fixed-step", "0.01", "--screenshot", "2"});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    Expect_In_Order(Read_File(home + "system.log"), {
                                                        "Finished initialiting S_GameMain\n",
                                                        "Screen::Take_Screen_Shot -> Shot0000.png: saved\n",
                                                        "Finished destroying S_GameMain\n",
                                                    });
    Image shot;
    ASSERT_TRUE(shot.Load(home + "Pictures/Shot0000.png", ABSOLUTE_DIRECTORY));
    EXPECT_EQ(shot.Get_Width(), 800u);
    EXPECT_EQ(shot.Get_Height(), 600u);
    // The card, not the empty scene's plain grey: many colours.
    int changes = 0;
    // Counts neighbouring pixels on row 40 that differ in any of the first three channels.
    // Get_Bpp() / 8 turns bits into bytes per pixel, so at 32 bpp the pixel x starts at byte 4 ×
    // x.
    for (int x = 1; x < 800; ++x) {
        const uint8_t* a = shot.Get_Row(40) + (x - 1) * shot.Get_Bpp() / 8;
        const uint8_t* b = shot.Get_Row(40) + x * shot.Get_Bpp() / 8;
        changes += a[0] != b[0] || a[1] != b[1] || a[2] != b[2];
    }
    EXPECT_GT(changes, 50);
}
