/*
 * Drives StageLevelFile::Read against small level documents written into a per-test data folder
 * and against the shipped first-stage file. Read picks the <Level> whose Id matches and whose
 * HasExtraPlane equals the improvement callback's answer, adds its planes to the given schedule
 * and finishes it even when nothing matched, passing the tip flag on as the arrival shift. Names
 * are matched in any letter case, an unknown colour becomes 0 and an unknown passenger kind
 * becomes normal, and each structural fault throws its own message.
 */
#include "engine/platform/os/DirectoryID.h"
#include "game/airport/PlaneSchedule.h"
#include "game/airport/StageLevelFile.h"
#include "support/DataFolderTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class StageLevelFileTest : public DataFolderTest
{
protected:
    StageLevelFileTest() : DataFolderTest("stage-levels-") {}

    // Reads `level` of "levels.xml" with the extra airplane when `extra`.
    void Read(int level, bool extra = false, bool tip = false)
    {
        // The callback ignores the improvement number it is given and answers `extra`, which
        // chooses between a level's two variants.
        StageLevelFile::Read("levels.xml", RESOURCES_DIRECTORY, level, [&](int) { return extra; }, tip, schedule);
    }

    // Gives the thrown message, or "(no error)" when reading succeeds, which the fault cases
    // compare against.
    std::string Error_Reading(const std::string& document, int level = 1)
    {
        Write("levels.xml", document);
        return Error_Of([&] { Read(level); });
    }

    // Each test starts from an empty schedule; Read adds to it and does not clear what is already
    // there.
    PlaneSchedule schedule;
};

// Level 2 appears twice, once for each HasExtraPlane value; its normal variant mixes letter cases
// and uses Magenta and VIP, which the reader does not recognise.
constexpr const char* Two_Levels = R"(<?xml version="1.0"?>
<MapLevels ExtraPlane="4">
  <Level Id="1" HasExtraPlane="false" TotalTime="100">
    <Plane Type="1" Color="BLUE" Time="10" Side="LEFT" Sex="MALE" NeedGas="false" NeedService="false" NeedWash="false" NeedLuggage="false" Passengers="NORMAL"/>
  </Level>
  <Level Id="2" HasExtraPlane="false" TotalTime="120">
    <Plane Type="3" Color="blue" Time="40" Side="right" Sex="Female" NeedGas="TRUE" NeedService="false" NeedWash="true" NeedLuggage="false" Passengers="president"/>
    <Plane Type="4" Color="Magenta" Time="20" Side="LEFT" Sex="MALE" NeedGas="false" NeedService="true" NeedWash="false" NeedLuggage="true" Passengers="VIP"/>
    <Plane Type="5" Color="black" Time="40" Side="Left" Sex="male" NeedGas="false" NeedService="false" NeedWash="false" NeedLuggage="false" Passengers="Organ"/>
    <Plane Type="6" Color="VIOLET" Time="118" Side="LEFT" Sex="MALE" NeedGas="false" NeedService="false" NeedWash="false" NeedLuggage="false" Passengers="pregnant"/>
  </Level>
  <Level Id="2" HasExtraPlane="true" TotalTime="150">
    <Plane Type="7" Color="GREEN" Time="5" Side="LEFT" Sex="MALE" NeedGas="false" NeedService="false" NeedWash="false" NeedLuggage="false" Passengers="NORMAL"/>
    <Plane Type="8" Color="GREEN" Time="6" Side="LEFT" Sex="MALE" NeedGas="false" NeedService="false" NeedWash="false" NeedLuggage="false" Passengers="NORMAL"/>
  </Level>
  <Level Id="3" HasExtraPlane="false" TotalTime="80"/>
</MapLevels>
)";

TEST_F(StageLevelFileTest, ReadsTheOneMatchingLevelWithNamesInAnyCase)
{
    Write("levels.xml", Two_Levels);
    Read(2);
    const auto& list = schedule.Get_List();
    ASSERT_EQ(list.size(), 4u);

    // Sorted by time, the two at 40 s in file order.
    EXPECT_EQ(list[0].mType, 4);
    EXPECT_EQ(list[0].mColor, 0) << "unknown colour";
    EXPECT_EQ(list[0].mPassengers, PASSENGERS_NORMAL) << "unknown passengers";
    EXPECT_EQ(list[0].Get_Needs(), PLANE_NEED_SERVICE | PLANE_NEED_LUGGAGE);
    EXPECT_FALSE(list[0].mFromRight);
    EXPECT_FALSE(list[0].mFemale);

    EXPECT_EQ(list[1].mType, 3);
    EXPECT_EQ(list[1].mColor, PLANE_COLOR_BLUE);
    EXPECT_EQ(list[1].mTime, 40.0f);
    EXPECT_TRUE(list[1].mFromRight);
    EXPECT_TRUE(list[1].mFemale);
    EXPECT_EQ(list[1].Get_Needs(), PLANE_NEED_GAS | PLANE_NEED_WASH);
    EXPECT_EQ(list[1].mPassengers, PASSENGERS_PRESIDENT);

    EXPECT_EQ(list[2].mType, 5);
    EXPECT_EQ(list[2].mColor, PLANE_COLOR_BLACK);
    EXPECT_EQ(list[2].mPassengers, PASSENGERS_ORGAN);
    EXPECT_EQ(list[3].mPassengers, PASSENGERS_PREGNANT);

    // Finished: the last arrival at 118 s stretches the 120 s level to 123 s.
    EXPECT_EQ(schedule.Get_TotalTime(), 123.0f);
    // Paint colours keep only blue and violet: magenta became 0, and black is never a paint
    // colour.
    EXPECT_EQ(schedule.Get_Scheduled_Count(), 4);
    EXPECT_EQ(schedule.Get_Paint_Colors(), (std::vector<int>{PLANE_COLOR_BLUE, PLANE_COLOR_VIOLET}));
}

TEST_F(StageLevelFileTest, TheExtraPlaneImprovementChoosesTheVariant)
{
    Write("levels.xml", Two_Levels);
    std::vector<int> asked;
    // The callback is asked once, with 203, for level 2, and answering true selects the variant
    // with two green planes and its own total time of 150.
    StageLevelFile::Read("levels.xml", RESOURCES_DIRECTORY, 2, [&](int improvement) {
        asked.push_back(improvement);
        return true;
    }, false, schedule);
    EXPECT_EQ(asked, std::vector<int>{203});
    ASSERT_EQ(schedule.Get_List().size(), 2u);
    EXPECT_EQ(schedule.Get_List()[0].mType, 7);
    EXPECT_EQ(schedule.Get_TotalTime(), 150.0f);

    // Without a way to ask, the normal variant.
    PlaneSchedule plain;
    StageLevelFile::Read("levels.xml", RESOURCES_DIRECTORY, 2, nullptr, false, plain);
    EXPECT_EQ(plain.Get_List().size(), 4u);
}

TEST_F(StageLevelFileTest, NoMatchingLevelLeavesTheScheduleButStillFinishesIt)
{
    Write("levels.xml", Two_Levels);
    // What the stage script put in before stays, and is finished.
    schedule.Set_TotalTime(42.0f);
    schedule.Add(9, PLANE_COLOR_CYAN, 3.0f, false, false, 0, 0);
    // Level 7 is absent, yet Finish still runs with the tip shift and moves the earlier entry from
    // 3 s to 8 s; 8 + 5 is below 42, so the total time stays.
    Read(7, false, true);
    ASSERT_EQ(schedule.Get_List().size(), 1u);
    EXPECT_EQ(schedule.Get_List()[0].mTime, 8.0f);
    EXPECT_EQ(schedule.Get_TotalTime(), 42.0f);
    EXPECT_EQ(schedule.Get_Scheduled_Count(), 1);
    EXPECT_EQ(schedule.Get_Paint_Colors(), std::vector<int>{PLANE_COLOR_CYAN});

    // Level 1 has no extra-plane variant; level 3 has no airplanes.
    PlaneSchedule none;
    none.Set_TotalTime(42.0f);
    // Level 1 has no extra-plane variant, so nothing matches and no TotalTime is applied, leaving
    // 42.
    StageLevelFile::Read("levels.xml", RESOURCES_DIRECTORY, 1, [](int) { return true; }, false, none);
    EXPECT_TRUE(none.Get_List().empty());
    EXPECT_EQ(none.Get_TotalTime(), 42.0f);
    // A matching level with no planes still replaces the total time with its TotalTime of 80.
    Read(3);
    EXPECT_EQ(schedule.Get_TotalTime(), 80.0f);
}

TEST_F(StageLevelFileTest, TipShiftMovesTheArrivalsAndTheTotalTimeFollows)
{
    // Root, level and plane names come in mixed case, and the four Need attributes are left out
    // entirely.
    Write("levels.xml", R"(<maplevels ExtraPlane="1"><LEVEL Id="1" HasExtraPlane="FALSE" TotalTime="120">
        <plane Type="1" Color="PINK" Time="0" Side="LEFT" Sex="MALE" Passengers="NORMAL"/>
        <PLANE Type="2" Color="YELLOW" Time="118" Side="RIGHT" Sex="FEMALE" Passengers="NORMAL"/>
      </LEVEL></maplevels>)");
    Read(1, false, true);
    ASSERT_EQ(schedule.Get_List().size(), 2u);
    EXPECT_EQ(schedule.Get_List()[0].mTime, 5.0f);
    EXPECT_EQ(schedule.Get_List()[1].mTime, 123.0f);
    // The arrivals at 0 and 118 shift to 5 and 123, and the total time then follows to 123 + 5 =
    // 128.
    EXPECT_EQ(schedule.Get_TotalTime(), 128.0f);
    EXPECT_EQ(schedule.Get_List()[0].Get_Needs(), 0) << "needs left out are no needs";
}

TEST_F(StageLevelFileTest, EveryFaultHasItsOwnMessage)
{
    // Before anything is written the file is absent, which has its own message.
    EXPECT_EQ(Error_Of([&] { Read(1); }), "Stage Levels file not found");

    struct Case
    {
        const char* document;
        const char* message;
    };
    // Each document holds one fault; the Type -2 case gets past the file reader and is refused by
    // PlaneSchedule::Add, so its message is the schedule's.
    const Case cases[] = {
        {R"(<Levels/>)", "Expected <MapLevels> not found in stage level file (levels.xml)"},
        {R"(<MapLevels><Level Id="1" HasExtraPlane="false" TotalTime="9"/><Stage/></MapLevels>)",
         "Expected <Level> not found in stage level file (levels.xml)"},
        {R"(<MapLevels><Level Id="1" HasExtraPlane="false" TotalTime="9"><Airplane/></Level></MapLevels>)",
         "Expected <Plane> not found in stage level file (levels.xml)"},
        {R"(<MapLevels><Level Id="1" HasExtraPlane="false" TotalTime="9">
              <Plane Type="1" Color="BLUE" Time="1" Side="TOP" Sex="MALE" Passengers="NORMAL"/></Level></MapLevels>)",
         "Side mismatch in Plane in Stage Level file"},
        {R"(<MapLevels><Level Id="1" HasExtraPlane="false" TotalTime="9">
              <Plane Type="1" Color="BLUE" Time="1" Side="LEFT" Passengers="NORMAL"/></Level></MapLevels>)",
         "Sex mismatch in Plane in Stage Level file"},
        {R"(<MapLevels><Level Id="1" HasExtraPlane="false" TotalTime="9">
              <Plane Type="-2" Color="BLUE" Time="1" Side="LEFT" Sex="MALE"/></Level></MapLevels>)",
         "Plane to place with a negative type: -2"},
        // Other levels are skipped whole, whatever they hold.
        {R"(<MapLevels><Level Id="2" HasExtraPlane="false" TotalTime="9"><Junk Side="TOP"/></Level></MapLevels>)",
         "(no error)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Error_Reading(c.document), c.message) << c.document;
}

TEST(ShippedStageLevels, EveryLevelOfTheFirstStageReadsInBothVariants)
{
    // The source-tree macro is joined to the literal at compile time, and ABSOLUTE_DIRECTORY has
    // Read use that path as given.
    const std::string file = FARHOPS_SOURCE_DIR "/data/levels/stage_01.xml";
    for (int level = 1; level <= 8; ++level) {
        for (bool extra : {false, true}) {
            PlaneSchedule schedule;
            ASSERT_EQ(Error_Of([&] {
                          StageLevelFile::Read(file, ABSOLUTE_DIRECTORY, level, [&](int) { return extra; }, false,
                                               schedule);
                      }),
                      "(no error)")
                << "level " << level;
            EXPECT_FALSE(schedule.Get_List().empty()) << "level " << level << (extra ? " with" : " without");
            // Finish sorts the list, so back() is the latest arrival, and the total time must
            // cover it by at least the 5 s margin.
            EXPECT_GE(schedule.Get_TotalTime(), schedule.Get_List().back().mTime + 5.0f);
        }
    }
}

} // namespace
