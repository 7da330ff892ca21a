#include "engine/platform/os/Os.h"

#include <algorithm>
#include <cctype>
#include <dlfcn.h>

namespace Platform {

void* Load_Library(const std::string& name)
{
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    // Windows renderer libraries ("D3D9.DLL") never exist here; asking the
    // loader for them would only search the library path in vain.
    if (lower.size() >= 4 && lower.compare(lower.size() - 4, 4, ".dll") == 0)
        return nullptr;
    return dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
}

void Unload_Library(void* handle)
{
    if (handle)
        dlclose(handle);
}

} // namespace Platform
