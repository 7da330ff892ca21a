#include "support/GameProcess.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

void Write(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// What a damaged download, a full disk or a stray edit leaves of the built
// pack; the game must say which file is wrong and how, not that it is absent.
TEST(StartUpFilesTest, ADamagedOrMissingPackIsReportedWithItsPathAndReason)
{
    const std::string pack = Read_File(FARHOPS_BUILD_DIR "/data/pack.bin");
    ASSERT_GT(pack.size(), 18u) << "the data is built before the tests";
    struct Case
    {
        const char* what;
        std::string bytes; // the pack.bin written into the data folder
        std::string error; // after the data folder's path
    };
    const Case cases[] = {
        {"cut by one byte", pack.substr(0, pack.size() - 1), "pack.bin is damaged (truncated): the entry at byte "},
        {"trailing garbage", pack + "GARBAGE AFTER THE LAST ENTRY",
         "pack.bin is damaged (directory out of range): the entry at byte " + std::to_string(pack.size()) +
             " has a name of "},
        {"wrong header", pack.substr(0, 4) + "RESOURCES JUNK" + pack.substr(18),
         "pack.bin is damaged (bad header): it does not begin with the text \"RESOURCES PACK\""},
        {"missing", "", "pack.bin)"},
    };
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string data = TestHome::Make_Folder("damaged-pack-data-" + std::to_string(++number));
        if (!c.bytes.empty())
            Write(data + "pack.bin", c.bytes);
        const std::string home = TestHome::Make_Folder("damaged-pack-" + std::to_string(number));
        GameProcessResult run =
            Run_Game_Process({"--home", home, "--data", data, "--frames", "1", "--fixed-step", "0.01"});
        const std::string expected = c.bytes.empty() ? "Error: Cannot locate the build info: build.cfg is not in " +
                                                           data + " and the resource pack pack.bin is missing " +
                                                           "(looked for at " + data + c.error
                                                     : "Error: The resource pack " + data + c.error;
        EXPECT_NE(run.err.find(expected), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("not found"), std::string::npos) << run.err;
        EXPECT_EQ(Read_File(home + "system.log").find("Entering S_GameMain Main Loop"), std::string::npos);
    }
}

// The settings file is the player's: what it leaves out takes the default,
// and the default is a window, whatever else the file holds.
TEST(StartUpFilesTest, ASettingsFileWithoutAScreenModeStartsInAWindow)
{
    const char* const files[] = {
        "<Config/>",
        "<Other/>",
        "<Config><Screen/></Config>",
        "<Config Language=\"ENGLISH\"><Audio Music_Muted=\"True\"/></Config>",
        "\x01\x02 not a settings file",
    };
    int number = 0;
    for (const char* file : files) {
        SCOPED_TRACE(file);
        const std::string home = TestHome::Make_Folder("partial-settings-" + std::to_string(++number));
        Write(home + "system.cfg", file);
        GameProcessResult run = Run_Game_Process({"--home", home, "--frames", "2", "--fixed-step", "0.01"});
        ASSERT_EQ(run.err, "");
        const std::string log = Read_File(home + "system.log");
        EXPECT_NE(log.find(" > windowed: "), std::string::npos) << log;
        EXPECT_EQ(log.find(" > full screen"), std::string::npos) << log;
        const std::string written = Read_File(home + "system.cfg");
        EXPECT_NE(written.find("FullScreen=\"False\""), std::string::npos) << written;
    }
}

// A scale written on a large desktop (or by hand) must not open a window
// many times the size of this one: every frame would cost its pixels.
TEST(StartUpFilesTest, TheSettingsWindowScaleIsLimitedToTheDesktop)
{
    const std::string home = TestHome::Make_Folder("huge-scale");
    Write(home + "system.cfg", "<Config><Screen FullScreen=\"False\" Scale=\"16\"/></Config>");
    GameProcessResult run = Run_Game_Process({"--home", home, "--frames", "2", "--fixed-step", "0.01"});
    ASSERT_EQ(run.err, "");
    // The headless display is 1024 x 768: the frame fits once.
    const std::string log = Read_File(home + "system.log");
    EXPECT_NE(log.find("Scale 16 in config file does not fit the desktop (1024 x 768): 1\n"), std::string::npos)
        << log;
    EXPECT_NE(log.find(" > windowed: 800 x 600\n"), std::string::npos) << log;

    // The command line's scale is the player's choice for this run.
    const std::string asked = TestHome::Make_Folder("asked-scale");
    run = Run_Game_Process({"--home", asked, "--frames", "1", "--fixed-step", "0.01", "--scale", "2"});
    ASSERT_EQ(run.err, "");
    EXPECT_NE(Read_File(asked + "system.log").find(" > windowed: 1600 x 1200\n"), std::string::npos);
}

// The window opens at the size the player left it at, and a run that does
// not resize it leaves that size in the settings, even when the command
// line asked for another size for this run.
TEST(StartUpFilesTest, TheWindowOpensAtTheSizeThePlayerLeftIt)
{
    const std::string home = TestHome::Make_Folder("window-size");
    Write(home + "system.cfg", "<Config><Screen FullScreen=\"False\" WindowWidth=\"1000\" WindowHeight=\"700\"/></Config>");
    struct Run
    {
        std::vector<std::string> extra;
        const char* opened;
    };
    const Run runs[] = {
        {{}, " > windowed: 1000 x 700\n"},
        {{"--scale", "1"}, " > windowed: 800 x 600\n"},
    };
    for (const Run& r : runs) {
        SCOPED_TRACE(r.opened);
        std::vector<std::string> arguments = {"--home", home, "--frames", "2", "--fixed-step", "0.01"};
        arguments.insert(arguments.end(), r.extra.begin(), r.extra.end());
        GameProcessResult run = Run_Game_Process(arguments);
        ASSERT_EQ(run.err, "");
        EXPECT_NE(Read_File(home + "system.log").find(r.opened), std::string::npos);
        const std::string written = Read_File(home + "system.cfg");
        EXPECT_NE(written.find("WindowWidth=\"1000\" WindowHeight=\"700\""), std::string::npos) << written;
    }
}

} // namespace
