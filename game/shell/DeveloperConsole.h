#pragma once

#include "engine/input/ConsoleOverlay.h"

#include <functional>
#include <string>

class CachedFontTT;
class Keyboard;
class Mouse;
class Screen;

// The game's drop-down console and the switch that unlocks it. Locked, Tab
// does nothing; unlocked, Tab opens and closes it.
class DeveloperConsole
{
public:
    DeveloperConsole(Screen* screen, Keyboard& keyboard, Mouse* mouse, std::function<CachedFontTT*()> font);

    // The word "Console" anywhere in the command line (case matters, and it
    // may sit inside a longer word) unlocks the console.
    static bool Is_Unlocked_By(const std::string& command_line);

    void Set_Enabled(bool enabled) { mEnabled = enabled; }
    bool Is_Enabled() const { return mEnabled; }

    // Once per frame, after the input and before the scenes: Tab, then the
    // console's slide and keys; an open console takes every key struck.
    // `seconds` is real time, so the console answers whatever "GameSpeed"
    // says.
    void Update(float seconds);
    void Draw() { mOverlay.Draw(); }

    ConsoleOverlay& Get_Overlay() { return mOverlay; }

private:
    Keyboard& mKeyboard;
    ConsoleOverlay mOverlay;
    bool mEnabled = false;
};
