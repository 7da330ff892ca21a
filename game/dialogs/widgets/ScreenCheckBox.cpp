/*
 * Check boxes that read a screen setting when reset and write it when clicked. One field picks
 * full screen or vertical sync. A lookup finds the screen on each use and defaults to the game's
 * screen. When there is no screen, the box neither reads nor writes.
 */
#include "game/dialogs/widgets/ScreenCheckBox.h"

#include "engine/graphics/screen/Screen.h"
#include "game/services/GameServices.h"

ScreenCheckBox::ScreenCheckBox(float x, float y, std::string control_id, Setting setting)
    : ScreenCheckBox(x, y, std::move(control_id), setting, [] { return GameServices::Get().Get_Screen(); })
{
}

ScreenCheckBox::ScreenCheckBox(float x, float y, std::string control_id, Setting setting, ScreenLookup screen)
    : CheckBox(x, y, std::move(control_id)), mSetting(setting), mScreen(std::move(screen))
{
}

void ScreenCheckBox::Reset()
{
    CheckBox::Reset();
    if (Screen* screen = mScreen())
        Set_Checked(mSetting == Full_Screen ? screen->Get_FullScreen() : screen->Get_Vertical_Sync());
}

void ScreenCheckBox::Action()
{
    if (Screen* screen = mScreen()) {
        // Full_Screen writes the mode; every other setting writes vertical sync.
        if (mSetting == Full_Screen)
            screen->Set_FullScreen(Is_Checked());
        else
            screen->Set_Vertical_Sync(Is_Checked());
    }
    CheckBox::Action();
}
