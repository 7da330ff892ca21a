#pragma once

#include "engine/core/Service.h"

#include <map>
#include <string>

class ConsoleFunction;

// Orders console names without regard to (ASCII) case, so lookups ignore it.
struct CaseInsensitiveLess
{
    bool operator()(const std::u16string& a, const std::u16string& b) const;
};

// Every console variable and command, by name.
class S_ConsoleFunctionsRegistry : public Service<S_ConsoleFunctionsRegistry>
{
public:
    static void Solve_Dependencies();

    // A later function with the same name replaces the entry.
    void Add(ConsoleFunction* function);
    // Removes `function` if the entry under its name is still this one.
    void Remove(ConsoleFunction* function);
    ConsoleFunction* Find(const std::u16string& name) const;

    // Browsing through the names in order, wrapping around. An empty `name`
    // stands for the position past the end.
    std::u16string Previous_Name(const std::u16string& name) const;
    std::u16string Next_Name(const std::u16string& name) const;

private:
    friend class Service<S_ConsoleFunctionsRegistry>;
    S_ConsoleFunctionsRegistry();
    ~S_ConsoleFunctionsRegistry();

    std::map<std::u16string, ConsoleFunction*, CaseInsensitiveLess> mFunctions;
};
