/*
 * Owns a group's resources and atlases; the Add_ methods answer references that stay valid as the
 * vectors grow, since each element lives behind its own unique_ptr.
 */
#include "engine/graphics/surface/SurfaceAtlas.h"
#include "engine/resource/Resource.h"
#include "engine/resource/ResourceGroup.h"

ResourceGroup::ResourceGroup(std::string name, Screen* owner) : mName(std::move(name)), mOwner(owner)
{
}

ResourceGroup::~ResourceGroup()
{
    // Resources (cached fonts) may refer to the atlases: they go first.
    mResources.clear();
    mAtlases.clear();
}

Resource& ResourceGroup::Add_Resource(std::unique_ptr<Resource> resource)
{
    mResources.push_back(std::move(resource));
    return *mResources.back();
}

SurfaceAtlas& ResourceGroup::Add_Atlas(std::unique_ptr<SurfaceAtlas> atlas)
{
    mAtlases.push_back(std::move(atlas));
    return *mAtlases.back();
}

void ResourceGroup::Commit_Atlases()
{
    // The loading handle calls this once per fetch, whether the group's resources were just loaded
    // or already there.
    for (auto& atlas : mAtlases)
        atlas->Commit();
}
