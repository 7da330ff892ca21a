#pragma once

#include "game/dialogs/widgets/CheckBox.h"

#include <functional>
#include <string>

class Screen;

// A check box bound to a display setting of the screen: full screen (a
// click switches the mode) or vertical synchronisation.
class ScreenCheckBox : public CheckBox
{
public:
    enum Setting { Full_Screen, Vertical_Sync };
    // The screen, looked up when used; null: there is none (tests, tools).
    using ScreenLookup = std::function<Screen*()>;

    // On the game's screen.
    ScreenCheckBox(float x, float y, std::string control_id, Setting setting);
    ScreenCheckBox(float x, float y, std::string control_id, Setting setting, ScreenLookup screen);

    void Reset() override;
    void Action() override;

private:
    Setting mSetting;
    ScreenLookup mScreen;
};
