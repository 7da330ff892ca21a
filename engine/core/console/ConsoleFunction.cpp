#include "engine/core/console/ConsoleFunction.h"
#include "engine/core/console/Console.h"
#include "engine/core/console/ConsoleFunctionsRegistry.h"

ConsoleFunction::ConsoleFunction(std::u16string name) : mName(std::move(name))
{
    // Made after the registry was torn down at exit, it simply stays off the
    // console.
    if (S_ConsoleFunctionsRegistry* registry = S_ConsoleFunctionsRegistry::Get_Instance())
        registry->Add(this);
}

ConsoleFunction::~ConsoleFunction()
{
    if (S_ConsoleFunctionsRegistry* registry = S_ConsoleFunctionsRegistry::Find_Instance())
        registry->Remove(this);
}

void ConsoleFunction::Execute(Console& console, const std::u16string&)
{
    console.Print(u"<Error>: No parameters needed");
}

void ConsoleFunction::Execute(Console& console)
{
    console.Print(u"<Error>: Parameters needed");
}
