#pragma once

#include <memory>
#include <string>
#include <vector>

class Resource;
class Screen;
class SurfaceAtlas;

// Resources that load and unload together, the atlases their pictures go
// into, and the other groups that come along when this one loads. A load
// count pairs loads with unloads: the resources stay while it is above 0.
class ResourceGroup
{
public:
    ResourceGroup(std::string name, Screen* owner);
    ~ResourceGroup();
    ResourceGroup(const ResourceGroup&) = delete;
    ResourceGroup& operator=(const ResourceGroup&) = delete;

    Resource& Add_Resource(std::unique_ptr<Resource> resource);
    SurfaceAtlas& Add_Atlas(std::unique_ptr<SurfaceAtlas> atlas);
    void Add_Used_Group(std::string name) { mUsedGroups.push_back(std::move(name)); }

    // Uploads what the loaded pictures changed on the atlas pages.
    void Commit_Atlases();

    // In document order, those inside namespaces and atlases included.
    const std::vector<std::unique_ptr<Resource>>& Get_Resources() const { return mResources; }
    const std::vector<std::unique_ptr<SurfaceAtlas>>& Get_Atlases() const { return mAtlases; }
    const std::vector<std::string>& Get_Used_Groups() const { return mUsedGroups; }
    const std::string& Get_Name() const { return mName; }
    Screen* Get_Owner() const { return mOwner; }

    int Get_Load_Count() const { return mLoadCount; }
    void Set_Load_Count(int count) { mLoadCount = count; }
    // Set while the group's used groups are being walked, to cut cycles.
    bool Is_Busy() const { return mBusy; }
    void Set_Busy(bool busy) { mBusy = busy; }

private:
    std::vector<std::unique_ptr<Resource>> mResources;
    std::vector<std::unique_ptr<SurfaceAtlas>> mAtlases;
    std::vector<std::string> mUsedGroups;
    std::string mName;
    int mLoadCount = 0;
    bool mBusy = false;
    Screen* mOwner;
};
