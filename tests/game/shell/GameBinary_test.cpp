/*
 * Runs the built game binary as a child process and checks what it leaves behind. The checks cover
 * the ordered start and shut-down lines in system.log, the single-instance lock, the answers to
 * --version, --help and an unknown option, a clean end on SIGTERM, and a start refused over a
 * damaged pack. Each test passes its own home folder from TestHome, so the log and lock file a
 * test reads are the ones its own run wrote.
 */
#include "engine/platform/Platform.h"
#include "engine/platform/SingleInstanceLock.h"
#include "support/GameProcess.h"
#include "support/TestHome.h"
#include "support/TextOrder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

TEST(GameBinaryTest, RunsFramesAndLogsStartAndShutDownInOrder)
{
    std::string home = TestHome::Make_Folder("run-frames");
    GameProcessResult run = Run_Game_Process({"--home", home, "--frames", "30", "--fixed-step", "0.01"});
    ASSERT_EQ(run.exit_code, 0) << run.err;

    std::string log = Read_File(home + "system.log");
    // The pieces must appear in this order. Those with no closing newline are the start of a line
    // whose rest depends on the machine.
    Expect_In_Order(log, {
        "S_System::Solve_Dependencies()\n",
        "Instantiated -> S_ConsoleFunctionsRegistry\n",
        "Instantiated -> S_System\n",
        "S_GameMain::Solve_Dependencies()\n",
        "Setting minimal clock period to ",
        "Performance Counter available: ",
        "Instantiated -> S_GameMain\n",
        "Tarmacade 2: Farhops Version 593 \n",
        "RELEASE Build\n",
        "Retrieving system info\n",
        " > Os Version: ",
        " > OS Language: ",
        " > DDraw memory available: -1\n",
        " > Desktop set: ",
        "Adding packs\n",
        "S_System::Add_Pack: pack.bin : SUCCESS\n",
        "Initialiting S_GameMain\n",
        "Finished initialiting S_GameMain\n",
        "Entering S_GameMain Main Loop\n",
        "Auto saving !!!\n",
        "Exiting S_GameMain Main Loop\n",
        "Destroying S_GameMain\n",
        "Finished destroying S_GameMain\n",
        "Destroyed -> S_GameMain\n",
        "Destroyed -> S_System\n",
        "Destroyed -> S_ConsoleFunctionsRegistry\n",
    });
    // The log closes with a separator, the time and "~".
    const std::string ending = "\n-------------------------------------------\n";
    size_t last = log.rfind(ending);
    ASSERT_NE(last, std::string::npos);
    EXPECT_GT(last, log.find("Destroyed -> S_ConsoleFunctionsRegistry\n"));
    // The last three characters are the closing "~" and two newlines.
    EXPECT_EQ(log.substr(log.size() - 3), "~\n\n");
    // Nothing left behind in the player's folders by a clean exit.
    EXPECT_FALSE(std::filesystem::exists(home + "Tarmacade-2--Farhops.lock"));
}

TEST(GameBinaryTest, SecondCopyIsTurnedAwayWithAMessage)
{
    std::string home = TestHome::Make_Folder("second-copy");
    // Keeps the test process's own home, so that it can be put back once the lock has been taken
    // inside the game's home.
    std::string lock_owner_home = TestHome::Path();
    // The test holds the lock the running game would hold.
    Platform::Set_Home_Override(home);
    // Taken while the home override points at the game's folder, this lock is the one the child
    // looks for, and this test process holds it.
    SingleInstanceLock running("Tarmacade 2: Farhops");
    Platform::Set_Home_Override(lock_owner_home);
    ASSERT_TRUE(running.Is_First_Instance());

    // The running copy's log is its own: the second copy writes nothing there.
    std::ofstream(home + "system.log") << "the running copy's log\n";

    GameProcessResult run = Run_Game_Process({"--home", home, "--frames", "5", "--fixed-step", "0.01"});
    // A refused start ends with status 1.
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_NE(run.err.find("Cannot run :(: There is already one instance of Tarmacade 2: Farhops. "
                           "If you want to open a new instance, please close the other one first"),
              std::string::npos)
        << run.err;
    // The second copy left the running copy's log exactly as the test wrote it.
    EXPECT_EQ(Read_File(home + "system.log"), "the running copy's log\n");
    // Nor does it take the running copy's lock file away.
    EXPECT_TRUE(std::filesystem::exists(home + "Tarmacade-2--Farhops.lock"));
}

TEST(GameBinaryTest, CommandLineAnswers)
{
    GameProcessResult version = Run_Game_Process({"--version"});
    EXPECT_EQ(version.exit_code, 0);
    // rfind from position 0 matches only at the start, so the output must begin with this line.
    EXPECT_EQ(version.out.rfind("Tarmacade 2: Farhops 593\n", 0), 0u) << version.out;

    GameProcessResult help = Run_Game_Process({"--help"});
    EXPECT_EQ(help.exit_code, 0);
    EXPECT_NE(help.out.find("--fixed-step"), std::string::npos);

    GameProcessResult wrong = Run_Game_Process({"--warp-speed"});
    // An unknown option ends with status 2.
    EXPECT_EQ(wrong.exit_code, 2);
    EXPECT_NE(wrong.err.find("unknown option '--warp-speed'"), std::string::npos) << wrong.err;
}

TEST(GameBinaryTest, EndsCleanlyWhenTheDesktopAsksItToQuit)
{
    std::string home = TestHome::Make_Folder("terminate");
    // Forked and exec'd here, so that the test holds the child's pid and can send it a signal.
    pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
        // Offscreen video and dummy audio let the game run with no display and no sound device.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        execl(FARHOPS_BINARY, FARHOPS_BINARY, "--home", home.c_str(), static_cast<char*>(nullptr));
        // Reached only if exec fails. _exit ends the child without running the test process's exit
        // handlers.
        _exit(127);
    }
    // Wait until the loop runs, then ask it to stop as a session logout would.
    for (int i = 0; i < 500 && Read_File(home + "system.log").find("Entering S_GameMain Main Loop") == std::string::npos; ++i)
        usleep(10000);
    // Sent even if the wait ran out after 500 tries of 10 ms, about 5 s.
    kill(game, SIGTERM);
    int status = 0;
    ASSERT_EQ(waitpid(game, &status, 0), game);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    std::string log = Read_File(home + "system.log");
    EXPECT_NE(log.find("Exiting S_GameMain Main Loop\n"), std::string::npos);
    EXPECT_EQ(log.substr(log.size() - 3), "~\n\n");
}

TEST(GameBinaryTest, ADamagedPackStopsTheStartWithItsError)
{
    std::string home = TestHome::Make_Folder("damaged-pack");
    std::string data = TestHome::Make_Folder("damaged-pack-data");
    // A pack.bin that is not a valid pack, so adding it fails on its header.
    FILE* pack = std::fopen((data + "pack.bin").c_str(), "wb");
    ASSERT_NE(pack, nullptr);
    std::fputs("\x0e\0\0\0NOT A PACK FILE", pack);
    std::fclose(pack);

    GameProcessResult run = Run_Game_Process({"--home", home, "--data", data, "--frames", "3", "--fixed-step", "0.01"});
    EXPECT_EQ(run.exit_code, 1);
    const std::string message = "The resource pack " + data + "pack.bin is damaged (bad header)";
    EXPECT_NE(run.err.find("Error: " + message), std::string::npos) << run.err;
    const std::string log = Read_File(home + "system.log");
    EXPECT_NE(log.find("Fatal error: " + message), std::string::npos) << log;
    // The start stops before the main loop.
    EXPECT_EQ(log.find("Entering S_GameMain Main Loop"), std::string::npos);
}
