#pragma once

#include "engine/core/archive/Archive.h"

// The numbers shared by the stage level files, the stage scripts and the
// gameplay; scripts see them under the same names.
enum PlaneColor
{
    PLANE_COLOR_NULL = 0,
    PLANE_COLOR_BLUE = 1,
    PLANE_COLOR_ORANGE = 2,
    PLANE_COLOR_GREEN = 3,
    PLANE_COLOR_CYAN = 4,
    PLANE_COLOR_PINK = 5,
    PLANE_COLOR_YELLOW = 6,
    PLANE_COLOR_VIOLET = 7,
    PLANE_COLOR_BLACK = 8,
    PLANE_COLOR_COUNT = 9,
};

// An airplane's needs as a bit set.
enum PlaneNeed
{
    PLANE_NEED_SERVICE = 1,
    PLANE_NEED_GAS = 2,
    PLANE_NEED_WASH = 4,
    PLANE_NEED_LUGGAGE = 8,
};

enum Passenger
{
    PASSENGERS_NORMAL = 0,
    PASSENGERS_PRESIDENT = 1,
    PASSENGERS_PREGNANT = 2,
    PASSENGERS_ORGAN = 3,
    PASSENGERS_COUNT = 4,
};

// One scheduled arrival. The needs are kept inverted, as "done" flags, so
// that an airplane clears a need by setting its flag.
struct PlaneToPlace
{
    int mType = 0;                 // airplane descriptor type
    int mColor = PLANE_COLOR_NULL; // PlaneColor
    bool mFemale = false;
    bool mFromRight = false;
    bool mServiceDone = true;
    bool mGasDone = true;
    bool mWashDone = true;
    bool mLuggageDone = true;
    float mTime = 0.0f;            // seconds after the level's start
    int mPassengers = PASSENGERS_NORMAL;

    // The needs still open, as PlaneNeed bits.
    int Get_Needs() const
    {
        return (mServiceDone ? 0 : PLANE_NEED_SERVICE) | (mGasDone ? 0 : PLANE_NEED_GAS) |
               (mWashDone ? 0 : PLANE_NEED_WASH) | (mLuggageDone ? 0 : PLANE_NEED_LUGGAGE);
    }

    // The fields in the order above, as saved sessions hold them.
    void Serialize(Archive& archive)
    {
        int32_t type = mType;
        int32_t color = mColor;
        int32_t passengers = mPassengers;
        (archive & type & color & mFemale & mFromRight & mServiceDone & mGasDone & mWashDone & mLuggageDone & mTime &
         passengers);
        mType = type;
        mColor = color;
        mPassengers = passengers;
    }
};
