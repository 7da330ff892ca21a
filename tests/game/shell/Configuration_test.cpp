/*
 * Tests the build description and the player's configuration file: BuildInfo reads the build file
 * from the data folder and hands its default language to a GameConfig, and GameConfig writes and
 * reads its own file, logs each value it cannot use while keeping what it had, fits the window
 * scale and size to the desktop, and trades gameplay switches with console variables. Each test
 * writes its files into a folder of its own and checks the values read back together with the
 * lines added to the log.
 */
#include "engine/core/Exception.h"
#include "engine/core/console/ConsoleVariable.h"
#include "engine/core/math/MathTestSupport.h"
#include "engine/graphics/screen/FrameLayout.h"
#include "engine/platform/Platform.h"
#include "engine/platform/os/DirectoryID.h"
#include "game/shell/BuildInfo.h"
#include "game/shell/GameConfig.h"
#include "support/DataFolderTest.h"
#include "support/GameProcess.h"
#include "support/TestHome.h"
#include "support/TextOrder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

// A folder of its own per test, used as the data folder and for the
// player's files.
class ConfigurationTest : public DataFolderTest
{
protected:
    ConfigurationTest() : DataFolderTest("config-") {}
};

TEST_F(ConfigurationTest, BuildDescriptionGivesItsFieldsAndTheDefaultLanguage)
{
    // Names are matched here without regard to case (build, LANGUAGES, TRUE and true), and each
    // name in List is trimmed, so " ENGLISH ,SPANISH,  GERMAN" gives three clean names.
    Write("build.cfg", R"(<?xml version="1.0"?>
<build StageCount="10" SplashScreen="TRUE" PlayLogs="true" Sign="farhops">
  <Resources Tags="FULL, DEMO"/>
  <LANGUAGES Default="SPANISH" List=" ENGLISH ,SPANISH,  GERMAN" LanguageSelection="true"/>
</build>)");
    BuildInfo build;
    GameConfig config;
    // Without a file name Read looks for build.cfg in the data folder, and it sets the language of
    // the GameConfig it is given from Default.
    build.Read(config);
    EXPECT_EQ(build.Get_Stage_Count(), 10);
    EXPECT_TRUE(build.Get_Splash_Screen());
    EXPECT_TRUE(build.Get_Play_Logs());
    EXPECT_EQ(build.Get_Sign(), "farhops");
    EXPECT_EQ(build.Get_Resource_Tags(), "FULL, DEMO");
    EXPECT_TRUE(build.Get_Language_Selection());
    EXPECT_EQ(build.Get_Available_Languages(), (std::vector<std::string>{"ENGLISH", "SPANISH", "GERMAN"}));
    EXPECT_EQ(config.Get_Language(), "SPANISH");

    // Defaults for whatever is left out; empty names between commas stay.
    Write("plain.cfg", R"(<Build><Languages List="ENGLISH,,FRENCH"/></Build>)");
    BuildInfo plain;
    GameConfig untouched;
    plain.Read(untouched, "plain.cfg");
    // With nothing but a list: 9 stages, no splash, no play logs, the built-in sign and no
    // resource tags.
    EXPECT_EQ(plain.Get_Stage_Count(), 9);
    EXPECT_FALSE(plain.Get_Splash_Screen());
    EXPECT_FALSE(plain.Get_Play_Logs());
    EXPECT_EQ(plain.Get_Sign(), "lumenfold");
    EXPECT_EQ(plain.Get_Resource_Tags(), "");
    EXPECT_EQ(plain.Get_Available_Languages(), (std::vector<std::string>{"ENGLISH", "", "FRENCH"}));
    // No Default leaves the GameConfig at ENGLISH.
    EXPECT_EQ(untouched.Get_Language(), "ENGLISH");

    Write("blank.cfg", R"(<Build><Languages List="  "/></Build>)");
    BuildInfo blank;
    blank.Read(untouched, "blank.cfg");
    // A list of only spaces trims to nothing and gives no names at all, unlike the empty name
    // between two commas above.
    EXPECT_TRUE(blank.Get_Available_Languages().empty());
}

TEST_F(ConfigurationTest, BrokenBuildDescriptionsAreFatal)
{
    struct Case
    {
        const char* document;
        const char* error;
    };
    // The wrong root, an empty document and an unknown child all give the same error, and a bool
    // spelled 1 is refused, though TRUE and true were accepted above.
    const std::vector<Case> cases = {
        {"<Config/>", "Unknow element in Build.cfg file"},
        {"", "Unknow element in Build.cfg file"},
        {"<Build><Resources Tags=\"A\"/><Stages/></Build>", "Unknow element in Build.cfg file"},
        {"<Build SplashScreen=\"1\"/>", "Unrecognized bool value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document);
        Write("build.cfg", c.document);
        BuildInfo build;
        GameConfig config;
        EXPECT_EQ(Error_Of([&] { build.Read(config); }), c.error);
    }
    BuildInfo build;
    GameConfig config;
    // Says where it looked (the packs missing in this process come after).
    const std::string missing = Error_Of([&] { build.Read(config, "missing.cfg"); });
    // rfind with 0 only matches at the start, so this checks that the message begins with the
    // folder that was searched.
    EXPECT_EQ(missing.rfind("Cannot locate the build info: missing.cfg is not in " + mData + " ", 0), 0u) << missing;
}

TEST_F(ConfigurationTest, EveryValueSurvivesAWriteAndARead)
{
    GameConfig written;
    written.Set_Language("GERMAN");
    written.Set_Bpp(16);
    written.Set_FullScreen(true);
    written.Set_VSync(false);
    written.Set_Renderer(RENDERER_OPENGL);
    // Small enough for any desktop: a larger scale is fitted to the desktop.
    written.Set_Window_Scale(1);
    written.Set_Window_Size({1000, 700});
    written.Set_Audio_Device(GameConfig::AUDIO_OPENAL);
    written.Set_Music_Volume(0.25f);
    written.Set_Music_Muted(true);
    written.Set_SFX_Volume(0.75f);
    written.Set_SFX_Muted(true);
    written.Set_Show_Tips(false);
    written.Set_Bubble_Clicking(false);
    written.Set_Custom_Cursor(false);
    written.Set_Flashing(false);
    ASSERT_TRUE(written.Write(mData + "system.cfg", ABSOLUTE_DIRECTORY));
    // No temporary file named after the configuration may be left once Write has returned.
    EXPECT_FALSE(std::filesystem::exists(mData + "system.cfg.tmp"));

    GameConfig read;
    ASSERT_TRUE(read.Read(mData + "system.cfg", ABSOLUTE_DIRECTORY));
    EXPECT_EQ(read.Get_Language(), "GERMAN");
    EXPECT_EQ(read.Get_Bpp(), 16);
    EXPECT_TRUE(read.Get_FullScreen());
    EXPECT_FALSE(read.Get_VSync());
    EXPECT_EQ(read.Get_Renderer(), RENDERER_OPENGL);
    EXPECT_EQ(read.Get_Window_Scale(), 1);
    EXPECT_EQ(read.Get_Window_Size(), Vector2i(1000, 700));
    EXPECT_EQ(read.Get_Audio_Device(), GameConfig::AUDIO_OPENAL);
    // EXPECT_FLOAT_EQ allows a few units of rounding in the last place, so the volumes need not
    // come back bit for bit.
    EXPECT_FLOAT_EQ(read.Get_Music_Volume(), 0.25f);
    EXPECT_TRUE(read.Get_Music_Muted());
    EXPECT_FLOAT_EQ(read.Get_SFX_Volume(), 0.75f);
    EXPECT_TRUE(read.Get_SFX_Muted());
    EXPECT_FALSE(read.Get_Show_Tips());
    EXPECT_FALSE(read.Get_Bubble_Clicking());
    EXPECT_FALSE(read.Get_Custom_Cursor());
    EXPECT_FALSE(read.Get_Flashing());

    // Bools are written capitalised, and a renderer without a name as
    // an empty text (read back as unknown: the previous renderer stays).
    const std::string text = Read_File(mData + "system.cfg");
    // Language and ShowTips are the first attributes of the root, written in that order.
    EXPECT_NE(text.find("<Config Language=\"GERMAN\" ShowTips=\"False\""), std::string::npos) << text;
    written.Set_Renderer(RENDERER_DIRECT3D9);
    ASSERT_TRUE(written.Write(mData + "system.cfg", ABSOLUTE_DIRECTORY));
    EXPECT_NE(Read_File(mData + "system.cfg").find("Renderer=\"\""), std::string::npos);
    GameConfig renderer_kept;
    // Set to OPENGL before the read, so a renderer kept from before can be told from one set by
    // the file.
    renderer_kept.Set_Renderer(RENDERER_OPENGL);
    ASSERT_TRUE(renderer_kept.Read(mData + "system.cfg", ABSOLUTE_DIRECTORY));
    EXPECT_EQ(renderer_kept.Get_Renderer(), RENDERER_OPENGL);
}

TEST_F(ConfigurationTest, UnreadableValuesAreLoggedAndTheDefaultsKept)
{
    // Later elements of the same name overwrite earlier ones: Bpp "abc" and "17" are refused and "
    // 24 " is trimmed to 24; Scale 99 gives way to 1; SFX_Volume 1.5 is out of range, then 0.5e0
    // is taken; "opengl" in lower case is accepted and "Vulkan" then leaves it. Values refused
    // everywhere keep their defaults: ShowTips true, CustomCursor true, Music_Volume 0.5, and the
    // default audio device in place of SDL.
    Write("system.cfg", R"(<CONFIG Language="FRENCH" ShowTips="0" Flashing="false" CustomCursor="">
  <Screen Bpp="abc" FullScreen="no" VSync="FALSE" Renderer="opengl" Scale="99"/>
  <Screen Bpp="17"/>
  <Screen Bpp=" 24 " Scale="1"/>
  <Audio Device="SDL" SFX_Volume="1.5" Music_Volume="loud" Music_Muted="TRUE"/>
  <Audio SFX_Volume="0.5e0" Music_Volume="nan"/>
  <Video Gamma="2"/>
  <Screen Renderer="Vulkan"/>
</CONFIG>)");
    GameConfig config;
    ASSERT_TRUE(config.Read("system.cfg", RESOURCES_DIRECTORY));
    EXPECT_EQ(config.Get_Language(), "FRENCH");
    EXPECT_TRUE(config.Get_Show_Tips());
    EXPECT_FALSE(config.Get_Flashing());
    EXPECT_TRUE(config.Get_Custom_Cursor());
    EXPECT_EQ(config.Get_Bpp(), 24);
    EXPECT_FALSE(config.Get_FullScreen());
    EXPECT_FALSE(config.Get_VSync());
    EXPECT_EQ(config.Get_Renderer(), RENDERER_OPENGL);
    EXPECT_EQ(config.Get_Window_Scale(), 1);
    EXPECT_EQ(config.Get_Audio_Device(), GameConfig::AUDIO_DEFAULT);
    EXPECT_FLOAT_EQ(config.Get_SFX_Volume(), 0.5f);
    EXPECT_FLOAT_EQ(config.Get_Music_Volume(), 0.5f);
    EXPECT_TRUE(config.Get_Music_Muted());
    // One log line per refused value, in the order the file holds them; Music_Muted="TRUE",
    // VSync="FALSE" and Flashing="false" are absent because they are accepted.
    Expect_In_Order(New_Log(), {
        "Value unknow in config file: ShowTips=\"0\"\n",
        "Value unknow in config file: CustomCursor=\"\"\n",
        "Value unknow in config file: Bpp=\"abc\"\n",
        "Value unknow in config file: FullScreen=\"no\"\n",
        "Value unknow in config file: Scale=\"99\"\n",
        "Value unknow in config file: Bpp=\"17\"\n",
        "Audio device unknow in config file: SDL\n",
        "Value unknow in config file: SFX_Volume=\"1.5\"\n",
        "Value unknow in config file: Music_Volume=\"loud\"\n",
        "Value unknow in config file: Music_Volume=\"nan\"\n",
        "Element unknow in config file: Video\n",
        "Renderer unknow in config file: Vulkan\n",
    });
}

TEST_F(ConfigurationTest, AFileThatIsNotAConfigurationChangesNothing)
{
    Write("other.cfg", R"(<Settings Language="GERMAN"><Screen Bpp="16"/></Settings>)");
    Write("garbage.cfg", "\x01\x02 not xml at all");
    GameConfig config;
    // A well-formed file under another root still reads as a success but sets nothing and logs its
    // root as unknown; text that is not XML and a missing file both fail.
    EXPECT_TRUE(config.Read("other.cfg", RESOURCES_DIRECTORY));
    EXPECT_FALSE(config.Read("garbage.cfg", RESOURCES_DIRECTORY));
    EXPECT_FALSE(config.Read("missing.cfg", RESOURCES_DIRECTORY));
    EXPECT_EQ(config.Get_Language(), "ENGLISH");
    // The defaults: ENGLISH, 32 bits and a window.
    EXPECT_EQ(config.Get_Bpp(), 32);
    EXPECT_FALSE(config.Get_FullScreen());
    EXPECT_NE(New_Log().find("Element unknow in config file: Settings\n"), std::string::npos);

    // Nowhere to write: logged, and the game goes on.
    EXPECT_FALSE(config.Write(mData + "no/such/folder/system.cfg", ABSOLUTE_DIRECTORY));
    EXPECT_NE(New_Log().find("Cannot save config\n"), std::string::npos);
}

TEST_F(ConfigurationTest, AWindowScaleLargerThanTheDesktopIsBroughtDown)
{
    int width = 0, height = 0;
    Platform::Get_Desktop_Mode(&width, &height, nullptr, nullptr);
    ASSERT_GT(width, 0) << "the tests run with a (headless) display";
    // The expected scale comes from the same fitting function, for a base size of 800 x 600 on
    // this desktop; the assertion below makes sure 16 really is too large, or the test would prove
    // nothing.
    const int fitting = FrameLayout::Fitting_Window_Scale(16, width, height, 800, 600);
    ASSERT_LT(fitting, 16);

    Write("system.cfg", R"(<Config><Screen Scale="16"/></Config>)");
    GameConfig config;
    ASSERT_TRUE(config.Read("system.cfg", RESOURCES_DIRECTORY));
    // The scale is brought down to the fitting one, and the log gives the scale asked for, the
    // desktop size and the scale used.
    EXPECT_EQ(config.Get_Window_Scale(), fitting);
    EXPECT_NE(New_Log().find("Scale 16 in config file does not fit the desktop (" + std::to_string(width) + " x " +
                             std::to_string(height) + "): " + std::to_string(fitting) + "\n"),
              std::string::npos);

    // 0 asks for the default size, which the screen works out itself.
    Write("system.cfg", R"(<Config><Screen Scale="0"/></Config>)");
    ASSERT_TRUE(config.Read("system.cfg", RESOURCES_DIRECTORY));
    // 0 is kept as it is, not fitted.
    EXPECT_EQ(config.Get_Window_Scale(), 0);
}

// The size the player left the window at comes back, brought down to a
// desktop that has since become smaller; a damaged size opens the window at
// the default size (the scale's) instead of an unusable one.
TEST_F(ConfigurationTest, ARememberedWindowSizeIsFittedToTheDesktopAndADamagedOneIsDropped)
{
    struct Case
    {
        const char* attributes;
        Vector2i size;
        const char* logged;
    };
    // The headless desktop is 1024 x 768.
    const Case cases[] = {
        {R"(WindowWidth="1000" WindowHeight="700")", {1000, 700}, ""},
        {R"(WindowWidth=" 400" WindowHeight="300")", {400, 300}, ""},
        {R"(WindowWidth="0" WindowHeight="0")", {0, 0}, ""},
        {R"(WindowWidth="1920" WindowHeight="700")", {1024, 700},
         "Window size 1920 x 700 in config file does not fit the desktop (1024 x 768): 1024 x 700\n"},
        {R"(WindowWidth="12800" WindowHeight="9600")", {1024, 768}, "does not fit the desktop"},
        {R"(WindowWidth="12801" WindowHeight="700")", {0, 0}, "Window size damaged in config file"},
        {R"(WindowWidth="399" WindowHeight="700")", {0, 0}, "Window size damaged in config file"},
        {R"(WindowWidth="1000" WindowHeight="-700")", {0, 0}, "Window size damaged in config file"},
        {R"(WindowWidth="wide" WindowHeight="700")", {0, 0}, "Window size damaged in config file"},
        {R"(WindowWidth="1000")", {0, 0}, "Window size damaged in config file"},
        {R"(WindowWidth="0" WindowHeight="700")", {0, 0}, "Window size damaged in config file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes);
        Write("system.cfg", std::string("<Config><Screen Scale=\"1\" ") + c.attributes + "/></Config>");
        GameConfig config;
        // 640 x 480 before the read shows that a damaged size replaces the old size with 0 x 0
        // instead of keeping it.
        config.Set_Window_Size({640, 480});
        ASSERT_TRUE(config.Read("system.cfg", RESOURCES_DIRECTORY));
        EXPECT_EQ(config.Get_Window_Size(), c.size);
        // The scale is read on its own and stays 1 whatever happens to the size.
        EXPECT_EQ(config.Get_Window_Scale(), 1);
        const std::string log = New_Log();
        // An empty expected text means no line about the window size may appear at all.
        if (*c.logged)
            EXPECT_NE(log.find(c.logged), std::string::npos) << log;
        else
            EXPECT_EQ(log.find("Window size"), std::string::npos) << log;
    }
    // A file from before sizes were remembered keeps the size there was.
    Write("system.cfg", R"(<Config><Screen Scale="1"/></Config>)");
    GameConfig config;
    config.Set_Window_Size({640, 480});
    ASSERT_TRUE(config.Read("system.cfg", RESOURCES_DIRECTORY));
    EXPECT_EQ(config.Get_Window_Size(), Vector2i(640, 480));
}

TEST_F(ConfigurationTest, GameplaySwitchesTravelThroughTheirConsoleVariables)
{
    ConsoleVariable<bool> flashing{u"Flashing", true};
    ConsoleVariable<bool> custom_cursor{u"Cursor.Custom", true};
    GameConfig config;
    config.Set_Flashing(false);
    config.Set_Custom_Cursor(false);
    // Apply_Switches copies the record's switches into the console variables named Flashing and
    // Cursor.Custom.
    config.Apply_Switches();
    EXPECT_FALSE(flashing.value);
    EXPECT_FALSE(custom_cursor.value);

    flashing.value = true;
    // Take_Switches copies the variables back: Flashing becomes true from its variable, and the
    // cursor stays false because its variable still holds the false pushed above.
    config.Take_Switches();
    EXPECT_TRUE(config.Get_Flashing());
    EXPECT_FALSE(config.Get_Custom_Cursor());
    // Without a variable the record keeps its own value.
    config.Set_Bubble_Clicking(false);
    config.Take_Switches();
    EXPECT_FALSE(config.Get_Bubble_Clicking());
}

} // namespace
