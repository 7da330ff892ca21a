#pragma once

#include "game/profiles/LevelRecord.h"

#include <string>
#include <vector>

// A stage of the level database ("Area" in its file).
struct AreaRecord
{
    int mLevelsCount = 0;
    std::string mTitle;  // language-string id
    std::string mName;   // language-string id
    std::string mMusic;  // resource id
    int mPerStarAmount = 0;    // money added per star
    int mStageClearAmount = 0; // money for clearing the stage
    bool mPlanesUsePantoons = false;
    // LevelsCount + 1 entries, indexed by the level's number.
    std::vector<LevelRecord> mLevels;
    // The improvement ExtraPlaneNumber + 199 switches the stage's levels to
    // their extra-plane variant.
    int mExtraPlaneNumber = 0;

    int Get_Extra_Plane_Improvement() const { return mExtraPlaneNumber + 199; }
};
