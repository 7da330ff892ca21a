// Files, XML, the archive and the file prompt as the scripts see them. Scripts
// are data: what they may write is limited (Is_Script_Write_Allowed).

#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/core/archive/Archive.h"
#include "engine/core/archive/ArchiveMath.h"
#include "engine/core/file/File.h"
#include "engine/core/math/Box2.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Matrix2.h"
#include "engine/core/math/Matrix3.h"
#include "engine/core/math/Transform.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/xml/XMLParser.h"
#include "engine/core/xml/XMLWriter.h"
#include "engine/platform/os/DirectoryID.h"
#include "engine/platform/os/FilePrompt.h"
#include "engine/script/ScriptBindings.h"
#include "engine/script/ScriptObject.h"
#include "engine/script/ScriptText.h"

#include <cstring>
#include <memory>

using namespace AngelScript;
using Script::TypeRegistrar;

namespace {

// Engine user data slot of the unrestricted-writes switch.
constexpr asPWORD kWritesSlot = 0x4E494D42; // "NIMB"

using S = ScriptString;
using W = ScriptWString;
using TextFile = ScriptObject<std::unique_ptr<File>>;
using Writer = ScriptObject<XMLWriter>;
// The script object keeps the parser in a unique_ptr, reached through its value member, so every
// binding below calls through p->value.
template <class Char>
using Parser = ScriptObject<std::unique_ptr<XMLParser<Char>>>;

// ---- XML parsers --------------------------------------------------------

template <class Char>
using Text = ScriptText<std::basic_string<Char>>;

// Registers one parser type for one character type. `text` is the script name of the matching
// string type, and d puts it in place of each '$' in a declaration: with "wstring", "const $&
// name" becomes "const wstring& name".
template <class Char>
void Register_Parser(asIScriptEngine& engine, const char* name, const char* text)
{
    using P = Parser<Char>;
    using T = Text<Char>;
    P::Register_Type(engine, name);
    TypeRegistrar t(engine, name);
    const std::string n = text;
    // d captures n by reference and is only called inside this function, while n still exists.
    auto d = [&n](const std::string& pattern) {
        std::string out;
        for (char c : pattern)
            if (c == '$')
                out += n;
            else
                out += c;
        return out;
    };
    // The parser's own throws ("Unrecognized bool value") stop the script.
    t.Function("bool FetchElement()", asFunctionPtr(+[](P* p) { return p->value->FetchElement(); }));
    t.Function("bool FetchTextData()", asFunctionPtr(+[](P* p) { return p->value->FetchTextData(); }));
    t.Function("bool isEmptyElement()", asFunctionPtr(+[](P* p) { return p->value->isEmptyElement(); }));
    t.Function("void SkipNode()", asFunctionPtr(+[](P* p) { p->value->SkipNode(); }));
    // Attribute names arrive as the script text holder and reach the parser through its text
    // member.
    t.Function(d("bool QueryIntAttribute(const $& name, int &i)").c_str(),
               asFunctionPtr(+[](P* p, const T& a, int& i) { return p->value->QueryIntAttribute(a.text, i); }));
    t.Function(d("bool QueryFloatAttribute(const $& name, float &i)").c_str(),
               asFunctionPtr(+[](P* p, const T& a, float& f) { return p->value->QueryFloatAttribute(a.text, f); }));
    // Only the bool readers catch the engine exception. They turn it into a script exception and
    // return false, which the script never sees once it is stopped.
    t.Function(d("bool QueryBoolAttribute(const $& name, bool &i)").c_str(), asFunctionPtr(+[](P* p, const T& a, bool& b) {
                   try {
                       return p->value->QueryBoolAttribute(a.text, b);
                   } catch (const Nimbo::Exception& e) {
                       Script::Raise(e.Get_Message());
                       return false;
                   }
               }));
    t.Function(d("int GetAttributeAsInt(const $& name)").c_str(),
               asFunctionPtr(+[](P* p, const T& a) { return p->value->GetAttributeAsInt(a.text); }));
    t.Function(d("float GetAttributeAsFloat(const $& name)").c_str(),
               asFunctionPtr(+[](P* p, const T& a) { return p->value->GetAttributeAsFloat(a.text); }));
    t.Function(d("bool GetAttributeAsBool(const $& name)").c_str(), asFunctionPtr(+[](P* p, const T& a) {
                   try {
                       return p->value->GetAttributeAsBool(a.text);
                   } catch (const Nimbo::Exception& e) {
                       Script::Raise(e.Get_Message());
                       return false;
                   }
               }));
    // Each call allocates a new text holder filled from the parser's result and returns it to the
    // script as a handle.
    t.Function(d("$@ GetAttributeValue(const $& name)").c_str(),
               asFunctionPtr(+[](P* p, const T& a) { return new T(p->value->GetAttributeValue(a.text)); }));
    t.Function(d("$@ GetNodeName()").c_str(), asFunctionPtr(+[](P* p) { return new T(p->value->GetNodeName()); }));
    t.Function(d("$@ GetNodeData()").c_str(), asFunctionPtr(+[](P* p) { return new T(p->value->GetNodeData()); }));
}

// Picks the ASCII or UNICODE opener at compile time from Char. If the opener returns null, the
// script gets a null handle and no parser object is made.
template <class Char>
Parser<Char>* Open_Parser(const S& name, int directory_id)
{
    std::unique_ptr<XMLParser<Char>> parser;
    if constexpr (std::is_same_v<Char, char>)
        parser = Open_XMLParserASCII(name.text, directory_id);
    else
        parser = Open_XMLParserUNICODE(name.text, directory_id);
    if (!parser)
        return nullptr;
    return new Parser<Char>(std::move(parser));
}

// ---- XML writer ---------------------------------------------------------

template <class T>
void Register_Writer_Text(TypeRegistrar& t, const char* text)
{
    // Registers the writer's text methods once per string type; c is the parameter type, for
    // example "const wstring&" when text is "wstring".
    const std::string n = text;
    const std::string c = "const " + n + "&";
    t.Function(("void Start_Element(" + c + " name)").c_str(),
               asFunctionPtr(+[](Writer* w, const T& name) { w->value.Start_Element(name.text); }));
    t.Function(("void Add_Attribute(" + c + " name, " + c + " name)").c_str(),
               asFunctionPtr(+[](Writer* w, const T& name, const T& value) { w->value.Add_Attribute(name.text, value.text); }));
    // The int, bool and double overloads share the name Add_Attribute and differ only in the value
    // type.
    t.Function(("void Add_Attribute(" + c + " name, int value)").c_str(),
               asFunctionPtr(+[](Writer* w, const T& name, int value) { w->value.Add_Attribute(name.text, value); }));
    t.Function(("void Add_Attribute(" + c + " name, bool value)").c_str(),
               asFunctionPtr(+[](Writer* w, const T& name, bool value) { w->value.Add_Attribute(name.text, value); }));
    t.Function(("void Add_Attribute(" + c + " name, double value)").c_str(),
               asFunctionPtr(+[](Writer* w, const T& name, double value) { w->value.Add_Attribute(name.text, value); }));
    t.Function(("void Add_Text(" + c + " text)").c_str(),
               asFunctionPtr(+[](Writer* w, const T& text) { w->value.Add_Text(text.text); }));
    t.Function(("void Add_Comment(" + c + " name)").c_str(),
               asFunctionPtr(+[](Writer* w, const T& text) { w->value.Add_Comment(text.text); }));
}

// ---- Text files ---------------------------------------------------------

// One line, its end kept, however long (up to a limit that keeps a file
// without line ends from filling the memory). False at the end of the file.
template <class Char>
bool Read_Line(File& file, std::basic_string<Char>& line)
{
    // The limit is 1048576 characters. It is checked before each read, so a returned line can pass
    // it by up to one buffer.
    constexpr size_t kLimit = 1u << 20;
    line.clear();
    // A longer line takes several reads of this buffer, each appended to line in turn.
    Char buffer[1024];
    while (line.size() < kLimit && file.Gets(buffer, static_cast<int>(std::size(buffer)))) {
        line += buffer;
        // Stops once the text read so far ends in a newline, so that newline stays in the returned
        // line.
        if (!line.empty() && line.back() == Char('\n'))
            break;
    }
    // False only when nothing at all was read, so a last line with no newline still counts as a
    // line.
    return !line.empty();
}

bool Is_Write_Mode(const std::string& mode)
{
    // Any of 'w', 'a' or '+' makes the mode a write. For example "r+" is checked like "w", while
    // "r" and "rb" are not checked.
    return mode.find_first_of("wa+") != std::string::npos;
}

TextFile* Open_Text_File(const S& name, const S& mode, int directory_id)
{
    // The write check runs before the file is opened, so a refused name never touches the file
    // system; the script gets a null handle.
    if (Is_Write_Mode(mode.text) && !ScriptBindings::Allow_Script_Write(name.text, directory_id, "Open_TextFile"))
        return nullptr;
    std::unique_ptr<File> file = Open_File(name.text, mode.text.c_str(), directory_id);
    if (!file)
        return nullptr;
    // The script object takes the file's unique_ptr; Gets and Puts reach it through value.
    return new TextFile(std::move(file));
}

// ---- Archive ------------------------------------------------------------

// Script variables are only 4-byte aligned, so a double (or anything wider)
// goes through an aligned copy instead of being written in place.
template <class Value>
bool Transfer(Archive* archive, void* place)
{
    // Copies the script variable into an aligned local, lets the archive store or load it, then
    // copies the result back. For storing, the copy back rewrites the same bytes.
    Value value;
    std::memcpy(static_cast<void*>(&value), place, sizeof value);
    try {
        *archive & value;
    } catch (const Nimbo::Exception& e) {
        // After an archive error the bytes copied back are whatever the archive left in the local.
        // The function still returns true; the raised script exception is what reports the
        // failure.
        Script::Raise(e.Get_Message());
    }
    std::memcpy(place, static_cast<const void*>(&value), sizeof value);
    return true;
}

template <class Holder>
bool Transfer_Text(Archive* archive, Holder& text)
{
    // Text is transferred in place through the holder's text member, with no aligned copy.
    try {
        *archive & text.text;
    } catch (const Nimbo::Exception& e) {
        Script::Raise(e.Get_Message());
    }
    return true;
}

} // namespace

namespace ScriptBindings {

bool Is_Script_Write_Allowed(const std::string& name, int directory_id, bool unrestricted)
{
    // The switch alone decides the directory. Anything outside the four writable folders,
    // including ABSOLUTE_DIRECTORY and RESOURCES_DIRECTORY, is refused.
    if (unrestricted)
        return true;
    switch (directory_id) {
    case SAVED_DATA_DIRECTORY:
    case LOGS_DIRECTORY:
    case USER_REACHABLE_DIRECTORY:
    case USER_IMAGES_DIRECTORY:
        break;
    default:
        return false;
    }
    // Refuses an empty name, a name starting with '/', and a name with an embedded NUL.
    if (name.empty() || name.front() == '/' || name.find('\0') != std::string::npos)
        return false;
    // No ".." component, whichever separator a script uses.
    size_t start = 0;
    // Splits on both '/' and '\\'. Because start may equal size, the part after the last separator
    // is checked too, and the loop ends when start reaches size + 1. For example, "a/../b" gives
    // "a", "..", "b" and is refused.
    while (start <= name.size()) {
        size_t end = name.find_first_of("/\\", start);
        if (end == std::string::npos)
            end = name.size();
        // Matches only a part that is exactly "..", so "a..b" or "...", and the empty part after a
        // trailing '/', pass.
        if (name.compare(start, end - start, "..") == 0)
            return false;
        start = end + 1;
    }
    return true;
}

// Keeps only the pointer in the engine's user data; Allow_Script_Write calls through it at each
// write, so the function object must stay alive while scripts run.
void Set_Unrestricted_Writes(asIScriptEngine& engine, std::function<bool()>* unrestricted)
{
    engine.SetUserData(unrestricted, kWritesSlot);
}

bool Allow_Script_Write(const std::string& name, int directory_id, const char* what)
{
    // Writes are unrestricted only when a script context is active, the engine holds a non-null
    // pointer in the slot, the function is non-empty, and it returns true. Any other case falls
    // back to the restricted rules.
    bool unrestricted = false;
    if (asIScriptContext* context = asGetActiveContext())
        if (auto* check = static_cast<std::function<bool()>*>(context->GetEngine()->GetUserData(kWritesSlot)))
            unrestricted = *check && (*check)();
    if (Is_Script_Write_Allowed(name, directory_id, unrestricted))
        return true;
    // Each refusal is logged with the binding's name and the directory number, and the caller then
    // returns false or null to the script.
    Log::Get().Printf("%s -> write refused: %s (directory %d)\n", what, name.c_str(), directory_id);
    return false;
}

void Register_File_Prompt(asIScriptEngine& engine)
{
    // The chosen path is written into the script string through its text member; the prompt's bool
    // is returned unchanged.
    Script::Global_Function(engine, "bool OpenFilePrompt(const string&, const string&, string& )",
                            asFunctionPtr(+[](const S& description, const S& extension, S& path) {
                                return Platform::Open_File_Prompt(description.text, extension.text, path.text);
                            }));
}

void Register_XML(asIScriptEngine& engine)
{
    // Enum values are the engine's own constants, so a script DirectoryID reaches the C++
    // functions as the same int.
    Script::Register_Enum(engine, "DirectoryID",
                          {{"ABSOLUTE_DIRECTORY", ABSOLUTE_DIRECTORY},
                           {"LOGS_DIRECTORY", LOGS_DIRECTORY},
                           {"RESOURCES_DIRECTORY", RESOURCES_DIRECTORY},
                           {"SAVED_DATA_DIRECTORY", SAVED_DATA_DIRECTORY},
                           {"USER_REACHABLE_DIRECTORY", USER_REACHABLE_DIRECTORY},
                           {"USER_IMAGES_DIRECTORY", USER_IMAGES_DIRECTORY}});
    // Both parser types are registered before the open functions whose declarations return their
    // handles.
    Register_Parser<char>(engine, "XMLParserASCII", "string");
    Register_Parser<char16_t>(engine, "XMLParserUNICODE", "wstring");
    Script::Global_Function(engine, "XMLParserASCII@ Open_XMLParserASCII(const string& name, DirectoryID directory_id)",
                            asFUNCTION(Open_Parser<char>));
    Script::Global_Function(engine,
                            "XMLParserUNICODE@ Open_XMLParserUNICODE(const string& name, DirectoryID directory_id)",
                            asFUNCTION(Open_Parser<char16_t>));

    Writer::Register_Type(engine, "XMLWriter");
    TypeRegistrar t(engine, "XMLWriter");
    // The factory makes a new writer with nothing open. Open is the only way a file is chosen.
    t.Behaviour(asBEHAVE_FACTORY, "XMLWriter@ f()", asFunctionPtr(+[]() { return new Writer; }), asCALL_CDECL);
    t.Function("bool Open(const string& filename, DirectoryID directory_id)",
               asFunctionPtr(+[](Writer* w, const S& name, int directory_id) {
                   // Refused names return false before the writer tries to open anything.
                   if (!Allow_Script_Write(name.text, directory_id, "XMLWriter::Open"))
                       return false;
                   return w->value.Open(name.text, directory_id);
               }));
    t.Function("void Flush()", asFunctionPtr(+[](Writer* w) { w->value.Flush(); }));
    t.Function("void End_Element()", asFunctionPtr(+[](Writer* w) { w->value.End_Element(); }));
    // The text methods are registered for both string types on the same writer, so each overload
    // differs only in its string type.
    Register_Writer_Text<S>(t, "string");
    Register_Writer_Text<W>(t, "wstring");
}

void Register_Text_File(asIScriptEngine& engine)
{
    TextFile::Register_Type(engine, "TextFile");
    TypeRegistrar t(engine, "TextFile");
    // Both Gets overloads share Read_Line, so line ends and the length limit behave the same for
    // string and wstring.
    t.Function("bool Gets(string& name)", asFunctionPtr(+[](TextFile* f, S& line) { return Read_Line(*f->value, line.text); }));
    t.Function("bool Gets(wstring& name)", asFunctionPtr(+[](TextFile* f, W& line) { return Read_Line(*f->value, line.text); }));
    t.Function("void Puts(const string& name)", asFunctionPtr(+[](TextFile* f, const S& text) { f->value->Puts(text.text); }));
    t.Function("void Puts(const wstring& name)", asFunctionPtr(+[](TextFile* f, const W& text) { f->value->Puts(text.text); }));
    Script::Global_Function(engine, "TextFile@ Open_TextFile(const string& name, const string& mode, DirectoryID directory_id)",
                            asFUNCTION(Open_Text_File));
}

void Register_Archive(asIScriptEngine& engine)
{
    // No factory is registered here, so a script can only use an Archive the engine passes to it.
    Script::Register_Engine_Owned(engine, "Archive");
    TypeRegistrar t(engine, "Archive");
    t.Function("bool Is_Storing()", asFunctionPtr(+[](Archive* a) { return a->Is_Storing(); }));
    t.Function("bool Is_Loading()", asFunctionPtr(+[](Archive* a) { return a->Is_Loading(); }));
    // Each opAnd ties a script type to the C++ type that Transfer copies: wchar_t as char16_t, int
    // as int32_t and uint as uint32_t, then the math value types by their own size.
    t.Function("bool opAnd(bool& x)", asFUNCTION(Transfer<bool>));
    t.Function("bool opAnd(int8& x)", asFUNCTION(Transfer<int8_t>));
    t.Function("bool opAnd(wchar_t& x)", asFUNCTION(Transfer<char16_t>));
    t.Function("bool opAnd(int& x)", asFUNCTION(Transfer<int32_t>));
    t.Function("bool opAnd(float& x)", asFUNCTION(Transfer<float>));
    t.Function("bool opAnd(double& x)", asFUNCTION(Transfer<double>));
    t.Function("bool opAnd(uint8& x)", asFUNCTION(Transfer<uint8_t>));
    t.Function("bool opAnd(uint& x)", asFUNCTION(Transfer<uint32_t>));
    t.Function("bool opAnd(Vector2i& x)", asFUNCTION(Transfer<Vector2i>));
    t.Function("bool opAnd(Box2i& x)", asFUNCTION(Transfer<Box2i>));
    t.Function("bool opAnd(Color& x)", asFUNCTION(Transfer<Color>));
    t.Function("bool opAnd(Transform& x)", asFUNCTION(Transfer<Transform>));
    t.Function("bool opAnd(Vector2f& x)", asFUNCTION(Transfer<Vector2f>));
    t.Function("bool opAnd(Vector3f& x)", asFUNCTION(Transfer<Vector3f>));
    t.Function("bool opAnd(Box2f& x)", asFUNCTION(Transfer<Box2f>));
    t.Function("bool opAnd(Matrix2f& x)", asFUNCTION(Transfer<Matrix2f>));
    t.Function("bool opAnd(Matrix3f& x)", asFUNCTION(Transfer<Matrix3f>));
    // Strings go through Transfer_Text, working on the holder's text in place.
    t.Function("bool opAnd(string& x)", asFUNCTION(Transfer_Text<S>));
    t.Function("bool opAnd(wstring& x)", asFUNCTION(Transfer_Text<W>));
}

} // namespace ScriptBindings
