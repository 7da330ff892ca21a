/*
 * Exercises the profile singleton and the User, LevelPerformance and AwardInfo records against a
 * two-area level database written into a test data folder. Covers creation defaults, slot reuse,
 * which profile becomes current after a deletion, case-insensitive lookup, automatic creation of
 * earlier level records, improvements, award pairs and dynamic difficulty. The archive layout is
 * pinned by comparing bytes from User::Serialize with a stream written value by value. Stored and
 * Load_Into wrap ArchiveWriter and ArchiveReader over in-memory files so no disk file is involved.
 * SetUp loads the database before clearing users, and TearDown clears users first, then the
 * database.
 */
#include "engine/core/archive/ArchiveReader.h"
#include "engine/core/archive/ArchiveWriter.h"
#include "engine/core/file/FileMem.h"
#include "engine/core/file/MemoryOutputFile.h"
#include "engine/platform/os/DirectoryID.h"
#include "game/profiles/LevelsDB.h"
#include "game/profiles/S_UsersManager.h"
#include "game/profiles/User.h"
#include "support/DataFolderTest.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// What an archive holds after `store`.
Bytes Stored(const std::function<void(Archive&)>& store)
{
    // The inner scope destroys the writer before the bytes are taken, and Finish must succeed for
    // the stream to count as complete.
    MemoryOutputFile file;
    {
        ArchiveWriter writer(file);
        store(writer);
        EXPECT_TRUE(writer.Finish());
    }
    return file.Get_Bytes();
}

template <class T>
void Load_Into(const Bytes& bytes, T& value)
{
    FileMem file(bytes);
    ArchiveReader reader(file);
    // The same Serialize method writes and reads; which one happens depends on the kind of Archive
    // passed in.
    value.Serialize(reader);
}

// Profiles against a small level database: stage 0 with levels 0..2, stage 1
// with levels 0..8.
class UsersManagerTest : public DataFolderTest
{
protected:
    UsersManagerTest() : DataFolderTest("users-") {}

    void SetUp() override
    {
        DataFolderTest::SetUp();
        // LevelsCount 2 and 8 give stage 0 levels 0..2 and stage 1 levels 0..8. The
        // record-creation tests depend on these exact bounds.
        Write("levels.xml", R"(<LevelsDB AreasCount="2">
  <Area Number="0" LevelsCount="2" ExtraPlaneNumber="0" PlanesUsePantoons="false"/>
  <Area Number="1" LevelsCount="8" ExtraPlaneNumber="4" PlanesUsePantoons="false"/>
</LevelsDB>)");
        LevelsDB::Get_Instance()->Load_File("levels.xml", RESOURCES_DIRECTORY);
        // The singleton may still hold profiles from a test in another fixture, so it is emptied
        // before each test as well as after.
        Users().Clear_Users();
    }

    void TearDown() override
    {
        Users().Clear_Users();
        LevelsDB::Get_Instance()->Clear();
        DataFolderTest::TearDown();
    }

    // The first call instantiates the service, which writes the lines checked in
    // TheServiceLogsItsLifeLines.
    static S_UsersManager& Users() { return *S_UsersManager::Get_Instance(); }

    // Profiles named after `names`, the last one current.
    static void Create(const std::vector<std::u16string>& names)
    {
        for (const std::u16string& name : names)
            Users().Create_User().Set_Name(name);
    }

    static std::vector<std::u16string> Names()
    {
        std::vector<std::u16string> names;
        // Profiles are listed in creation order with deleted ones removed, which is the order the
        // cases compare against.
        for (int i = 0; i < Users().Get_Users_Count(); ++i)
            names.push_back(Users().Get_User(i).Get_Name());
        return names;
    }
};

TEST_F(UsersManagerTest, TheServiceLogsItsLifeLines)
{
    // The service was already created by SetUp, so the whole log is searched rather than New_Log.
    Users();
    const std::string log = TestHome::Read_Log();
    EXPECT_NE(log.find("S_UsersManager::Solve_Dependencies\n"), std::string::npos);
    EXPECT_NE(log.find("Instanciated -> S_UsersManager\n"), std::string::npos);
}

TEST_F(UsersManagerTest, ANewProfileHasTheDefaults)
{
    User& user = Users().Create_User();
    EXPECT_EQ(Users().Current_Index(), 0);
    EXPECT_EQ(&Users().Get_Current_User(), &user);
    EXPECT_EQ(user.Get_Name(), u"");
    EXPECT_EQ(user.Get_FurtherStage(), 0);
    // Stages count from 0 while levels count from 1.
    EXPECT_EQ(user.Get_FurtherLevel(), 1);
    EXPECT_EQ(user.Get_CurrentStage(), 0);
    EXPECT_EQ(user.Get_CurrentLevel(), 1);
    EXPECT_EQ(user.Get_DynamicDifficulty(), 1.0f);
    EXPECT_EQ(user.Get_SlotNumber(), 1);
    EXPECT_FALSE(user.Get_HasSavedGame());
    EXPECT_EQ(user.Get_Palette(), 0);
    EXPECT_EQ(user.Get_Tip(), 0);
    EXPECT_EQ(user.Get_Level_Performances_Count(), 0);
    for (int id = 0; id < User::Awards_Count; ++id)
        EXPECT_EQ(user.Get_AwardInfo(id), AwardInfo{}) << id;
    // Error_Of returns "(no error)" when the call raised nothing. Ids 55 and -1 lie outside
    // 0..Awards_Count-1.
    EXPECT_NE(Error_Of([&] { user.Get_AwardInfo(55); }), "(no error)");
    EXPECT_NE(Error_Of([&] { user.Get_AwardInfo(-1); }), "(no error)");

    user.Count_Tip_Shown();
    user.Count_Tip_Shown();
    // Each Count_Tip_Shown adds one to Tip.
    EXPECT_EQ(user.Get_Tip(), 2);
}

// A, B and C take slots 1, 2 and 3. After A is deleted, slot 1 is free again. B then sits at index
// 0 and its slot 2 is freed. With slots 3, 1 and 2 in use, the next profile gets 4.
TEST_F(UsersManagerTest, SlotNumbersReuseTheSmallestFreeOne)
{
    Create({u"A", u"B", u"C"});
    Users().Select_User(0);
    Users().Delete_Current_User();
    EXPECT_EQ(Users().Create_User().Get_SlotNumber(), 1);
    Users().Select_User(0); // B, slot 2
    Users().Delete_Current_User();
    EXPECT_EQ(Users().Create_User().Get_SlotNumber(), 2);
    EXPECT_EQ(Users().Create_User().Get_SlotNumber(), 4);
    // The newest profile is always the current one and sits last.
    EXPECT_EQ(Users().Current_Index(), Users().Get_Users_Count() - 1);
}

TEST_F(UsersManagerTest, DeletingTheCurrentProfileChoosesTheNextCurrent)
{
    // If the current profile is the last one, the previous profile becomes current. Otherwise the
    // index stays and now points at the following profile. Deleting the only profile leaves none
    // current, shown as -1.
    const struct
    {
        int count;
        int current;
        int next_current;
        std::vector<std::u16string> left;
    } cases[] = {
        {3, 2, 1, {u"A", u"B"}},
        {3, 0, 0, {u"B", u"C"}},
        {3, 1, 1, {u"A", u"C"}},
        {1, 0, -1, {}},
    };
    const std::vector<std::u16string> all = {u"A", u"B", u"C"};
    for (const auto& c : cases) {
        Users().Clear_Users();
        Create({all.begin(), all.begin() + c.count});
        ASSERT_TRUE(Users().Select_User(c.current));
        EXPECT_TRUE(Users().Delete_Current_User());
        EXPECT_EQ(Users().Current_Index(), c.next_current) << c.count << " " << c.current;
        EXPECT_EQ(Names(), c.left) << c.count << " " << c.current;
    }

    // With nothing current nothing is deleted.
    EXPECT_FALSE(Users().Has_Current_User());
    EXPECT_FALSE(Users().Delete_Current_User());
    // With nothing current, Get_Current_User raises an error instead of returning a profile.
    EXPECT_NE(Error_Of([] { Users().Get_Current_User(); }), "(no error)");
    Create({u"A", u"B"});
    // Selecting -1 succeeds and clears the selection, so nothing is deleted. Selecting 2 with two
    // profiles fails and leaves the selection at -1.
    EXPECT_TRUE(Users().Select_User(-1));
    EXPECT_FALSE(Users().Delete_Current_User());
    EXPECT_EQ(Users().Get_Users_Count(), 2);
    EXPECT_FALSE(Users().Select_User(2));
    EXPECT_EQ(Users().Current_Index(), -1);
}

TEST_F(UsersManagerTest, FindingAProfileIgnoresCase)
{
    Create({u"Anna", u"\u00c9va Kov\u00e1cs", u"\u041e\u043b\u044f", u"\u0141ukasz"});
    // Only whole names match, compared without case, including non-ASCII letters. A prefix, a
    // longer name or an empty name finds nothing.
    const struct
    {
        std::u16string asked;
        int found; // -1: none
    } cases[] = {
        {u"anna", 0},          {u"ANNA", 0},
        {u"\u00e9VA KOV\u00c1CS", 1}, {u"\u043e\u041b\u042f", 2},
        {u"\u0142UKASZ", 3},   {u"Ann", -1},
        {u"Annas", -1},        {u"", -1},
    };
    for (const auto& c : cases) {
        User* expected = c.found < 0 ? nullptr : &Users().Get_User(c.found);
        EXPECT_EQ(Users().Find_User(c.asked), expected) << c.found;
    }
}

TEST_F(UsersManagerTest, ALevelRecordMakesTheMissingOnesBeforeIt)
{
    User& user = Users().Create_User();
    // Asking for level 5 of stage 1 also creates levels 0 through 4, six records in all. Each
    // equals a freshly constructed LevelPerformance.
    LevelPerformance& fifth = user.Get_Level_Performance(1, 5);
    EXPECT_EQ(user.Get_Level_Performances_Count(), 6);
    for (int level = 0; level <= 5; ++level) {
        LevelPerformance* record = user.Find_Level_Performance(1, level);
        ASSERT_NE(record, nullptr) << level;
        EXPECT_EQ(*record, LevelPerformance(1, level)) << level;
    }
    // Asking again returns the existing record instead of adding one.
    EXPECT_EQ(&user.Get_Level_Performance(1, 5), &fifth);

    // Improvements flow up the chain from the nearest record below.
    user.Get_Level_Performance(1, 5).Set_Improvement(7);
    user.Get_Level_Performance(1, 5).Set_Improvement(203);
    // Levels 6 to 8 are created with level 5's improvements, 7 and 203, but with zero score and
    // every play flag clear.
    LevelPerformance& eighth = user.Get_Level_Performance(1, 8);
    EXPECT_EQ(user.Get_Level_Performances_Count(), 9);
    for (int level = 6; level <= 8; ++level) {
        const LevelPerformance& record = *user.Find_Level_Performance(1, level);
        EXPECT_EQ(record.Get_Improvements(), (std::vector<int>{7, 203})) << level;
        EXPECT_EQ(record.mScore, 0);
        EXPECT_FALSE(record.mHasPlayed || record.mHasFailed || record.mHasReplayed);
    }
    // The first reference is still good after the appends.
    EXPECT_EQ(&fifth, user.Find_Level_Performance(1, 5));
    EXPECT_EQ(&eighth, user.Find_Level_Performance(1, 8));
    // Improvements are copied only into records created after the one that holds them; level 4
    // already existed and stays empty.
    EXPECT_TRUE(user.Get_Level_Performance(1, 4).Get_Improvements().empty());
}

TEST_F(UsersManagerTest, ALevelBeyondTheDatabaseMakesOnlyItsOwnRecord)
{
    User& user = Users().Create_User();
    const struct
    {
        int stage;
        int level;
    } beyond[] = {{0, 3}, {1, 1000000}, {1, -4}, {2, 1}, {-1, 2}, {2000000000, 2000000000}};
    int count = 0;
    for (const auto& b : beyond) {
        LevelPerformance& record = user.Get_Level_Performance(b.stage, b.level);
        EXPECT_EQ(record.mStage, b.stage);
        EXPECT_EQ(record.mLevel, b.level);
        EXPECT_EQ(user.Get_Level_Performances_Count(), ++count) << b.stage << "/" << b.level;
        EXPECT_EQ(&user.Get_Level_Performance(b.stage, b.level), &record);
    }
    EXPECT_NE(New_Log().find("User::Get_Level_Performance -> Stage 1, Level 1000000 is not in the levels database"),
              std::string::npos);
}

TEST_F(UsersManagerTest, ImprovementsAndTheBoughtFlag)
{
    LevelPerformance record(1, 2);
    record.Set_Improvement(5);
    // Setting the same id twice keeps one entry. Any improvement sets mHasBought, which stays true
    // until the list is empty. Removing an id that isn't there (42) changes nothing.
    record.Set_Improvement(5);
    record.Set_Improvement(9);
    EXPECT_EQ(record.Get_Improvements(), (std::vector<int>{5, 9}));
    EXPECT_TRUE(record.mHasBought);
    EXPECT_TRUE(record.Has_Improvement(9));
    record.Remove_Improvement(5);
    EXPECT_FALSE(record.Has_Improvement(5));
    EXPECT_TRUE(record.mHasBought);
    record.Remove_Improvement(9);
    record.Remove_Improvement(42);
    EXPECT_FALSE(record.mHasBought);
    EXPECT_TRUE(record.Get_Improvements().empty());
}

TEST_F(UsersManagerTest, AwardPairs)
{
    AwardInfo award;
    award.Push(0, 1);
    award.Push(3, 2);
    award.Push(4, 2);
    EXPECT_TRUE(award.Find(3, 2));
    EXPECT_FALSE(award.Find(2, 3));
    EXPECT_EQ(award.Get_Count(), 3);
    // Get_Count with an argument counts pairs whose second value matches. With (0,1), (3,2) and
    // (4,2) that gives 2 for 2 and 0 for 7. Find matches the exact ordered pair, so (2,3) is not
    // found.
    EXPECT_EQ(award.Get_Count(2), 2);
    EXPECT_EQ(award.Get_Count(7), 0);
}

TEST_F(UsersManagerTest, DynamicDifficultyFollowsTheBarsWithinItsBounds)
{
    const struct
    {
        float before;
        int bars;
        float after;
    } cases[] = {
        {1.0f, 2, 1.0f},   {1.0f, 0, 0.75f}, {1.0f, 5, 1.1f}, {0.8f, 1, 0.725f},
        {0.7f, 0, 0.7f},   {1.1f, 3, 1.1f},  {0.9f, 2, 0.925f},
    };
    // A standalone User, outside the manager, is enough here; every case sets its starting value
    // first, so reusing it is harmless.
    User user;
    for (const auto& c : cases) {
        user.Set_DynamicDifficulty(c.before);
        user.Update_Dynamic_Difficulty(c.bars);
        EXPECT_FLOAT_EQ(user.Get_DynamicDifficulty(), c.after) << c.before << " " << c.bars;
    }
}

// A profile with every field set to something other than its default.
void Fill(User& user)
{
    user.Set_Name(u"Zo\u00eb");
    user.Set_FurtherStage(2);
    user.Set_FurtherLevel(3);
    user.Set_CurrentStage(4);
    user.Set_CurrentLevel(5);
    user.Set_TotalPoints(6);
    // Level 0 has no earlier levels, so exactly one record exists, matching records = 1 in the
    // expected stream.
    LevelPerformance& record = user.Get_Level_Performance(1, 0);
    record.mHasPlayed = true;
    record.mHasReplayed = true;
    record.mScore = 900;
    record.mMoney = 1200;
    // The ten LevelStats values, in the order they are serialized.
    record.mLevelStats = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    record.Set_Improvement(201);
    // Improvements keep insertion order, so they serialize as 201 then 3.
    record.Set_Improvement(3);
    user.Set_MapX(-12.5f);
    user.Set_Tip(7);
    user.Set_Palette(3);
    user.Set_RepairsCount(8);
    user.Set_SpareCounter(9);
    user.Set_WashCount(10);
    user.Set_HasSavedGame(true);
    user.Set_SlotNumber(11);
    user.Set_DynamicDifficulty(0.85f);
    user.Get_AwardInfo(3).Set_Earned(true);
    user.Get_AwardInfo(3).Set_Data(12);
    user.Get_AwardInfo(3).Push(0, 2);
    user.Get_AwardInfo(3).Push(4, 1);
    user.Set_CompletedStage(13);
}

TEST_F(UsersManagerTest, AProfileIsStoredInTheFileOrder)
{
    User user;
    Fill(user);
    const Bytes written = Stored([&](Archive& archive) { user.Serialize(archive); });

    // The same stream written value by value.
    const Bytes expected = Stored([](Archive& a) {
        std::u16string name = u"Zo\u00eb";
        // Further stage, further level, current stage, current level, total points.
        int32_t progress[] = {2, 3, 4, 5, 6};
        (a & name);
        for (int32_t& value : progress)
            (a & value);
        int32_t records = 1;
        (a & records);
        // The record's played, failed, replayed and bought flags, in that order.
        bool flags[] = {true, false, true, true};
        for (bool& flag : flags)
            (a & flag);
        // Stage 1, level 0, score 900, money 1200, the ten stats, then the improvement count 2
        // with ids 201 and 3.
        int32_t numbers[] = {1, 0, 900, 1200, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 2, 201, 3};
        for (int32_t& value : numbers)
            (a & value);
        float map_x = -12.5f;
        (a & map_x);
        // Tip 7, palette 3, repairs 8, spare 9, wash 10.
        int32_t counters[] = {7, 3, 8, 9, 10};
        for (int32_t& value : counters)
            (a & value);
        bool saved = true;
        int32_t slot = 11;
        float difficulty = 0.85f;
        (a & saved & slot & difficulty);
        // All 55 awards are written in id order as earned, data and pair count, followed by the
        // pairs themselves flattened into values.
        for (int id = 0; id < 55; ++id) {
            bool earned = id == 3;
            int32_t data = id == 3 ? 12 : 0;
            int32_t count = id == 3 ? 2 : 0;
            (a & earned & data & count);
            if (id == 3) {
                int32_t pairs[] = {0, 2, 4, 1};
                for (int32_t& value : pairs)
                    (a & value);
            }
        }
        // The best score is the highest record score, here the single 900.
        int32_t best = 900;
        int32_t completed = 13;
        (a & best & completed);
    });
    EXPECT_EQ(written, expected);
}

TEST_F(UsersManagerTest, AProfileReadsBackWhole)
{
    User user;
    Fill(user);
    // This also creates levels 1 and 2 of stage 1 and level 0 of stage 0, so several records are
    // stored.
    user.Get_Level_Performance(1, 3).mScore = 2500;
    user.Get_Level_Performance(0, 1).mHasFailed = true;
    const Bytes bytes = Stored([&](Archive& archive) { user.Serialize(archive); });
    // 2500 beats 900, showing that the best score is derived from the records.
    EXPECT_EQ(user.Get_BestLevelScore(), 2500);

    User read;
    Load_Into(bytes, read);
    EXPECT_EQ(read.Get_Name(), user.Get_Name());
    EXPECT_EQ((std::vector{read.Get_FurtherStage(), read.Get_FurtherLevel(), read.Get_CurrentStage(),
                           read.Get_CurrentLevel(), read.Get_TotalPoints(), read.Get_Tip(), read.Get_Palette(),
                           read.Get_RepairsCount(), read.Get_SpareCounter(), read.Get_WashCount(),
                           read.Get_SlotNumber(), read.Get_BestLevelScore(), read.Get_CompletedStage()}),
              (std::vector{2, 3, 4, 5, 6, 7, 3, 8, 9, 10, 11, 2500, 13}));
    EXPECT_EQ(read.Get_MapX(), -12.5f);
    EXPECT_EQ(read.Get_DynamicDifficulty(), 0.85f);
    EXPECT_TRUE(read.Get_HasSavedGame());
    ASSERT_EQ(read.Get_Level_Performances_Count(), user.Get_Level_Performances_Count());
    for (int i = 0; i < user.Get_Level_Performances_Count(); ++i)
        EXPECT_EQ(read.Get_Level_Performance_At(i), user.Get_Level_Performance_At(i)) << i;
    for (int id = 0; id < User::Awards_Count; ++id)
        EXPECT_EQ(read.Get_AwardInfo(id), user.Get_AwardInfo(id)) << id;

    // Read over a profile that had more: nothing of it stays.
    User other;
    other.Get_Level_Performance(1, 8);
    other.Get_AwardInfo(3).Push(9, 9);
    // Loading replaces rather than merges: the extra level records and the extra award pair
    // disappear.
    Load_Into(bytes, other);
    EXPECT_EQ(other.Get_Level_Performances_Count(), user.Get_Level_Performances_Count());
    EXPECT_EQ(other.Get_AwardInfo(3), user.Get_AwardInfo(3));
}

} // namespace
