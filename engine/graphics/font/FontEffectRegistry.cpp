/*
 * Maps effect names to factories in one function-local static table, whose constructor registers
 * the built-in effects before any look-up can run.
 */
#include "engine/graphics/font/FontEffectRegistry.h"

#include "engine/graphics/font/BuiltinFontEffects.h"
#include "engine/graphics/font/FontEffect.h"

FontEffectRegistry& FontEffectRegistry::Get()
{
    static FontEffectRegistry registry;
    return registry;
}

FontEffectRegistry::FontEffectRegistry()
{
    Register_Builtin_Font_Effects(*this);
}

void FontEffectRegistry::Register(const std::string& name, Factory factory)
{
    mFactories[name] = std::move(factory);
}

std::unique_ptr<FontEffect> FontEffectRegistry::Create(const std::string& name) const
{
    const auto found = mFactories.find(name);
    if (found == mFactories.end())
        return nullptr;
    // Each call runs the factory, so every font gets an effect object of its own.
    return found->second();
}

std::vector<std::string> FontEffectRegistry::Get_Names() const
{
    std::vector<std::string> names;
    for (const auto& [name, factory] : mFactories)
        names.push_back(name);
    return names;
}
