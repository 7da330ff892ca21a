/*
 * Loads shared libraries through the platform on first request and counts later requests by name.
 * Release only lowers the count. The destructor unloads every loaded library whatever its count.
 */
#include "engine/core/DLLManager.h"
#include "engine/core/Log.h"
#include "engine/platform/os/Os.h"

void S_DLLManager::Solve_Dependencies()
{
    Log::Get().Print("S_DLLManager::Solve_Dependencies()\n");
    // There are no dependencies, so only this service's own holder is registered.
    Prepare_Holder();
}

S_DLLManager::~S_DLLManager()
{
    Log::Get().Print("~S_DLLManager()");
    for (auto& [name, entry] : mLibraries) {
        Log::Get().Printf("S_DLLManager::Freeing DLL: %s with %d instances ", name.c_str(), entry.instances);
        Platform::Unload_Library(entry.handle);
    }
}

void* S_DLLManager::Get(const std::string& name)
{
    Log::Get().Printf("S_DLLManager::Get(): %s -> ", name.c_str());
    auto found = mLibraries.find(name);
    if (found != mLibraries.end()) {
        Log::Get().Print("Cached\n");
        ++found->second.instances;
        return found->second.handle;
    }
    // A failed load is not cached, so the next Get for that name tries again.
    void* handle = Platform::Load_Library(name);
    if (!handle) {
        Log::Get().Print("Not found\n");
        return nullptr;
    }
    Log::Get().Print("Loaded\n");
    mLibraries.emplace(name, Entry{handle, 1});
    return handle;
}

void S_DLLManager::Release(const std::string& name)
{
    Log::Get().Printf("S_DLLManager::Release(): %s -> ", name.c_str());
    auto found = mLibraries.find(name);
    // An unknown name only logs a warning and changes nothing.
    if (found == mLibraries.end()) {
        Log::Get().Print("Warning! not found\n");
        return;
    }
    // Nothing is ever unloaded before exit, so reaching zero is only reported.
    if (--found->second.instances == 0)
        Log::Get().Print("Warning! ref count invalid: ");
    Log::Get().Printf("%d instances\n", found->second.instances);
}
