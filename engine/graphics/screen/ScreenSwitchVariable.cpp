/*
 * Passes console input for a screen switch to its apply callback, which stores the value, then
 * prints the optional confirmation.
 */
#include "engine/graphics/screen/ScreenSwitchVariable.h"
#include "engine/core/console/Console.h"

ScreenSwitchVariable::ScreenSwitchVariable(std::u16string name, bool initial, std::function<void(bool)> apply,
                                           std::u16string confirmation)
    : ConsoleVariable<bool>(std::move(name), initial), mApply(std::move(apply)), mConfirmation(std::move(confirmation))
{
}

void ScreenSwitchVariable::Execute(Console& console, const std::u16string& parameters)
{
    std::optional<bool> parsed = Parse_Console_Bool(parameters);
    // Unparseable input reports a mismatch and leaves both the value and the screen unchanged.
    if (!parsed) {
        console.Print(u"Type Mismatch");
        return;
    }
    mApply(*parsed);
    if (!mConfirmation.empty())
        console.Print(mConfirmation);
}
