#pragma once

#include "engine/core/Service.h"

#include <map>
#include <string>

// Shared libraries loaded at run time, counted by name. A library stays
// loaded until exit even when its count drops to zero: code from it may
// still be on a call stack.
class S_DLLManager : public Service<S_DLLManager>
{
public:
    static void Solve_Dependencies();

    // The library's handle, or null when it cannot be loaded.
    void* Get(const std::string& name);
    void Release(const std::string& name);

private:
    friend class Service<S_DLLManager>;
    S_DLLManager() = default;
    ~S_DLLManager();

    struct Entry
    {
        void* handle;
        int instances;
    };
    std::map<std::string, Entry> mLibraries;
};
