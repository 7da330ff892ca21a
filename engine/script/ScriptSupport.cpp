/*
 * Connects native code to the script engine: Raise flags the running script context with an
 * exception, Check turns any negative engine result into a Nimbo::Exception naming the failed
 * step, and Register_Enum registers an enum and then each of its values.
 */
#include "engine/script/ScriptSupport.h"
#include "engine/core/Exception.h"

using namespace AngelScript;

namespace Script {

void Raise(const char* text)
{
    if (asIScriptContext* context = asGetActiveContext())
        context->SetException(text);
}

void Check(int result, const std::string& what)
{
    if (result < 0)
        throw Nimbo::Exception("Script binding failed (" + std::to_string(result) + "): " + what);
}

} // namespace Script

namespace Script {

void Register_Enum(asIScriptEngine& engine, const char* name, std::initializer_list<std::pair<const char*, int>> values)
{
    // The enum type is registered before its values, because each value is registered under the
    // enum's name.
    Check(engine.RegisterEnum(name), name);
    for (const auto& [value_name, value] : values)
        Check(engine.RegisterEnumValue(name, value_name, value), std::string(name) + "::" + value_name);
}

} // namespace Script
