#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Read-only access to the game's data sources (data/) and to the rendered
// data tree (build/data-src/), shared by the data checks and the preview
// tool. Every XML file is read through the engine's XML parser, so the
// checks exercise it on the real data.

namespace DataTree {

// The whole file, or nothing when it cannot be read.
std::optional<std::string> Read_File(const std::string& path);
bool File_Exists(const std::string& path);
// Files under `root` (recursively) whose names end with one of `suffixes`,
// as paths relative to `root`, sorted.
std::vector<std::string> Find_Files(const std::string& root, const std::vector<std::string>& suffixes);

// Element names are compared without regard to case, as the game does.
bool Same_Name(std::string_view a, std::string_view b);
bool Ends_With(std::string_view text, std::string_view suffix);

// One element of an XML file: its name, attributes in document order and
// child elements. Text is not kept (the tables hold none); the language
// file has its own reader.
struct Element
{
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<Element> children;

    // The attribute's value; null when absent (attribute names are exact).
    const std::string* Find(std::string_view attribute) const;
    std::string Get(std::string_view attribute) const;
    int Get_Int(std::string_view attribute, int fallback = 0) const;
    float Get_Float(std::string_view attribute, float fallback = 0.0f) const;
    // "true" in any case.
    bool Get_Bool(std::string_view attribute, bool fallback = false) const;
    // The first child of that name (case-insensitive), or null.
    const Element* Child(std::string_view name) const;
};

// The document's root element, read with XMLParserASCII; nothing when the
// file cannot be read or holds no element. `error` says why.
std::optional<Element> Load_XML(const std::string& path, std::string* error = nullptr);
std::optional<Element> Parse_XML(const std::string& text, const std::string& name, std::string* error = nullptr);

// A language file read the way the game reads it (16-bit parser, nested
// namespaces joined by "."), as UTF-8 texts by id.
struct LanguageFile
{
    std::string root_name;
    std::map<std::string, std::string> texts;
    // Elements other than String and Namespace, with their id prefix.
    std::vector<std::string> unknown_elements;
};
std::optional<LanguageFile> Load_Language(const std::string& path, std::string* error = nullptr);

// A printf-style pattern ("%d", "%02d", "%1d") filled with a number.
std::string Format_Id(const std::string& pattern, int value);
// The same with "%s".
std::string Format_Id(const std::string& pattern, const std::string& value);

} // namespace DataTree
