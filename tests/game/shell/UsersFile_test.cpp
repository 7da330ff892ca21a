// The players' profiles file: what is saved comes back, and a damaged file
// never stops the game nor loses more than the last save.

#include "engine/core/archive/ArchiveWriter.h"
#include "engine/core/file/File.h"
#include "engine/platform/os/DirectoryID.h"
#include "game/profiles/LevelPerformance.h"
#include "game/profiles/LevelsDB.h"
#include "game/profiles/S_UsersManager.h"
#include "game/profiles/User.h"
#include "support/GameProcess.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>

namespace {

const std::string kPrefix = "farhops";

class UsersFileTest : public testing::Test
{
protected:
    UsersFileTest()
    {
        LevelsDB::Get_Instance()->Load_File(FARHOPS_SOURCE_DIR "/data/levels/levels_db.xml", ABSOLUTE_DIRECTORY);
        Remove_Files();
    }
    ~UsersFileTest() override
    {
        users.Clear_Users();
        Remove_Files();
    }

    // A distinct file per test, in the test binary's saved-data folder.
    std::string Name() const
    {
        return std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + ".dat";
    }
    std::string Path(const char* suffix = "") const
    {
        return Get_Path(S_UsersManager::File_Name(Name(), kPrefix), SAVED_DATA_DIRECTORY) + suffix;
    }
    void Remove_Files() const
    {
        for (const char* suffix : {"", ".bak", ".corrupt", ".corrupt.2", ".tmp"})
            std::filesystem::remove(Path(suffix));
    }

    // Two players; the second is current and has played two levels.
    void Make_Players(int score)
    {
        users.Clear_Users();
        users.Create_User().Set_Name(u"Ana");
        User& bo = users.Create_User();
        bo.Set_Name(u"Bo");
        bo.Set_FurtherStage(2);
        bo.Get_Level_Performance(1, 1).mScore = score;
        bo.Get_Level_Performance(1, 2).Set_Improvement(203);
        bo.Get_AwardInfo(27).Push(0, 1);
    }

    // Saves a version with a score of 1000, then one of 2000 spoiled by
    // `spoil` and whose file `damage` changes: loading must give the 1000
    // version back from the backup, put the file aside and tell the player.
    void Expect_Backup_Comes_Back(const std::function<void(S_UsersManager&)>& spoil,
                                  const std::function<void(std::string&)>& damage)
    {
        Remove_Files();
        Make_Players(1000);
        ASSERT_TRUE(users.Save(Name(), kPrefix));
        Make_Players(2000);
        spoil(users);
        ASSERT_TRUE(users.Save(Name(), kPrefix)); // the 1000 version is the backup now
        std::string bytes = Read_File(Path());
        damage(bytes);
        std::ofstream(Path(), std::ios::binary | std::ios::trunc) << bytes;

        users.Clear_Users();
        users.Load(Name(), kPrefix);
        ASSERT_EQ(users.Get_Users_Count(), 2);
        EXPECT_EQ(users.Get_Current_User().Get_Level_Performance(1, 1).mScore, 1000);
        EXPECT_TRUE(std::filesystem::exists(Path(".corrupt")));
        EXPECT_NE(users.Take_Load_Problem(), "");
    }

    S_UsersManager& users = *S_UsersManager::Get_Instance();
};

TEST_F(UsersFileTest, SavedProfilesComeBackEqual)
{
    Make_Players(1234);
    ASSERT_TRUE(users.Save(Name(), kPrefix));
    users.Clear_Users();
    users.Load(Name(), kPrefix);
    ASSERT_EQ(users.Get_Users_Count(), 2);
    EXPECT_EQ(users.Current_Index(), 1);
    User& bo = users.Get_Current_User();
    EXPECT_EQ(bo.Get_Name(), u"Bo");
    EXPECT_EQ(bo.Get_FurtherStage(), 2);
    EXPECT_EQ(bo.Get_Level_Performance(1, 1).mScore, 1234);
    EXPECT_TRUE(bo.Get_Level_Performance(1, 2).Has_Improvement(203));
    EXPECT_TRUE(bo.Get_AwardInfo(27).Find(0, 1));
    EXPECT_EQ(users.Get_Loaded_File_Version(), S_UsersManager::Current_File_Version);
    EXPECT_TRUE(users.Take_Load_Problem().empty());
}

// A damaged file (truncated, garbage, a flipped byte) is moved aside and the
// save before it comes back; without a backup the game starts with none.
TEST_F(UsersFileTest, ADamagedFileGivesWayToItsBackup)
{
    struct Case
    {
        const char* what;
        std::function<void(std::string&)> damage;
    };
    const Case cases[] = {
        {"truncated", [](std::string& bytes) { bytes.resize(bytes.size() / 2); }},
        {"a flipped byte", [](std::string& bytes) { bytes[bytes.size() - 3] ^= 0x5a; }},
        {"garbage", [](std::string& bytes) { bytes.assign(300, '\x7f'); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Expect_Backup_Comes_Back([](S_UsersManager&) {}, c.damage);
        EXPECT_EQ(users.Take_Load_Problem(), "") << "told once";
    }
    // No backup to fall back to.
    Remove_Files();
    std::ofstream(Path(), std::ios::binary) << std::string(100, '\x01');
    Make_Players(5);
    users.Load(Name(), kPrefix);
    EXPECT_EQ(users.Get_Users_Count(), 2) << "the profiles in memory stay as they were";
    EXPECT_NE(users.Take_Load_Problem(), "");
}

// A file that reads whole but holds numbers the game cannot go on with is
// damaged too: the save before it comes back.
TEST_F(UsersFileTest, ProfilesWithValuesOutOfRangeGiveWayToTheBackup)
{
    struct Case
    {
        const char* what;
        std::function<void(S_UsersManager&)> spoil;
    };
    const Case cases[] = {
        {"current stage", [](S_UsersManager& u) { u.Get_Current_User().Set_CurrentStage(4000000); }},
        {"current level", [](S_UsersManager& u) { u.Get_Current_User().Set_CurrentLevel(-1); }},
        {"further stage", [](S_UsersManager& u) { u.Get_Current_User().Set_FurtherStage(100); }},
        {"level record", [](S_UsersManager& u) { u.Get_Current_User().Get_Level_Performance(1, 1).mLevel = 100000; }},
        {"palette", [](S_UsersManager& u) { u.Get_Current_User().Set_Palette(4); }},
        {"difficulty", [](S_UsersManager& u) { u.Get_Current_User().Set_DynamicDifficulty(std::nanf("")); }},
        {"shared slot", [](S_UsersManager& u) { u.Get_User(0).Set_SlotNumber(u.Get_User(1).Get_SlotNumber()); }},
        {"negative slot", [](S_UsersManager& u) { u.Get_User(0).Set_SlotNumber(-3); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Expect_Backup_Comes_Back(c.spoil, [](std::string&) {});
    }
}

// A file of an older or a later version, or of another build, is not read
// and not taken for damage either: it goes aside under a name that says why
// (numbered, so a second one never replaces the first), its backup comes
// back, and the player is told where it went.
TEST_F(UsersFileTest, AFileOfAnotherVersionOrBuildGoesAsideAndItsBackupComesBack)
{
    const struct
    {
        const char* prefix;
        int version;
        const char* line;
        const char* aside;
    } cases[] = {
        {"farhops", S_UsersManager::Oldest_Accepted_File_Version - 1,
         "Users info file not loaded because version was old", ".v4"},
        {"farhops", S_UsersManager::Current_File_Version + 1, "Users info file not loaded because version is newer",
         ".v7"},
        {"othergame", S_UsersManager::Current_File_Version, "Users info file has different version, othergame != farhops",
         ".other-build"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Remove_Files();
        Make_Players(11);
        ASSERT_TRUE(users.Save(Name(), kPrefix));
        std::filesystem::rename(Path(), Path(".bak"));
        for (int copy = 1; copy <= 2; ++copy) {
            {
                std::unique_ptr<File> file = Open_File(Path(), "wb", ABSOLUTE_DIRECTORY);
                ASSERT_NE(file, nullptr);
                ArchiveWriter archive(*file);
                std::string prefix = c.prefix;
                int version = c.version;
                (archive & prefix & version);
                ASSERT_TRUE(archive.Finish());
            }
            const size_t start = TestHome::Read_Log().size();
            users.Clear_Users();
            users.Load(Name(), kPrefix);
            EXPECT_NE(TestHome::Read_Log().find(c.line, start), std::string::npos);
            ASSERT_EQ(users.Get_Users_Count(), 2);
            EXPECT_EQ(users.Get_Current_User().Get_Level_Performance(1, 1).mScore, 11);
            const std::string aside = Path(c.aside) + (copy == 2 ? ".2" : "");
            EXPECT_TRUE(std::filesystem::exists(aside)) << aside;
            EXPECT_FALSE(std::filesystem::exists(Path(".corrupt"))) << "not damaged, only foreign";
            EXPECT_NE(users.Take_Load_Problem().find("was kept as " + aside), std::string::npos);
            EXPECT_TRUE(users.Save(Name(), kPrefix));
            std::filesystem::remove(Path());
        }
        std::filesystem::remove(Path(c.aside));
        std::filesystem::remove(Path(c.aside) + ".2");
    }
}

// A file that is there but cannot be read (here a folder in its place) is
// left alone: the backup is played with, and nothing is saved over either.
TEST_F(UsersFileTest, AFileThatCannotBeReadIsNeverWrittenOver)
{
    Make_Players(21);
    ASSERT_TRUE(users.Save(Name(), kPrefix));
    std::filesystem::rename(Path(), Path(".bak"));
    std::filesystem::create_directory(Path());

    users.Clear_Users();
    users.Load(Name(), kPrefix);
    ASSERT_EQ(users.Get_Users_Count(), 2);
    EXPECT_EQ(users.Get_Current_User().Get_Level_Performance(1, 1).mScore, 21);
    EXPECT_TRUE(users.Is_Read_Only());
    EXPECT_NE(users.Take_Load_Problem().find("cannot be read"), std::string::npos);
    const std::string backup = Read_File(Path(".bak"));
    EXPECT_FALSE(users.Save(Name(), kPrefix));
    EXPECT_NE(users.Get_Save_Error().find("left as it is"), std::string::npos);
    EXPECT_EQ(Read_File(Path(".bak")), backup);

    // Once it is out of the way, the next start saves again.
    std::filesystem::remove(Path());
    users.Load(Name(), kPrefix);
    EXPECT_FALSE(users.Is_Read_Only());
    EXPECT_TRUE(users.Save(Name(), kPrefix));
}

TEST_F(UsersFileTest, AMissingFileLeavesTheProfiles)
{
    Make_Players(7);
    const size_t start = TestHome::Read_Log().size();
    users.Load(Name(), kPrefix);
    EXPECT_EQ(users.Get_Users_Count(), 2);
    EXPECT_NE(TestHome::Read_Log().find("Users info file not found", start), std::string::npos);
    EXPECT_TRUE(users.Take_Load_Problem().empty());
    EXPECT_FALSE(users.Is_Read_Only());
}

// The player's progress outlives the game: a level finished in one run is
// the next level in the following run.
TEST(UsersFileGameTest, ProgressSurvivesARestart)
{
    const std::string home = TestHome::Make_Folder("progress-restart");
    // Level 1-1 lasts about 155 s: 3400 frames of 0.05 s see it accepted.
    GameProcessResult first = Run_Game_Process({"--home", home, "--level", "1-1", "--autoplay", "--seed", "1",
                                                "--fixed-step", "0.05", "--no-draw", "--frames", "3400"});
    ASSERT_EQ(first.exit_code, 0) << first.err;
    ASSERT_TRUE(std::filesystem::exists(home + "farhops_users.dat"));
    GameProcessResult second = Run_Game_Process({"--home", home, "--fixed-step", "0.05", "--no-draw", "--frames", "5"});
    ASSERT_EQ(second.exit_code, 0) << second.err;
    const std::string log = Read_File(home + "system.log");
    EXPECT_NE(log.find("Users info file loaded width version: 6"), std::string::npos);
    EXPECT_NE(log.find("Launching Level (1-2)"), std::string::npos) << "the first level was passed";
}

} // namespace
