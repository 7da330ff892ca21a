#include "game/shell/DeveloperConsole.h"

#include "engine/input/InputCodes.h"
#include "engine/input/Keyboard.h"

DeveloperConsole::DeveloperConsole(Screen* screen, Keyboard& keyboard, Mouse* mouse,
                                   std::function<CachedFontTT*()> font)
    : mKeyboard(keyboard), mOverlay(screen, keyboard, mouse, std::move(font))
{
}

bool DeveloperConsole::Is_Unlocked_By(const std::string& command_line)
{
    return command_line.find("Console") != std::string::npos;
}

// First on the frame's input: Tab, and while the console is open every
// key struck, so that typing into it never pauses or steers the game.
void DeveloperConsole::Update(float seconds)
{
    if (mEnabled && mKeyboard.Take_Key_Stroke(KEY_TAB))
        mOverlay.Toggle();
    mOverlay.Update(seconds);
    if (mOverlay.Is_On_Top())
        mKeyboard.Take_Key_Stroke(KEY_ANY);
}
