// The airport and map scripts: each file the game compiles is there and
// defines the function the game calls in it, and the scripts that need only
// the engine's script interface compile against it.

#include "DataChecks.h"

#include "engine/core/Log.h"
#include "engine/script/ScriptHost.h"
#include "game/airport/Airport.h"
#include "game/airport/AirportScripts.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace DataChecks;

namespace {

// Each script id must be a FileName declaration whose file exists. Unless its function is empty,
// the file must also define that function. Stage N pairs SCRIPTS.STAGE_N with Create_Stage_N, so
// stage 7 gives SCRIPTS.STAGE_07 and Create_Stage_07.
TEST(Scripts, EveryScriptFileExistsAndDefinesItsFunction)
{
    std::optional<ResourceList> list = Resources(Languages().front());
    if (!list)
        return;
    // Script id -> the function the game calls in it ("" for none).
    std::vector<std::pair<std::string, std::string>> scripts = {{"SCRIPTS.IMPROVEMENTS_ENUM", ""},
                                                                {"SCRIPTS.BASE_PLANE_COLORS", "Set_Base_Planes_Colors"},
                                                                {"SCRIPTS.CREATE_MAP", "Create_Map"}};
    for (int stage = 0; stage <= 10; ++stage)
        scripts.emplace_back(DataTree::Format_Id("SCRIPTS.STAGE_%02d", stage),
                             DataTree::Format_Id("Create_Stage_%02d", stage));
    Problems problems;
    for (const auto& [id, function] : scripts) {
        const ResourceList::Declaration* d = list->Find(id);
        // A missing or wrongly kinded declaration skips the read, so each id gets at most one
        // report.
        if (!d || d->kind != ResourceList::Kind::FileName) {
            problems.Add(id + " is not declared as a Filename (start-up stops with \"Script file not found\")");
            continue;
        }
        std::optional<std::string> text = DataTree::Read_File(kData + "/" + d->path);
        if (!text) {
            problems.Add(id + ": data/" + d->path + " does not exist (\"Script file not found\")");
            continue;
        }
        // An empty function name only asks that the file exist; SCRIPTS.IMPROVEMENTS_ENUM is
        // checked that way.
        if (!function.empty() && !Defines_Function(*text, function))
            problems.Add(id + ": data/" + d->path + " does not define void " + function + "()");
    }
    EXPECT_TRUE(problems.Result("the script files"));
}

// Compiled against the real engine interface, each in a module of its own.
// The stage scripts and the base plane colours call the airport's interface
// (sAirport, PlaneColor ...): they are compiled with the airport module
// below. The improvement ids are part of that module too but use nothing of
// it, so they are checked here as well.
TEST(Scripts, EngineOnlyScriptsCompileAgainstTheEngineInterface)
{
    std::optional<ResourceList> list = Resources(Languages().front());
    if (!list)
        return;
    // The function strings are full declarations because GetFunctionByDecl looks functions up by
    // declaration. An empty string only asks that the script compile.
    const std::vector<std::pair<std::string, std::string>> scripts = {{"SCRIPTS.IMPROVEMENTS_ENUM", ""},
                                                                      {"SCRIPTS.CREATE_MAP", "void Create_Map()"}};
    // The host gets only the log service here, so compiler messages reach the log and not the
    // problem text.
    ScriptServices services;
    services.log = &Log::Get();
    ScriptHost host(std::move(services));
    Problems problems;
    for (const auto& [id, function] : scripts) {
        const ResourceList::Declaration* d = list->Find(id);
        // Missing declarations and files are left to the file-existence test, so this test does
        // not report them twice.
        if (!d)
            continue; // reported by the file check
        std::optional<std::string> text = DataTree::Read_File(kData + "/" + d->path);
        if (!text)
            continue;
        // Built from the single text named by its path, so compiler messages point at the data
        // file.
        AngelScript::asIScriptModule* module = host.Build_Module_From_Texts(id, {{d->path, *text}});
        if (!module)
            problems.Add(id + ": data/" + d->path + " does not compile (the compiler's messages are in the log)");
        else if (!function.empty() && !module->GetFunctionByDecl(function.c_str()))
            problems.Add(id + ": data/" + d->path + " has no " + function);
    }
    EXPECT_TRUE(problems.Result("the engine-only scripts"));
}

// The thirteen scripts of the module "Airport", in the order the game adds
// them, built against the engine and the airport's interface as the game
// builds them at start-up.
TEST(Scripts, TheAirportModuleCompilesAgainstTheAirportInterface)
{
    std::optional<ResourceList> list = Resources(Languages().front());
    if (!list)
        return;
    // There is one function fewer than ids, because the improvement ids define no function that is
    // looked up.
    std::vector<std::string> ids = {"SCRIPTS.IMPROVEMENTS_ENUM", "SCRIPTS.BASE_PLANE_COLORS"};
    std::vector<std::string> functions = {"void Set_Base_Planes_Colors()"};
    for (int stage = 0; stage <= 10; ++stage) {
        ids.push_back(DataTree::Format_Id("SCRIPTS.STAGE_%02d", stage));
        functions.push_back(DataTree::Format_Id("void Create_Stage_%02d()", stage));
    }
    std::vector<std::pair<std::string, std::string>> sections;
    for (const std::string& id : ids) {
        const ResourceList::Declaration* d = list->Find(id);
        std::optional<std::string> text = d ? DataTree::Read_File(kData + "/" + d->path) : std::nullopt;
        // Any missing script ends the test without failure. A partial module would only add
        // compile errors that the file check already explains.
        if (!text)
            return; // reported by the file check
        sections.emplace_back(d->path, *text);
    }
    ScriptServices services;
    services.log = &Log::Get();
    ScriptHost host(std::move(services));
    // Register binds the airport interface to this Airport, which stays alive through the build
    // and the lookups below.
    Airport airport;
    AirportScripts::Register(host, airport);
    AngelScript::asIScriptModule* module = host.Build_Module_From_Texts(AirportScripts::Module_Name, sections);
    // ASSERT ends the test on a failed build, because the lookups below need a module.
    ASSERT_NE(module, nullptr) << "the airport scripts do not compile (the compiler's messages are in the log)";
    Problems problems;
    for (const std::string& function : functions)
        if (!module->GetFunctionByDecl(function.c_str()))
            problems.Add("the airport module has no " + function);
    EXPECT_TRUE(problems.Result("the airport module"));
}

TEST(Scripts, StageScriptsStartAndFinalizeTheLevelAroundTheirLayout)
{
    Problems problems;
    for (const std::string& script : DataTree::Find_Files(kData, {".as"})) {
        const std::string text = DataTree::Read_File(kData + "/" + script).value_or("");
        std::vector<int> layout_lines;
        for (const char* place : {"Add_Runway", "Add_Gate", "Add_Node", "Add_StaticImage", "Add_StaticZImage"})
            for (const ScriptCall& call : Find_Script_Calls(text, place))
                layout_lines.push_back(call.line);
        // A file with no placing calls is skipped.
        if (layout_lines.empty())
            continue;
        const int first = *std::min_element(layout_lines.begin(), layout_lines.end());
        const int last = *std::max_element(layout_lines.begin(), layout_lines.end());
        std::vector<ScriptCall> starts = Find_Script_Calls(text, "Start_Level");
        std::vector<ScriptCall> ends = Find_Script_Calls(text, "Finalize_Level");
        if (starts.empty() || starts.front().line > first)
            problems.Add(script + ": Start_Level must come before the layout (first place at line " +
                         std::to_string(first) + "); it clears the level");
        if (ends.empty() || ends.back().line < last)
            problems.Add(script + ": Finalize_Level must come after the layout (last place at line " +
                         std::to_string(last) + ")");
        else if (ends.back().args.size() != 6)
            problems.Add(script + ":" + std::to_string(ends.back().line) + ": Finalize_Level takes six flags");
    }
    EXPECT_TRUE(problems.Result("the stage scripts"));
}

TEST(Scripts, BasePlaneColorsFillEveryPaletteColour)
{
    std::optional<ResourceList> list = Resources(Languages().front());
    if (!list)
        return;
    const ResourceList::Declaration* d = list->Find("SCRIPTS.BASE_PLANE_COLORS");
    if (!d)
        return; // reported by the file check
    const std::string text = DataTree::Read_File(kData + "/" + d->path).value_or("");
    Problems problems;
    // set[p][c] records palette p, colour c; a duplicate is reported but still counts as set.
    bool set[4][9] = {};
    for (const PaletteSetting& setting : Read_Palette_Settings(text)) {
        const std::string where = d->path + ":" + std::to_string(setting.line);
        // An unreadable call is reported and skipped, so it neither sets nor duplicates a colour.
        if (!setting.readable) {
            problems.Add(where + ": cannot read Set_Palette_Color(palette, colour, colour A, colour B) there");
            continue;
        }
        // The range is checked before indexing set, so out-of-range numbers never touch the array.
        if (setting.palette < 0 || setting.palette > 3 || setting.colour < 0 || setting.colour > 8) {
            problems.Add(where + ": palette " + std::to_string(setting.palette) + " colour " +
                         std::to_string(setting.colour) + " is outside palettes 0..3, colours 0..8");
            continue;
        }
        if (set[setting.palette][setting.colour])
            problems.Add(where + ": palette " + std::to_string(setting.palette) + " colour " +
                         std::to_string(setting.colour) + " is set twice");
        set[setting.palette][setting.colour] = true;
    }
    // Every pair must be set: four palettes of nine colours, 36 settings. A cell still false here,
    // such as palette 2 colour 8, is reported as never set.
    for (int palette = 0; palette < 4; ++palette)
        for (int colour = 0; colour < 9; ++colour)
            if (!set[palette][colour])
                problems.Add(d->path + ": palette " + std::to_string(palette) + " colour " + std::to_string(colour) +
                             " is never set");
    EXPECT_TRUE(problems.Result("the base plane colours"));
}

} // namespace
