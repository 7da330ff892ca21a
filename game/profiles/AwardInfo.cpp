/*
 * Keeps an award's earned flag, its number and a list of (first, second) pairs. The pairs are
 * searched linearly and saved as a count followed by the pairs themselves.
 */
#include "game/profiles/AwardInfo.h"

#include "engine/core/archive/Archive.h"

#include <algorithm>

bool AwardInfo::Find(int first, int second) const
{
    return std::find(mPairs.begin(), mPairs.end(), Pair(first, second)) != mPairs.end();
}

void AwardInfo::Push(int first, int second)
{
    mPairs.emplace_back(first, second);
}

int AwardInfo::Get_Count(int stage) const
{
    // Only the second value is compared: the pairs (1,2), (3,2) and (0,4) give 2 for stage 2.
    return static_cast<int>(std::count_if(mPairs.begin(), mPairs.end(),
                                           [stage](const Pair& pair) { return pair.second == stage; }));
}

void AwardInfo::Serialize(Archive& archive)
{
    (archive & mEarned & mData);
    int32_t count = static_cast<int32_t>(mPairs.size());
    archive.Serialize_Count(count);
    if (archive.Is_Loading()) {
        // A damaged file may claim more pairs than it holds: grow as they come.
        mPairs.clear();
        for (int32_t i = 0; i < count; ++i) {
            Pair pair;
            (archive & pair.first & pair.second);
            mPairs.push_back(pair);
        }
        return;
    }
    // Saving writes the pairs in list order, which is the order loading pushes them back in.
    for (Pair& pair : mPairs)
        (archive & pair.first & pair.second);
}
