#include "engine/core/DirectoryID.h"
#include "engine/graphics/image/Image.h"
#include "engine/graphics/screen/Screen.h"
#include "engine/graphics/screen/ScreenFactory.h"
#include "engine/platform/Platform.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

// The test plays the desktop: it puts the window system's messages in the
// queue the window pumps.
#include <SDL2/SDL.h>

namespace {

void Push_Window_Event(Uint8 what)
{
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    SDL_PushEvent(&event);
}

void Push_Key(SDL_Keycode key, Uint16 modifiers, Uint8 repeat = 0)
{
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.repeat = repeat;
    event.key.keysym.sym = key;
    event.key.keysym.mod = modifiers;
    SDL_PushEvent(&event);
}

class ScreenWindowTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ScreenSettings settings;
        settings.renderer = RENDERER_OPENGL;
        mScreen = Create_Screen(settings);
        ASSERT_NE(mScreen, nullptr);
        // Nothing left over from an earlier test.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }

    std::unique_ptr<Screen> mScreen;
};

} // namespace

TEST_F(ScreenWindowTest, TheCloseBoxOnlyAsksAndADesktopQuitEnds)
{
    mScreen->Set_Allow_Close(false);
    Push_Window_Event(SDL_WINDOWEVENT_CLOSE);
    EXPECT_TRUE(mScreen->Update());
    EXPECT_TRUE(mScreen->Get_Close_Attempt());
    EXPECT_FALSE(mScreen->Is_Quit_Requested());

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(mScreen->Update());
    EXPECT_TRUE(mScreen->Is_Quit_Requested());
}

TEST_F(ScreenWindowTest, FramesAreSkippedWhileMinimisedOrInTheBackgroundFullScreen)
{
    EXPECT_TRUE(mScreen->Has_Focus()); // shown by Setup
    Push_Window_Event(SDL_WINDOWEVENT_MINIMIZED);
    mScreen->Update();
    EXPECT_TRUE(mScreen->Is_Iconic());
    EXPECT_FALSE(mScreen->Begin_Frame());
    Push_Window_Event(SDL_WINDOWEVENT_RESTORED);
    mScreen->Update();
    EXPECT_FALSE(mScreen->Is_Iconic());
    EXPECT_TRUE(mScreen->Begin_Frame());

    // Windowed, a window in the background still draws; full screen does not.
    Push_Window_Event(SDL_WINDOWEVENT_FOCUS_LOST);
    mScreen->Update();
    EXPECT_FALSE(mScreen->Has_Focus());
    EXPECT_TRUE(mScreen->Begin_Frame());
    mScreen->Set_FullScreen(true);
    Push_Window_Event(SDL_WINDOWEVENT_FOCUS_LOST);
    mScreen->Update();
    EXPECT_FALSE(mScreen->Begin_Frame());
    Push_Window_Event(SDL_WINDOWEVENT_FOCUS_GAINED);
    mScreen->Update();
    EXPECT_TRUE(mScreen->Begin_Frame());
}

TEST_F(ScreenWindowTest, AltEnterSwitchesAndF10AsksForAScreenshot)
{
    ASSERT_FALSE(mScreen->Get_FullScreen());
    Push_Key(SDLK_RETURN, KMOD_LALT);
    mScreen->Update();
    EXPECT_TRUE(mScreen->Get_FullScreen());
    // Held keys repeat: only the first press counts. Enter alone is no switch.
    Push_Key(SDLK_RETURN, KMOD_LALT, 1);
    Push_Key(SDLK_RETURN, KMOD_NONE);
    mScreen->Update();
    EXPECT_TRUE(mScreen->Get_FullScreen());
    Push_Key(SDLK_KP_ENTER, KMOD_RALT);
    mScreen->Update();
    EXPECT_FALSE(mScreen->Get_FullScreen());

    EXPECT_FALSE(mScreen->Take_Screenshot_Request());
    Push_Key(SDLK_F10, KMOD_NONE);
    mScreen->Update();
    EXPECT_TRUE(mScreen->Take_Screenshot_Request());
    EXPECT_FALSE(mScreen->Take_Screenshot_Request());
}

TEST_F(ScreenWindowTest, CursorShapesFallBackToTheArrow)
{
    mScreen->Set_Cursor(7);
    EXPECT_EQ(mScreen->Get_Cursor(), 7);
    mScreen->Set_Cursor(42);
    EXPECT_EQ(mScreen->Get_Cursor(), 0);
    mScreen->Set_Cursor(-1);
    EXPECT_EQ(mScreen->Get_Cursor(), 0);
}

TEST_F(ScreenWindowTest, TheIconComesFromAnImageAmongTheResources)
{
    const std::string data = TestHome::Make_Folder("icon-data");
    Platform::Set_Data_Directory(data);
    Image icon(32, 32, 32);
    icon.Clear(Color(1.0f, 0.5f, 0.0f, 1.0f));
    ASSERT_TRUE(icon.Save("icon.png", RESOURCES_DIRECTORY, 100));
    Image opaque(16, 16, 24);
    opaque.Clear(Color(0.0f, 0.5f, 1.0f, 1.0f));
    ASSERT_TRUE(opaque.Save("opaque.png", RESOURCES_DIRECTORY, 100));

    mScreen->Set_Icon("icon.png");
    mScreen->Set_Icon("opaque.png");
    mScreen->Set_Icon("missing.png");
    Platform::Set_Data_Directory("");
    EXPECT_NE(TestHome::Read_Log().find("Icon not found: missing.png\n"), std::string::npos);
}
