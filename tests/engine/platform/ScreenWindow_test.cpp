#include "engine/core/math/MathTestSupport.h"
#include "engine/graphics/image/Image.h"
#include "engine/graphics/screen/Screen.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SdlInputSource.h"
#include "engine/platform/os/DirectoryID.h"
#include "engine/renderer/ScreenFactory.h"
#include "engine/renderer/ScreenOpenGL.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <optional>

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

void Push_Mouse_Motion(int x, int y)
{
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    SDL_PushEvent(&event);
}

// Where the window put the last pointer position it passed on, in frame
// pixels; the other input waiting is dropped.
std::optional<Vector2i> Last_Pointer_Position()
{
    std::optional<Vector2i> position;
    InputEvent event;
    while (Platform::Get_SDL_Input_Source().Poll(event))
        if (event.type == InputEvent::Type::MOUSE_MOVE)
            position = Vector2i(event.x, event.y);
    return position;
}

// The offscreen window system grants every size SDL asks for. This one
// plays a desktop that may keep the window at a size of its own, as X does
// without a window manager when SDL asks for full screen: SDL then reports
// the desktop's size, which the window never got.
class WindowSystemScreen : public ScreenOpenGL
{
public:
    using ScreenOpenGL::ScreenOpenGL;

    // The size the window system gives from now on; none: what SDL says.
    std::optional<Vector2i> given;

    Box2i Letterbox() const { return Get_Frame_Letterbox(); }

protected:
    WindowSize Read_Window_Size() const override
    {
        if (!given)
            return ScreenOpenGL::Read_Window_Size();
        return {*given, *given};
    }
};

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

TEST_F(ScreenWindowTest, TheWindowCanBeResizedAndFullScreenReturnsToTheSizeThePlayerGaveIt)
{
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(SDL_GetWindowFlags(window) & SDL_WINDOW_RESIZABLE);
    int smallest_width = 0, smallest_height = 0;
    SDL_GetWindowMinimumSize(window, &smallest_width, &smallest_height);
    EXPECT_EQ(smallest_width, 400);
    EXPECT_EQ(smallest_height, 300);
    EXPECT_EQ(mScreen->Get_Windowed_Size(), Vector2i(800, 600));

    // The player drags the window's corner.
    SDL_SetWindowSize(window, 1000, 700);
    mScreen->Update();
    EXPECT_EQ(mScreen->Get_Windowed_Size(), Vector2i(1000, 700));

    // Full screen is no size the window is to return to.
    mScreen->Set_FullScreen(true);
    mScreen->Update();
    EXPECT_EQ(mScreen->Get_Windowed_Size(), Vector2i(1000, 700));
    mScreen->Set_FullScreen(false);
    mScreen->Update();
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    EXPECT_EQ(Vector2i(width, height), Vector2i(1000, 700));
    EXPECT_EQ(mScreen->Get_Windowed_Size(), Vector2i(1000, 700));
}

// The letterbox and the pointer follow the size the window has, never the
// size SDL asked for: a window system that refuses full screen leaves an
// 800 x 600 window in which the frame must fill the window exactly, and a
// size the window gets later is followed from then on.
TEST(ScreenWindowSizeTest, TheFrameAndThePointerFollowTheSizeTheWindowSystemGives)
{
    ScreenSettings settings;
    settings.renderer = RENDERER_OPENGL;
    settings.window_scale = 1;
    WindowSystemScreen screen(settings);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    Last_Pointer_Position();

    struct Step
    {
        const char* what;
        std::optional<Vector2i> given;
        bool full_screen;
        Box2i letterbox;
        Vector2i window_point;
        Vector2i frame_point;
    };
    const Step steps[] = {
        // SDL's offscreen desktop is 1024 x 768.
        {"full screen granted", std::nullopt, true, {0, 0, 1024, 768}, {512, 384}, {400, 300}},
        {"full screen refused", Vector2i(800, 600), true, {0, 0, 800, 600}, {400, 300}, {400, 300}},
        {"granted later, wider", Vector2i(1000, 600), true, {100, 0, 900, 600}, {500, 300}, {400, 300}},
        {"a bar", Vector2i(1000, 600), true, {100, 0, 900, 600}, {50, 10}, {-50, 10}},
        {"back in a window", std::nullopt, false, {0, 0, 800, 600}, {799, 599}, {799, 599}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        screen.given = step.given;
        screen.Set_FullScreen(step.full_screen);
        Push_Window_Event(SDL_WINDOWEVENT_SIZE_CHANGED);
        Push_Mouse_Motion(step.window_point.x, step.window_point.y);
        screen.Update();
        const Box2i letterbox = screen.Letterbox();
        EXPECT_EQ(Vector2i(letterbox.x1, letterbox.y1), Vector2i(step.letterbox.x1, step.letterbox.y1));
        EXPECT_EQ(Vector2i(letterbox.x2, letterbox.y2), Vector2i(step.letterbox.x2, step.letterbox.y2));
        EXPECT_EQ(Last_Pointer_Position(), step.frame_point);
    }
    // The window system's size is what the log tells.
    EXPECT_NE(TestHome::Read_Log().find(" > window size: 800 x 600 (800 x 600 pixels)\n"), std::string::npos);
}
