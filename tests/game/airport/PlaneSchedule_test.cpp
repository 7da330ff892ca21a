/*
 * Exercises PlaneSchedule in the order the stage loader uses it: entries are added one at a time
 * with range checks, then Finish sorts them by time, adds them to a running count, rebuilds the
 * paint colours and stretches the total time to cover the last arrival plus 5 s. Get_TotalTime,
 * Get_Scheduled_Count and Get_Paint_Colors are read only after Finish, since it computes them. The
 * last test writes the list and colours to a real file and reads them back through an in-memory
 * file.
 */
#include "engine/core/archive/ArchiveReader.h"
#include "engine/core/archive/ArchiveWriter.h"
#include "engine/core/file/FileFILE.h"
#include "engine/core/file/FileMem.h"
#include "game/airport/PlaneSchedule.h"
#include "support/DataFolderTest.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Tests number entries through their type, so this list shows the order in which Finish left them.
std::vector<int> Types(const PlaneSchedule& schedule)
{
    std::vector<int> types;
    for (const PlaneToPlace& plane : schedule.Get_List())
        types.push_back(plane.mType);
    return types;
}

std::vector<float> Times(const PlaneSchedule& schedule)
{
    std::vector<float> times;
    for (const PlaneToPlace& plane : schedule.Get_List())
        times.push_back(plane.mTime);
    return times;
}

TEST(PlaneSchedule, AddKeepsTheNeedsInvertedAndTheOtherFieldsAsGiven)
{
    PlaneSchedule schedule;
    // Needs 0..15 cover every combination of the four need flags; the 0x70 added on top must be
    // dropped, since Get_Needs returns exactly the loop value.
    for (int needs = 0; needs < 16; ++needs)
        schedule.Add(needs, needs % 9, 1.5f, needs % 2 == 1, needs % 3 == 1, needs | 0x70, needs % 4);
    ASSERT_EQ(schedule.Get_List().size(), 16u);
    for (int needs = 0; needs < 16; ++needs) {
        const PlaneToPlace& plane = schedule.Get_List()[static_cast<size_t>(needs)];
        // Each Done flag inverts its need bit: a plane with no gas need starts with its gas
        // already done.
        EXPECT_EQ(plane.mServiceDone, (needs & PLANE_NEED_SERVICE) == 0);
        EXPECT_EQ(plane.mGasDone, (needs & PLANE_NEED_GAS) == 0);
        EXPECT_EQ(plane.mWashDone, (needs & PLANE_NEED_WASH) == 0);
        EXPECT_EQ(plane.mLuggageDone, (needs & PLANE_NEED_LUGGAGE) == 0);
        EXPECT_EQ(plane.Get_Needs(), needs);
        EXPECT_EQ(plane.mType, needs);
        EXPECT_EQ(plane.mColor, needs % 9);
        EXPECT_EQ(plane.mFromRight, needs % 2 == 1);
        EXPECT_EQ(plane.mFemale, needs % 3 == 1);
        EXPECT_EQ(plane.mPassengers, needs % 4);
        EXPECT_EQ(plane.mTime, 1.5f);
    }
}

TEST(PlaneSchedule, AddRefusesValuesOutsideTheirRanges)
{
    struct Case
    {
        int type, color;
        float time;
        int passengers;
        const char* message;
    };
    const Case cases[] = {
        {-1, 1, 0, 0, "Plane to place with a negative type: -1"},
        {1, -1, 0, 0, "Plane to place with a colour outside 0..8: -1"},
        {1, 9, 0, 0, "Plane to place with a colour outside 0..8: 9"},
        {1, 1, 0, -1, "Plane to place with passengers outside 0..3: -1"},
        {1, 1, 0, 4, "Plane to place with passengers outside 0..3: 4"},
        {1, 1, NAN, 0, "Plane to place with a time that is not a number"},
        {1, 1, INFINITY, 0, "Plane to place with a time that is not a number"},
    };
    PlaneSchedule schedule;
    for (const Case& c : cases) {
        EXPECT_EQ(Error_Of([&] { schedule.Add(c.type, c.color, c.time, false, false, 0, c.passengers); }), c.message);
    }
    EXPECT_TRUE(schedule.Get_List().empty());
    // Type 0, colour 8 and passengers 3 sit on the range edges, and a negative but finite time
    // passes, so for time only NaN and infinity are refused.
    schedule.Add(0, 8, -3.0f, false, false, 0, 3); // the edges of the ranges are fine
    EXPECT_EQ(schedule.Get_List().size(), 1u);
}

TEST(PlaneSchedule, FinishSortsStablyCountsAndRaisesTheTotalTime)
{
    PlaneSchedule schedule;
    schedule.Set_TotalTime(120.0f);
    // Types number the file order; equal times keep it.
    const float times[] = {50, 10, 50, 118, 10, 50, 0};
    for (int i = 0; i < 7; ++i)
        schedule.Add(i, 0, times[i], false, false, 0, 0);
    schedule.Finish(false);
    EXPECT_EQ(Types(schedule), (std::vector<int>{6, 1, 4, 0, 2, 5, 3}));
    EXPECT_EQ(schedule.Get_TotalTime(), 123.0f);
    EXPECT_EQ(schedule.Get_Scheduled_Count(), 7);

    // Long enough a list that an unstable sort would show.
    PlaneSchedule many;
    for (int i = 0; i < 200; ++i)
        many.Add(i, 0, static_cast<float>((i * 7) % 5), false, false, 0, 0);
    many.Finish(false);
    for (size_t i = 1; i < many.Get_List().size(); ++i) {
        const PlaneToPlace& before = many.Get_List()[i - 1];
        const PlaneToPlace& after = many.Get_List()[i];
        ASSERT_TRUE(before.mTime < after.mTime || (before.mTime == after.mTime && before.mType < after.mType)) << i;
    }

    // A total time already long enough stays; the count keeps running.
    PlaneSchedule roomy;
    roomy.Set_TotalTime(200.0f);
    roomy.Add(1, 0, 118, false, false, 0, 0);
    roomy.Finish(false);
    EXPECT_EQ(roomy.Get_TotalTime(), 200.0f);
    // Finish re-sorts the whole list, so the later entry at 10 s moves ahead of the one at 118 s.
    roomy.Add(2, 0, 10, false, false, 0, 0);
    roomy.Finish(false);
    EXPECT_EQ(roomy.Get_Scheduled_Count(), 3); // 1, then both entries again
    EXPECT_EQ(Types(roomy), (std::vector<int>{2, 1}));

    // An empty schedule leaves the total time alone.
    PlaneSchedule empty;
    empty.Set_TotalTime(90.0f);
    // With no entries there is no last arrival, so Finish(true) neither shifts nor raises anything
    // and the count stays 0.
    empty.Finish(true);
    EXPECT_EQ(empty.Get_TotalTime(), 90.0f);
    EXPECT_EQ(empty.Get_Scheduled_Count(), 0);
}

TEST(PlaneSchedule, GameTipShiftMovesEveryArrivalBeforeTheTotalTimeRule)
{
    PlaneSchedule schedule;
    schedule.Set_TotalTime(120.0f);
    schedule.Add(1, 0, 118, false, false, 0, 0);
    schedule.Add(2, 0, 0, false, false, 0, 0);
    // Finish(true) first adds 5 s to each arrival, taking 0 to 5 and 118 to 123, and only then
    // applies the total-time rule: 123 + 5 = 128.
    schedule.Finish(true);
    EXPECT_EQ(Times(schedule), (std::vector<float>{5, 123}));
    EXPECT_EQ(schedule.Get_TotalTime(), 128.0f);
}

TEST(PlaneSchedule, PaintColoursAreTheScheduledOnesFromBlueToVioletEachOnce)
{
    PlaneSchedule schedule;
    // The repeated 3 and 7 appear once, black and null are left out, and the result is ascending
    // whatever the order of insertion.
    for (int color : {7, 3, int(PLANE_COLOR_BLACK), 3, int(PLANE_COLOR_NULL), 1, 7})
        schedule.Add(1, color, 0, false, false, 0, 0);
    schedule.Finish(false);
    EXPECT_EQ(schedule.Get_Paint_Colors(), (std::vector<int>{1, 3, 7}));

    // Rebuilt from scratch at every finish.
    std::erase_if(schedule.Get_List(), [](const PlaneToPlace& plane) { return plane.mColor == PLANE_COLOR_BLUE; });
    schedule.Finish(false);
    EXPECT_EQ(schedule.Get_Paint_Colors(), (std::vector<int>{3, 7}));

    // Clear resets all four pieces of state, the running count and the total time included.
    schedule.Clear();
    EXPECT_TRUE(schedule.Get_List().empty());
    EXPECT_TRUE(schedule.Get_Paint_Colors().empty());
    EXPECT_EQ(schedule.Get_TotalTime(), 0.0f);
    EXPECT_EQ(schedule.Get_Scheduled_Count(), 0);
}

TEST(PlaneSchedule, ListAndPaintColoursSurviveAnArchive)
{
    PlaneSchedule schedule;
    schedule.Add(3, 5, 12.5f, true, false, PLANE_NEED_GAS | PLANE_NEED_LUGGAGE, PASSENGERS_ORGAN);
    schedule.Add(4, 2, 30.0f, false, true, PLANE_NEED_SERVICE, PASSENGERS_NORMAL);
    schedule.Finish(false);

    const std::string path = TestHome::Path() + "schedule.bin";
    {
        FileFILE file(std::fopen(path.c_str(), "wb"));
        ArchiveWriter writer(file);
        schedule.Serialize_List(writer);
        schedule.Serialize_Paint_Colors(writer);
    }
    std::ifstream stream(path, std::ios::binary);
    FileMem file(std::vector<uint8_t>((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>()));
    ArchiveReader reader(file);
    PlaneSchedule copy;
    copy.Add(9, 9 - 1, 1, false, false, 0, 0); // replaced
    copy.Serialize_List(reader);
    copy.Serialize_Paint_Colors(reader);

    ASSERT_EQ(copy.Get_List().size(), 2u);
    const PlaneToPlace& first = copy.Get_List()[0];
    EXPECT_EQ(first.mType, 3);
    EXPECT_EQ(first.mColor, 5);
    EXPECT_EQ(first.mTime, 12.5f);
    EXPECT_TRUE(first.mFromRight);
    EXPECT_FALSE(first.mFemale);
    EXPECT_EQ(first.Get_Needs(), PLANE_NEED_GAS | PLANE_NEED_LUGGAGE);
    EXPECT_EQ(first.mPassengers, PASSENGERS_ORGAN);
    EXPECT_TRUE(copy.Get_List()[1].mFemale);
    EXPECT_EQ(copy.Get_List()[1].Get_Needs(), PLANE_NEED_SERVICE);
    // The colours come back as {2, 5}, those of the two stored entries, with no trace of the
    // replaced entry's colour 8.
    EXPECT_EQ(copy.Get_Paint_Colors(), (std::vector<int>{2, 5}));
}

} // namespace
