/*
 * Queues a group and its used groups in preorder, then loads the front group's resources, one per
 * Load_Next, indexing them with mCursor. A group leaves the queue only through Fetch_Group, which
 * commits its atlases and raises its load count. A group whose count is already above 0 is fetched
 * at once, without loading any resource.
 */
#include "engine/core/Log.h"
#include "engine/resource/RealGroupLoadingHandle.h"
#include "engine/resource/Resource.h"
#include "engine/resource/ResourceGroup.h"
#include "engine/resource/ResourceManager.h"

#include <algorithm>

RealGroupLoadingHandle::RealGroupLoadingHandle(ResourceManager& manager, ResourceGroup& group) : mManager(manager)
{
    Add_Group(group);
    Advance_To_Pending_Group();
}

void RealGroupLoadingHandle::Add_Group(ResourceGroup& group)
{
    // A group met again while its own used groups are being walked is a
    // cycle (warned about); met again anywhere else it is simply shared.
    const bool queued = std::find(mQueue.begin(), mQueue.end(), &group) != mQueue.end();
    // Queued and not busy means the group is shared by two uses: it is queued and counted once.
    if (queued && !group.Is_Busy())
        return;
    Log::Get().Printf("RealGroupLoadingHandle::Add_Group -> Group: %s\n", group.Get_Name().c_str());
    if (group.Is_Busy()) {
        Log::Get().Print(" *** RealGroupLoadingHandle::Add_Group() -> WARNING! Circular \"use\" reference\n");
        return;
    }
    mQueue.push_back(&group);
    group.Set_Busy(true);
    if (group.Get_Load_Count() == 0)
        mTotalCount += static_cast<int>(group.Get_Resources().size());
    try {
        for (const std::string& used : group.Get_Used_Groups())
            Add_Group(mManager.Get_Group(used));
    } catch (...) {
        // Get_Group throws for an unknown used name; the flag is cleared first so that a later
        // walk sees no false cycle.
        group.Set_Busy(false);
        throw;
    }
    group.Set_Busy(false);
}

void RealGroupLoadingHandle::Advance_To_Pending_Group()
{
    // Example: with queue A (count 1), B (count 0), A is fetched to count 2 without loading, and B
    // becomes the front.
    while (!mQueue.empty() && mQueue.front()->Get_Load_Count() != 0)
        Fetch_Group();
    mCursor = 0;
}

bool RealGroupLoadingHandle::Load_Next()
{
    while (!mQueue.empty()) {
        ResourceGroup& group = *mQueue.front();
        if (mCursor >= group.Get_Resources().size()) {
            Fetch_Group();
            Advance_To_Pending_Group();
            continue;
        }
        group.Get_Resources()[mCursor]->Load(group);
        ++mCursor;
        ++mLoadedCount;
        return true;
    }
    return false;
}

void RealGroupLoadingHandle::Fetch_Group()
{
    ResourceGroup& group = *mQueue.front();
    Log::Get().Printf("RealGroupLoadingHandle::Fetch_Group -> Group: %s\n", group.Get_Name().c_str());
    group.Commit_Atlases();
    Log::Get().Printf("Finished RealGroupLoadingHandle::Fetch_Group -> Group: %s\n", group.Get_Name().c_str());
    group.Set_Load_Count(group.Get_Load_Count() + 1);
    mQueue.pop_front();
}
