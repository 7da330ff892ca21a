// How one scene leads to the next once a level is over, through the real
// game: the final report's Continue, the stage summary after a stage's last
// level, and the stage map that starts the level that follows. The dialogs
// stand in for the real ones and say what they do in the log.

#include "support/GameProcess.h"
#include "support/TestHome.h"
#include "support/TextOrder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(SceneSequenceTest, AFinishedLevelLeadsOnThroughTheReportAndTheMap)
{
    struct Case
    {
        const char* what;
        std::vector<std::string> arguments;
        std::initializer_list<const char*> lines;
    };
    const Case cases[] = {
        {"passed with a bar: the next level",
         {"--level", "1-1", "--autoplay"},
         {"LevelIntroDialog: level intro of Stage 1: Canyon Country, level 1\n",
          "FinalReportDialog: results of level 1-1: ", "StageMap: the stage map would open here; level 1-2 follows\n",
          "ImprovementsDialog: the improvements shop of level 1-2 would open here\n", "Launching Level (1-2)\n"}},
        {"left alone, no bar: the same level again",
         {"--level", "1-1"},
         {"FinalReportDialog: results of level 1-1: ", " 0 bars\n",
          "StageMap: the stage map would open here; level 1-1 follows\n", "Launching Level (1-1)\n"}},
        {"the last level built: the stage summary, then that level again",
         {"--level", "1-8", "--autoplay"},
         {"FinalReportDialog: results of level 1-8: ", "StageSummaryDialog: stage 1 passed\n",
          "StageSummaryDialog: stage 1 is the last with levels: its last level again\n",
          "StageMap: the stage map would open here; level 1-8 follows\n", "Launching Level (1-8)\n"}},
    };
    int run_number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string home = TestHome::Make_Folder("scenes-" + std::to_string(++run_number));
        std::vector<std::string> arguments = {"--home", home, "--no-draw", "--fixed-step", "0.05", "--seed", "2",
                                              "--frames", "9000"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const GameProcessResult run = Run_Game_Process(arguments);
        ASSERT_EQ(run.exit_code, 0) << run.err;
        const std::string log = Read_File(home + "system.log");
        Expect_In_Order(log, c.lines);
        // The report is pressed on the frame after it opened, once.
        EXPECT_EQ(Count_Occurrences(log, "FinalReportDialog: results"), Count_Occurrences(log, "StageMap: "));
    }
}

// From start-up to a level: with nothing on the command line the game goes
// through the intros, the loading screen and the main menu; a level left
// mid-play is continued from the menu's Play; the options that name what to
// play skip the menus.
TEST(SceneSequenceTest, StartUpLeadsIntoALevelThroughTheMenusUnlessTheCommandLineNamesIt)
{
    const std::string home = TestHome::Make_Folder("scenes-start");
    const std::vector<std::string> base = {"--home", home, "--no-draw", "--fixed-step", "0.05", "--seed", "3"};
    // The log of one run (the game appends to it).
    const auto run = [&](std::vector<std::string> more) {
        std::vector<std::string> arguments = base;
        arguments.insert(arguments.end(), more.begin(), more.end());
        const std::size_t before = Read_File(home + "system.log").size();
        const GameProcessResult result = Run_Game_Process(arguments);
        EXPECT_EQ(result.exit_code, 0) << result.err;
        return Read_File(home + "system.log").substr(before);
    };

    SCOPED_TRACE("a first start: a profile, the tutorial question's no, the map, level 1-1");
    std::string log = run({"--frames", "200"});
    Expect_In_Order(log, {"Entering SplashScreen\n", "Ignoring splash screens\n", "Exited SplashScreen\n",
                          "LogoIntro: the logo of LUMENFOLD_INTRO would play here\n", "Exited Studio Logo\n",
                          "LoadingScreen: ", "MainMenu: the main menu would open here; pressing Play\n",
                          "made one for the first player\n", "MainMenu: the tutorial question would ask here",
                          "StageMap: level 0-1 is not in this game yet: playing 1-1\n", "Launching Level (1-1)\n",
                          "Auto saving !!!\n"});

    SCOPED_TRACE("the level left mid-play is continued from the menu");
    log = run({"--frames", "100"});
    Expect_In_Order(log, {"Exited Studio Logo\n", "MainMenu: the continue-game question would ask here"});
    EXPECT_EQ(log.find("Launching Level"), std::string::npos) << "a resumed level is not launched anew";
    EXPECT_EQ(log.find("StageMap: "), std::string::npos);

    SCOPED_TRACE("--level and --resume skip the intros and the menus");
    for (const std::vector<std::string>& skip : {std::vector<std::string>{"--resume", "--frames", "20"},
                                                 std::vector<std::string>{"--level", "1-2", "--frames", "20"}}) {
        log = run(skip);
        EXPECT_EQ(log.find("SplashScreen"), std::string::npos) << skip[0];
        EXPECT_EQ(log.find("MainMenu"), std::string::npos) << skip[0];
    }
    EXPECT_NE(log.find("Launching Level (1-2)\n"), std::string::npos);
}
