/*
 * Computes the stage-clear money from the stars of a stage's levels. Pay_Stage_Passed chooses
 * between a first-pass payment, which replaces the next stage's first-level money, and a replay
 * payment, which adds only the newly gained stars to every reached level of the next stage.
 */
#include "game/airport/StageClearMoney.h"

#include "engine/core/Exception.h"
#include "game/profiles/LevelsDB.h"
#include "game/profiles/User.h"

#include <algorithm>
#include <string>

int StageClearMoney::Count_Stars(const User& user, LevelsDB& levels, int stage)
{
    int stars = 0;
    const int levels_count = levels.Get_Area(stage).mLevelsCount;
    for (int l = 1; l <= levels_count; ++l) {
        if (const LevelPerformance* record = user.Find_Level_Performance(stage, l))
            stars += std::max(record->mLevelStats.mScoreStep - 1, 0);
    }
    return stars;
}

int StageClearMoney::Funds(const User& user, LevelsDB& levels, int stage)
{
    const AreaRecord& area = levels.Get_Area(stage);
    // Example: a clearing amount of 1000 and 6 stars at 50 each give 1300.
    return area.mStageClearAmount + Count_Stars(user, levels, stage) * area.mPerStarAmount;
}

void StageClearMoney::Pay_Into_Next_Stage(User& user, LevelsDB& levels, int stage, int funds)
{
    const int next = stage + 1;
    if (!levels.Is_Level(next, 1))
        throw Nimbo::Exception("StageClearMoney -> Stage " + std::to_string(next) +
                               " is not in the levels database");
    // Improvements bought in a stage stay in it.
    LevelPerformance& first = user.Get_Level_Performance(next, 1);
    first.Set_Improvements({});
    // The money is replaced, not added to.
    first.mMoney = funds;
}

void StageClearMoney::Pay_Stage_Passed(User& user, LevelsDB& levels, int stage, int stars_before)
{
    // A stage behind the frontier was passed before, so only the stars gained since stars_before
    // are paid.
    if (user.Get_FurtherStage() > stage)
        Pay_Extra_Stars(user, levels, stage, stars_before);
    else
        Pay_Into_Next_Stage(user, levels, stage, Funds(user, levels, stage));
}

void StageClearMoney::Pay_Extra_Stars(User& user, LevelsDB& levels, int stage, int stars_before)
{
    const int extra = (Count_Stars(user, levels, stage) - stars_before) * levels.Get_Area(stage).mPerStarAmount;
    const int next = stage + 1;
    // No payment is made when no star was gained or when the next stage has no first level; no
    // exception is thrown.
    if (extra <= 0 || !levels.Is_Level(next, 1))
        return;
    int last = levels.Get_Area(next).mLevelsCount;
    if (next == user.Get_FurtherStage())
        last = std::min(last, user.Get_FurtherLevel());
    for (int level = 1; level <= last; ++level)
        user.Get_Level_Performance(next, level).mMoney += extra;
}
