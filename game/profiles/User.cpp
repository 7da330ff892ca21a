/*
 * Holds one player profile's progress: it moves the dynamic difficulty after each level, looks up
 * award records, makes level records on demand, and reads or writes the profile through an
 * archive. Get_Level_Performance builds on Find_Level_Performance and Append_Level_Performance,
 * filling any gap below the asked level so that improvements pass from level to level. Serialize
 * uses one field order for both directions. When loading, it rebuilds the level list, checks the
 * ranges and recomputes the best score, so a profile that reads whole is usable at once.
 */
#include "game/profiles/User.h"

#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/core/archive/Archive.h"
#include "engine/core/archive/ArchiveChecks.h"
#include "game/profiles/LevelsDB.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

void User::Update_Dynamic_Difficulty(int bars_reached)
{
    // Example: at 1.0, two bars give 0.75 + 0.25 = 1.0 and five give 1.375, which is clamped to
    // 1.1. Repeated zero bars give 0.75 and then 0.5625, which is clamped to 0.7.
    const float next = 0.75f * mDynamicDifficulty + 0.125f * static_cast<float>(bars_reached);
    mDynamicDifficulty = std::clamp(next, Min_Dynamic_Difficulty, Max_Dynamic_Difficulty);
}

AwardInfo& User::Get_AwardInfo(int id)
{
    // Forwards to the const overload so the range check lives in one place; the cast removes only
    // the const that the call itself added.
    return const_cast<AwardInfo&>(std::as_const(*this).Get_AwardInfo(id));
}

const AwardInfo& User::Get_AwardInfo(int id) const
{
    if (id < 0 || id >= Awards_Count)
        throw Nimbo::Exception("User::Get_AwardInfo -> Award id out of range: " + std::to_string(id));
    return mAwards[static_cast<size_t>(id)];
}

LevelPerformance* User::Find_Level_Performance(int stage, int level) const
{
    // A linear search; if duplicates came from a file, the first match wins.
    for (const std::unique_ptr<LevelPerformance>& record : mLevels) {
        if (record->mStage == stage && record->mLevel == level)
            return record.get();
    }
    return nullptr;
}

LevelPerformance& User::Append_Level_Performance(int stage, int level)
{
    // Each record sits behind its own pointer, so references already handed out survive the vector
    // growing.
    mLevels.push_back(std::make_unique<LevelPerformance>(stage, level));
    return *mLevels.back();
}

LevelPerformance& User::Get_Level_Performance(int stage, int level)
{
    if (LevelPerformance* found = Find_Level_Performance(stage, level))
        return *found;

    // A level the database does not hold has no predecessors worth making:
    // a stray number (a damaged profile, a script) must not fill the profile
    // with records of every level below it.
    if (!LevelsDB::Get_Instance()->Is_Level(stage, level)) {
        Log::Get().Printf("User::Get_Level_Performance -> Stage %d, Level %d is not in the levels database: "
                          "made its record alone\n",
                          stage, level);
        return Append_Level_Performance(stage, level);
    }

    // Every missing level from the last existing one (or level 0) up to the
    // one asked for, each owning what the level before it owns.
    int first_missing = level;
    // Walks down past every missing level. Example: with records for levels 0 to 2 and a request
    // for 5, first_missing stops at 3, previous is level 2's record, and levels 3, 4 and 5 are
    // appended, each copying the improvements of the one before. With no records at all, levels 0
    // up to the asked one are made with default improvements.
    while (first_missing > 0 && !Find_Level_Performance(stage, first_missing - 1))
        --first_missing;
    LevelPerformance* previous = first_missing > 0 ? Find_Level_Performance(stage, first_missing - 1) : nullptr;
    for (int missing = first_missing; missing <= level; ++missing) {
        LevelPerformance& record = Append_Level_Performance(stage, missing);
        if (previous)
            record.Set_Improvements(previous->Get_Improvements());
        previous = &record;
    }
    // The loop runs at least once because first_missing never exceeds level, so previous is the
    // record just made for the asked level.
    return *previous;
}

void User::Recompute_Best_Level_Score()
{
    // Starts from 0, so a profile with no records, or only negative scores, gets 0.
    mBestLevelScore = 0;
    for (const std::unique_ptr<LevelPerformance>& record : mLevels)
        mBestLevelScore = std::max(mBestLevelScore, record->mScore);
}

void User::Serialize(Archive& archive)
{
    // The written best score then matches the records written with it.
    if (archive.Is_Storing())
        Recompute_Best_Level_Score();

    (archive & mName);
    (archive & mFurtherStage & mFurtherLevel & mCurrentStage & mCurrentLevel & mTotalPoints);

    // The count carries the size out when storing, and when loading it carries the stored number
    // that drives the read loop.
    int32_t count = static_cast<int32_t>(mLevels.size());
    archive.Serialize_Count(count);
    if (archive.Is_Loading()) {
        // Loading replaces the records; without the clear, a second load would append to the old
        // ones.
        mLevels.clear();
        for (int32_t i = 0; i < count; ++i) {
            auto record = std::make_unique<LevelPerformance>();
            record->Serialize(archive);
            mLevels.push_back(std::move(record));
        }
    } else {
        for (std::unique_ptr<LevelPerformance>& record : mLevels)
            record->Serialize(archive);
    }

    (archive & mMapX);
    (archive & mTip & mPalette & mRepairsCount & mSpareCounter & mWashCount);
    (archive & mHasSavedGame);
    (archive & mSlotNumber);
    (archive & mDynamicDifficulty);
    // All Awards_Count award records are written in a fixed order with no count.
    for (AwardInfo& award : mAwards)
        award.Serialize(archive);
    (archive & mBestLevelScore);
    (archive & mCompletedStage);

    // The checks run only after every field is read and throw on the first bad value. The stored
    // best score is then replaced by one computed from the records.
    if (archive.Is_Loading()) {
        Check_Loaded_Values();
        Recompute_Best_Level_Score();
    }
}

// The numbers the game goes on with: stages and levels pick records and
// files, the palette a table row, the difficulty scales the level clock.
void User::Check_Loaded_Values() const
{
    using namespace ArchiveChecks;
    Check_Range(mFurtherStage, 0, Max_Stage, "User", "further stage");
    Check_Range(mCurrentStage, 0, Max_Stage, "User", "current stage");
    Check_Range(mFurtherLevel, 0, Max_Level, "User", "further level");
    Check_Range(mCurrentLevel, 0, Max_Level, "User", "current level");
    Check_Range(mPalette, 0, Palette_Count - 1, "User", "palette");
    Check_Range(mTip, 0, std::numeric_limits<int>::max(), "User", "tips shown");
    Check_Range(mSlotNumber, 0, std::numeric_limits<int>::max(), "User", "slot");
    Check_Range(mDynamicDifficulty, Min_Dynamic_Difficulty, Max_Dynamic_Difficulty, "User", "dynamic difficulty");
    // The completed stage, points, counts and map position are not range-checked.
    for (const std::unique_ptr<LevelPerformance>& record : mLevels) {
        Check_Range(record->mStage, 0, Max_Stage, "User", "stage of a level record");
        Check_Range(record->mLevel, 0, Max_Level, "User", "level of a level record");
    }
}
