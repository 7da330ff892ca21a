#pragma once

#include "engine/resource/Resource.h"

class ResourceManager;

// A file of animation tracks. Nothing fetches it through the manager's
// getters.
//
// Filled in by the animation collections issue: until then Load makes
// nothing and the payload stays empty.
class AnimationCollectionResource : public Resource
{
public:
    AnimationCollectionResource(std::string path, ResourceManager& manager)
        : Resource(ANIMATION_COLLECTION_RESOURCE, std::move(path)), mManager(manager)
    {
    }

    void Load(ResourceGroup&) override {}
    void Unload(ResourceGroup&) override {}
    // Appends the path, then throws "Code not implemented: ...": collections
    // cannot list the files they read yet.
    void Add_Files_To_List(std::vector<std::string>& list) override;
    bool Is_Loaded() const override { return false; }

    ResourceManager& Get_Manager() const { return mManager; }

private:
    ResourceManager& mManager;
};
