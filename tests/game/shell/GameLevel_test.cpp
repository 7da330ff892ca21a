// The real game going straight into a level from the command line.

#include "support/GameProcess.h"
#include "support/TestHome.h"
#include "support/TextOrder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

const std::string kBuiltData = FARHOPS_BUILD_DIR "/data/";

void Write(const std::string& path, const std::string& text)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

TEST(GameLevelTest, TheFirstLevelStartsAndPlays)
{
    const std::string home = TestHome::Make_Folder("level-1-1");
    GameProcessResult run =
        Run_Game_Process({"--home", home, "--level", "1-1", "--frames", "600", "--fixed-step", "0.02"});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const std::string log = Read_File(home + "system.log");
    Expect_In_Order(log, {
        "Scripting bindings\n",
        "Airport Created\n",
        "Loading Airport scripts\n",
        "Finished initialiting S_GameMain\n",
        "Launching Level (1-1)\n",
        "Entering S_GameMain Main Loop\n",
        "Exiting S_GameMain Main Loop\n",
        "Destroying S_GameMain\n",
        "Destroying Airport\n",
        "Finished destroying Airport\n",
    });
    EXPECT_EQ(log.find("improvements shop"), std::string::npos) << "the first level has no shop";
}

// A stage level file the game cannot read stops the level with its message:
// the player sees it in the error box, the log keeps it, the game fails.
TEST(GameLevelTest, ABrokenStageLevelFileStopsTheLevelWithItsMessage)
{
    if (!std::filesystem::exists(kBuiltData + "pack.bin"))
        GTEST_SKIP() << "the game data is not built";
    const std::string data = TestHome::Make_Folder("level-broken-data");
    std::filesystem::copy_file(kBuiltData + "pack.bin", data + "pack.bin",
                               std::filesystem::copy_options::overwrite_existing);
    std::string levels = Read_File(FARHOPS_SOURCE_DIR "/data/levels/stage_01.xml");
    const size_t side = levels.find("Side=\"LEFT\"");
    ASSERT_NE(side, std::string::npos);
    levels.replace(side, 11, "Side=\"TOP\"");
    Write(data + "levels/stage_01.xml", levels);

    const std::string home = TestHome::Make_Folder("level-broken");
    GameProcessResult run = Run_Game_Process(
        {"--home", home, "--data", data, "--level", "1-1", "--frames", "60", "--fixed-step", "0.02"});
    EXPECT_EQ(run.exit_code, 1) << run.err;
    EXPECT_NE(run.err.find("Error: Side mismatch in Plane in Stage Level file"), std::string::npos) << run.err;
    const std::string log = Read_File(home + "system.log");
    Expect_In_Order(log, {
        "S_GameMain: the level could not be prepared: Side mismatch in Plane in Stage Level file\n",
        "Destroying S_GameMain\n",
        "Finished destroying S_GameMain\n",
    });
    EXPECT_EQ(log.find("Launching Level"), std::string::npos);
    EXPECT_EQ(log.find("Entering S_GameMain Main Loop"), std::string::npos);
}

// Two numbers that name no level are a level the game does not have (exit
// status 1 and its message), however far from a real one they are; only
// text that is not two numbers is a wrong command line (exit status 2).
TEST(GameLevelTest, ALevelTheGameDoesNotHaveIsRefusedAndOnlyAMalformedOneIsAUsageError)
{
    struct Case
    {
        const char* level;
        int exit_code;
        const char* message;
    };
    const Case cases[] = {
        {"1-42", 1, "There is no level 1-42 in this game"},
        {"0-1", 1, "There is no level 0-1 in this game"},
        {"1-0", 1, "There is no level 1-0 in this game"},
        {"100-1", 1, "There is no level 100-1 in this game"},
        {"1-x", 2, "--level needs a stage and a level such as 1-3, not '1-x'"},
        {"3", 2, "--level needs a stage and a level such as 1-3, not '3'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        const std::string home = TestHome::Make_Folder(std::string("level-missing-") + c.level);
        GameProcessResult run =
            Run_Game_Process({"--home", home, "--level", c.level, "--frames", "5", "--fixed-step", "0.02"});
        EXPECT_EQ(run.exit_code, c.exit_code) << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
}

} // namespace
