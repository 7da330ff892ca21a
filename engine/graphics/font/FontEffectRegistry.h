#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class FontEffect;

// Font effects by name ("MoneyEffect", "SoftBlackBorderEffect" ...), as the
// resource list names them. Every effect of the engine is registered before
// the first look-up; the game may add its own.
class FontEffectRegistry
{
public:
    using Factory = std::function<std::unique_ptr<FontEffect>()>;

    static FontEffectRegistry& Get();

    // Replaces an earlier factory of the same name.
    void Register(const std::string& name, Factory factory);
    // A new effect, or null when no effect has that name.
    std::unique_ptr<FontEffect> Create(const std::string& name) const;
    bool Has(const std::string& name) const { return mFactories.count(name) != 0; }
    // Every registered name, in byte order.
    std::vector<std::string> Get_Names() const;

private:
    FontEffectRegistry();

    std::map<std::string, Factory> mFactories;
};
