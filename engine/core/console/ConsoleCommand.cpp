/*
 * Sends each console call form to its stored action. When that action is empty, it falls back to
 * ConsoleFunction's error message.
 */
#include "engine/core/console/ConsoleCommand.h"

ConsoleCommand::ConsoleCommand(std::u16string name, Action action, ParameterAction with_parameters)
    : ConsoleFunction(std::move(name)), mAction(std::move(action)), mWithParameters(std::move(with_parameters))
{
}

// With only the parameter form set, the name typed alone prints "Parameters needed".
ConsoleCommand::ConsoleCommand(std::u16string name, ParameterAction with_parameters)
    : ConsoleFunction(std::move(name)), mWithParameters(std::move(with_parameters))
{
}

void ConsoleCommand::Execute(Console& console, const std::u16string& parameters)
{
    if (mWithParameters)
        mWithParameters(console, parameters);
    else
        ConsoleFunction::Execute(console, parameters);
}

void ConsoleCommand::Execute(Console& console)
{
    if (mAction)
        mAction(console);
    else
        ConsoleFunction::Execute(console);
}
