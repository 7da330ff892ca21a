#pragma once

#include "engine/core/console/ConsoleVariable.h"

#include <functional>

// A screen setting that takes effect when set: the console and the
// configuration hand the new value to `apply` (which stores it) instead of
// overwriting the value behind the screen's back.
class ScreenSwitchVariable : public ConsoleVariable<bool>
{
public:
    // `confirmation`, when not empty, is printed on the console after a change.
    ScreenSwitchVariable(std::u16string name, bool initial, std::function<void(bool)> apply,
                         std::u16string confirmation = u"");

    void Execute(Console& console, const std::u16string& parameters) override;
    using ConsoleVariable<bool>::Execute;

private:
    std::function<void(bool)> mApply;
    std::u16string mConfirmation;
};
