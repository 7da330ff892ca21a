// A level in progress kept across runs of the real game: the session saved at
// exit, --resume, damaged session files, and the test mode that saves and
// reloads the running level every frame.

#include "engine/core/archive/ArchiveWriter.h"
#include "engine/core/file/MemoryOutputFile.h"
#include "support/GameProcess.h"
#include "support/TestHome.h"
#include "support/TextOrder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kHeadless = {"--fixed-step", "0.05", "--no-draw", "--seed", "1"};

GameProcessResult Run_Headless(const std::string& home, std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), {"--home", home});
    arguments.insert(arguments.end(), kHeadless.begin(), kHeadless.end());
    return Run_Game_Process(arguments);
}

std::string Session_File(const std::string& home)
{
    for (const fs::directory_entry& entry : fs::directory_iterator(home)) {
        const std::string name = entry.path().filename().string();
        if (std::regex_match(name, std::regex("farhops_save[0-9]+\\.dat")))
            return entry.path().string();
    }
    return "";
}

// "(level 1-1, score 120, 3 airplanes, 31.50 s)" of a save or load line.
std::string Session_Details(const std::string& log, const std::string& line_start)
{
    const size_t line = log.rfind(line_start);
    if (line == std::string::npos)
        return "";
    const size_t open = log.find('(', line);
    const size_t close = log.find(')', open);
    return log.substr(open, close - open + 1);
}

void Write_Bytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A player who quit level 1-1 half way, with the bot serving its airplanes.
class SessionGameTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        sHome = new std::string(TestHome::Make_Folder("session-quit"));
        sQuit = new GameProcessResult(Run_Headless(*sHome, {"--level", "1-1", "--autoplay", "--frames", "900"}));
    }
    static void TearDownTestSuite()
    {
        delete sHome;
        delete sQuit;
    }

    // A copy of the quitting player's folder to resume from.
    static std::string Copy_Of_Quit_Home(const std::string& name)
    {
        const std::string home = TestHome::Make_Folder(name);
        for (const fs::directory_entry& entry : fs::directory_iterator(*sHome))
            if (entry.path().extension() == ".dat")
                fs::copy_file(entry.path(), home + entry.path().filename().string(),
                              fs::copy_options::overwrite_existing);
        return home;
    }

    static std::string* sHome;
    static GameProcessResult* sQuit;
};

std::string* SessionGameTest::sHome = nullptr;
GameProcessResult* SessionGameTest::sQuit = nullptr;

TEST_F(SessionGameTest, QuittingDuringALevelSavesItAndResumingBringsItBackPaused)
{
    ASSERT_EQ(sQuit->exit_code, 0) << sQuit->err;
    const std::string quit_log = Read_File(*sHome + "system.log");
    // The profiles first: the session goes on from what they hold.
    Expect_In_Order(quit_log, {"Auto saving !!!\n", "Saved users info file\n", "Airport: session saved to farhops_save",
                               "Exiting S_GameMain Main Loop\n"});
    const std::string saved = Session_Details(quit_log, "Airport: session saved to");
    ASSERT_NE(Session_File(*sHome), "");

    const std::string home = Copy_Of_Quit_Home("session-resume");
    GameProcessResult resumed = Run_Headless(home, {"--resume", "--frames", "1"});
    ASSERT_EQ(resumed.exit_code, 0) << resumed.err;
    const std::string log = Read_File(home + "system.log");
    Expect_In_Order(log, {"Airport: session farhops_save", "PauseOverlay: the pause overlay would open here\n",
                          "Entering S_GameMain Main Loop\n"});
    EXPECT_EQ(log.find("Launching Level"), std::string::npos) << "the level goes on, it does not start again";
    // Score, level time and every airplane are back as they were saved.
    EXPECT_EQ(Session_Details(log, "Airport: session farhops_save"), saved);
    EXPECT_NE(saved.find("score"), std::string::npos) << saved;
}

TEST_F(SessionGameTest, WithoutASavedLevelResumingStartsTheCurrentLevel)
{
    const std::string home = TestHome::Make_Folder("session-none");
    GameProcessResult run = Run_Headless(home, {"--resume", "--frames", "1"});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    Expect_In_Order(Read_File(home + "system.log"),
                    {"S_GameMain: the player has no saved level to resume\n", "Launching Level (1-1)\n",
                     "LevelIntroDialog: level intro of Stage 1: Canyon Country, level 1\n"});
}

// A damaged session never ends the game: it is put aside, the player is told
// and plays on from the level's start. A session of another build is left
// alone.
TEST_F(SessionGameTest, ADamagedSessionIsPutAsideAndThePlayerPlaysOn)
{
    const std::string original = Read_File(Session_File(*sHome));
    ASSERT_GT(original.size(), 64u);
    std::string flipped = original;
    flipped[flipped.size() / 2] ^= 0x5a;
    std::string garbage(original.size(), '\0');
    for (size_t i = 0; i < garbage.size(); ++i)
        garbage[i] = static_cast<char>((i * 7919u) >> 3);
    // A whole archive, signed by another build of the game.
    MemoryOutputFile other_build;
    {
        ArchiveWriter archive(other_build);
        std::string sign = "farhopz";
        (archive & sign);
        ASSERT_TRUE(archive.Finish());
    }

    struct Case
    {
        const char* name;
        std::string bytes;
        bool damaged;
    };
    const Case cases[] = {
        {"truncated", original.substr(0, original.size() / 2), true},
        {"crc-flipped", flipped, true},
        {"garbage", garbage, true},
        {"empty", "", true},
        {"other-build", std::string(other_build.Get_Bytes().begin(), other_build.Get_Bytes().end()), false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const std::string home = Copy_Of_Quit_Home(std::string("session-damaged-") + test.name);
        const std::string session = Session_File(home);
        Write_Bytes(session, test.bytes);

        GameProcessResult run = Run_Headless(home, {"--resume", "--frames", "2"});
        ASSERT_EQ(run.exit_code, 0) << run.err;
        const std::string log = Read_File(home + "system.log");
        if (test.damaged) {
            Expect_In_Order(log, {"is damaged: ", "moved aside to",
                                  "ERROR_REPORTING_DIALOG.CANNOT_LOAD_SAVED_GAME: Sorry, the saved level could not be "
                                  "loaded.",
                                  "Launching Level (1-1)\n", "Exiting S_GameMain Main Loop\n"});
            EXPECT_NE(run.err.find("Sorry, the saved level could not be loaded."), std::string::npos) << run.err;
            EXPECT_EQ(Read_File(session + ".corrupt"), test.bytes);
        } else {
            Expect_In_Order(log, {"is of another build (farhopz)\n", "Launching Level (1-1)\n"});
            EXPECT_FALSE(fs::exists(session + ".corrupt"));
        }
    }
}

// The developer's test mode saves the running level and reads it back every
// frame; the level must play exactly as without it, and every reload must
// write out the very bytes it read.
TEST(SessionBurningTest, ALevelSavedAndReloadedEveryFramePlaysOnUnchanged)
{
    const std::string plain = TestHome::Make_Folder("session-burn-plain");
    GameProcessResult first = Run_Headless(plain, {"--level", "1-1", "--autoplay", "--result", plain + "result.json"});
    ASSERT_EQ(first.exit_code, 0) << first.err;

    const std::string burnt = TestHome::Make_Folder("session-burn");
    GameProcessResult second = Run_Headless(burnt, {"--level", "1-1", "--autoplay", "--result", burnt + "result.json",
                                           "--console", "BurningSerializationMode 1"});
    ASSERT_EQ(second.exit_code, 0) << second.err;
    const std::string log = Read_File(burnt + "system.log");
    EXPECT_TRUE(fs::exists(burnt + "farhops_saved.dat"));
    EXPECT_EQ(log.find("reloaded session writes"), std::string::npos);
    EXPECT_EQ(log.find("is damaged"), std::string::npos);
    const std::string result = Read_File(plain + "result.json");
    ASSERT_NE(result, "");
    EXPECT_EQ(Read_File(burnt + "result.json"), result);
}

// Nobody serves the airplanes: they circle, lose patience and leave in
// anger, each state saved and reloaded on the way, and the level ends as it
// would have.
TEST(SessionBurningTest, AirplanesLeftAloneSurviveReloadsInEveryStateTheyReach)
{
    const std::string plain = TestHome::Make_Folder("session-alone-plain");
    GameProcessResult first = Run_Headless(plain, {"--level", "1-2", "--result", plain + "result.json"});
    ASSERT_EQ(first.exit_code, 0) << first.err;
    const std::string result = Read_File(plain + "result.json");
    ASSERT_NE(result.find("\"served\": 0, \"lost\": 7"), std::string::npos) << result;

    const std::string burnt = TestHome::Make_Folder("session-alone-burnt");
    GameProcessResult second = Run_Headless(
        burnt, {"--level", "1-2", "--result", burnt + "result.json", "--console", "BurningSerializationMode 1"});
    ASSERT_EQ(second.exit_code, 0) << second.err;
    const std::string log = Read_File(burnt + "system.log");
    EXPECT_EQ(log.find("reloaded session writes"), std::string::npos);
    EXPECT_EQ(log.find("is damaged"), std::string::npos);
    EXPECT_EQ(Read_File(burnt + "result.json"), result);
}

} // namespace
