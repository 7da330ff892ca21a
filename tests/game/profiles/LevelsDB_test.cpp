/*
 * Tests for the level database, each run against XML written into the test's own data folder and
 * loaded into the shared LevelsDB instance. The fixture swaps the platform's message box handlers
 * so every box is recorded in mBoxes instead of shown, and restores them and empties the database
 * afterwards so no test sees another's table. The tests cover what a good table yields per area,
 * level and normal or extra-plane variant, which faults only raise a box and which throw "LevelsDB
 * table corrupted", and the bounds checks on getters and setters. They also cover picking the
 * variant from a user's improvement, loading on first use through the resource list, and the
 * shipped table.
 */
#include "engine/platform/Platform.h"
#include "engine/platform/os/DirectoryID.h"
#include "engine/resource/ResourceManager.h"
#include "game/profiles/LevelsDB.h"
#include "game/profiles/S_UsersManager.h"
#include "game/profiles/User.h"
#include "game/shell/GameMain.h"
#include "support/DataFolderTest.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Bars = std::array<int, 5>;

// A data folder per test, and every message box caught instead of shown.
class LevelsDBTest : public DataFolderTest
{
protected:
    LevelsDBTest() : DataFolderTest("levelsdb-") {}

    void SetUp() override
    {
        DataFolderTest::SetUp();
        // The first handler stores each box's text and caption in order; the second returns false
        // whatever it is asked. The handlers in place before are kept in mPrevious so TearDown can
        // put them back.
        mPrevious = Platform::Set_Message_Box_Handlers(
            {[this](const std::string& text, const std::string& caption) { mBoxes.emplace_back(text, caption); },
             [](const std::string&, const std::string&) { return false; }});
    }

    void TearDown() override
    {
        // Handlers go back first, then the singleton is cleared: without Clear the next test would
        // start with this test's table, and TheFirstUseReadsTheTableOfTheResourceList asserts that
        // nothing is loaded yet.
        Platform::Set_Message_Box_Handlers(mPrevious);
        LevelsDB::Get_Instance()->Clear();
        DataFolderTest::TearDown();
    }

    // Writes `xml` and loads it as the level database.
    void Load(const std::string& xml)
    {
        Write("levels.xml", xml);
        // The name is looked up under RESOURCES_DIRECTORY, the same place Write put it.
        DB().Load_File("levels.xml", RESOURCES_DIRECTORY);
    }

    // The error loading `xml` raises, or "(no error)".
    std::string Load_Error(const std::string& xml)
    {
        return Error_Of([&] { Load(xml); });
    }

    // Static so that lambdas capturing nothing, such as those passed to Error_Of, can still reach
    // the database.
    static LevelsDB& DB() { return *LevelsDB::Get_Instance(); }

    std::vector<std::pair<std::string, std::string>> mBoxes;

private:
    Platform::MessageBoxHandlers mPrevious;
};

// Area 0 declares no levels. Area 1 declares three levels but has elements only for levels 1 and
// 2, and level 1 appears twice, once per ExtraPlane value. PlanesUsePantoons is written "TRUE" in
// capitals here and is still read as true.
const char* const Two_Stages = R"(<?xml version="1.0"?>
<LevelsDB AreasCount="2">
  <Area Number="0" LevelsCount="0" ExtraPlaneNumber="0" Title="T0" Name="N0" Music="MUSICS.A" PerStarAmount="200" StageClearAmount="4000" PlanesUsePantoons="false"/>
  <Area Number="1" LevelsCount="3" ExtraPlaneNumber="4" Title="STAGES.ONE.TITLE" Name="STAGES.ONE.NAME" Music="MUSICS.B" PerStarAmount="250" StageClearAmount="5000" PlanesUsePantoons="TRUE">
    <Level Number="1" ExtraPlane="false" Goal="10" Expert="20" Master="30" Supreme="40" Perfect="50" Fogs="1" Ices="2" Sands="3"/>
    <Level Number="2" ExtraPlane="false" Goal="11" Expert="21" Master="31" Supreme="41" Perfect="51" Fogs="0" Ices="0" Sands="0"/>
    <Level Number="1" ExtraPlane="true" Goal="15" Expert="25" Master="35" Supreme="45" Perfect="55" Fogs="4" Ices="5" Sands="6"/>
  </Area>
</LevelsDB>)";

TEST_F(LevelsDBTest, AreaAndBothVariantsOfALevelAreRead)
{
    Load(Two_Stages);
    EXPECT_TRUE(mBoxes.empty());
    ASSERT_EQ(DB().Get_Areas_Count(), 2);

    const AreaRecord& area = DB().Get_Area(1);
    EXPECT_EQ(area.mLevelsCount, 3);
    // LevelsCount 3 yields four entries: level numbers 0 through 3 each get a slot, which is why
    // level 0 can be asked for below.
    EXPECT_EQ(area.mLevels.size(), 4u);
    EXPECT_EQ(area.mExtraPlaneNumber, 4);
    EXPECT_EQ(area.mTitle, "STAGES.ONE.TITLE");
    EXPECT_EQ(area.mName, "STAGES.ONE.NAME");
    EXPECT_EQ(area.mMusic, "MUSICS.B");
    EXPECT_EQ(area.mPerStarAmount, 250);
    EXPECT_EQ(area.mStageClearAmount, 5000);
    EXPECT_TRUE(area.mPlanesUsePantoons);
    EXPECT_FALSE(DB().Get_Area(0).mPlanesUsePantoons);

    EXPECT_EQ(DB().Get_Bars(1, 1, false), (Bars{10, 20, 30, 40, 50}));
    EXPECT_EQ(DB().Get_Bars(1, 1, true), (Bars{15, 25, 35, 45, 55}));
    const LevelVariant& normal = DB().Get_Variant(1, 1, false);
    const LevelVariant& extra = DB().Get_Variant(1, 1, true);
    EXPECT_EQ((std::array{normal.mFogs, normal.mIces, normal.mSands}), (std::array{1, 2, 3}));
    EXPECT_EQ((std::array{extra.mFogs, extra.mIces, extra.mSands}), (std::array{4, 5, 6}));

    // Level 2 has no extra-plane element, level 3 and level 0 none at all.
    EXPECT_EQ(DB().Get_Bars(1, 2, false), (Bars{11, 21, 31, 41, 51}));
    // A level or variant with no element comes back as a default LevelVariant rather than as an
    // error.
    EXPECT_EQ(DB().Get_Variant(1, 2, true), LevelVariant{});
    EXPECT_EQ(DB().Get_Variant(1, 3, false), LevelVariant{});
    EXPECT_EQ(DB().Get_Variant(1, 0, true), LevelVariant{});
}

TEST_F(LevelsDBTest, BarsThatDoNotRiseStrictlyRaiseOneBoxAndAreKept)
{
    // Level 1 falls at Expert and Master, and the extra variant of level 2 repeats 4; the normal
    // level 2 rises strictly (1..5) and raises no box. Title, Name and Music are empty and still
    // load.
    Load(R"(<LevelsDB AreasCount="3">
  <Area Number="2" LevelsCount="2" ExtraPlaneNumber="1" Title="" Name="" Music="" PerStarAmount="0" StageClearAmount="0" PlanesUsePantoons="false">
    <Level Number="1" ExtraPlane="false" Goal="100" Expert="100" Master="90" Supreme="40" Perfect="40" Fogs="0" Ices="0" Sands="0"/>
    <Level Number="2" ExtraPlane="true" Goal="1" Expert="2" Master="3" Supreme="4" Perfect="4" Fogs="0" Ices="0" Sands="0"/>
    <Level Number="2" ExtraPlane="false" Goal="1" Expert="2" Master="3" Supreme="4" Perfect="5" Fogs="0" Ices="0" Sands="0"/>
  </Area>
</LevelsDB>)");
    using Box = std::pair<std::string, std::string>;
    // One box per failing variant, in the order the elements appear, and the load still completes.
    EXPECT_EQ(mBoxes, (std::vector<Box>{
                          {"Levels scores wrong, please check them: Stage 2, Level 1, Extra Plane False",
                           "Error with level scores"},
                          {"Levels scores wrong, please check them: Stage 2, Level 2, Extra Plane True",
                           "Error with level scores"},
                      }));
    // The faulty bars are kept exactly as written, not sorted or repaired.
    EXPECT_EQ(DB().Get_Bars(2, 1, false), (Bars{100, 100, 90, 40, 40}));
    EXPECT_EQ(DB().Get_Bars(2, 2, true), (Bars{1, 2, 3, 4, 4}));
    // Nobody may be there to see the box.
    EXPECT_NE(New_Log().find("Levels scores wrong, please check them: Stage 2, Level 1, Extra Plane False\n"),
              std::string::npos);
}

// An area with LevelsCount 10 and one Level of the given number, in a
// table of `areas` areas, under the given area number.
std::string One_Level(int area_number, int level_number, int areas = 2)
{
    // Title, Name, Music and the hazard counts are left out; the first test below loads such
    // tables without error, so the loader accepts their absence.
    std::ostringstream xml;
    xml << "<LevelsDB AreasCount=\"" << areas << "\"><Area Number=\"" << area_number
        << "\" LevelsCount=\"10\" ExtraPlaneNumber=\"0\" PlanesUsePantoons=\"false\"><Level Number=\"" << level_number
        << "\" ExtraPlane=\"false\" Goal=\"1\" Expert=\"2\" Master=\"3\" Supreme=\"4\" Perfect=\"5\"/></Area></LevelsDB>";
    return xml.str();
}

TEST_F(LevelsDBTest, NumbersOutsideTheTableAreACorruptedTable)
{
    // With LevelsCount 10, levels 0 and 10 are both inside the table: level numbers run from 0 to
    // LevelsCount inclusive.
    for (int level : {0, 10}) {
        EXPECT_EQ(Load_Error(One_Level(1, level)), "(no error)") << level;
        EXPECT_EQ(DB().Get_Bars(1, level, false), (Bars{1, 2, 3, 4, 5}));
    }
    const struct
    {
        int area;
        int level;
    } corrupt[] = {{1, 11}, {1, -1}, {2, 0}, {-1, 0}};
    for (const auto& c : corrupt)
        EXPECT_EQ(Load_Error(One_Level(c.area, c.level)), "LevelsDB table corrupted") << c.area << " " << c.level;

    EXPECT_EQ(Load_Error("<LevelsDB AreasCount=\"-2\"/>"), "LevelsDB table corrupted");
    EXPECT_EQ(Load_Error("<LevelsDB AreasCount=\"1\"><Area Number=\"0\" LevelsCount=\"-5\" "
                         "PlanesUsePantoons=\"false\"/></LevelsDB>"),
              "LevelsDB table corrupted");
}

TEST_F(LevelsDBTest, UnknownElementsAndAMissingFileThrow)
{
    // A wrong root name, an unknown child of LevelsDB or of Area, and an empty document are all
    // reported the same way.
    const char* const corrupt[] = {
        "<Levels AreasCount=\"1\"/>",
        "<LevelsDB AreasCount=\"1\"><Stage Number=\"0\"/></LevelsDB>",
        "<LevelsDB AreasCount=\"1\"><Area Number=\"0\" LevelsCount=\"1\" PlanesUsePantoons=\"false\">"
        "<Lvl Number=\"1\"/></Area></LevelsDB>",
        "",
    };
    for (const char* xml : corrupt)
        EXPECT_EQ(Load_Error(xml), "LevelsDB table corrupted") << xml;

    EXPECT_EQ(Error_Of([] { DB().Load_File("nowhere/levels.xml", RESOURCES_DIRECTORY); }),
              "LevelsDB file not found: nowhere/levels.xml");
}

TEST_F(LevelsDBTest, AFailedLoadKeepsTheTableBefore)
{
    Load(Two_Stages);
    // Level 12 lies beyond LevelsCount 10, so this load throws; the checks after it find the
    // two-area table from the first load unchanged.
    EXPECT_EQ(Load_Error(One_Level(1, 12)), "LevelsDB table corrupted");
    EXPECT_EQ(DB().Get_Areas_Count(), 2);
    EXPECT_EQ(DB().Get_Bars(1, 1, true), (Bars{15, 25, 35, 45, 55}));
    const std::string log = New_Log();
    EXPECT_NE(log.find("Started -> LevelsDB::Load()\n"), std::string::npos);
    EXPECT_NE(log.find("Finish -> LevelsDB::Load()\n"), std::string::npos);
}

TEST_F(LevelsDBTest, SettersChangeOnlyTheVariantGiven)
{
    Load(Two_Stages);
    // The third argument picks the bar, 0 for Goal through 4 for Perfect, and the last picks the
    // extra-plane variant.
    DB().Set_Bar(1, 1, 0, 12, true);
    DB().Set_Bar(1, 1, 4, 99, true);
    // The three counts go to fogs, ices and sands in that order, as the check below confirms.
    DB().Set_Hazards(1, 1, 7, 8, 9, true);
    EXPECT_EQ(DB().Get_Bars(1, 1, true), (Bars{12, 25, 35, 45, 99}));
    const LevelVariant& extra = DB().Get_Variant(1, 1, true);
    EXPECT_EQ((std::array{extra.mFogs, extra.mIces, extra.mSands}), (std::array{7, 8, 9}));
    EXPECT_EQ(DB().Get_Variant(1, 1, false),
              (LevelVariant{.mFogs = 1, .mSands = 3, .mIces = 2, .mGoal = 10, .mExpert = 20, .mMaster = 30,
                            .mSupreme = 40, .mPerfect = 50}));
}

TEST_F(LevelsDBTest, NumbersBeyondTheTableThrowInsteadOfReachingOutside)
{
    Load(Two_Stages);
    // Area 1 has levels 0..3 and area 0 only level 0, so each of these lands outside the table or
    // outside the five bars; every error must begin with "LevelsDB -> ".
    const std::vector<std::pair<const char*, std::function<void()>>> calls = {
        {"area -1", [] { DB().Get_Area(-1); }},
        {"area 2", [] { DB().Get_Area(2); }},
        {"variant level 4", [] { DB().Get_Variant(1, 4, false); }},
        {"variant level -1", [] { DB().Get_Variant(1, -1, true); }},
        {"bars stage 5", [] { DB().Get_Bars(5, 1, false); }},
        {"bars level 1 of stage 0", [] { DB().Get_Bars(0, 1, false); }},
        {"set bar 5", [] { DB().Set_Bar(1, 1, 5, 0, false); }},
        {"set bar -1", [] { DB().Set_Bar(1, 1, -1, 0, false); }},
        {"set bar level 9", [] { DB().Set_Bar(1, 9, 0, 0, false); }},
        {"hazards stage -3", [] { DB().Set_Hazards(-3, 1, 0, 0, 0, false); }},
    };
    for (const auto& [name, call] : calls) {
        const std::string error = Error_Of(call);
        EXPECT_NE(error, "(no error)") << name;
        EXPECT_EQ(error.rfind("LevelsDB -> ", 0), 0u) << name << ": " << error;
    }
    // Is_Level answers false for out-of-range numbers instead of throwing, and counts level 3
    // although no element describes it.
    EXPECT_TRUE(DB().Is_Level(1, 3));
    EXPECT_FALSE(DB().Is_Level(1, 4));
    EXPECT_FALSE(DB().Is_Level(2, 0));
    EXPECT_FALSE(DB().Is_Level(-1, 0));
}

TEST_F(LevelsDBTest, TheExtraPlaneImprovementSelectsTheVariant)
{
    Load(Two_Stages);
    // A fresh user has no improvement set, so no level uses its extra-plane variant.
    User user;
    EXPECT_FALSE(DB().Is_Extra_Plane(1, 2, user));
    user.Get_Level_Performance(1, 2).Set_Improvement(4); // the number itself is not the improvement
    EXPECT_FALSE(DB().Is_Extra_Plane(1, 2, user));
    user.Get_Level_Performance(1, 2).Set_Improvement(203);
    EXPECT_TRUE(DB().Is_Extra_Plane(1, 2, user));
    EXPECT_FALSE(DB().Is_Extra_Plane(1, 1, user)); // level 1 was made before level 2 owned it
    EXPECT_TRUE(DB().Is_Extra_Plane(1, 3, user));  // level 3 inherits it
}

TEST_F(LevelsDBTest, TheFirstUseReadsTheTableOfTheResourceList)
{
    // The list maps LEVELS_DB to a file in a subfolder, so the database finds its file through the
    // resource manager, not under a fixed name.
    Write("resources.xml", R"(<Resources><Group Name="FILES">
  <Filename Name="LEVELS_DB" File="tables/stages.xml"/>
</Group></Resources>)");
    Write("tables/stages.xml", Two_Stages);
    ResourceManager& resources = S_GameMain::Get_Instance()->Get_Resources();
    resources.Load(nullptr, "resources.xml", "", std::nullopt);
    // Loading the resource list does not load the table; the first query does, which sets
    // Is_Loaded.
    ASSERT_FALSE(DB().Is_Loaded());
    EXPECT_EQ(DB().Get_Bars(1, 1, true), (Bars{15, 25, 35, 45, 55}));
    EXPECT_TRUE(DB().Is_Loaded());

    // A list naming a file that is not there.
    DB().Clear();
    Write("resources.xml", R"(<Resources><Group Name="FILES">
  <Filename Name="LEVELS_DB" File="tables/gone.xml"/>
</Group></Resources>)");
    // The resource manager is cleared before reloading so the old mapping does not remain, and
    // again at the end so later tests do not inherit this list.
    resources.Clear();
    resources.Load(nullptr, "resources.xml", "", std::nullopt);
    // A missing file is reported on the first query, not when the resource list is read.
    EXPECT_EQ(Error_Of([] { DB().Get_Area(0); }), "LevelsDB file not found: tables/gone.xml");
    resources.Clear();
}

TEST_F(LevelsDBTest, TheShippedTableLoadsWithoutABox)
{
    // FARHOPS_SOURCE_DIR gives the source tree; the file is read as raw bytes and loaded through
    // the same Load helper as the other tables.
    std::ifstream shipped(FARHOPS_SOURCE_DIR "/data/levels/levels_db.xml", std::ios::binary);
    ASSERT_TRUE(shipped);
    std::ostringstream bytes;
    bytes << shipped.rdbuf();
    Load(bytes.str());
    EXPECT_TRUE(mBoxes.empty());
    EXPECT_GT(DB().Get_Areas_Count(), 1);
}

} // namespace
