#pragma once

// Shared ground of the data checks: where the data lives, the resource list
// as the game would read it, the tables found by their root element, and a
// way to report every problem of a check at once.

#include "tools/preview/DataTree.h"
#include "tools/preview/ResourceList.h"
#include "tools/preview/ScriptCalls.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace DataChecks {

// The sources (what people edit) and the rendered tree the pack is built from.
inline const std::string kData = FARHOPS_SOURCE_DIR "/data";
inline const std::string kRendered = FARHOPS_BUILD_DIR "/data-src";
inline const std::string kChecks = FARHOPS_SOURCE_DIR "/tests/data";

// Problems of one check, reported together so that one run shows them all.
class Problems
{
public:
    void Add(const std::string& problem) { mList.push_back(problem); }
    bool Empty() const { return mList.empty(); }
    testing::AssertionResult Result(const std::string& what) const
    {
        if (mList.empty())
            return testing::AssertionSuccess();
        auto failure = testing::AssertionFailure();
        failure << mList.size() << " problem(s) with " << what << ":";
        for (const std::string& problem : mList)
            failure << "\n  - " << problem;
        return failure;
    }

private:
    std::vector<std::string> mList;
};

inline const BuildInfo& Build()
{
    static const BuildInfo info = Read_Build_Info(kData);
    return info;
}

// The languages the build lists; ENGLISH when there is no build.cfg yet.
inline std::vector<std::string> Languages()
{
    return Build().languages.empty() ? std::vector<std::string>{"ENGLISH"} : Build().languages;
}

// The resource list as the game reads it for `language`; nothing (and a
// failure) when data/resources.xml is missing or unreadable.
inline std::optional<ResourceList> Resources(const std::string& language)
{
    std::string error;
    std::optional<DataTree::Element> root = DataTree::Load_XML(kData + "/resources.xml", &error);
    if (!root) {
        ADD_FAILURE() << "data/resources.xml: " << error;
        return std::nullopt;
    }
    return ResourceList::Read(*root, Build().tags, language);
}

// Every XML of data/ whose root element is `root_name` (the tables are found
// by what they are, wherever they sit), as paths relative to data/.
inline std::vector<std::string> Tables(const std::string& root_name)
{
    // Root element of every XML file, read once.
    static const std::vector<std::pair<std::string, std::string>> roots = [] {
        std::vector<std::pair<std::string, std::string>> list;
        for (const std::string& file : DataTree::Find_Files(kData, {".xml"})) {
            if (DataTree::Ends_With(file, ".part.xml"))
                continue;
            std::optional<DataTree::Element> root = DataTree::Load_XML(kData + "/" + file);
            list.emplace_back(file, root ? root->name : std::string());
        }
        return list;
    }();
    std::vector<std::string> found;
    for (const auto& [file, name] : roots)
        if (DataTree::Same_Name(name, root_name))
            found.push_back(file);
    return found;
}

inline std::optional<DataTree::Element> Load(const std::string& relative)
{
    return DataTree::Load_XML(kData + "/" + relative);
}

// Every language file of the tree (root element Language).
inline std::vector<std::string> Language_Files() { return Tables("Language"); }

// A list file of the checks (required_resources.txt, required_texts.txt):
// its lines without comments and blanks, with their line numbers.
struct ListLine
{
    int number;
    std::vector<std::string> words;
};

inline std::vector<ListLine> Read_List(const std::string& name)
{
    std::vector<ListLine> lines;
    std::optional<std::string> text = DataTree::Read_File(kChecks + "/" + name);
    if (!text) {
        ADD_FAILURE() << "tests/data/" << name << " cannot be read";
        return lines;
    }
    int number = 0;
    size_t start = 0;
    while (start <= text->size()) {
        size_t end = text->find('\n', start);
        std::string line = text->substr(start, end == std::string::npos ? std::string::npos : end - start);
        ++number;
        if (size_t hash = line.find('#'); hash != std::string::npos)
            line.erase(hash);
        ListLine parsed{number, {}};
        size_t i = 0;
        while (i < line.size()) {
            size_t word = line.find_first_not_of(" \t\r", i);
            if (word == std::string::npos)
                break;
            size_t stop = line.find_first_of(" \t\r", word);
            parsed.words.push_back(line.substr(word, stop == std::string::npos ? std::string::npos : stop - word));
            i = stop == std::string::npos ? line.size() : stop;
        }
        if (!parsed.words.empty())
            lines.push_back(parsed);
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return lines;
}

// "FIRST..LAST" as the numbers it covers; false when it is not a range.
inline bool Read_Range(const std::string& text, int& first, int& last)
{
    size_t dots = text.find("..");
    if (dots == std::string::npos)
        return false;
    char* end = nullptr;
    first = static_cast<int>(std::strtol(text.c_str(), &end, 10));
    if (end != text.c_str() + dots)
        return false;
    last = static_cast<int>(std::strtol(text.c_str() + dots + 2, &end, 10));
    return *end == 0 && first <= last;
}

// An id pattern with an optional range: the ids it stands for.
inline std::vector<std::string> Expand(const std::string& pattern, int first, int last)
{
    std::vector<std::string> ids;
    for (int i = first; i <= last; ++i)
        ids.push_back(DataTree::Format_Id(pattern, i));
    return ids;
}

} // namespace DataChecks
