#pragma once

#include <utility>
#include <vector>

class Archive;

// A profile's record of one award: whether it is earned, the number it was
// earned with (a count, a combo, seconds) and the (level, stage) pairs it was
// earned at, for the awards that can be earned once per stage or per level.
class AwardInfo
{
public:
    using Pair = std::pair<int, int>; // (level, stage); level 0 for a per-stage award

    bool Get_Earned() const { return mEarned; }
    void Set_Earned(bool earned) { mEarned = earned; }
    int Get_Data() const { return mData; }
    void Set_Data(int data) { mData = data; }

    // Whether the pair (first, second) was recorded.
    bool Find(int first, int second) const;
    // Records the pair (first, second), even when it is there already: the
    // award rules look it up first.
    void Push(int first, int second);
    // Every pair recorded.
    int Get_Count() const { return static_cast<int>(mPairs.size()); }
    // The pairs recorded for one stage (their second value).
    int Get_Count(int stage) const;
    const std::vector<Pair>& Get_Pairs() const { return mPairs; }

    // Earned (bool), data (int), the pairs (int count, then two ints each).
    void Serialize(Archive& archive);

    bool operator==(const AwardInfo&) const = default;

private:
    bool mEarned = false;
    int mData = 0;
    std::vector<Pair> mPairs;
};
