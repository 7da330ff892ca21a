#pragma once

#include "game/profiles/AwardInfo.h"
#include "game/profiles/LevelPerformance.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class Archive;

// One player profile: the name, how far the player got, the dynamic
// difficulty, the stage map position and palette, a performance record per
// level asked for and a record per award. The users manager owns it; the
// airport, the map and the dialogs read and change it.
class User
{
public:
    static constexpr int Awards_Count = 55;
    // Dynamic difficulty is kept inside these bounds.
    static constexpr float Min_Dynamic_Difficulty = 0.7f;
    static constexpr float Max_Dynamic_Difficulty = 1.1f;
    // Far beyond the game's stages and levels: a profile holding larger
    // numbers is damaged.
    static constexpr int Max_Stage = 99;
    static constexpr int Max_Level = 99;
    // The airplane colour palettes the player can choose from.
    static constexpr int Palette_Count = 4;

    User() = default;
    User(const User&) = delete;
    User& operator=(const User&) = delete;

    const std::u16string& Get_Name() const { return mName; }
    void Set_Name(const std::u16string& name) { mName = name; }

    int Get_CompletedStage() const { return mCompletedStage; }
    void Set_CompletedStage(int stage) { mCompletedStage = stage; }
    int Get_FurtherStage() const { return mFurtherStage; }
    void Set_FurtherStage(int stage) { mFurtherStage = stage; }
    int Get_FurtherLevel() const { return mFurtherLevel; }
    void Set_FurtherLevel(int level) { mFurtherLevel = level; }
    int Get_CurrentStage() const { return mCurrentStage; }
    void Set_CurrentStage(int stage) { mCurrentStage = stage; }
    int Get_CurrentLevel() const { return mCurrentLevel; }
    void Set_CurrentLevel(int level) { mCurrentLevel = level; }
    int Get_TotalPoints() const { return mTotalPoints; }
    void Set_TotalPoints(int points) { mTotalPoints = points; }
    float Get_MapX() const { return mMapX; }
    void Set_MapX(float x) { mMapX = x; }

    // Game tips already shown; each level start that shows one counts it.
    int Get_Tip() const { return mTip; }
    void Set_Tip(int tip) { mTip = tip; }
    void Count_Tip_Shown() { ++mTip; }

    int Get_RepairsCount() const { return mRepairsCount; }
    void Set_RepairsCount(int count) { mRepairsCount = count; }
    int Get_SpareCounter() const { return mSpareCounter; }
    void Set_SpareCounter(int value) { mSpareCounter = value; }
    int Get_WashCount() const { return mWashCount; }
    void Set_WashCount(int count) { mWashCount = count; }
    int Get_SlotNumber() const { return mSlotNumber; }
    void Set_SlotNumber(int slot) { mSlotNumber = slot; }
    bool Get_HasSavedGame() const { return mHasSavedGame; }
    void Set_HasSavedGame(bool saved) { mHasSavedGame = saved; }
    int Get_Palette() const { return mPalette; }
    void Set_Palette(int palette) { mPalette = palette; }

    float Get_DynamicDifficulty() const { return mDynamicDifficulty; }
    void Set_DynamicDifficulty(float difficulty) { mDynamicDifficulty = difficulty; }
    // After a level: 0.75 d + 0.125 b with b the bars reached (0 to 5),
    // clamped, so two bars a level keep 1.0 steady.
    void Update_Dynamic_Difficulty(int bars_reached);

    // Throws Nimbo::Exception for an id outside 0..54.
    AwardInfo& Get_AwardInfo(int id);
    const AwardInfo& Get_AwardInfo(int id) const;

    // The record of (stage, level), made on first request. A new record of a
    // level of the level database inherits the improvements of the level
    // before it (made the same way when missing); a request beyond the
    // database makes that one record alone. The reference stays valid for
    // the user's life.
    LevelPerformance& Get_Level_Performance(int stage, int level);
    // The record, or null when it was never asked for.
    LevelPerformance* Find_Level_Performance(int stage, int level) const;
    int Get_Level_Performances_Count() const { return static_cast<int>(mLevels.size()); }
    LevelPerformance& Get_Level_Performance_At(int index) { return *mLevels.at(index); }

    // The highest score of all level records, as last recomputed.
    int Get_BestLevelScore() const { return mBestLevelScore; }
    void Recompute_Best_Level_Score();

    // The profile in the order of the profiles file. The best level score is
    // recomputed on the way out and after reading.
    void Serialize(Archive& archive);

private:
    // Throws Nimbo::Exception naming the first value out of range.
    void Check_Loaded_Values() const;
    LevelPerformance& Append_Level_Performance(int stage, int level);

    std::u16string mName;
    int mCompletedStage = 0;
    int mFurtherStage = 0;
    int mFurtherLevel = 1;
    int mCurrentStage = 0;
    int mCurrentLevel = 1;
    int mTotalPoints = 0;
    float mMapX = 0.0f;
    int mTip = 0;
    int mRepairsCount = 0;
    int mSpareCounter = 0;
    int mWashCount = 0;
    int mSlotNumber = 0;
    bool mHasSavedGame = false;
    float mDynamicDifficulty = 1.0f;
    int mBestLevelScore = 0;
    int mPalette = 0;
    std::array<AwardInfo, Awards_Count> mAwards;
    // Each record on its own, so references handed out survive appends.
    std::vector<std::unique_ptr<LevelPerformance>> mLevels;
};
