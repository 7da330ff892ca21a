#pragma once

#include <string>

class Console;

// A named variable or command that the console and the configuration files
// reach by name. It registers itself when built and leaves the registry when
// destroyed, so it lives exactly as long as its owner (a service, a scene).
class ConsoleFunction
{
public:
    explicit ConsoleFunction(std::u16string name);
    virtual ~ConsoleFunction();
    ConsoleFunction(const ConsoleFunction&) = delete;
    ConsoleFunction& operator=(const ConsoleFunction&) = delete;

    // Called with the text after the name when there is some.
    virtual void Execute(Console& console, const std::u16string& parameters);
    // Called when the name was typed alone.
    virtual void Execute(Console& console);

    const std::u16string& Get_Name() const { return mName; }

private:
    std::u16string mName;
};
