// The stage scripts against the airport: small scripts of a test data folder
// build a field through sAirport, the way the shipped stages do.

#include "engine/core/Log.h"
#include "engine/core/console/Console.h"
#include "engine/core/language/S_LanguageManager.h"
#include "engine/platform/Platform.h"
#include "engine/platform/os/DirectoryID.h"
#include "engine/resource/ResourceManager.h"
#include "engine/script/ScriptHost.h"
#include "game/actors/Gate.h"
#include "game/actors/Runway.h"
#include "game/actors/S_GateDescriptorTable.h"
#include "game/actors/S_RunwayDescriptorTable.h"
#include "game/airport/Airport.h"
#include "game/airport/AirportScripts.h"
#include "game/airport/DepthLayer.h"
#include "game/airport/StaticImage.h"
#include "game/airport/StaticZImage.h"
#include "game/profiles/LevelPerformance.h"
#include "game/profiles/LevelsDB.h"
#include "game/profiles/S_UsersManager.h"
#include "game/profiles/User.h"
#include "support/DataFolderTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>

namespace {

using testing::HasSubstr;

// Absolute path of the repository's data folder, taken from the FARHOPS_SOURCE_DIR macro. The
// shipped runway, gate and level tables are read from here with ABSOLUTE_DIRECTORY, while the
// scripts come from the test's own data folder.
const std::string kSource = FARHOPS_SOURCE_DIR "/data/";

// Pads the stage to two digits, so stage 7 gives "scripts/stage_07.as". The same string is the key
// in the scripts map, the file written to disk and the File attribute in resources.xml, so the
// three always agree.
std::string Stage_File(int stage)
{
    char name[32];
    std::snprintf(name, sizeof name, "scripts/stage_%02d.as", stage);
    return name;
}

// A stage function with `body`.
std::string Stage(int stage, const std::string& body)
{
    // For stage 3 the function comes out as "void Create_Stage_03()\n{\n" followed by the body and
    // "}\n". This matches the two-digit name that AirportScripts looks up for a stage.
    char head[48];
    std::snprintf(head, sizeof head, "void Create_Stage_%02d()\n{\n", stage);
    return head + body + "}\n";
}

// Each test gets a fresh data folder with the prefix passed below, a set of stub scripts, and a
// host, airport and AirportScripts built in SetUp and torn down in reverse.
class AirportScriptsTest : public DataFolderTest
{
protected:
    AirportScriptsTest() : DataFolderTest("airport-scripts-") {}

    void SetUp() override
    {
        DataFolderTest::SetUp();
        // The shipped tables set the valid gate and runway types and the level 1-1 score bars. The
        // refusal messages below quote their ranges, such as "(1..1)" for gate types.
        S_RunwayDescriptorTable::Get_Instance()->Load_File(kSource + "tables/runways.xml", ABSOLUTE_DIRECTORY);
        S_GateDescriptorTable::Get_Instance()->Load_File(kSource + "tables/gates.xml", ABSOLUTE_DIRECTORY);
        LevelsDB::Get_Instance()->Load_File(kSource + "levels/levels_db.xml", ABSOLUTE_DIRECTORY);
        // A current user at stage 1, level 1 is needed, because the score bar test reads and
        // changes this user's level performance.
        User& user = S_UsersManager::Get_Instance()->Create_User();
        user.Set_CurrentStage(1);
        user.Set_CurrentLevel(1);

        // Stub scripts for the two helper files and for every stage from 0 to 10. With these, a
        // full module builds, and each test only replaces the one file it is about.
        scripts["scripts/improvements_enum.as"] = "enum Improvements { IMPROVEMENT_NONE = 0 }\n";
        scripts["scripts/base_plane_colors.as"] = "void Set_Base_Planes_Colors() {}\n";
        for (int stage = 0; stage <= 10; ++stage)
            scripts[Stage_File(stage)] = Stage(stage, "");
        std::string list = "<Resources><Group Name=\"FILES\"><Namespace Name=\"SCRIPTS\">\n"
                           "<Filename Name=\"IMPROVEMENTS_ENUM\" File=\"scripts/improvements_enum.as\"/>\n"
                           "<Filename Name=\"BASE_PLANE_COLORS\" File=\"scripts/base_plane_colors.as\"/>\n";
        // Each stage gets a resource name such as STAGE_03 under FILES/SCRIPTS, pointing at the
        // same path Stage_File gives.
        for (int stage = 0; stage <= 10; ++stage) {
            char line[96];
            std::snprintf(line, sizeof line, "<Filename Name=\"STAGE_%02d\" File=\"%s\"/>\n", stage,
                          Stage_File(stage).c_str());
            list += line;
        }
        Write("resources.xml", list + "</Namespace></Group></Resources>\n");
        // The script list is loaded with no language, since no test here reads text resources
        // except to expect their absence.
        resources.Load(nullptr, "resources.xml", "", std::nullopt);

        ScriptServices services;
        services.log = &Log::Get();
        services.resources = &resources;
        host = std::make_unique<ScriptHost>(std::move(services));
        airport = std::make_unique<Airport>();
        // Binds sAirport on the host to this airport before the AirportScripts is made from the
        // host.
        AirportScripts::Register(*host, *airport);
        airport_scripts = std::make_unique<AirportScripts>(*host);
    }

    void TearDown() override
    {
        // The scripts object is released first because it was built on the host, then the airport
        // and host. Clearing the user and the levels singletons stops one test's profile or bars
        // from reaching the next.
        airport_scripts.reset();
        airport.reset();
        host.reset();
        S_UsersManager::Get_Instance()->Clear_Users();
        LevelsDB::Get_Instance()->Clear();
        DataFolderTest::TearDown();
    }

    // Writes the scripts and builds the module.
    void Compile()
    {
        // Every entry of the map is written on each compile, so editing the map is enough to
        // change a script.
        for (const auto& [file, text] : scripts)
            Write(file, text);
        airport_scripts->Compile();
    }

    // Builds a module whose stage 1 runs `body` after Start_Level and runs
    // it: the engine's message, or "(no error)".
    std::string Run_Stage_One(const std::string& body)
    {
        // Only stage 1 is replaced. Start_Level runs before the body so the calls under test act
        // on a started level.
        scripts[Stage_File(1)] = Stage(1, "    sAirport.Start_Level();\n" + body);
        Compile();
        return Error_Of([&] { airport_scripts->Create_Stage(1); });
    }

    std::map<std::string, std::string> scripts;
    ResourceManager resources;
    std::unique_ptr<ScriptHost> host;
    std::unique_ptr<Airport> airport;
    std::unique_ptr<AirportScripts> airport_scripts;
};

TEST_F(AirportScriptsTest, GateLettersCountFromAWithoutRegardToCase)
{
    // 'b' and 'B' must both give gate 1 and 'e' gate 4, so letters count from A as 0 regardless of
    // case.
    ASSERT_EQ(Run_Stage_One("    sAirport.Add_Gate(Vector2f(160, 200), 1, 'b');\n"
                            "    sAirport.Add_Gate(Vector2f(320, 200), 1, 'B');\n"
                            "    sAirport.Add_Gate(Vector2f(480, 200), 1, 'e');\n"),
              "(no error)");
    const std::vector<Place*>& gates = airport->Get_Gates();
    ASSERT_EQ(gates.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const Gate& gate = static_cast<const Gate&>(*gates[i]);
        // The thought icon is the gate number plus 5: gate 1 shows icon 6 and gate 4 shows icon 9.
        const int expected = i < 2 ? 1 : 4;
        EXPECT_EQ(gate.Get_Gate_Number(), expected) << i;
        EXPECT_EQ(gate.Get_Thought_Icon_Number(), expected + 5) << i;
    }
    // Each gate is also one place and one object in the level's depth layer.
    EXPECT_EQ(airport->Get_Places().size(), 3u);
    EXPECT_EQ(airport->Get_Level_Layer()->Get_Count(), 3u);
}

TEST_F(AirportScriptsTest, ValuesTheAirportRefusesStopTheStageWithTheirMessageAndAddNothing)
{
    // Each case is a single script call the airport must refuse. Its message is matched as a
    // substring, since the engine adds the function name around it.
    const struct
    {
        const char* call;
        const char* message;
    } cases[] = {
        {"sAirport.Add_Gate(Vector2f(160, 200), 1, 'F');", "Gate letter 70 is not A..E"},
        {"sAirport.Add_Gate(Vector2f(160, 200), 1, '@');", "Gate letter 64 is not A..E"},
        {"sAirport.Add_Gate(Vector2f(160, 200), 2, 'A');", "Gate type 2 is not in the table (1..1)"},
        {"sAirport.Add_Gate(Vector2f(160, 200), 0, 'A');", "Gate type 0 is not in the table (1..1)"},
        {"sAirport.Add_Runway(Vector2f(400, 500), 1, 6, true);", "Runway number 6 is not 1..5"},
        {"sAirport.Add_Runway(Vector2f(400, 500), 1, 0, true);", "Runway number 0 is not 1..5"},
        {"sAirport.Add_Runway(Vector2f(400, 500), 7, 1, true);", "Runway type 7 is not in the table"},
        {"sAirport.Set_Palette_Color(4, 0, RGB8(0), RGB8(0));", "Palette 4 is not 0..3"},
        {"sAirport.Set_Palette_Color(-1, 0, RGB8(0), RGB8(0));", "Palette -1 is not 0..3"},
        {"sAirport.Set_Palette_Color(0, 9, RGB8(0), RGB8(0));", "Airplane colour out of range: 9"},
        {"sAirport.Get_MainPalette().Set_Color(-1, RGB8(0), RGB8(0));", "Airplane colour out of range: -1"},
        {"Color c = sAirport.Get_MainPalette().Get_ColorB(9);", "Airplane colour out of range: 9"},
        {"sAirport.Add_PlaneToPlace(1, 9, 10, 0, 0, 0, 0);", "colour outside 0..8"},
        {"sAirport.Add_PlaneToPlace(1, 1, 10, 2, 0, 0, 0);", "side and sex are 0 or 1"},
        {"sAirport.Set_TotalTime(-1);", "Total time is not a number of seconds"},
        {"sAirport.Add_Improvement(1, 100, \"X\", \"NO.SUCH.NAME\", \"NO.SUCH.TEXT\", true, 1);",
         "Cannot find text resource: NO.SUCH.NAME"},
    };
    // One airport serves every case. The empty checks therefore also show that no earlier refused
    // call left a place, waypoint or improvement behind.
    for (const auto& c : cases) {
        const std::string message = Run_Stage_One(std::string("    ") + c.call + "\n");
        EXPECT_THAT(message, HasSubstr(c.message)) << c.call;
        EXPECT_THAT(message, HasSubstr("Create_Stage_01")) << c.call;
        // Refused before anything was built: no place, no waypoint behind.
        EXPECT_TRUE(airport->Get_Places().empty()) << c.call;
        EXPECT_TRUE(airport->Get_Graph().Get_Nodes().empty()) << c.call;
        EXPECT_TRUE(airport->Get_Improvements().empty()) << c.call;
    }
}

TEST_F(AirportScriptsTest, ScoreBarsChangeOnlyTheVariantThePlayerPlays)
{
    // Bound once, but refilled from the file on every pass, so the bars written in the first pass
    // do not carry into the second.
    LevelsDB& levels = *LevelsDB::Get_Instance();
    const std::array<int, 5> bars = {1000, 2000, 3000, 4000, 5000};
    // The level has two bar variants, chosen by whether the player owns the area's extra plane
    // improvement. Each pass owns or drops it, then checks that only that variant changes.
    for (bool extra_plane : {false, true}) {
        SCOPED_TRACE(extra_plane ? "extra plane owned" : "no extra plane");
        LevelsDB::Get_Instance()->Load_File(kSource + "levels/levels_db.xml", ABSOLUTE_DIRECTORY);
        User& user = S_UsersManager::Get_Instance()->Get_Current_User();
        LevelPerformance& record = user.Get_Level_Performance(1, 1);
        const int improvement = levels.Get_Area(1).Get_Extra_Plane_Improvement();
        if (extra_plane)
            record.Set_Improvement(improvement);
        else
            record.Remove_Improvement(improvement);
        const auto other_before = levels.Get_Bars(1, 1, !extra_plane);
        // The file's bars for the played variant must differ from the script's values. Otherwise
        // the equality after the run would prove nothing.
        ASSERT_NE(levels.Get_Bars(1, 1, extra_plane), bars);

        ASSERT_EQ(Run_Stage_One("    sAirport.Set_ScoresBars(1000, 2000, 3000, 4000, 5000);\n"), "(no error)");
        EXPECT_EQ(levels.Get_Bars(1, 1, extra_plane), bars);
        EXPECT_EQ(levels.Get_Bars(1, 1, !extra_plane), other_before);
        EXPECT_EQ(airport->Get_Score_Bars().Get_Values(), bars);
    }
}

TEST_F(AirportScriptsTest, CompilingFillsThePalettesAndRecompilingReplacesTheStageFunctions)
{
    // Set_Base_Planes_Colors runs as part of Compile, so palette 2 is filled before any stage is
    // created.
    scripts["scripts/base_plane_colors.as"] =
        "void Set_Base_Planes_Colors() { sAirport.Set_Palette_Color(2, PLANE_COLOR_GREEN, RGB8(0xFF0000), RGB8(0x0000FF)); }\n";
    scripts[Stage_File(3)] = Stage(3, "    sLog.Print(\"first stage three\\n\");\n");
    Compile();
    EXPECT_EQ(airport->Get_Palette(2).Get_ColorA(PLANE_COLOR_GREEN), Color::RGB8(0xFF0000));
    EXPECT_EQ(airport->Get_Palette(2).Get_ColorB(PLANE_COLOR_GREEN), Color::RGB8(0x0000FF));
    airport_scripts->Create_Stage(3);
    EXPECT_THAT(New_Log(), HasSubstr("first stage three\n"));

    Console console;
    // Written straight to disk rather than to the map, because the console command recompiles from
    // the files, not through this fixture's Compile.
    Write(Stage_File(3), Stage(3, "    sLog.Print(\"second stage three\\n\");\n"));
    console.Execute(u"Airport::RecompileScripts");
    airport_scripts->Create_Stage(3);
    EXPECT_THAT(New_Log(), HasSubstr("second stage three\n"));

    // A broken edit is reported on the console; the game goes on with the
    // module it had.
    Write(Stage_File(3), "void Create_Stage_03() { int x = ; }\n");
    // Counting the console lines first shows that the failed recompile printed at least one new
    // line, and the last one is the error.
    const size_t printed = console.Get_Output().size();
    console.Execute(u"Airport::RecompileScripts");
    ASSERT_GT(console.Get_Output().size(), printed);
    EXPECT_EQ(console.Get_Output().back(), u"<Error>: Cannot build the script module Airport");
    // The module from the previous good recompile stays in use: stage 3 still prints its second
    // text.
    const size_t log_before = New_Log().size();
    airport_scripts->Create_Stage(3);
    EXPECT_THAT(New_Log().substr(log_before), HasSubstr("second stage three\n"));
}

TEST_F(AirportScriptsTest, MissingScriptsAndFunctionsStopWithTheirMessages)
{
    // Stage 7 defines a function under another name, and there is no file for stage 11. Both fail
    // the same way when the stage is created.
    scripts[Stage_File(7)] = "void Create_Stage_Seven() {}\n";
    Compile();
    EXPECT_EQ(Error_Of([&] { airport_scripts->Create_Stage(7); }), "Cannot find the function");
    EXPECT_EQ(Error_Of([&] { airport_scripts->Create_Stage(11); }), "Cannot find the function");

    // Each case breaks one file and expects Compile to fail with its message. The file is restored
    // in the map and on disk afterwards, so every case fails only for its own change.
    const struct
    {
        std::string file;
        std::string text; // empty: the file is removed
        std::string message;
    } cases[] = {
        {"scripts/base_plane_colors.as", "void Set_Base_Plane_Colors() {}\n", "Cannot find Set_Base_Planes_Colores() function"},
        {"scripts/base_plane_colors.as", "void Set_Base_Planes_Colors() { sAirport.Set_Palette_Color(0, 12, RGB8(0), RGB8(0)); }\n",
         "Airplane colour out of range: 12"},
        {Stage_File(4), "void Create_Stage_04() { undeclared(); }\n", "Cannot build the script module Airport"},
        {Stage_File(10), "", "Script file not found"},
    };
    for (const auto& c : cases) {
        const std::string kept = scripts[c.file];
        scripts[c.file] = c.text;
        if (c.text.empty())
            std::filesystem::remove(mData + c.file);
        else
            Write(c.file, c.text);
        EXPECT_THAT(Error_Of([&] { airport_scripts->Compile(); }), HasSubstr(c.message)) << c.file;
        scripts[c.file] = kept;
        Write(c.file, kept);
    }
}

TEST_F(AirportScriptsTest, FactoriesOfThingsNotBuiltYetLogTheirNameAndAddNothing)
{
    // The four factories are accepted by the script, but each only logs "Airport: <name> is not
    // built yet" and adds no place or layer object.
    ASSERT_EQ(Run_Stage_One("    sAirport.Add_Hangar(Vector2f(100, 100), 1);\n"
                            "    sAirport.Add_Sky(1.5f);\n"
                            "    sAirport.Add_ScaryFog(Vector2f(1, 2), 1, true, 1, 2, 3, 4);\n"
                            "    sAirport.Add_Submarine(Box2f(0, 0, 10, 10), 2);\n"),
              "(no error)");
    const std::string log = New_Log();
    for (const char* name : {"Add_Hangar", "Add_Sky", "Add_ScaryFog", "Add_Submarine"})
        EXPECT_THAT(log, HasSubstr(std::string("Airport: ") + name + " is not built yet\n"));
    EXPECT_TRUE(airport->Get_Places().empty());
    EXPECT_EQ(airport->Get_Level_Layer()->Get_Count(), 0u);
}

// The airport with the shipped scripts compiled.
struct Compiled
{
    // Members start in declaration order, so the host exists before scripts{host}. Register and
    // Compile then run in the body, once all three members are built.
    explicit Compiled(ResourceManager& resources) : host(Services(resources))
    {
        AirportScripts::Register(host, airport);
        scripts.Compile();
    }
    // A static helper, so the host can be built from it in the initialiser list before any member
    // exists.
    static ScriptServices Services(ResourceManager& resources)
    {
        ScriptServices services;
        services.log = &Log::Get();
        services.resources = &resources;
        return services;
    }

    ScriptHost host;
    Airport airport;
    AirportScripts scripts{host};
};

// The shipped first stage, built from the game's own data folder.
class ShippedStageOne : public testing::Test
{
protected:
    void SetUp() override
    {
        // Points the platform at the source data folder, so the relative paths for the language
        // file and resources.xml below are read from the shipped data.
        Platform::Set_Data_Directory(kSource);
        S_RunwayDescriptorTable::Get_Instance()->Load_File(kSource + "tables/runways.xml", ABSOLUTE_DIRECTORY);
        S_GateDescriptorTable::Get_Instance()->Load_File(kSource + "tables/gates.xml", ABSOLUTE_DIRECTORY);
        LevelsDB::Get_Instance()->Load_File(kSource + "levels/levels_db.xml", ABSOLUTE_DIRECTORY);
        S_LanguageManager::Get_Instance()->Load("language/english.xml");
        User& user = S_UsersManager::Get_Instance()->Create_User();
        user.Set_CurrentStage(1);
        user.Set_CurrentLevel(1);
        // Unlike the script fixture, resources load with the English language, so improvement
        // names resolve through text resources.
        resources.Load(nullptr, "resources.xml", "", std::string("ENGLISH"));
    }

    void TearDown() override
    {
        S_UsersManager::Get_Instance()->Clear_Users();
        LevelsDB::Get_Instance()->Clear();
        S_LanguageManager::Get_Instance()->Clear();
        Platform::Set_Data_Directory("");
    }

    ResourceManager resources;
};

TEST_F(ShippedStageOne, BuildsTwoRunwaysFourGatesItsSceneryAndItsShop)
{
    Compiled compiled(resources);
    Airport& airport = compiled.airport;
    AirportScripts& scripts = compiled.scripts;
    scripts.Create_Stage(1);

    EXPECT_EQ(airport.Get_Runways().size(), 2u);
    ASSERT_EQ(airport.Get_Gates().size(), 4u);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(static_cast<const Gate&>(*airport.Get_Gates()[i]).Get_Gate_Number(), i);
    EXPECT_EQ(airport.Get_Improvements().size(), 3u);
    // The first improvement is the extra plane, its name taken from the loaded English text.
    EXPECT_EQ(airport.Get_Improvements().front().name, S_LanguageManager::Get_Instance()->Get("IMPROVEMENTS.EXTRA_PLANE.NAME"));

    // Flat images are counted among the airport's own objects, and upright ones among the level
    // layer's objects.
    int flat = 0, upright = 0;
    for (const auto& object : airport.Get_Objects())
        flat += dynamic_cast<const StaticImage*>(object.get()) != nullptr;
    ASSERT_NE(airport.Get_Level_Layer(), nullptr);
    for (const auto& object : airport.Get_Level_Layer()->Get_Objects())
        upright += dynamic_cast<const StaticZImage*>(object.get()) != nullptr;
    EXPECT_EQ(flat, 3);
    EXPECT_EQ(upright, 8);
    // Interface list 0 stays empty while the profile owns no improvement.
    EXPECT_TRUE(airport.Get_Interface_List(0).empty()) << "no improvement bought";
}

// Bought improvements that act during the level are buttons in the HUD.
TEST_F(ShippedStageOne, BoughtCoffeeAndCakeAndMoviesBecomeButtons)
{
    Compiled compiled(resources);
    Airport& airport = compiled.airport;
    AirportScripts& scripts = compiled.scripts;
    LevelPerformance& record = S_UsersManager::Get_Instance()->Get_Current_User().Get_Level_Performance(1, 1);
    scripts.Create_Stage(1);
    // Every improvement except the extra plane is bought in the profile. The stage is then created
    // again so it sees them, and three improvements minus one give the two buttons.
    for (const Improvement& improvement : airport.Get_Improvements())
        if (improvement.resource_id != "IMPROVEMENTS.EXTRA_PLANE")
            record.Set_Improvement(improvement.id);
    scripts.Create_Stage(1);
    EXPECT_EQ(airport.Get_Interface_List(0).size(), 2u);
}

} // namespace
