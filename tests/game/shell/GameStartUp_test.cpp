/*
 * Starts the game on the real data, and on small data folders the test writes, to check how the
 * start-up chooses the language and handles bad configuration values. It also checks that a
 * missing or broken build description stops the start. The language comes from the locale
 * environment the child inherits, so each test sets it with ScopedLang. A player's system.cfg
 * naming a language overrides detection, and the system.cfg written back at exit shows what the
 * run settled on.
 */
#include "support/GameProcess.h"
#include "support/TestHome.h"
#include "support/TextOrder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

// The language the game detects comes from the environment it inherits.
class ScopedLang
{
public:
    // Clears all four locale variables and then sets LANG alone, so an LC_ALL or LC_MESSAGES from
    // the outer environment cannot take precedence over it.
    explicit ScopedLang(const char* lang)
    {
        for (const char* name : {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES"}) {
            const char* value = std::getenv(name);
            // nullopt records a variable that was unset, so the destructor unsets it again rather
            // than setting it to an empty value.
            mSaved.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
            unsetenv(name);
        }
        setenv("LANG", lang, 1);
    }
    // Puts each variable back as it was, whether set or unset.
    ~ScopedLang()
    {
        for (const auto& [name, value] : mSaved)
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> mSaved;
};

void Write(const std::string& path, const std::string& text)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A small data folder: two languages, each with its own language file.
std::string Make_Data(const std::string& name, const std::string& build)
{
    // build.cfg comes from the caller. default.cfg asks for the system's language, and
    // resources.xml picks a language file by language.
    const std::string data = TestHome::Make_Folder(name);
    Write(data + "build.cfg", build);
    Write(data + "default.cfg", R"(<Config Language="DETECT"><Screen FullScreen="False"/></Config>)");
    Write(data + "resources.xml", R"(<Resources>
  <Group Name="FILES">
    <Filename Name="LANGUAGE" File="language/english.xml" Language="ENGLISH"/>
    <Filename Name="LANGUAGE" File="language/french.xml" Language="FRENCH"/>
  </Group>
</Resources>)");
    Write(data + "language/english.xml", R"(<Language><String Name="HELLO">Hello</String></Language>)");
    Write(data + "language/french.xml", R"(<Language><String Name="HELLO">Bonjour</String></Language>)");
    return data;
}

TEST(GameStartUpTest, TheRealDataStartsInOrderAndTheConfigurationIsWrittenAtExit)
{
    ScopedLang lang("tlh_XX.UTF-8");
    const std::string home = TestHome::Make_Folder("startup-real-data");
    GameProcessResult run = Run_Game_Process({"--home", home, "--frames", "3", "--fixed-step", "0.01"});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    // Nothing at all is written to the error stream.
    EXPECT_EQ(run.err, "");

    Expect_In_Order(Read_File(home + "system.log"), {
        "Adding packs\n",
        "S_System::Add_Pack: pack.bin : SUCCESS\n",
        "Available languages:\n",
        " * ENGLISH\n",
        "Initialiting S_GameMain\n",
        // The shipped default.cfg asks for the system's language.
        "Detected os language: ENGLISH\n",
        "ScreenOpenGL Setup\n",
        "ResourceManager::Load -> File: resources.xml, Tags: ",
        ", Language: ENGLISH\n",
        " -> Finish\n",
        "Finished initialiting S_GameMain\n",
        "Entering S_GameMain Main Loop\n",
        "Exiting S_GameMain Main Loop\n",
        "Destroying S_GameMain\n",
        "ResourceManager::Clear\n",
        "ResourceManager::Clear - Finished\n",
        "Finished destroying S_GameMain\n",
        "Destroyed -> S_GameMain\n",
        "Destroyed -> S_LanguageManager\n",
    });
    const std::string config = Read_File(home + "system.cfg");
    // The language the run settled on is saved in the player's configuration.
    EXPECT_NE(config.find("<Config Language=\"ENGLISH\""), std::string::npos) << config;
}

TEST(GameStartUpTest, ThePlayersConfigurationChoosesTheLanguageAndBadValuesNeverStopTheGame)
{
    // The environment says French, but system.cfg already names FRENCH, so no detection takes
    // place.
    ScopedLang lang("fr_FR.UTF-8");
    const std::string data =
        Make_Data("startup-french-data", R"(<Build><Languages List="ENGLISH, FRENCH" Default="ENGLISH"/></Build>)");
    const std::string home = TestHome::Make_Folder("startup-french");
    // ShowTips, Bpp and VSync carry values the game cannot read; each is logged and replaced by
    // its default. A music volume of 0.9 is above the ceiling and comes back as 0.75.
    Write(home + "system.cfg", R"(<Config Language="FRENCH" ShowTips="1">
  <Screen Bpp="thirty-two" FullScreen="False" VSync="sometimes" Renderer="OpenGL"/>
  <Audio Music_Volume="0.9"/>
</Config>)");

    GameProcessResult run =
        Run_Game_Process({"--home", home, "--data", data, "--frames", "2", "--fixed-step", "0.01", "--fullscreen"});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const std::string log = Read_File(home + "system.log");
    Expect_In_Order(log, {
        "Available languages:\n",
        " * ENGLISH\n",
        " * FRENCH\n",
        "Initialiting S_GameMain\n",
        "Value unknow in config file: ShowTips=\"1\"\n",
        "Value unknow in config file: Bpp=\"thirty-two\"\n",
        "Value unknow in config file: VSync=\"sometimes\"\n",
        "ResourceManager::Load -> File: resources.xml, Tags: , Language: FRENCH\n",
        "Finished initialiting S_GameMain\n",
    });
    EXPECT_EQ(log.find("Detected os language"), std::string::npos);

    // Written back: the command line's full screen and the fixed step's lack
    // of vertical sync were for this run only, the music is turned down to
    // its ceiling, and unreadable values became defaults.
    const std::string config = Read_File(home + "system.cfg");
    EXPECT_NE(config.find("Language=\"FRENCH\" ShowTips=\"True\""), std::string::npos) << config;
    EXPECT_NE(config.find("Bpp=\"32\" FullScreen=\"False\" VSync=\"True\" Renderer=\"OpenGL\""), std::string::npos)
        << config;
    EXPECT_NE(config.find("Music_Volume=\"0.750000\""), std::string::npos) << config;
}

TEST(GameStartUpTest, DetectedAndUnavailableLanguagesFallBackToTheFirstOfTheBuild)
{
    ScopedLang lang("de_DE.UTF-8");
    // The list has no Default, so a detected language missing from it (GERMAN from de_DE) falls
    // back to FRENCH, the first listed.
    const std::string data =
        Make_Data("startup-detect-data", R"(<Build><Languages List="FRENCH,ENGLISH"/></Build>)");
    const std::string home = TestHome::Make_Folder("startup-detect");
    GameProcessResult run =
        Run_Game_Process({"--home", home, "--data", data, "--frames", "1", "--fixed-step", "0.01", "--windowed"});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    Expect_In_Order(Read_File(home + "system.log"), {
        "Detected os language: GERMAN\n",
        "Language not available in this build (GERMAN)\n",
        "Setting default language: FRENCH\n",
        "Language: FRENCH\n",
    });
    EXPECT_NE(Read_File(home + "system.cfg").find("Language=\"FRENCH\""), std::string::npos);
}

TEST(GameStartUpTest, AMissingOrEmptyBuildDescriptionStopsTheStartWithItsError)
{
    struct Case
    {
        const char* build;
        const char* error;
    };
    const Case cases[] = {
        {nullptr, "Error: Cannot locate the build info"},
        {"<Build><Languages List=\"\"/></Build>", "Error: No available languages in this build"},
        {"<Build><Extras/></Build>", "Error: Unknow element in Build.cfg file"},
    };
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        // The null case also writes an empty build.cfg and then removes it, so in that case the
        // file is missing altogether.
        const std::string data = Make_Data("startup-broken-data-" + std::to_string(++number), c.build ? c.build : "");
        if (!c.build)
            std::filesystem::remove(data + "build.cfg");
        const std::string home = TestHome::Make_Folder("startup-broken-" + std::to_string(number));
        GameProcessResult run =
            Run_Game_Process({"--home", home, "--data", data, "--frames", "1", "--fixed-step", "0.01"});
        EXPECT_EQ(run.exit_code, 1);
        EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
        const std::string log = Read_File(home + "system.log");
        // Skipping the 7 characters of "Error: " leaves the message the log keeps after "Fatal
        // error: ", e.g. "Cannot locate the build info".
        EXPECT_NE(log.find(std::string("Fatal error: ") + (c.error + 7)), std::string::npos) << log;
        EXPECT_EQ(log.find("Entering S_GameMain Main Loop"), std::string::npos);
        // A start that fails writes no configuration.
        EXPECT_FALSE(std::filesystem::exists(home + "system.cfg"));
    }
}

} // namespace
