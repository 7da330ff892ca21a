// Every resource id the data or the game's code asks for is declared in the
// resource list, as the kind of resource it is fetched as.

#include "DataChecks.h"

#include <gtest/gtest.h>

#include <map>

using namespace DataChecks;
using DataTree::Element;
using Kind = ResourceList::Kind;

namespace {

// Adds one problem when the id is not declared at all, or another when it is declared under a
// different kind than it is fetched as. A declaration of the right kind adds nothing. The user
// text only labels the message, for example "the game" or a file and attribute.
void Check_Id(const ResourceList& list, const std::string& id, Kind kind, const std::string& user, Problems& problems)
{
    const ResourceList::Declaration* d = list.Find(id);
    // Both messages name the fetching user, so each report points back to the reference that asked
    // for the id rather than only to the id.
    if (!d)
        problems.Add(id + " (" + Kind_Name(kind) + ", used by " + user + ") is not declared");
    else if (d->kind != kind)
        problems.Add(id + " (used by " + user + ") is declared as a " + Kind_Name(d->kind) + ", but fetched as a " +
                     Kind_Name(kind));
}

// The descriptor tables: the file-name id the game opens and the root element.
struct TableKind
{
    // Looked up in the resource list to find the table's file by its declared path.
    const char* id;
    // Element name that Tables searches the data files for when the id gives no usable file.
    const char* root;
};
// Both descriptor-table tests walk this array, so a table added here has its file-name id checked
// and its resource ids checked.
const TableKind kTables[] = {
    {"PLANE.DESCRIPTOR_TABLE", "PlaneDescriptorTable"},
    {"RUNWAY.DESCRIPTOR_TABLE", "RunwayDescriptorTable"},
    {"GATES.DESCRIPTOR_TABLE", "GateDescriptorTable"},
    {"GAS_STATION.DESCRIPTOR_TABLE", "GasStationDescriptorTable"},
    {"HANGAR.DESCRIPTOR_TABLE", "HangarDescriptorTable"},
    {"LUGGAGE.DESCRIPTOR_TABLE", "LuggageDescriptorTable"},
};

// The data file behind a file-name id when declared, else the files whose
// root element says they are that table.
std::vector<std::string> Table_Files(const ResourceList& list, const std::string& id, const std::string& root)
{
    // The declared path is used only for a FileName declaration whose file exists under kData.
    // Otherwise the search by root element still finds the table, so a bad declaration does not
    // hide the table's contents from the other checks; the file-name test reports the declaration
    // itself.
    const ResourceList::Declaration* d = list.Find(id);
    if (d && d->kind == Kind::FileName && DataTree::File_Exists(kData + "/" + d->path))
        return {d->path};
    return Tables(root);
}

// Uses only the first file found for the level database, so when several files have a LevelsDB
// root the rest are ignored.
std::optional<Element> Levels_Db(const ResourceList& list)
{
    std::vector<std::string> files = Table_Files(list, "LEVELS_DB", "LevelsDB");
    // Gives nullopt when no file is found; otherwise it gives whatever Load returns for the first
    // file.
    return files.empty() ? std::nullopt : Load(files.front());
}

// Builds every id the game opens by file name, each paired with its expected root element. It then
// checks that each id is declared as a FileName and, where a root is given, that the named file
// loads with that root.
TEST(ResourceReferences, FileNamesTheGameOpensAreDeclaredAndHoldTheRightTables)
{
    // Only the first language's list is checked here. If that list is absent, the test returns
    // early with nothing reported.
    std::optional<ResourceList> list = Resources(Languages().front());
    if (!list)
        return;
    Problems problems;
    // id -> expected root element ("" for scripts).
    std::vector<std::pair<std::string, std::string>> expected = {{"LEVELS_DB", "LevelsDB"}};
    for (const TableKind& table : kTables)
        expected.emplace_back(table.id, table.root);
    for (const char* script : {"SCRIPTS.IMPROVEMENTS_ENUM", "SCRIPTS.BASE_PLANE_COLORS", "SCRIPTS.CREATE_MAP"})
        expected.emplace_back(script, "");
    // Eleven stage scripts, 0 to 10; through the %02d format, stage 3 becomes SCRIPTS.STAGE_03.
    for (int stage = 0; stage <= 10; ++stage)
        expected.emplace_back(DataTree::Format_Id("SCRIPTS.STAGE_%02d", stage), "");
    // Each Area with a LevelsCount above zero needs an id built from its Number attribute; Number
    // 4 gives STAGE_LEVELS.4. Areas whose count is zero or less add nothing.
    if (std::optional<Element> db = Levels_Db(*list)) {
        for (const Element& area : db->children)
            if (DataTree::Same_Name(area.name, "Area") && area.Get_Int("LevelsCount") > 0)
                expected.emplace_back("STAGE_LEVELS." + area.Get("Number"), "MapLevels");
    } else {
        // Without the database the stage-level ids cannot be listed, so the gap is reported
        // instead of those ids being skipped silently.
        problems.Add("no level database (root element LevelsDB) in data/, so STAGE_LEVELS ids cannot be listed");
    }

    for (const auto& [id, root] : expected) {
        // Check_Id reports a missing or wrongly kinded declaration. The lookup below repeats Find
        // so that the root check runs only on a good FileName declaration. Scripts, which have an
        // empty root, stop after the declaration check.
        Check_Id(*list, id, Kind::FileName, "the game", problems);
        const ResourceList::Declaration* d = list->Find(id);
        if (!d || d->kind != Kind::FileName || root.empty())
            continue;
        // Loads the declared path; a file that is missing or unreadable is reported separately
        // from one with the wrong root.
        std::optional<Element> file = Load(d->path);
        if (!file)
            problems.Add(id + " names " + d->path + ", which is not a readable XML file in data/");
        else if (!DataTree::Same_Name(file->name, root))
            problems.Add(id + " names " + d->path + ", whose root element is <" + file->name + ">, not <" + root + ">");
    }
    // The language file, once for every language the build offers.
    for (const std::string& language : Languages()) {
        // Each language has its own resource list, and a language whose list is absent is skipped.
        // Each present list must declare LANGUAGE as a FileName whose file has a Language root.
        std::optional<ResourceList> for_language = Resources(language);
        if (!for_language)
            continue;
        const ResourceList::Declaration* d = for_language->Find("LANGUAGE");
        if (!d || d->kind != Kind::FileName)
            problems.Add("LANGUAGE (Filename) is not declared for language " + language);
        else if (std::optional<Element> file = Load(d->path); !file || !DataTree::Same_Name(file->name, "Language"))
            problems.Add("LANGUAGE for " + language + " names " + d->path + ", which is no language file");
    }
    // Every problem is gathered first and judged in this one expectation, so a single run names
    // every bad id.
    EXPECT_TRUE(problems.Result("the data files the game opens by id"));
}

// Resource ids of one descriptor-table element and its children.
void Check_Table_Element(const ResourceList& list, const Element& element, const std::string& where,
                         Problems& problems)
{
    // For Sounds and ArrowsResources, every attribute is read the special way below; other
    // elements are checked by attribute name.
    const bool sounds = DataTree::Same_Name(element.name, "Sounds");
    const bool arrows = DataTree::Same_Name(element.name, "ArrowsResources");
    // An empty value is skipped, so an unset slot is never looked up.
    for (const auto& [name, value] : element.attributes) {
        if (value.empty())
            continue;
        // Labels the reference for messages, for example the entry label followed by "
        // Sounds@Engine".
        const std::string user = where + " " + element.name + "@" + name;
        // Within Sounds, every attribute except those ending in Pitch is taken as a sample id.
        if (sounds) {
            if (DataTree::Ends_With(name, "Pitch"))
                continue;
            // Voice formats are filled with the airplane's sex.
            if (value.find("%s") != std::string::npos)
                for (const char* sex : {"MALE", "FEMALE"})
                    Check_Id(list, DataTree::Format_Id(value, std::string(sex)), Kind::Sample, user, problems);
            else
                Check_Id(list, value, Kind::Sample, user, problems);
        } else if (arrows) {
            // Each arrow resource is four surfaces with suffixes .0 to .3, so ARROW is checked as
            // ARROW.0, ARROW.1, ARROW.2 and ARROW.3.
            for (int k = 0; k < 4; ++k)
                Check_Id(list, value + "." + std::to_string(k), Kind::Surface, user, problems);
        } else if (name == "SoundResource") {
            // This test must come before the Resource-suffix branch: SoundResource also ends in
            // Resource, but it names a sample, not a surface.
            Check_Id(list, value, Kind::Sample, user, problems);
        } else if (DataTree::Ends_With(name, "Resource") || DataTree::Ends_With(name, "ResourceRemark") ||
                   name == "InfoImage") {
            // The gate letter is a format filled with the gate number (0 is A,
            // at most five gates); animation frames likewise from 0.
            if (value.find('%') != std::string::npos)
                for (const std::string& id : Expand(value, 0, 4))
                    Check_Id(list, id, Kind::Surface, user, problems);
            else
                Check_Id(list, value, Kind::Surface, user, problems);
        }
    }
    // Each child of Propellers gives a Type, and every type needs two frames; Type 2 needs
    // PLANE.PROPELLERS.TYPE2.0 and PLANE.PROPELLERS.TYPE2.1.
    if (DataTree::Same_Name(element.name, "Propellers"))
        for (const Element& propeller : element.children)
            for (int frame = 0; frame < 2; ++frame)
                Check_Id(list,
                         "PLANE.PROPELLERS.TYPE" + std::to_string(propeller.Get_Int("Type")) + "." +
                             std::to_string(frame),
                         Kind::Surface, where + " Propellers", problems);
    // The recursion passes the same where label down, so nested elements report under their table
    // entry.
    for (const Element& child : element.children)
        Check_Table_Element(list, child, where, problems);
}

// Walks each descriptor table's files and checks every entry's resource ids, descending through
// nested elements. A file that does not load is skipped here.
TEST(ResourceReferences, DescriptorTablesNameDeclaredPicturesAndSounds)
{
    std::optional<ResourceList> list = Resources(Languages().front());
    if (!list)
        return;
    Problems problems;
    for (const TableKind& table : kTables)
        for (const std::string& file : Table_Files(*list, table.id, table.root)) {
            std::optional<Element> root = Load(file);
            if (!root)
                continue;
            // Only the root's direct children are entries; their descendants are reached through
            // Check_Table_Element.
            for (const Element& entry : root->children)
                if (entry.Find("Type")) // the game passes over entries without a Type
                    Check_Table_Element(*list, entry, file + " " + entry.name + " Type " + entry.Get("Type"),
                                        problems);
        }
    EXPECT_TRUE(problems.Result("the descriptor tables' resource ids"));
}

TEST(ResourceReferences, StageMusicAndScriptImagesAreDeclared)
{
    std::optional<ResourceList> list = Resources(Languages().front());
    if (!list)
        return;
    Problems problems;
    // Without a level database the music checks are skipped silently, because the file-name test
    // already reports that case.
    if (std::optional<Element> db = Levels_Db(*list))
        for (const Element& area : db->children) {
            if (!DataTree::Same_Name(area.name, "Area") || area.Get_Int("LevelsCount") <= 0)
                continue;
            const std::string music = area.Get("Music");
            const std::string user = "LEVELS_DB Area " + area.Get("Number") + " Music";
            // An empty Music is reported once and its lookups are skipped.
            if (music.empty())
                problems.Add(user + " is empty");
            // Otherwise both parts must be samples: Music MUSIC.A needs MUSIC.A.INTRO and
            // MUSIC.A.LOOP.
            for (const char* part : {".INTRO", ".LOOP"})
                if (!music.empty())
                    Check_Id(*list, music + part, Kind::Sample, user, problems);
        }

    // Pictures that scripts name: still images and the shop's icon pairs.
    for (const std::string& script : DataTree::Find_Files(kData, {".as"})) {
        // A script that cannot be read counts as empty text, so it yields no calls rather than a
        // failure.
        std::string text = DataTree::Read_File(kData + "/" + script).value_or("");
        // Only a first argument that is a string is checked; an id built at run time cannot be
        // found this way.
        for (const char* function : {"Add_StaticImage", "Add_StaticZImage"})
            for (const ScriptCall& call : Find_Script_Calls(text, function))
                if (!call.args.empty() && call.args[0].is_string)
                    Check_Id(*list, call.args[0].string, Kind::Surface,
                             script + ":" + std::to_string(call.line) + " " + function, problems);
        // The third argument is a base id that needs both an .ACTIVE and a .GRAYED surface.
        for (const ScriptCall& call : Find_Script_Calls(text, "Add_Improvement"))
            if (call.args.size() >= 3 && call.args[2].is_string)
                for (const char* state : {".ACTIVE", ".GRAYED"})
                    Check_Id(*list, call.args[2].string + state, Kind::Surface,
                             script + ":" + std::to_string(call.line) + " Add_Improvement", problems);
    }
    EXPECT_TRUE(problems.Result("the ids named by the level database and the scripts"));
}

// tests/data/required_resources.txt: the ids the game's code fetches, one id
// or pattern per line with its range, in sections named by their kind.
TEST(ResourceReferences, IdsTheCodeFetchesAreDeclared)
{
    std::optional<ResourceList> list = Resources(Languages().front());
    if (!list)
        return;
    // A header word sets the kind for every line after it until the next header.
    const std::map<std::string, Kind> sections = {{"[surface]", Kind::Surface},
                                                  {"[sample]", Kind::Sample},
                                                  {"[font]", Kind::CachedFontTT},
                                                  {"[filename]", Kind::FileName}};
    Problems problems;
    // Stays unset until the first header, so an id listed before any header is reported as
    // malformed.
    std::optional<Kind> kind;
    int count = 0;
    for (const ListLine& line : Read_List("required_resources.txt")) {
        const std::string where = "required_resources.txt:" + std::to_string(line.number);
        // Reads words[0] without a size check, so each line from Read_List is taken to hold at
        // least one word.
        if (auto section = sections.find(line.words[0]); section != sections.end()) {
            kind = section->second;
            continue;
        }
        // A line is accepted either as a lone id without % or as a pattern with % plus a readable
        // range. More than two words, a pattern without a range, a range without %, or an
        // unreadable range is malformed. "FONT.%d 1..3" passes, while "FONT.1 1..3" does not.
        int first = 0, last = 0;
        if (!kind || line.words.size() > 2 ||
            (line.words.size() == 2 && !Read_Range(line.words[1], first, last)) ||
            ((line.words.size() == 2) != (line.words[0].find('%') != std::string::npos))) {
            problems.Add(where + ": expected \"ID\" or \"PATTERN FIRST..LAST\" after a [kind] line");
            continue;
        }
        // A pattern line checks every id that Expand yields for its range; a lone id is checked as
        // it stands.
        for (const std::string& id : line.words.size() == 2 ? Expand(line.words[0], first, last)
                                                            : std::vector<std::string>{line.words[0]}) {
            Check_Id(*list, id, *kind, where, problems);
            ++count;
        }
    }
    // The count stays zero if the list yields no ids, and this catches that even when no problem
    // was added.
    EXPECT_GT(count, 0);
    EXPECT_TRUE(problems.Result("the ids the code fetches"));
}

// Collects the airplane types that have a Body child in the plane table, then requires every Plane
// in every MapLevels file to use one of those types.
TEST(ResourceReferences, ScheduledAirplaneTypesHaveRecords)
{
    std::optional<ResourceList> list = Resources(Languages().front());
    if (!list)
        return;
    std::set<int> types;
    // Entries without a Type are passed over, and entries without a Body are not counted as drawn.
    for (const std::string& file : Table_Files(*list, "PLANE.DESCRIPTOR_TABLE", "PlaneDescriptorTable"))
        if (std::optional<Element> table = Load(file))
            for (const Element& entry : table->children)
                if (entry.Find("Type") && entry.Child("Body"))
                    types.insert(entry.Get_Int("Type"));
    Problems problems;
    // Only children named Plane, two levels below a MapLevels root, are checked, and levels are
    // reported by their Id attribute.
    for (const std::string& file : Tables("MapLevels"))
        if (std::optional<Element> levels = Load(file))
            for (const Element& level : levels->children)
                for (const Element& plane : level.children)
                    if (DataTree::Same_Name(plane.name, "Plane") && !types.count(plane.Get_Int("Type")))
                        problems.Add(file + " level " + level.Get("Id") + ": airplane Type " + plane.Get("Type") +
                                     " has no drawn record in the airplane table");
    EXPECT_TRUE(problems.Result("the airplane types of the stage level files"));
}

} // namespace
