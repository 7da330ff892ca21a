#pragma once

#include <cstddef>
#include <deque>

class ResourceGroup;
class ResourceManager;

// Loads a group and, depth first, the groups it uses, one resource per
// Load_Next, so that a loading screen can spread the work over frames and
// draw its progress from the two counts. Groups already loaded only have
// their load count raised.
class RealGroupLoadingHandle
{
public:
    RealGroupLoadingHandle(ResourceManager& manager, ResourceGroup& group);
    RealGroupLoadingHandle(const RealGroupLoadingHandle&) = delete;
    RealGroupLoadingHandle& operator=(const RealGroupLoadingHandle&) = delete;

    // Loads one resource and answers true; false once everything is loaded.
    bool Load_Next();
    // Resources this handle has loaded so far.
    int Get_Loaded_Count() const { return mLoadedCount; }
    // Resources of the groups that were not loaded yet when the handle began.
    int Get_Total_Count() const { return mTotalCount; }

private:
    void Add_Group(ResourceGroup& group);
    void Advance_To_Pending_Group();
    // Commits the front group's atlases, counts it loaded and drops it.
    void Fetch_Group();

    ResourceManager& mManager;
    std::deque<ResourceGroup*> mQueue;
    size_t mCursor = 0;
    int mLoadedCount = 0;
    int mTotalCount = 0;
};
