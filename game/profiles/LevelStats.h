#pragma once

#include "engine/core/archive/Archive.h"

#include <cstdint>

static_assert(sizeof(int) == sizeof(int32_t), "level statistics are stored as 32-bit ints");

// What happened in one level: gathered by the airport while it runs and kept
// in the level's performance record. Scripts see the fields by these names
// and may copy the whole value.
struct LevelStats
{
    int mHasPlayed = 0;        // while a level runs: the number of airplanes scheduled
    int mAirplanesLost = 0;
    int mAirplanesServed = 0;
    int mEarlyArrivals = 0;
    int mOnTimeArrivals = 0;
    int mLateArrivals = 0;
    int mEarlyDepartures = 0;
    int mOnTimeDepartures = 0;
    int mLateDepartures = 0;
    int mScoreStep = 0;        // best number of bars reached: 0 failed, 1 Goal ... 5 Perfect

    // The ten ints in the order above.
    void Serialize(Archive& archive)
    {
        (archive & mHasPlayed & mAirplanesLost & mAirplanesServed & mEarlyArrivals & mOnTimeArrivals
         & mLateArrivals & mEarlyDepartures & mOnTimeDepartures & mLateDepartures & mScoreStep);
    }

    bool operator==(const LevelStats&) const = default;
};
