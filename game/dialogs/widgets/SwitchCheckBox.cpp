/*
 * A check box that reads and writes a boolean console variable, looked up by name on every Reset
 * and Action.
 */
#include "game/dialogs/widgets/SwitchCheckBox.h"

#include "engine/core/console/ConsoleFunctionsRegistry.h"
#include "engine/core/console/ConsoleVariable.h"

ConsoleVariable<bool>* SwitchCheckBox::Find_Switch() const
{
    S_ConsoleFunctionsRegistry* registry = S_ConsoleFunctionsRegistry::Get_Instance();
    // A missing registry, a missing name or a variable of another type all give null.
    return registry ? dynamic_cast<ConsoleVariable<bool>*>(registry->Find(mSwitchName)) : nullptr;
}

void SwitchCheckBox::Reset()
{
    CheckBox::Reset();
    if (ConsoleVariable<bool>* setting = Find_Switch())
        Set_Checked(setting->value);
}

void SwitchCheckBox::Action()
{
    if (ConsoleVariable<bool>* setting = Find_Switch())
        setting->value = Is_Checked();
    CheckBox::Action();
}
