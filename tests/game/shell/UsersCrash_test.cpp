#include "engine/core/file/File.h"
#include "engine/platform/os/DirectoryID.h"
#include "game/profiles/LevelsDB.h"
#include "game/profiles/S_UsersManager.h"
#include "game/profiles/User.h"
#include "support/CrashSave.h"
#include "support/GameProcess.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// A save killed at any moment leaves a profiles file that loads, holding the
// state before that save or the one after it (`./run bench crash-save` kills
// it 200 times).
TEST(UsersCrashTest, AKilledSaveLeavesOneWholeStateBehind)
{
    LevelsDB::Get_Instance()->Load_File(FARHOPS_SOURCE_DIR "/data/levels/levels_db.xml", ABSOLUTE_DIRECTORY);
    const CrashSaveTally tally = Run_Crash_Saves("crash_users.dat", 25, 7);
    EXPECT_EQ(tally.kills, 25);
    EXPECT_EQ(tally.loaded, 25) << tally.first_problem;
    EXPECT_EQ(tally.lost, 0);
}

} // namespace

namespace {

namespace fs = std::filesystem;

// Starts the real game headless in `home` and returns its process.
pid_t Start_Game(const std::vector<std::string>& arguments)
{
    const pid_t game = fork();
    if (game == 0) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        std::vector<char*> argv{const_cast<char*>(FARHOPS_BINARY)};
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execv(FARHOPS_BINARY, argv.data());
        _exit(127);
    }
    return game;
}

std::vector<std::string> Quitting_Level(const std::string& home, int level)
{
    return {"--home", home, "--level", "1-" + std::to_string(level), "--autoplay", "--seed", "1",
            "--fixed-step", "0.05", "--no-draw", "--frames", "300"};
}

// Waits until the game's log, past `from`, says the game began its saves at
// exit. False when the game ended (and was reaped) or took too long.
bool Wait_For_Saves(const std::string& log, size_t from, pid_t game)
{
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < limit) {
        std::ifstream file(log, std::ios::binary);
        file.seekg(static_cast<std::streamoff>(from));
        const std::string added((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        if (added.find("Auto saving !!!") != std::string::npos)
            return true;
        int status = 0;
        if (waitpid(game, &status, WNOHANG) == game)
            return false;
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return false;
}

// The profile the home's profiles file holds, read here as the game would;
// null when the file does not load whole.
User* Load_Home_Profile(const std::string& home)
{
    S_UsersManager& users = *S_UsersManager::Get_Instance();
    users.Clear_Users();
    const std::string probe = Get_Path("farhops_crash_probe.dat", SAVED_DATA_DIRECTORY);
    fs::copy_file(home + "farhops_users.dat", probe, fs::copy_options::overwrite_existing);
    fs::remove(probe + ".bak");
    users.Load("crash_probe.dat", "farhops");
    if (!users.Take_Load_Problem().empty() || !users.Has_Current_User())
        return nullptr;
    return &users.Get_Current_User();
}

} // namespace

// The game quits in the middle of levels 1-1 and 1-2 in turn, saving the
// level's session and then the profiles, and is killed with SIGKILL around
// that moment. After each kill the profiles load whole, and the next start
// either continues a session of the very level the profile is at or starts
// that level afresh: never a damaged file, never another level's session.
TEST(UsersCrashTest, AGameKilledWhileSavingLeavesProfilesAndSessionThatAgree)
{
    LevelsDB::Get_Instance()->Load_File(FARHOPS_SOURCE_DIR "/data/levels/levels_db.xml", ABSOLUTE_DIRECTORY);
    const std::string home = TestHome::Make_Folder("crash-game");
    // A first whole run, so that there are profiles to keep.
    int status = 0;
    const pid_t first = Start_Game(Quitting_Level(home, 2));
    ASSERT_EQ(waitpid(first, &status, 0), first);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    std::mt19937 random(11);
    // The saves take some milliseconds with their syncs: a kill this soon
    // after they begin lands in them or just after them.
    std::uniform_int_distribution<int> delay(0, 30000);
    int killed = 0;
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE("run " + std::to_string(i + 1));
        const size_t log_size = Read_File(home + "system.log").size();
        const pid_t game = Start_Game(Quitting_Level(home, 1 + i % 2));
        if (Wait_For_Saves(home + "system.log", log_size, game)) {
            std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
            kill(game, SIGKILL);
            ASSERT_EQ(waitpid(game, &status, 0), game);
            killed += WIFSIGNALED(status) ? 1 : 0;
        }

        const User* profile = Load_Home_Profile(home);
        ASSERT_NE(profile, nullptr) << "the profiles load whole";
        const std::string level =
            std::to_string(profile->Get_CurrentStage()) + "-" + std::to_string(profile->Get_CurrentLevel());
        const std::string check = TestHome::Make_Folder("crash-game-check-" + std::to_string(i));
        for (const fs::directory_entry& entry : fs::directory_iterator(home))
            if (entry.path().extension() == ".dat")
                fs::copy_file(entry.path(), check + entry.path().filename().string());
        // Through the intros and the menu, a frame each, into the level.
        const pid_t next = Start_Game({"--home", check, "--fixed-step", "0.05", "--no-draw", "--frames", "10"});
        ASSERT_EQ(waitpid(next, &status, 0), next);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        const std::string log = Read_File(check + "system.log");
        EXPECT_EQ(log.find("is damaged"), std::string::npos) << log;
        const bool resumed = log.find("Airport: session farhops_save1.dat loaded (level " + level + ",") !=
                             std::string::npos;
        const bool fresh = log.find("Launching Level (" + level + ")") != std::string::npos;
        EXPECT_TRUE(resumed != fresh) << "level " << level << "\n" << log;
    }
    S_UsersManager::Get_Instance()->Clear_Users();
    EXPECT_GT(killed, 0) << "every run ended before its kill";
}
