#pragma once

#include "game/profiles/LevelStats.h"

// What a level left behind when its time ran out and the field emptied: the
// airport fills it in and hands it to the finaliser and, once the player has
// seen the report, to the result acceptance.
struct FinishedLevel
{
    int mStage = 0;
    int mLevel = 1;
    int mScore = 0;
    int mBarsReached = 0;   // 0 failed, 1 Goal ... 5 Perfect
    // Seconds the level was played, overtime included (the player's time,
    // not the level clock, which runs at the dynamic difficulty).
    float mPlayedSeconds = 0.0f;
    LevelStats mLevelStats; // as gathered while the level ran; its mScoreStep is not read
    // Every gate's colour combo stands at its maximum, or the level has no gate.
    bool mGateCombosAtMax = false;
    // The stars of the level's stage before this result counted: a stage
    // passed again pays the next one only for the stars it gained.
    int mStageStarsBefore = 0;

    bool Is_Failed() const { return mBarsReached < 1; }
};
