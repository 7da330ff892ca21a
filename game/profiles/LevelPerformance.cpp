/*
 * Holds one level's results and the list of improvement ids owned for it. mHasBought follows that
 * list through Set_Improvement and Remove_Improvement. Serialize saves the flags, numbers,
 * statistics and ids in a fixed order.
 */
#include "game/profiles/LevelPerformance.h"

#include "engine/core/archive/Archive.h"

#include <algorithm>

bool LevelPerformance::Has_Improvement(const int id) const
{
    return std::find(mImprovements.begin(), mImprovements.end(), id) != mImprovements.end();
}

void LevelPerformance::Set_Improvement(const int id)
{
    if (!Has_Improvement(id))
        mImprovements.push_back(id);
    // The flag is set even when the id was already owned.
    mHasBought = true;
}

void LevelPerformance::Remove_Improvement(const int id)
{
    std::erase(mImprovements, id);
    // std::erase drops every copy of the id, and the flag goes false only when no id is left.
    mHasBought = !mImprovements.empty();
}

void LevelPerformance::Set_Improvements(std::vector<int> ids)
{
    // mHasBought is left as it was here.
    mImprovements = std::move(ids);
}

void LevelPerformance::Serialize(Archive& archive)
{
    (archive & mHasPlayed & mHasFailed & mHasReplayed & mHasBought);
    (archive & mStage & mLevel & mScore & mMoney);
    mLevelStats.Serialize(archive);

    int32_t count = static_cast<int32_t>(mImprovements.size());
    archive.Serialize_Count(count);
    if (archive.Is_Loading()) {
        mImprovements.clear();
        // Each id is read and pushed one at a time, so the list grows only as far as the file
        // actually holds ids.
        for (int32_t i = 0; i < count; ++i) {
            int id = 0;
            (archive & id);
            mImprovements.push_back(id);
        }
        return;
    }
    for (int& id : mImprovements)
        (archive & id);
}
