/*
 * Tests the file facilities scripts get from ScriptFixture: which writes a script may make, text
 * files, XML writing read back by both parsers, archive transfer of each script type, and the file
 * prompt. Scripts run through Printed_By, which returns the lines passed to say, or Run, which
 * returns the error text. Make_Host rebuilds the host when its services or registered globals must
 * change.
 */
#include "ScriptFixture.h"

#include "engine/core/archive/ArchiveMath.h"
#include "engine/core/archive/ArchiveReader.h"
#include "engine/core/archive/ArchiveWriter.h"
#include "engine/core/file/File.h"
#include "engine/core/file/FileMem.h"
#include "engine/core/file/MemoryOutputFile.h"
#include "engine/core/math/Transform.h"
#include "engine/platform/os/DirectoryID.h"
#include "engine/script/ScriptBindings.h"
#include "support/TestHome.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using namespace AngelScript;
using Lines = std::vector<std::string>;

std::string Read(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Without the console, only the four user folders accept writes, and only for relative names with
// no ".." path part. "a..b.txt" passes because ".." is just part of a name there, while a
// backslash counts as a separator. Empty names, RESOURCES_DIRECTORY, ABSOLUTE_DIRECTORY and the
// unknown id 42 are refused. With the console flag set, every case is allowed.
TEST(ScriptWrites, OnlyTheUsersFoldersWithRelativeNamesWithoutTheConsole)
{
    const struct
    {
        const char* name;
        int directory;
        bool allowed;
    } cases[] = {
        {"notes.txt", SAVED_DATA_DIRECTORY, true},
        {"sub/notes.txt", LOGS_DIRECTORY, true},
        {"notes.txt", USER_REACHABLE_DIRECTORY, true},
        {"shot.png", USER_IMAGES_DIRECTORY, true},
        {"a..b.txt", SAVED_DATA_DIRECTORY, true},
        {"resources.xml", RESOURCES_DIRECTORY, false},
        {"/tmp/x.txt", ABSOLUTE_DIRECTORY, false},
        {"x.txt", ABSOLUTE_DIRECTORY, false},
        {"x.txt", 42, false},
        {"/etc/passwd", SAVED_DATA_DIRECTORY, false},
        {"../system.cfg", SAVED_DATA_DIRECTORY, false},
        {"sub/../../x", LOGS_DIRECTORY, false},
        {"sub\\..\\x", LOGS_DIRECTORY, false},
        {"..", USER_REACHABLE_DIRECTORY, false},
        {"", SAVED_DATA_DIRECTORY, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ScriptBindings::Is_Script_Write_Allowed(c.name, c.directory, false), c.allowed)
            << c.name << " in " << c.directory;
        EXPECT_TRUE(ScriptBindings::Is_Script_Write_Allowed(c.name, c.directory, true)) << c.name;
    }
}

using ScriptFiles = ScriptFixture;

// Setting the handle to null releases the writer before the file is reopened for reading. Gets
// keeps each line's newline, and opening a missing file for reading gives a null handle.
TEST_F(ScriptFiles, TextFilesWriteAndReadLinesOfBothKinds)
{
    EXPECT_EQ(Printed_By(R"(
        void main()
        {
            TextFile@ f = Open_TextFile("script-notes.txt", "wb", SAVED_DATA_DIRECTORY);
            f.Puts("first line\n");
            f.Puts("second\n");
            @f = null;
            @f = Open_TextFile("script-notes.txt", "rb", SAVED_DATA_DIRECTORY);
            string line;
            while (f.Gets(line))
                say(line);
            say(B(Open_TextFile("never-there.txt", "rb", SAVED_DATA_DIRECTORY) is null));
        })"),
              (Lines{"first line\n", "second\n", "true"}));
}

TEST_F(ScriptFiles, WritesOutsideTheUsersFoldersAreRefusedUnlessTheConsoleIsOn)
{
    const std::string folder = TestHome::Make_Folder("script-escape");
    const std::string script = R"(
        void main()
        {
            say(B(Open_TextFile("FOLDER/escaped.txt", "wt", ABSOLUTE_DIRECTORY) is null));
            say(B(Open_TextFile("../escaped.txt", "a", SAVED_DATA_DIRECTORY) is null));
            XMLWriter w;
            say(B(w.Open("FOLDER/escaped.xml", ABSOLUTE_DIRECTORY)));
        })";
    // Every FOLDER in the script text is replaced by the test folder path without its trailing
    // slash; 6 is the length of "FOLDER". So FOLDER/escaped.txt becomes an absolute name inside
    // that folder.
    std::string text = script;
    for (size_t at; (at = text.find("FOLDER")) != std::string::npos;)
        text.replace(at, 6, folder.substr(0, folder.size() - 1));
    // Refused opens return null or false, nothing is created, and the refusal is logged with the
    // name and the directory id.
    EXPECT_EQ(Printed_By(text), (Lines{"true", "true", "false"}));
    EXPECT_FALSE(std::filesystem::exists(folder + "escaped.txt"));
    EXPECT_NE(TestHome::Read_Log().find("Open_TextFile -> write refused: ../escaped.txt (directory 3)\n"),
              std::string::npos);

    bool console = true;
    ScriptServices services = Services();
    // The callback is asked again at each write, so setting console back to false refuses writes
    // without rebuilding the host.
    services.unrestricted_writes = [&console] { return console; };
    Make_Host(std::move(services));
    EXPECT_EQ(Printed_By(text), (Lines{"false", "false", "true"}));
    EXPECT_TRUE(std::filesystem::exists(folder + "escaped.txt"));
    console = false;
    EXPECT_EQ(Printed_By(text), (Lines{"true", "true", "false"}));
}

TEST_F(ScriptFiles, XmlWrittenByAScriptReadsBackInBothParsers)
{
    // The ASCII parser reads back each attribute type. A Query call returns true and fills its
    // variable, or false for a missing attribute. Text with "<" comes back as written. The UNICODE
    // parser sees "café" as four characters, the fourth being code point 233.
    EXPECT_EQ(Printed_By(R"(
        void main()
        {
            XMLWriter@ w = XMLWriter();
            say(B(w.Open("script-table.xml", SAVED_DATA_DIRECTORY)));
            w.Start_Element("Table");
            w.Add_Attribute("Name", "caf\xC3\xA9");
            w.Add_Attribute("Count", 3);
            w.Add_Attribute("Open", true);
            w.Add_Attribute(wstring("Rate"), 0.5);
            w.Add_Comment("made by a script");
            w.Start_Element("Row");
            w.Add_Text("a < b");
            w.End_Element();
            w.End_Element();
            w.End_Element();
            w.Flush();
            @w = null;

            XMLParserASCII@ p = Open_XMLParserASCII("script-table.xml", SAVED_DATA_DIRECTORY);
            p.FetchElement();
            int count = 0;
            float rate = 0;
            bool open = false;
            say(p.GetNodeName() + " " + p.GetAttributeValue("Name") + " " + B(p.QueryIntAttribute("Count", count)) + count
                + " " + B(p.QueryFloatAttribute("Rate", rate)) + rate + " " + B(p.QueryBoolAttribute("Open", open))
                + B(open) + " " + B(p.QueryIntAttribute("Missing", count)));
            p.FetchElement();
            p.FetchTextData();
            say(p.GetNodeData());

            XMLParserUNICODE@ u = Open_XMLParserUNICODE("script-table.xml", SAVED_DATA_DIRECTORY);
            u.FetchElement();
            wstring name = u.GetAttributeValue(wstring("Name"));
            say(name.length() + " " + name[3] + " " + u.GetAttributeAsInt(wstring("Count")));
            say(B(Open_XMLParserASCII("no-such.xml", SAVED_DATA_DIRECTORY) is null));
        })"),
              (Lines{"true", "Table café true3 true0.5 truetrue false", "a < b", "4 233 3", "true"}));
    // A value that is not a bool stops the script instead of guessing.
    EXPECT_EQ(Run(R"(void main() { XMLParserASCII@ p = Open_XMLParserASCII("script-table.xml", SAVED_DATA_DIRECTORY);
                                   p.FetchElement(); p.GetAttributeAsBool("Name"); })"),
              "Unrecognized bool value");
}

TEST_F(ScriptFiles, ArchivesTransferEachTypeAtItsWidth)
{
    MemoryOutputFile output;
    {
        ArchiveWriter writer(output);
        // The script stores into the engine's ArchiveWriter through a global registered as
        // Archive.
        ASSERT_GE(mHost->Get_Engine().RegisterGlobalProperty("Archive archive", static_cast<Archive*>(&writer)), 0);
        EXPECT_EQ(Run(R"(
            void main()
            {
                bool b = true; int8 c = -2; wchar_t w = 0x263A; int i = -5; float f = 1.5f; double d = 0.25;
                uint8 u8 = 200; uint u = 4000000000; Vector2f v(1, 2); Color k(0.5f, 0.25f, 1, 1);
                Transform t; t.Move(3, 4);
                string s = "name"; wstring ws = "wide";
                say(B(archive.Is_Storing()));
                (archive & b); (archive & c); (archive & w); (archive & i); (archive & f); (archive & d);
                (archive & u8); (archive & u); (archive & v); (archive & k); (archive & t); (archive & s); (archive & ws);
            })"),
                  "");
        EXPECT_EQ(Printed(), Lines{"true"});
    }
    // The same values stored by the engine's own code: each script type
    // goes through the archive operation of its width.
    MemoryOutputFile expected;
    {
        ArchiveWriter writer(expected);
        bool b = true;
        int8_t c = -2;
        char16_t w = 0x263A;
        int32_t i = -5;
        float f = 1.5f;
        double d = 0.25;
        uint8_t u8 = 200;
        uint32_t u = 4000000000u;
        Vector2f v(1, 2);
        Color k(0.5f, 0.25f, 1, 1);
        Transform t;
        t.Move(3, 4);
        std::string s = "name";
        std::u16string ws = u"wide";
        // The same values stored by C++ must give the same bytes. Script wchar_t, int, uint and
        // wstring line up with char16_t, int32_t, uint32_t and u16string.
        writer & b & c & w & i & f & d & u8 & u & v & k & t & s & ws;
    }
    EXPECT_EQ(output.Get_Bytes(), expected.Get_Bytes());

    FileMem input(output.Get_Bytes());
    ArchiveReader reader(input);
    // A fresh host registers the same global name, now bound to the reader. Reading the bytes back
    // must restore every value. For example, the Transform moved by (3, 4) maps (0, 0) to 3 4, and
    // 0x263A prints as 9786.
    Make_Host(Services());
    ASSERT_GE(mHost->Get_Engine().RegisterGlobalProperty("Archive archive", static_cast<Archive*>(&reader)), 0);
    EXPECT_EQ(Printed_By(R"(
        void main()
        {
            bool b; int8 c; wchar_t w; int i; float f; double d; uint8 u8; uint u; Vector2f v; Color k;
            Transform t; string s; wstring ws;
            (archive & b); (archive & c); (archive & w); (archive & i); (archive & f); (archive & d);
                (archive & u8); (archive & u); (archive & v); (archive & k); (archive & t); (archive & s); (archive & ws);
            float x = 0, y = 0;
            t.Apply(x, y);
            say(B(archive.Is_Loading()) + " " + B(b) + " " + c + " " + w + " " + i + " " + f + " " + d + " " + u8 + " " + u);
            say(v.x + " " + v.y + " " + k.g + " " + x + " " + y + " " + s + " " + ws.length());
        })"),
              (Lines{"true true -2 9786 -5 1.5 0.25 200 4000000000", "1 2 0.25 3 4 name 4"}));
}

TEST_F(ScriptFiles, ReadingPastTheEndOfAnArchiveStopsTheScript)
{
    // Two bytes cannot fill a four-byte int, so the read stops the script and Run returns a
    // non-empty error.
    FileMem input(std::vector<uint8_t>{1, 2});
    ArchiveReader reader(input);
    ASSERT_GE(mHost->Get_Engine().RegisterGlobalProperty("Archive archive", static_cast<Archive*>(&reader)), 0);
    EXPECT_NE(Run("void main() { int i; (archive & i); }"), "");
}

// The dialog helper is found on PATH and run with an argument vector; a
// stand-in shows what it was given and answers with a file.
TEST_F(ScriptFiles, TheFilePromptRunsTheInstalledHelperOrAnswersFalse)
{
    const std::string bin = TestHome::Make_Folder("prompt-bin");
    const std::string chosen = bin + "chosen level.xml";
    std::ofstream(chosen) << "<Level/>";
    const char* old_path = std::getenv("PATH");
    const std::string saved = old_path ? old_path : "";
    const std::string script = R"(
        void main()
        {
            string path = "unchanged";
            say(B(OpenFilePrompt("Level files; rm -rf", "xml", path)) + " " + path);
        })";

    setenv("PATH", bin.c_str(), 1);
    // With a PATH that holds no helper, the prompt answers false and leaves path untouched.
    EXPECT_EQ(Printed_By(script), (Lines{"false unchanged"}));

    {
        std::ofstream zenity(bin + "zenity");
        // The helper script records each argument it receives on its own line in args.txt, then
        // prints the chosen file.
        zenity << "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\" >> \"" << bin << "args.txt\"; done\necho \"" << chosen
               << "\"\n";
    }
    std::filesystem::permissions(bin + "zenity", std::filesystem::perms::owner_all);
    setenv("PATH", (bin + ":/usr/bin:/bin").c_str(), 1);
    // A chosen path containing a space comes back whole. The filter text with "; rm -rf" arrives
    // as one argument, exactly as written, so nothing passes through a shell.
    EXPECT_EQ(Printed_By(script), (Lines{"true " + chosen}));
    EXPECT_EQ(Read(bin + "args.txt"), "--file-selection\n--file-filter=Level files; rm -rf | *.xml\n");
    // PATH is put back so later tests find their programs as before.
    setenv("PATH", saved.c_str(), 1);
}

} // namespace
