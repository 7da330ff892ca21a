#pragma once

#include "engine/resource/Resource.h"

// A file that its user opens itself (tables, scripts, the language file):
// the payload is the path, there whether the group is loaded or not.
class FileNameResource : public Resource
{
public:
    explicit FileNameResource(std::string path) : Resource(FILENAME_RESOURCE, std::move(path)) {}

    void Load(ResourceGroup&) override {}
    void Unload(ResourceGroup&) override {}
    bool Is_Loaded() const override { return true; }
};
