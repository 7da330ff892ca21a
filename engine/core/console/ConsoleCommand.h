#pragma once

#include "engine/core/console/ConsoleFunction.h"

#include <functional>

// A console command whose actions are given by its owner. A command given
// only one of the two actions answers the other form with the usual
// "parameters needed / not needed" error.
class ConsoleCommand : public ConsoleFunction
{
public:
    using Action = std::function<void(Console&)>;
    using ParameterAction = std::function<void(Console&, const std::u16string&)>;

    ConsoleCommand(std::u16string name, Action action, ParameterAction with_parameters = nullptr);
    ConsoleCommand(std::u16string name, ParameterAction with_parameters);

    void Execute(Console& console, const std::u16string& parameters) override;
    void Execute(Console& console) override;

private:
    Action mAction;
    ParameterAction mWithParameters;
};
