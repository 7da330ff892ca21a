/*
 * Checks the engine services scripts reach through globals: resource getters that stop the script
 * on unloaded, unknown or wrong-kind names, texts and currency from the language manager, key and
 * mouse state from the fixture's keyboard and mouse, globals whose service was not given, and
 * sound lines and handles. Each test fills only the services it needs and rebuilds the host with
 * Make_Host.
 */
#include "ScriptFixture.h"

#include "engine/audio/Line.h"
#include "engine/audio/Mixer.h"
#include "engine/core/language/S_LanguageManager.h"
#include "engine/graphics/image/Image.h"
#include "engine/input/InputEvent.h"
#include "engine/input/ScanCode.h"
#include "engine/platform/Platform.h"
#include "engine/platform/os/DirectoryID.h"
#include "engine/resource/ResourceManager.h"
#include "support/TestHome.h"

#include <filesystem>
#include <fstream>

namespace {

using namespace AngelScript;
using Lines = std::vector<std::string>;
using EngineServices = ScriptFixture;

// Makes the parent folders first and writes in binary so the text lands byte for byte.
void Write(const std::string& path, const std::string& text)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

TEST_F(EngineServices, ResourceGettersStopTheScriptInsteadOfAnsweringNothing)
{
    const std::string data = TestHome::Make_Folder("script-services-resources");
    // BOX sits in PICTURES, not loaded yet; TABLE only names a file.
    Write(data + "resources.xml", R"(<Resources>
  <Group Name="PICTURES">
    <Atlas Name="ATLAS" Width="64" Height="64">
      <Surface Name="BOX" File="box.png"/>
    </Atlas>
  </Group>
  <Group Name="DATA">
    <Filename Name="TABLE" File="tables/table.xml"/>
  </Group>
</Resources>)");
    Image picture(6, 4, 32);
    picture.Create_Overlay(Box2i(0, 0, 6, 4)).Clear(Color(1, 0, 0, 1));
    ASSERT_TRUE(picture.Save(data + "box.png", ABSOLUTE_DIRECTORY, 100));
    Platform::Set_Data_Directory(data);
    ResourceManager resources;
    resources.Load(nullptr, "resources.xml", "", std::nullopt);
    ScriptServices services = Services();
    services.resources = &resources;
    Make_Host(std::move(services));

    // The surface is known but not loaded, so the getter stops the script with this text instead
    // of handing back null.
    EXPECT_EQ(Run(R"(void main() { sResourceManager.Get_Surface("BOX"); })"),
              "Resource not loaded: BOX");
    EXPECT_NE(Run(R"(void main() { sResourceManager.Get_Surface("NONE"); })"), "");
    // A surface's name asked for as a font also stops the script.
    EXPECT_NE(Run(R"(void main() { sResourceManager.Get_CachedFontTT("BOX"); })"), "");
    EXPECT_NE(Run(R"(void main() { sResourceManager.Get_FileName("NOWHERE"); })"), "");
    // Loading PICTURES lets the same getter succeed, its clip's x2 and y2 matching the 6 by 4
    // picture; TABLE's file name comes back though DATA was never loaded.
    resources.Load_Group("PICTURES");
    EXPECT_EQ(Printed_By(R"(
        void main()
        {
            Surface@ s = sResourceManager.Get_Surface("BOX");
            Box2i clip = s.Get_Clip();
            say(s.Get_Width() + " " + s.Get_Height() + " " + clip.x2 + " " + clip.y2);
            say(sResourceManager.Get_FileName("TABLE"));
        })"),
              (Lines{"6 4 6 4", "tables/table.xml"}));
    Platform::Set_Data_Directory("");
}

TEST_F(EngineServices, TextsComeFromTheLanguageManager)
{
    const std::string data = TestHome::Make_Folder("script-services-language");
    Write(data + "english.xml", R"(<Language><String Name="HELLO">Hi there</String></Language>)");
    Platform::Set_Data_Directory(data);
    // The manager is one shared instance, so the test clears it at the end.
    S_LanguageManager& language = *S_LanguageManager::Get_Instance();
    language.Load("english.xml");
    ScriptServices services = Services();
    services.language = &language;
    Make_Host(std::move(services));

    // Query answers null for a missing name where Get stops the script; Format_Currency writes
    // into the wstring passed to it.
    EXPECT_EQ(Printed_By(R"(
        void main()
        {
            say(sLanguageManager.Get("HELLO"));
            say(B(sLanguageManager.Query("MISSING") is null));
            wstring money;
            sLanguageManager.Format_Currency(money, 1234567, 0, false);
            say(money);
            say("" + sLanguageManager.Get_ThousandSeparator());
        })"),
              (Lines{"Hi there", "true", "$1,234,567", "44"}));
    EXPECT_EQ(Run(R"(void main() { sLanguageManager.Get("MISSING"); })"), "Cannot find text resource: MISSING");
    // With 32 as its third argument Format_Currency stops the script, unlike the 0 above.
    EXPECT_EQ(Run(R"(void main() { wstring w; sLanguageManager.Format_Currency(w, 5, 32, true); })"), "Out of range");
    language.Clear();
    Platform::Set_Data_Directory("");
}

TEST_F(EngineServices, InputIsReadThroughTheGlobalMouseAndKeyboard)
{
    InputEvent press;
    press.type = InputEvent::Type::KEY_DOWN;
    press.scan_code = SCAN_A;
    // The key-down for A is applied after Roll_Over, so Get_Key(KEY_A) reads true in the script.
    mKeyboard.Roll_Over();
    mKeyboard.Apply(press);
    // Key constants print as integers; nothing touched the mouse, so both mouse checks read false.
    EXPECT_EQ(Printed_By(R"(
        void main()
        {
            say(B(sKeyboard.Get_Key(KEY_A)) + " " + B(sKeyboard.Get_Key(KEY_B)));
            say(KEY_F12 + " " + KEY_9 + " " + KEY_NP_9 + " " + KEY_Q + " " + KEY_L + " " + KEY_M + " " + VKEY_RIGHT_TOKEN);
            say(B(sMouse.Get_Button(MOUSE_BUTTON_ANY)) + " " + B(sMouse.Get_Button_Click(MOUSE_BUTTON_WHEEL_DOWN)));
        })"),
              (Lines{"true false", "32 42 55 56 74 81 17", "false false"}));
    // Indexes outside the accepted ranges stop the script instead of answering false.
    EXPECT_EQ(Run("void main() { sMouse.Get_Button(5); }"), "Out of range");
    EXPECT_EQ(Run("void main() { sMouse.Get_Button_Click(-2); }"), "Out of range");
    EXPECT_EQ(Run("void main() { sKeyboard.Get_Key(KeyboardKey(82)); }"), "Out of range");
    EXPECT_EQ(Run("void main() { sKeyboard.Get_Key_Stroke(KeyboardKey(-5)); }"), "Out of range");
}

TEST_F(EngineServices, AMissingServiceStopsOnlyTheScriptsThatUseIt)
{
    // The fixture's own services give no screen or resources, so those globals stop the script
    // naming themselves, while sLog still works.
    EXPECT_EQ(Run("void main() { sScreen.Get_Width(); }"), "sScreen is not available");
    EXPECT_EQ(Run(R"(void main() { sResourceManager.Get_Surface("X"); })"), "sResourceManager is not available");
    EXPECT_EQ(Run("void main() { sLog.Time(); sLog.Print(\"from a script\\n\"); sLog.Separator(); }"), "");
    EXPECT_NE(TestHome::Read_Log().find("from a script\n"), std::string::npos);
}

TEST_F(EngineServices, SoundLinesAndHandlesAreDrivenFromScripts)
{
    // A mixer with no device still gives a master line to create lines under.
    Mixer mixer(Mixer::DEVICE_NONE);
    Line& line = mixer.Get_Master_Line().Create_Line();
    // Registered on the live engine after SetUp, so scripts see this line as the global effects;
    // mixer outlives every run here.
    ASSERT_GE(mHost->Get_Engine().RegisterGlobalProperty("Line effects", &line), 0);
    EXPECT_EQ(Printed_By(R"(
        void main()
        {
            effects.Set_Volume(0.5f);
            effects.Set_Muted(true);
            Line@ below = effects.Create_Line();
            below.Set_Panning(-1);
            DynamicHandle@ h = below.Create_DynamicHandle();
            h.Set_Looping(true);
            say(effects.Get_Volume() + " " + B(effects.Get_Muted()) + " " + below.Get_Panning() + " " + B(h.Get_Looping()));
            h.AutoRelease();
        })"),
              (Lines{"0.5 true -1 true"}));
    // A fresh handle has no current sample, so asking for it stops the script.
    EXPECT_EQ(Run("void main() { effects.Create_DynamicHandle().Get_Current_Sample(); }"), "No current sample");
}

} // namespace
