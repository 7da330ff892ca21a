/*
 * Runs the input service end to end against a real game window on SDL's offscreen driver: the test
 * pushes window-system messages into SDL's queue, the screen's Update pumps them, and only the
 * input service's Update delivers them to the shared Keyboard and Mouse. A frame therefore always
 * runs the screen first and the input second. The service is a singleton whose state outlives each
 * test, so setup clears the pending messages, removes any scripted source and resets both devices.
 * Scripted sources replace the window's input, and the double-click time follows the system
 * setting.
 */
#include "InputTestSupport.h"
#include "engine/core/System.h"
#include "engine/core/TextConversion.h"
#include "engine/core/console/Console.h"
#include "engine/graphics/screen/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/ScanCode.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/platform/Platform.h"
#include "engine/renderer/ScreenFactory.h"

#include <gtest/gtest.h>

// The test plays the desktop: it puts the window system's messages in the
// queue the window pumps.
#include <SDL2/SDL.h>

namespace {

void Push(SDL_Event event)
{
    SDL_PushEvent(&event);
}

SDL_Event Key_Message(Uint32 type, SDL_Scancode scancode, SDL_Keycode symbol)
{
    SDL_Event event{};
    event.type = type;
    // The pressed state is made to agree with the message type, so a key-down message never reads
    // as released.
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = scancode;
    event.key.keysym.sym = symbol;
    return event;
}

// A game window on the offscreen driver and the input service reading it,
// both starting from nothing.
class InputServiceTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ScreenSettings settings;
        settings.renderer = RENDERER_OPENGL;
        settings.window_scale = 2;
        mScreen = Create_Screen(settings);
        ASSERT_NE(mScreen, nullptr);
        // Messages left over from creating the window are thrown away, so the first frame sees
        // only what the test pushes.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        mInput = S_Input::Get_Instance();
        // The singleton may still hold a script from an earlier test; clearing it makes the window
        // the source again.
        mInput->Set_Source(nullptr);
        // One frame absorbs whatever the new window produced, and the resets then clear keys,
        // buttons and typing, so every test starts from nothing.
        Frame();
        mInput->Get_Keyboard().Reset();
        mInput->Get_Mouse().Reset();
    }

    // The scripted sources are locals of the tests, so the service must not keep one past the test
    // that made it.
    void TearDown() override { mInput->Set_Source(nullptr); }

    // One turn of the game's loop: the window's messages, then the input.
    void Frame()
    {
        mScreen->Update();
        mInput->Update();
    }

    std::unique_ptr<Screen> mScreen;
    S_Input* mInput = nullptr;
};

} // namespace

TEST_F(InputServiceTest, TheWindowsMessagesReachTheKeyboardAndTheMouseOncePerFrame)
{
    // Control goes down and up around V within one frame: the paste shortcut is queued while
    // Control is held, yet at the frame's end only V is down.
    Push(Key_Message(SDL_KEYDOWN, SDL_SCANCODE_LCTRL, SDLK_LCTRL));
    Push(Key_Message(SDL_KEYDOWN, SDL_SCANCODE_V, SDLK_v));
    Push(Key_Message(SDL_KEYUP, SDL_SCANCODE_LCTRL, SDLK_LCTRL));
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "\xE2\x9C\x88!", sizeof text.text.text);
    Push(text);
    SDL_Event enter{};
    enter.type = SDL_WINDOWEVENT;
    enter.window.event = SDL_WINDOWEVENT_ENTER;
    Push(enter);
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    // With a window scale of 2, halving gives 1001 to 500 and 401 to 200, as checked below.
    motion.motion.x = 1001; // the window is twice the frame
    motion.motion.y = 401;
    Push(motion);
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    Push(press);

    // Pumped but not yet read: the game sees nothing until the input's turn.
    mScreen->Update();
    Keyboard& keyboard = mInput->Get_Keyboard();
    Mouse& mouse = mInput->Get_Mouse();
    EXPECT_FALSE(keyboard.Get_Key(KEY_V));
    mInput->Update();
    EXPECT_TRUE(keyboard.Get_Key(KEY_V));
    EXPECT_TRUE(keyboard.Get_Key_Stroke(KEY_V));
    EXPECT_FALSE(keyboard.Get_Key(KEY_LEFT_CONTROL));
    // The shortcut's virtual key comes first, then the two units of the typed text, in the order
    // the messages were pushed.
    EXPECT_EQ(Drain(keyboard), (std::u16string{VKEY_PASTE, u'\u2708', u'!'}));
    EXPECT_EQ(mouse.Get_X(), 500);
    EXPECT_EQ(mouse.Get_Y(), 200);
    EXPECT_TRUE(mouse.Is_In_Window()); // shown, so focused, and entered
    EXPECT_TRUE(mouse.Get_Button_Click(MOUSE_BUTTON_LEFT));

    // A second frame with no messages: the stroke and the click last one frame only, while the key
    // and the button stay held.
    Frame();
    EXPECT_TRUE(keyboard.Get_Key(KEY_V));
    EXPECT_FALSE(keyboard.Get_Key_Stroke(KEY_V));
    EXPECT_FALSE(mouse.Get_Button_Click(MOUSE_BUTTON_LEFT));
    EXPECT_TRUE(mouse.Get_Button(MOUSE_BUTTON_LEFT));
}

TEST_F(InputServiceTest, SwitchingToFullScreenAndBackLetsGoOfKeysButtonsAndTyping)
{
    Push(Key_Message(SDL_KEYDOWN, SDL_SCANCODE_D, SDLK_d));
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "d", sizeof text.text.text);
    Push(text);
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_RIGHT;
    Push(press);
    Frame();
    ASSERT_TRUE(mInput->Get_Keyboard().Get_Key(KEY_D));
    ASSERT_TRUE(mInput->Get_Mouse().Get_Button(MOUSE_BUTTON_RIGHT));

    // The frame after the switch must find held keys, held buttons and the typing queue all let
    // go.
    mScreen->Set_FullScreen(true);
    Frame();
    EXPECT_FALSE(mInput->Get_Keyboard().Get_Key(KEY_D));
    EXPECT_EQ(mInput->Get_Keyboard().Get_Char(), 0);
    EXPECT_FALSE(mInput->Get_Mouse().Get_Button(MOUSE_BUTTON_RIGHT));
    // Back to a window, so later tests do not start in full screen.
    mScreen->Set_FullScreen(false);
}

TEST_F(InputServiceTest, AScriptedSourceReplacesTheWindowsInputUntilTakenOut)
{
    ScriptedInputSource script;
    // Set_Source answers the source it replaces, which is none here.
    EXPECT_EQ(mInput->Set_Source(&script), nullptr);
    script.Push(InputEvent::Key_Down(SCAN_F10));
    // This message reaches the pumped queue but is dropped while the script is the source.
    Push(Key_Message(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE));
    Frame();
    EXPECT_TRUE(mInput->Get_Keyboard().Get_Key(KEY_F10));
    EXPECT_FALSE(mInput->Get_Keyboard().Get_Key(KEY_ESCAPE)); // the player's key is thrown away
    EXPECT_TRUE(script.Is_Empty());

    // Taking the script out answers it back; what is still pushed to it afterwards is never read.
    EXPECT_EQ(mInput->Set_Source(nullptr), &script);
    script.Push(InputEvent::Key_Up(SCAN_F10));
    Push(Key_Message(SDL_KEYDOWN, SDL_SCANCODE_Q, SDLK_q));
    Frame();
    EXPECT_TRUE(mInput->Get_Keyboard().Get_Key(KEY_Q));
    EXPECT_TRUE(mInput->Get_Keyboard().Get_Key(KEY_F10)); // the script is no longer read
    EXPECT_FALSE(script.Is_Empty());
}

TEST_F(InputServiceTest, TheDoubleClickTimeIsTheSystemsSetting)
{
    ScriptedInputSource script;
    mInput->Set_Source(&script);
    // The setting is global, so it is saved here and put back at the end through the same console
    // command.
    const float saved = S_System::Get_Instance()->Get_Double_Click_Time();
    Console console;
    for (const char* seconds : {"0.2", "1.0"}) {
        console.Execute(Utf8_To_Utf16(std::string("DoubleClickTime ") + seconds));
        script.Push(InputEvent::Of(InputEvent::Type::FOCUS_GAINED));
        script.Push(InputEvent::Mouse_Move(10, 10));
        // The two presses are 500 apart in their time stamps, so they count as a double click only
        // under the longer setting, as the check on the second frame expects.
        script.Push(InputEvent::Button_Down(MOUSE_BUTTON_LEFT, 10000));
        Frame();
        script.Push(InputEvent::Button_Down(MOUSE_BUTTON_LEFT, 10500));
        Frame();
        EXPECT_EQ(mInput->Get_Mouse().Get_Double_Click(), std::string(seconds) == "1.0") << seconds;
        Frame();
    }
    console.Execute(Utf8_To_Utf16("DoubleClickTime " + std::to_string(saved)));
    EXPECT_FLOAT_EQ(S_System::Get_Instance()->Get_Double_Click_Time(), saved);
}
