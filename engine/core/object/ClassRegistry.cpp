#include "engine/core/object/ClassRegistry.h"

#include <functional>
#include <map>

namespace {

using Registry = std::map<std::string, ObjectFactory, std::less<>>;

// Built on first use, so registrations made while other files' statics are
// being initialised always find it ready.
Registry& Get_Registry()
{
    static Registry registry;
    return registry;
}

} // namespace

void Register_Class(std::string name, ObjectFactory factory)
{
    Get_Registry().insert_or_assign(std::move(name), factory);
}

std::unique_ptr<Object> Create_Object(std::string_view name)
{
    const Registry& registry = Get_Registry();
    const auto entry = registry.find(name);
    if (entry == registry.end())
        return nullptr;
    return entry->second();
}
