// Every text id the data or the code asks for is in every language file, and
// the texts used as printf formats carry the conversions their callers fill.

#include "DataChecks.h"

#include <gtest/gtest.h>

using namespace DataChecks;
using DataTree::Element;

namespace {

// Pairs a text id with a description of whoever names it, so a missing text can be traced back to
// its source.
struct Text_Use
{
    // The id looked up in each language file. For an Add_Improvement call whose texts are not
    // literals, this holds a readable placeholder instead.
    std::string id;
    // Where the id comes from: the file, element and attribute for tables, or "script:line
    // Add_Improvement" for scripts.
    std::string user;
};

// Ids named by the level database, the airplane table and the shop's
// Add_Improvement calls (icon prefix, name text, description text).
std::vector<Text_Use> Ids_Named_By_Data()
{
    // Uses are gathered from levels, then planes, then scripts. Repeated ids are kept, so every
    // user of a missing text is reported.
    std::vector<Text_Use> uses;
    // Only children that DataTree::Same_Name matches to "Area" count. An empty Title or Name is
    // skipped rather than reported.
    for (const std::string& file : Tables("LevelsDB"))
        if (std::optional<Element> db = Load(file))
            for (const Element& area : db->children)
                for (const char* attribute : {"Title", "Name"})
                    if (DataTree::Same_Name(area.name, "Area") && !area.Get(attribute).empty())
                        uses.push_back({area.Get(attribute), file + " Area " + area.Get("Number") + " " + attribute});
    // Only plane entries that have a Type attribute count. Each of the four attributes adds a use
    // only when it is non-empty.
    for (const std::string& file : Tables("PlaneDescriptorTable"))
        if (std::optional<Element> table = Load(file))
            for (const Element& plane : table->children)
                for (const char* attribute : {"Name", "Description", "Patience", "LoadingSpeed"})
                    if (plane.Find("Type") && !plane.Get(attribute).empty())
                        uses.push_back(
                            {plane.Get(attribute), file + " Plane Type " + plane.Get("Type") + " " + attribute});
    // Every .as script anywhere under data/ is searched, not only the tables found by root
    // element.
    for (const std::string& script : DataTree::Find_Files(kData, {".as"})) {
        // An unreadable script reads as empty, so it adds no uses.
        std::string text = DataTree::Read_File(kData + "/" + script).value_or("");
        // Arguments 3 and 4 (counted from 0) of each call are the name and description texts.
        for (const ScriptCall& call : Find_Script_Calls(text, "Add_Improvement")) {
            const std::string user = script + ":" + std::to_string(call.line) + " Add_Improvement";
            // When either text is not a string literal, or the call has fewer than five arguments,
            // the ids cannot be known. A placeholder is pushed so that the missing-text check
            // reports this call instead of silently passing it.
            if (call.args.size() < 5 || !call.args[3].is_string || !call.args[4].is_string)
                uses.push_back({"(name and description as string literals)", user});
            else
                for (size_t i : {3u, 4u})
                    uses.push_back({call.args[i].string, user});
        }
    }
    return uses;
}

// The printf conversions of a text, "%%" left out: "%d", "%02d", "%ls" ...
std::vector<std::string> Conversions(const std::string& text)
{
    std::vector<std::string> found;
    // Walks the text once, and each conversion moves i past its own letter.
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%')
            continue;
        size_t j = i + 1;
        // "%%" is a literal percent sign. Setting i to the second '%' makes the loop's ++i step
        // past both.
        if (j < text.size() && text[j] == '%') {
            i = j;
            continue;
        }
        // Flags, width, precision and length modifiers are skipped, so j stops on the conversion
        // letter. For "%02d", j stops on 'd' and "%02d" is taken; for "%ls", 'l' is skipped and
        // "%ls" is taken.
        while (j < text.size() && std::string_view("-+ #0123456789.hlLqjzt").find(text[j]) != std::string_view::npos)
            ++j;
        // A '%' at the very end leaves j equal to the size, and substr clamps, so the result is
        // just "%", as the "trailing %" case expects.
        found.push_back(text.substr(i, j + 1 - i));
        i = j;
    }
    return found;
}

// The kind of a conversion: "d" for integers, "s" for (wide or narrow)
// strings, the conversion itself for anything else.
std::string Kind_Of(const std::string& conversion)
{
    // 'd' and 'i' both fill an integer, so "%02d" and "%i" compare equal, and "%ls" matches "%s".
    // Other letters such as 'u' or 'x' stay as written and only match themselves.
    const char last = conversion.empty() ? 0 : conversion.back();
    if (last == 'd' || last == 'i')
        return "%d";
    if (last == 's')
        return "%s";
    return conversion;
}

// Space-separated words, or "none" when there are none, so a message reads "holds the conversions
// none".
std::string Join(const std::vector<std::string>& words)
{
    std::string text;
    for (const std::string& word : words)
        text += (text.empty() ? "" : " ") + word;
    return text.empty() ? "none" : text;
}

// Reports every file that fails to load, every unknown element and every empty file. The other
// tests skip unloadable files and rely on this one for them.
TEST(LanguageTexts, LanguageFilesReadWithoutUnknownElements)
{
    const std::vector<std::string> files = Language_Files();
    ASSERT_FALSE(files.empty()) << "no language file (root element <Language>) in data/";
    Problems problems;
    for (const std::string& file : files) {
        std::string error;
        std::optional<DataTree::LanguageFile> language = DataTree::Load_Language(kData + "/" + file, &error);
        if (!language) {
            problems.Add(error);
            continue;
        }
        // These elements are named with the message the game gives for them.
        for (const std::string& element : language->unknown_elements)
            problems.Add(file + ": <" + element + "> is neither String nor Namespace (\"Language file corrupted\")");
        if (language->texts.empty())
            problems.Add(file + " holds no text");
    }
    EXPECT_TRUE(problems.Result("the language files"));
}

// Each file listed as a language must hold every id from Ids_Named_By_Data. Each user of an absent
// id is reported separately.
TEST(LanguageTexts, TextsNamedByDataAreInEveryLanguage)
{
    const std::vector<Text_Use> uses = Ids_Named_By_Data();
    Problems problems;
    for (const std::string& file : Language_Files()) {
        std::optional<DataTree::LanguageFile> language = DataTree::Load_Language(kData + "/" + file);
        // Unloadable files are reported by LanguageFilesReadWithoutUnknownElements, so they are
        // skipped here.
        if (!language)
            continue;
        for (const Text_Use& use : uses)
            if (!language->texts.count(use.id))
                problems.Add(file + ": no text " + use.id + " (named by " + use.user + ")");
    }
    EXPECT_TRUE(problems.Result("the texts named by the data"));
}

// tests/data/required_texts.txt: the ids the code asks for. A line holds an
// id, or a pattern with its range (the last number may be a text id holding
// a count, as GAME_TIP.COUNT); "= CONVERSIONS" says the text is a format
// filled with exactly those ("%d" an integer, "%s" a text), "~ CONVERSIONS"
// that it may hold at most those.
TEST(LanguageTexts, TextsTheCodeAsksForAreInEveryLanguageWithTheirFormats)
{
    const std::vector<ListLine> lines = Read_List("required_texts.txt");
    // Read_List already records a failure when the file cannot be read; an empty list stops the
    // test.
    ASSERT_FALSE(lines.empty());
    Problems problems;
    for (const std::string& file : Language_Files()) {
        std::optional<DataTree::LanguageFile> language = DataTree::Load_Language(kData + "/" + file);
        if (!language)
            continue;
        // Lines are parsed again for each language file, so a malformed line is reported once per
        // language.
        for (const ListLine& line : lines) {
            const std::string where = "required_texts.txt:" + std::to_string(line.number);
            std::vector<std::string> words = line.words;
            // The conversions part.
            std::string mode;
            std::vector<std::string> expected;
            // The first "=" or "~" splits the line. For "X 0..4 = %d %s", words becomes {"X",
            // "0..4"}, mode is "=", and expected is {"%d", "%s"}.
            for (size_t i = 0; i < words.size(); ++i)
                if (words[i] == "=" || words[i] == "~") {
                    mode = words[i];
                    expected.assign(words.begin() + static_cast<long>(i) + 1, words.end());
                    words.resize(i);
                    break;
                }
            // Defaults to the single id. When no word precedes the mode, words is empty, and the
            // size check below reports the line before the empty id is ever looked up.
            std::vector<std::string> ids{words.empty() ? std::string() : words[0]};
            if (words.size() == 2) {
                size_t dots = words[1].find("..");
                int first = 0, last = 0;
                std::string end = dots == std::string::npos ? "" : words[1].substr(dots + 2);
                // A range whose end does not start with a digit takes its end from a text of this
                // language. This is why the bound can differ from one language to another.
                if (!end.empty() && !std::isdigit(static_cast<unsigned char>(end[0]))) {
                    // A count held by a text of the language.
                    auto count = language->texts.find(end);
                    char* stop = nullptr;
                    // The whole text must parse as a number, so an empty text or a text such as
                    // "12 " is rejected. The end() test comes first, so stop is only read after
                    // strtol has set it.
                    long value = count == language->texts.end() ? -1 : std::strtol(count->second.c_str(), &stop, 10);
                    if (count == language->texts.end() || value < 1 || *stop != 0) {
                        problems.Add(file + ": " + end + " (" + where + ") must hold a count of 1 or more");
                        continue;
                    }
                    first = std::atoi(words[1].c_str());
                    // The text holds how many ids there are, counted from 0. A count of 12 with
                    // first 0 gives ids 0 to 11.
                    last = static_cast<int>(value) - 1;
                } else if (!Read_Range(words[1], first, last)) {
                    problems.Add(where + ": \"" + words[1] + "\" is not a range FIRST..LAST");
                    continue;
                }
                ids = Expand(words[0], first, last);
            } else if (words.size() != 1) {
                problems.Add(where + ": expected \"ID [FIRST..LAST] [= CONVERSIONS]\"");
                continue;
            }
            for (const std::string& id : ids) {
                auto text = language->texts.find(id);
                if (text == language->texts.end()) {
                    problems.Add(file + ": no text " + id + " (" + where + ")");
                    continue;
                }
                // Empty texts and texts of only whitespace both count as blank.
                if (text->second.find_first_not_of(" \t\r\n") == std::string::npos)
                    problems.Add(file + ": text " + id + " is blank");
                if (mode.empty())
                    continue;
                std::vector<std::string> kinds;
                for (const std::string& conversion : Conversions(text->second))
                    kinds.push_back(Kind_Of(conversion));
                // "=" demands exactly the expected sequence. "~" allows fewer conversions, and the
                // loop below then requires them to match the front of the expected list in order.
                // With "~ %d %s", the text "%d" passes, while "%s" alone or "%d %s %d" fails.
                bool ok = mode == "=" ? kinds == expected : kinds.size() <= expected.size();
                for (size_t i = 0; ok && i < kinds.size(); ++i)
                    ok = kinds[i] == expected[i];
                if (!ok)
                    problems.Add(file + ": text " + id + " holds the conversions " + Join(kinds) + ", but its callers " +
                                 (mode == "=" ? "fill exactly " : "fill at most ") + Join(expected) + ": \"" +
                                 text->second + "\"");
            }
        }
    }
    EXPECT_TRUE(problems.Result("the texts the code asks for"));
}

// Pins how Conversions and Kind_Of read formats, since the required-texts check depends on both.
TEST(LanguageTexts, ConversionsAreReadLikePrintf)
{
    struct Case
    {
        const char* text;
        std::vector<std::string> kinds;
    } cases[] = {
        {"Level %d", {"%d"}},
        {"100%% sure, %02d-%i", {"%d", "%d"}},
        {"Hello %ls!", {"%s"}},
        {"no format", {}},
        {"trailing %", {"%"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> kinds;
        for (const std::string& conversion : Conversions(c.text))
            kinds.push_back(Kind_Of(conversion));
        EXPECT_EQ(kinds, c.kinds) << c.text;
    }
}

} // namespace
