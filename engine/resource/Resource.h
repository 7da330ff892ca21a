#pragma once

#include "engine/resource/ResourceKind.h"

#include <string>
#include <vector>

class ResourceGroup;

// One named entry of the resource list: a file path and, while its group is
// loaded, the payload made from it (a surface, a sound, a font ...). Every
// kind derives from this and keeps its own typed payload, null while not
// loaded.
class Resource
{
public:
    Resource(ResourceKind kind, std::string path) : mKind(kind), mPath(std::move(path)) {}
    virtual ~Resource();
    Resource(const Resource&) = delete;
    Resource& operator=(const Resource&) = delete;

    // Makes the payload; a file that does not load is logged and leaves the
    // payload null.
    virtual void Load(ResourceGroup& group) = 0;
    // Drops the payload.
    virtual void Unload(ResourceGroup& group) = 0;
    // Appends the files this resource reads.
    virtual void Add_Files_To_List(std::vector<std::string>& list);
    // Whether the payload is there now.
    virtual bool Is_Loaded() const = 0;

    ResourceKind Get_Kind() const { return mKind; }
    // Already prefixed with the directories of the group, namespaces and atlas.
    const std::string& Get_Path() const { return mPath; }

private:
    ResourceKind mKind;
    std::string mPath;
};
