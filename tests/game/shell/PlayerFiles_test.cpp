// The player's files across runs of the real game: profiles and saved levels
// the game cannot read are never written over, a saved level is continued,
// and saves that fail (a read-only or a full home) are told and logged while
// the game plays on.

#include "engine/core/archive/ArchiveWriter.h"
#include "engine/core/file/File.h"
#include "engine/platform/os/DirectoryID.h"
#include "game/profiles/LevelsDB.h"
#include "game/profiles/S_UsersManager.h"
#include "game/profiles/User.h"
#include "support/GameProcess.h"
#include "support/TestHome.h"
#include "support/TextOrder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::u16string kMarker = u"Marker Zed";
const std::vector<std::string> kHeadless = {"--fixed-step", "0.05", "--no-draw", "--seed", "1"};

GameProcessResult Run_Headless(const std::string& home, std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), {"--home", home});
    arguments.insert(arguments.end(), kHeadless.begin(), kHeadless.end());
    return Run_Game_Process(arguments);
}

void Write_Bytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A profiles file as this build writes it, holding the marker profile.
std::string Marker_Profiles()
{
    LevelsDB::Get_Instance()->Load_File(FARHOPS_SOURCE_DIR "/data/levels/levels_db.xml", ABSOLUTE_DIRECTORY);
    S_UsersManager& users = *S_UsersManager::Get_Instance();
    users.Clear_Users();
    users.Create_User().Set_Name(kMarker);
    EXPECT_TRUE(users.Save("marker.dat", "farhops"));
    users.Clear_Users();
    return Read_File(Get_Path("farhops_marker.dat", SAVED_DATA_DIRECTORY));
}

// An archive this build does not read past its sign (and version): another
// build's or another version's file, the marker behind them.
std::string Foreign_File(const std::string& sign, const int* version)
{
    const std::string path = TestHome::Path() + "foreign.dat";
    {
        std::unique_ptr<File> file = Open_File(path, "wb", ABSOLUTE_DIRECTORY);
        ArchiveWriter archive(*file);
        std::string prefix = sign;
        std::u16string marker = kMarker;
        (archive & prefix);
        if (version) {
            int stored = *version;
            (archive & stored);
        }
        (archive & marker);
        EXPECT_TRUE(archive.Finish());
    }
    return Read_File(path);
}

// Whether a file of the home still holds the marker profile: either the
// original bytes, kept whole, or profiles this build reads with the marker.
bool Home_Keeps_Marker(const std::string& home, const std::string& original)
{
    S_UsersManager& users = *S_UsersManager::Get_Instance();
    for (const fs::directory_entry& entry : fs::directory_iterator(home)) {
        if (!entry.is_regular_file())
            continue;
        const std::string bytes = Read_File(entry.path().string());
        if (bytes == original)
            return true;
        Write_Bytes(Get_Path("farhops_probe.dat", SAVED_DATA_DIRECTORY), bytes);
        users.Clear_Users();
        users.Load("probe.dat", "farhops");
        const bool found = users.Find_User(kMarker) != nullptr;
        users.Clear_Users();
        if (found)
            return true;
    }
    return false;
}

// Each way the profiles file can be there and not read: after two more
// starts the marker profile is still in the home, and the first start told
// the player (and the log) what became of the file.
TEST(PlayerFilesTest, ProfilesTheGameCannotReadSurviveTwoStarts)
{
    const std::string good = Marker_Profiles();
    const int newer = S_UsersManager::Current_File_Version + 1;
    const int older = S_UsersManager::Oldest_Accepted_File_Version - 1;
    const int current = S_UsersManager::Current_File_Version;
    struct Case
    {
        const char* what;
        std::function<void(const std::string& home)> lay;
        std::string original;
        const char* told;
    };
    const Case cases[] = {
        {"a later version", [&](const std::string& h) { Write_Bytes(h + "farhops_users.dat", Foreign_File("farhops", &newer)); },
         Foreign_File("farhops", &newer), "was kept as"},
        {"an earlier version", [&](const std::string& h) { Write_Bytes(h + "farhops_users.dat", Foreign_File("farhops", &older)); },
         Foreign_File("farhops", &older), "was kept as"},
        {"another build", [&](const std::string& h) { Write_Bytes(h + "farhops_users.dat", Foreign_File("otherbuild", &current)); },
         Foreign_File("otherbuild", &current), "was made by another build"},
        {"damaged, with its backup",
         [&](const std::string& h) {
             Write_Bytes(h + "farhops_users.dat", good.substr(0, good.size() / 2));
             Write_Bytes(h + "farhops_users.dat.bak", good);
         },
         good, "it is damaged"},
        {"a folder in its place, with the backup beside",
         [&](const std::string& h) {
             fs::create_directory(h + "farhops_users.dat");
             Write_Bytes(h + "farhops_users.dat.bak", good);
         },
         good, "cannot be read"},
    };
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string home = TestHome::Make_Folder("unread-profiles-" + std::to_string(++number));
        c.lay(home);
        GameProcessResult first = Run_Headless(home, {"--frames", "5"});
        GameProcessResult second = Run_Headless(home, {"--frames", "5"});
        EXPECT_EQ(first.exit_code, 0) << first.err;
        EXPECT_EQ(second.exit_code, 0) << second.err;
        EXPECT_NE(first.err.find(c.told), std::string::npos) << first.err;
        EXPECT_NE(Read_File(home + "system.log").find("S_UsersManager: The players' file"), std::string::npos);
        EXPECT_TRUE(Home_Keeps_Marker(home, c.original));
    }
}

// Another build's session under this build's name goes aside before this
// build's session takes its place.
TEST(PlayerFilesTest, ASessionOfAnotherBuildIsKeptAside)
{
    const std::string home = TestHome::Make_Folder("other-build-session");
    const std::string foreign = Foreign_File("otherbuild", nullptr);
    Write_Bytes(home + "farhops_save1.dat", foreign);
    GameProcessResult first = Run_Headless(home, {"--level", "1-1", "--autoplay", "--frames", "400"});
    GameProcessResult second = Run_Headless(home, {"--level", "1-1", "--autoplay", "--frames", "400"});
    ASSERT_EQ(first.exit_code, 0) << first.err;
    ASSERT_EQ(second.exit_code, 0) << second.err;
    EXPECT_NE(first.err.find("was made by another build of the game; it was kept as"), std::string::npos)
        << first.err;
    EXPECT_EQ(Read_File(home + "farhops_save1.dat.other-build"), foreign);
    EXPECT_NE(Read_File(home + "system.log").find("Airport: session saved to farhops_save1.dat"), std::string::npos);
}

// "(level 1-2, score 120, 3 airplanes, 25.00 s)" of the last such line.
std::string Session_Details(const std::string& log, const std::string& line_start)
{
    const size_t line = log.rfind(line_start);
    if (line == std::string::npos)
        return "";
    const size_t open = log.find('(', line);
    return log.substr(open, log.find(')', open) - open + 1);
}

// A player who closed the window in the middle of level 1-2 and starts the
// game again finds the level as they left it.
TEST(PlayerFilesTest, ANormalStartContinuesTheSavedLevel)
{
    const std::string home = TestHome::Make_Folder("continue-saved-level");
    GameProcessResult quit = Run_Headless(home, {"--level", "1-2", "--autoplay", "--frames", "500"});
    ASSERT_EQ(quit.exit_code, 0) << quit.err;
    const std::string saved = Session_Details(Read_File(home + "system.log"), "Airport: session saved to");
    ASSERT_NE(saved.find("level 1-2"), std::string::npos) << saved;

    const size_t start = Read_File(home + "system.log").size();
    // A plain start: through the intros and the menu, a frame each.
    GameProcessResult again = Run_Headless(home, {"--frames", "10"});
    ASSERT_EQ(again.exit_code, 0) << again.err;
    const std::string log = Read_File(home + "system.log").substr(start);
    EXPECT_EQ(Session_Details(log, "Airport: session farhops_save1.dat loaded"), saved);
    EXPECT_EQ(log.find("Launching Level"), std::string::npos) << "the level goes on, it does not start again";
    EXPECT_NE(Session_Details(log, "Airport: session saved to").find("level 1-2"), std::string::npos);
}

// Runs the game with its home on a tiny file system of its own (64 KB,
// mounted in a private mount namespace), read-only or not; what the home
// held at the end is copied to `after`. False when this machine cannot
// mount one (no root, no user namespaces).
bool Run_On_Tiny_Disk(const std::string& before, const std::string& after, bool read_only,
                      const std::vector<std::string>& arguments, GameProcessResult& result)
{
    const std::string mount_point = TestHome::Make_Folder(fs::path(after).filename().string() + "-mount");
    std::string game = std::string("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '") + FARHOPS_BINARY + "' --home '" +
                       mount_point + "'";
    for (const std::string& argument : arguments)
        game += " '" + argument + "'";
    const std::string out = after + ".out", err = after + ".err", script = after + ".sh";
    std::ofstream(script) << "mount -t tmpfs -o size=64k tmpfs '" << mount_point << "' || exit 99\n"
                          << "cp -a '" << before << ".' '" << mount_point << "/' || exit 99\n"
                          << (read_only ? "mount -o remount,ro '" + mount_point + "' || exit 99\n" : "") << game
                          << " >'" << out << "' 2>'" << err << "'\n"
                          << "status=$?\nmkdir -p '" << after << "'\ncp -a '" << mount_point << "/.' '" << after
                          << "/'\nexit $status\n";
    const std::string command = "if unshare -m true 2>/dev/null; then unshare -m sh '" + script +
                                "'; elif unshare -rm true 2>/dev/null; then unshare -rm sh '" + script +
                                "'; else exit 99; fi";
    const int status = std::system(command.c_str());
    if (!WIFEXITED(status) || WEXITSTATUS(status) == 99)
        return false;
    result.exit_code = WEXITSTATUS(status);
    result.out = Read_File(out);
    result.err = Read_File(err);
    return true;
}

// A read-only home and a full one: the level is played and quit normally,
// the player is told once that their progress could not be saved and
// where, the failure is logged, and the files of the last good save are
// still whole.
TEST(PlayerFilesTest, FailedSavesAreToldAndLoggedAndTheOldFilesStay)
{
    const std::string prepared = TestHome::Make_Folder("tiny-disk-start");
    GameProcessResult played = Run_Headless(prepared, {"--level", "1-1", "--autoplay", "--frames", "400"});
    ASSERT_EQ(played.exit_code, 0) << played.err;
    fs::remove(prepared + "system.log");
    const std::string users = Read_File(prepared + "farhops_users.dat");
    const std::string session = Read_File(prepared + "farhops_save1.dat");
    ASSERT_FALSE(users.empty());
    ASSERT_FALSE(session.empty());

    for (const bool read_only : {true, false}) {
        SCOPED_TRACE(read_only ? "read-only" : "full");
        // A full disk: of the 64 KB, the profiles, the session and the
        // settings take a 4 KB block each, and all but one block of the rest
        // is taken up before the game starts.
        if (!read_only)
            Write_Bytes(prepared + "filler", std::string((16 - 3 - 1) * 4096, 'f'));
        const std::string after = TestHome::Path() + (read_only ? "tiny-read-only" : "tiny-full");
        GameProcessResult run;
        if (!Run_On_Tiny_Disk(prepared, after, read_only, {"--autoplay", "--frames", "400"}, run))
            GTEST_SKIP() << "no private tmpfs can be mounted here";
        EXPECT_EQ(run.exit_code, 0) << run.err;
        const std::string told = "Saving: Your progress could not be saved";
        ASSERT_NE(run.err.find(told), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find(told, run.err.find(told) + 1), std::string::npos) << "told once: " << run.err;
        const std::string log = run.err + Read_File(after + "/system.log");
        EXPECT_NE(log.find("S_GameMain: progress not saved: "), std::string::npos) << log;
        EXPECT_EQ(Read_File(after + "/farhops_users.dat"), users);
        EXPECT_EQ(Read_File(after + "/farhops_save1.dat"), session);
    }
}

} // namespace
