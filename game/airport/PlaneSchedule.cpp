/*
 * Keeps a level's arrival list. Add checks and appends each arrival, and Finish sorts the list and
 * derives the total time and the paint colours. Finish must follow the last Add before the list is
 * played. Clear resets everything for the next level. A loaded session gets the same range checks
 * Add applies, so the colour can safely index the paint table.
 */
#include "game/airport/PlaneSchedule.h"

#include "engine/core/Exception.h"
#include "engine/core/archive/Archive.h"
#include "engine/core/archive/ArchiveChecks.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

void PlaneSchedule::Add(int type, int color, float time, bool from_right, bool female, int needs, int passengers)
{
    if (type < 0)
        throw Nimbo::Exception("Plane to place with a negative type: " + std::to_string(type));
    // The colour later indexes the used table in Rebuild_Paint_Colors, so it must stay inside
    // PLANE_COLOR_COUNT.
    if (color < PLANE_COLOR_NULL || color >= PLANE_COLOR_COUNT)
        throw Nimbo::Exception("Plane to place with a colour outside 0..8: " + std::to_string(color));
    if (passengers < PASSENGERS_NORMAL || passengers >= PASSENGERS_COUNT)
        throw Nimbo::Exception("Plane to place with passengers outside 0..3: " + std::to_string(passengers));
    if (!std::isfinite(time))
        throw Nimbo::Exception("Plane to place with a time that is not a number");

    PlaneToPlace plane;
    plane.mType = type;
    plane.mColor = color;
    plane.mTime = time;
    plane.mFromRight = from_right;
    plane.mFemale = female;
    // Each bit that is set leaves its task to be done; a clear bit marks the task as already done.
    plane.mServiceDone = (needs & PLANE_NEED_SERVICE) == 0;
    plane.mGasDone = (needs & PLANE_NEED_GAS) == 0;
    plane.mWashDone = (needs & PLANE_NEED_WASH) == 0;
    plane.mLuggageDone = (needs & PLANE_NEED_LUGGAGE) == 0;
    plane.mPassengers = passengers;
    mList.push_back(plane);
}

void PlaneSchedule::Finish(bool shift_for_game_tip)
{
    // Adds to the running count, which Clear alone resets, so the count accumulates across each
    // Finish.
    mScheduledCount += static_cast<int>(mList.size());
    // A stable sort keeps arrivals with equal times in the order they were added.
    std::stable_sort(mList.begin(), mList.end(),
                     [](const PlaneToPlace& a, const PlaneToPlace& b) { return a.mTime < b.mTime; });
    if (shift_for_game_tip) {
        for (PlaneToPlace& plane : mList)
            plane.mTime += Game_Tip_Time;
    }
    // Example: with the tip shift, a last arrival at 100 s moves to 105 s, so a total time of 90 s
    // becomes 110 s. A longer total time is kept.
    if (!mList.empty() && mList.back().mTime + Time_After_Last_Arrival > mTotalTime)
        mTotalTime = mList.back().mTime + Time_After_Last_Arrival;
    Rebuild_Paint_Colors();
}

void PlaneSchedule::Clear()
{
    mList.clear();
    mTotalTime = 0.0f;
    mScheduledCount = 0;
    mPaintColors.clear();
}

void PlaneSchedule::Rebuild_Paint_Colors()
{
    // Black and the null colour cannot be painted.
    bool used[PLANE_COLOR_COUNT] = {};
    for (const PlaneToPlace& plane : mList)
        used[plane.mColor] = true;
    mPaintColors.clear();
    // Only colours from blue to violet are collected, in ascending order, each once.
    for (int color = PLANE_COLOR_BLUE; color <= PLANE_COLOR_VIOLET; ++color) {
        if (used[color])
            mPaintColors.push_back(color);
    }
}

void PlaneSchedule::Serialize_List(Archive& archive)
{
    int32_t count = static_cast<int32_t>(mList.size());
    // The count comes first; on load it sets how many entries are read.
    archive.Serialize_Count(count);
    if (archive.Is_Loading())
        mList.clear();
    for (int32_t i = 0; i < count; ++i) {
        if (archive.Is_Loading())
            mList.emplace_back();
        PlaneToPlace& plane = mList[static_cast<size_t>(i)];
        plane.Serialize(archive);
        // Each entry is checked as soon as it is read, so a bad session throws before anything
        // uses its colour as an index.
        if (archive.Is_Loading())
            Check_Loaded(plane);
    }
}

// The ranges Add holds a scheduled arrival to: the colour and the passenger
// become the airplane's palette index and passenger picture.
void PlaneSchedule::Check_Loaded(const PlaneToPlace& plane)
{
    using namespace ArchiveChecks;
    Check_Range(plane.mType, 0, std::numeric_limits<int>::max(), "PlaneToPlace", "type");
    Check_Range(plane.mColor, PLANE_COLOR_NULL, PLANE_COLOR_BLACK, "PlaneToPlace", "colour");
    Check_Range(plane.mPassengers, PASSENGERS_NORMAL, PASSENGERS_COUNT - 1, "PlaneToPlace", "passengers");
    Check_Finite("PlaneToPlace", {{"time", plane.mTime}});
}

void PlaneSchedule::Serialize_Paint_Colors(Archive& archive)
{
    int32_t count = static_cast<int32_t>(mPaintColors.size());
    archive.Serialize_Count(count);
    if (archive.Is_Loading())
        mPaintColors.clear();
    for (int32_t i = 0; i < count; ++i) {
        // On save, the stored colour is written; on load, the read value replaces the 0.
        int32_t color = archive.Is_Loading() ? 0 : mPaintColors[static_cast<size_t>(i)];
        (archive & color);
        if (archive.Is_Loading()) {
            // The paint spot offers these; black and the null colour never.
            ArchiveChecks::Check_Range(color, PLANE_COLOR_BLUE, PLANE_COLOR_VIOLET, "PlaneSchedule", "paint colour");
            mPaintColors.push_back(color);
        }
    }
}

