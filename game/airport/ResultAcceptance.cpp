/*
 * Applies an accepted, non-failed result. Accept keeps the better score and decides which screen
 * comes next. For any level but a stage's last, Move_To_Next_Level advances the current level and
 * carries money forward. The score difference is computed before the record is raised, because the
 * money step spreads it.
 */
#include "game/airport/ResultAcceptance.h"

#include "engine/core/Exception.h"
#include "game/profiles/LevelsDB.h"
#include "game/profiles/User.h"

#include <algorithm>
#include <string>

ResultAcceptance::Next ResultAcceptance::Accept(const FinishedLevel& finished)
{
    if (finished.Is_Failed())
        return Next::Stage_Map;
    if (!mLevels.Is_Level(finished.mStage, finished.mLevel))
        throw Nimbo::Exception("ResultAcceptance -> Stage " + std::to_string(finished.mStage) + ", Level " +
                               std::to_string(finished.mLevel) + " is not in the levels database");

    LevelPerformance& record = mUser.Get_Level_Performance(finished.mStage, finished.mLevel);
    // A negative difference keeps the old score and later moves no money.
    const int diff = finished.mScore - record.mScore;
    if (diff > 0)
        record.mScore = finished.mScore;

    // The last level of a stage never advances the current level; the stage message or summary
    // comes next.
    if (finished.mLevel == mLevels.Get_Area(finished.mStage).mLevelsCount) {
        if (mUser.Get_CompletedStage() < finished.mStage) {
            mUser.Set_CompletedStage(mUser.Get_FurtherStage());
            return Next::Perfect_Scores_Message;
        }
        return Next::Stage_Summary;
    }

    Move_To_Next_Level(finished.mStage, finished.mLevel, diff);
    return Next::Stage_Map;
}

void ResultAcceptance::Move_To_Next_Level(int stage, int level, int diff)
{
    // True when this level is the further level or above it on the frontier stage, which means the
    // player is passing it for the first time.
    const bool frontier = stage == mUser.Get_FurtherStage() && level >= mUser.Get_FurtherLevel() - 1;
    const int next = level + 1;
    mUser.Set_CurrentLevel(next);
    // The current level advances even when the score did not improve.
    if (diff <= 0)
        return;

    LevelPerformance& record = mUser.Get_Level_Performance(stage, level);
    if (frontier) {
        // The first time past this level: the next one starts with what
        // this one had and what it earned.
        LevelPerformance& following = mUser.Get_Level_Performance(stage, next);
        following.Set_Improvements(record.Get_Improvements());
        // Example: money 500 and a best score of 300 start the next level with 800.
        following.mMoney = record.mMoney + record.mScore;
        mUser.Set_FurtherLevel(next);
        return;
    }

    // A better score on a level played before: every level after it that
    // the player has reached starts richer by the difference.
    int last = mLevels.Get_Area(stage).mLevelsCount;
    if (stage == mUser.Get_FurtherStage())
        last = std::min(last, mUser.Get_FurtherLevel());
    // Example: a difference of 40 adds 40 to each reached level after this one.
    for (int l = next; l <= last; ++l)
        mUser.Get_Level_Performance(stage, l).mMoney += diff;
}
