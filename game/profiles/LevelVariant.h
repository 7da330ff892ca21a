#pragma once

#include <array>

// One way a level can be played: its hazard counts and its five score bars.
// Each level has two, the normal schedule and the one with the extra
// airplane.
struct LevelVariant
{
    static constexpr int Bars_Count = 5; // 0 Goal, 1 Expert, 2 Master, 3 Supreme, 4 Perfect

    int mFogs = 0;
    int mSands = 0;
    int mIces = 0;
    int mGoal = 0;
    int mExpert = 0;
    int mMaster = 0;
    int mSupreme = 0;
    int mPerfect = 0;

    std::array<int, Bars_Count> Get_Bars() const { return {mGoal, mExpert, mMaster, mSupreme, mPerfect}; }
    // `index` is 0 to 4; the caller checks it.
    int& Bar(int index)
    {
        int* bars[Bars_Count] = {&mGoal, &mExpert, &mMaster, &mSupreme, &mPerfect};
        return *bars[index];
    }

    bool operator==(const LevelVariant&) const = default;
};
