#pragma once

#include "game/dialogs/widgets/CheckBox.h"

#include <string>

template <class T>
class ConsoleVariable;

// A check box bound to one of the player's on/off switches, a console
// variable by name ("Cursor.Custom", "Flashing", "ShowTips",
// "BubbleClicking"): read when the dialog opens, written when clicked.
// A switch that does not exist (its owner is not made yet) is left alone.
class SwitchCheckBox : public CheckBox
{
public:
    SwitchCheckBox(float x, float y, std::string control_id, std::u16string switch_name)
        : CheckBox(x, y, std::move(control_id)), mSwitchName(std::move(switch_name))
    {
    }

    void Reset() override;
    void Action() override;

private:
    ConsoleVariable<bool>* Find_Switch() const;

    std::u16string mSwitchName;
};
