/*
 * Checks the script host against its own engine. Compiler messages reach the log as section (row,
 * column) : kind : text. Rebuilding a module under one name drops its old functions, and Prepare
 * throws when no function matches a declaration. A script exception makes Call return false and is
 * logged. Modules can be built from resource names through the files those names point to, and
 * Execute_Script answers each outcome with a fixed text. Tests that point the platform at a data
 * folder set it back to empty at their end.
 */
#include "ScriptFixture.h"

#include "engine/core/Exception.h"
#include "engine/platform/Platform.h"
#include "engine/platform/os/DirectoryID.h"
#include "engine/resource/ResourceManager.h"
#include "support/TestHome.h"
#include "support/TextOrder.h"

#include <filesystem>
#include <fstream>

namespace {

using namespace AngelScript;
using Host = ScriptFixture;

// Makes any missing parent folders first, so paths such as scripts/one.as can be written into a
// fresh test folder, then writes in binary so the text lands byte for byte.
void Write(const std::string& path, const std::string& text)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

TEST_F(Host, CompilerMessagesGoToTheLogWithSectionRowColumnAndKind)
{
    // Row 3, column 13 is the semicolon where a value was expected; the section name is the one
    // passed in, with no file on disk.
    mHost->Build_Module_From_Texts("BROKEN", {{"scripts/stage_99.as", "void f()\n{\n    int x = ;\n}\n"}});
    const std::string log = TestHome::Read_Log();
    EXPECT_NE(log.find("scripts/stage_99.as (3, 13) : ERR  : Expected expression value\n"), std::string::npos) << log;

    mHost->Build_Module_From_Texts("WARNED", {{"warned.as", "void f()\n{\n    int x;\n    uint8 y = x;\n}\n"}});
    EXPECT_NE(TestHome::Read_Log().find("warned.as (4, 15) : WARN : "), std::string::npos);
}

TEST_F(Host, ModulesAreMadeAfreshAndFunctionsFoundByDeclaration)
{
    asIScriptModule* first = mHost->Build_Module_From_Texts("M", {{"a", "void old() {}"}});
    ASSERT_NE(first, nullptr);
    // Building again under the name M replaces the first module, so old() is no longer found.
    asIScriptModule* second = mHost->Build_Module_From_Texts("M", {{"b", "int f(int x) { return x * 2; }"}});
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetFunctionByDecl("void old()"), nullptr);

    ScriptContext context = mHost->Prepare(*second, "int f(int)");
    // Argument 0 is 21 and f doubles it, so the return read back is 42.
    context->SetArgDWord(0, 21);
    ASSERT_TRUE(mHost->Execute(*context));
    EXPECT_EQ(context->GetReturnDWord(), 42u);

    try {
        mHost->Prepare(*second, "void missing()");
        ADD_FAILURE() << "no exception";
    } catch (const Nimbo::Exception& e) {
        EXPECT_STREQ(e.what(), "Cannot prepare the function");
    }
}

TEST_F(Host, AScriptExceptionFailsTheCallAndIsLogged)
{
    asIScriptModule* module = mHost->Build_Module_From_Texts("X", {{"x.as", "void f()\n{\n    string s;\n    s[5] = 1;\n}\n"}});
    ASSERT_NE(module, nullptr);
    // Indexing 5 into an empty string raises a script exception; Call reports false and logs its
    // text with the function's declaration, section and row.
    EXPECT_FALSE(mHost->Call(*module, "void f()"));
    EXPECT_NE(TestHome::Read_Log().find("Script exception: Out of range (void f(), x.as line 4)\n"), std::string::npos);
}

TEST_F(Host, ModulesAreBuiltFromResourceScriptsNamedByTheirFiles)
{
    const std::string data = TestHome::Make_Folder("script-resources");
    // GONE's file is never written, so asking for it exercises the missing-file case.
    Write(data + "resources.xml", R"(<Resources>
  <Group Name="SCRIPTS">
    <Filename Name="ONE" File="scripts/one.as"/>
    <Filename Name="TWO" File="scripts/two.as"/>
    <Filename Name="GONE" File="scripts/gone.as"/>
  </Group>
</Resources>)");
    Write(data + "scripts/one.as", "int One() { return 1; }\n");
    // two.as calls One(), defined only in one.as, so both files must build into one module; its
    // second line cannot compile.
    Write(data + "scripts/two.as", "int Two() { return One() + 1; }\nvoid Bad() { int x = ; }\n");
    Platform::Set_Data_Directory(data);
    ResourceManager resources;
    resources.Load(nullptr, "resources.xml", "", std::nullopt);
    ScriptServices services = Services();
    services.resources = &resources;
    Make_Host(std::move(services));

    EXPECT_EQ(mHost->Build_Module("STAGE", {"ONE", "TWO"}), nullptr);
    EXPECT_NE(TestHome::Read_Log().find("scripts/two.as (2, 22) : ERR  : "), std::string::npos);
    try {
        // A missing file throws, unlike a compile error, which only returns null.
        mHost->Build_Module("STAGE", {"ONE", "GONE"});
        ADD_FAILURE() << "no exception";
    } catch (const Nimbo::Exception& e) {
        EXPECT_STREQ(e.what(), "Script file not found");
    }
    Write(data + "scripts/two.as", "int Two() { return One() + 1; }\n");
    // With Bad() gone from two.as the same names now build, so the file is read again on each
    // Build_Module.
    asIScriptModule* module = mHost->Build_Module("STAGE", {"ONE", "TWO"});
    ASSERT_NE(module, nullptr);
    ScriptContext context = mHost->Prepare(*module, "int Two()");
    ASSERT_TRUE(mHost->Execute(*context));
    EXPECT_EQ(context->GetReturnDWord(), 2u);
    Platform::Set_Data_Directory("");
}

TEST_F(Host, ExecuteScriptAnswersWithOneOfItsFiveTexts)
{
    const std::string folder = TestHome::Make_Folder("execute-script");
    const struct
    {
        const char* name;
        const char* script; // null: no file
        const char* answer;
    } cases[] = {
        {"none.as", nullptr, "File not found"},
        {"broken.as", "void main() { int x = ; }", "Error compiling main"},
        {"nomain.as", "void start() {}", "Error preparing function"},
        {"wrongmain.as", "int main() { return 0; }", "Error preparing function"},
        {"throws.as", "void main() { string s; s[0] = 1; }", "Error executing script"},
        {"fine.as", "void main() { sLog.Print(\"executed from the console\\n\"); }", "Script Executed"},
    };
    // A missing main and an int main() both get the preparing answer.
    for (const auto& c : cases) {
        if (c.script)
            Write(folder + c.name, c.script);
        EXPECT_EQ(mHost->Execute_Script(folder + c.name), c.answer) << c.name;
    }
    // The log line shows the last case's main really ran, beyond answering Script Executed.
    EXPECT_NE(TestHome::Read_Log().find("executed from the console\n"), std::string::npos);
}

} // namespace
