// Profiles saved while being killed: a child process saves profiles spanning
// several archive blocks over and over, alternating between two states, and
// is killed with SIGKILL at random moments; after each kill the profiles file
// must load and hold one of the two states whole.
//   ./run bench crash-save [KILLS]      last line: kills=... loaded=... lost=...

#include "engine/platform/Platform.h"
#include "engine/platform/os/DirectoryID.h"
#include "game/profiles/LevelsDB.h"
#include "support/CrashSave.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

int main(int argc, char** argv)
{
    const int kills = argc > 1 ? std::atoi(argv[1]) : 200;
    const std::filesystem::path home = std::filesystem::temp_directory_path() / "farhops-bench-crash-save";
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(home);
    Platform::Set_Home_Override(home.string() + "/");
    LevelsDB::Get_Instance()->Load_File(FARHOPS_SOURCE_DIR "/data/levels/levels_db.xml", ABSOLUTE_DIRECTORY);
    const CrashSaveTally tally = Run_Crash_Saves("users.dat", kills, 2026);
    if (!tally.first_problem.empty())
        std::printf("first problem: %s\n", tally.first_problem.c_str());
    std::printf("kills=%d loaded=%d lost=%d\n", tally.kills, tally.loaded, tally.lost);
    return tally.lost == 0 ? 0 : 1;
}
