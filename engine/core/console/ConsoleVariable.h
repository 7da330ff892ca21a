#pragma once

#include "engine/core/console/ConsoleFunction.h"

#include <optional>
#include <string>

// Parses a console or configuration value. Bool: leading blanks skipped, then
// exactly one of true/on/yes/1 or false/off/no/0 in any case. Int and float:
// leading blanks skipped, a number, anything after it ignored. Nothing when
// the text does not hold a value of the type.
std::optional<bool> Parse_Console_Bool(const std::u16string& text);
std::optional<int> Parse_Console_Int(const std::u16string& text);
std::optional<float> Parse_Console_Float(const std::u16string& text);

// The text the console prints for a value: "true", "%d", "%f".
std::u16string Format_Console_Value(bool value);
std::u16string Format_Console_Value(int value);
std::u16string Format_Console_Value(float value);

// A tuning value that its owner reads directly from `value` and that the
// console and the configuration set by name. T is bool, int or float.
template <class T>
class ConsoleVariable : public ConsoleFunction
{
public:
    ConsoleVariable(std::u16string name, T initial) : ConsoleFunction(std::move(name)), value(initial) {}

    void Execute(Console& console, const std::u16string& parameters) override;
    void Execute(Console& console) override;

    T value;

protected:
    // Runs after the console or the configuration changed the value.
    virtual void On_Changed() {}
};

extern template class ConsoleVariable<bool>;
extern template class ConsoleVariable<int>;
extern template class ConsoleVariable<float>;
