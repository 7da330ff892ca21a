#pragma once

#include "game/profiles/LevelStats.h"

#include <vector>

class Archive;

// A profile's record of one level (stage, level): how it went and which
// improvements the player owns for it. Scripts read and write the m-fields
// directly.
class LevelPerformance
{
public:
    LevelPerformance() = default;
    LevelPerformance(int stage, int level) : mStage(stage), mLevel(level) {}

    bool Has_Improvement(const int id) const;
    // Adds `id` unless it is owned already.
    void Set_Improvement(const int id);
    void Remove_Improvement(const int id);
    const std::vector<int>& Get_Improvements() const { return mImprovements; }
    // Owns exactly `ids`, as a level inherits what the level before it had.
    void Set_Improvements(std::vector<int> ids);

    // The flags, the numbers, the statistics, then the improvements (int
    // count, then the ids).
    void Serialize(Archive& archive);

    bool operator==(const LevelPerformance&) const = default;

    bool mHasPlayed = false;   // finished at least once
    bool mHasFailed = false;   // the last finish reached no bar
    bool mHasReplayed = false; // finished more than once
    bool mHasBought = false;   // the record lists at least one improvement
    int mStage = 0;
    int mLevel = 0;
    int mScore = 0;            // best accepted score
    int mMoney = 0;            // money to spend before the level starts
    LevelStats mLevelStats;

private:
    std::vector<int> mImprovements;
};
