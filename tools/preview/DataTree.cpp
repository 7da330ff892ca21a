/*
 * Reads the game's data files for the data checks and the preview tool: whole files, recursive
 * file searches, case-insensitive name comparison, an Element tree built with XMLParserASCII,
 * language files read with XMLParserUNICODE, and printf-like id patterns. Parse_XML and Load_XML
 * take the first fetched element as the root and hand it to the recursive Read_Element, which
 * treats a false FetchElement as the end of the current element's children. Load_Language walks
 * the file the same way through Read_Language_Children, building dotted ids from nested Namespace
 * names. Format_Id fills only the first %d or %s conversion of a pattern.
 */
#include "tools/preview/DataTree.h"

#include "engine/core/TextConversion.h"
#include "engine/core/xml/XMLParser.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace DataTree {

// Binary mode keeps every byte and line ending as stored. A path that cannot be opened gives
// nullopt, while an empty file gives an empty string.
std::optional<std::string> Read_File(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool File_Exists(const std::string& path)
{
    // The error_code overload reports a missing path or a filesystem error as false instead of
    // throwing; directories also give false.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// A root that is not a directory gives an empty list. Only the file name is matched, so ".xml"
// matches "a/b.xml", and the break adds a file once even when several suffixes match. Paths are
// '/'-separated relative paths, sorted so the output order is stable.
std::vector<std::string> Find_Files(const std::string& root, const std::vector<std::string>& suffixes)
{
    std::vector<std::string> found;
    std::error_code error;
    if (!std::filesystem::is_directory(root, error))
        return found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root, error)) {
        if (!entry.is_regular_file())
            continue;
        const std::string name = entry.path().filename().string();
        for (const std::string& suffix : suffixes)
            if (Ends_With(name, suffix)) {
                found.push_back(std::filesystem::relative(entry.path(), root).generic_string());
                break;
            }
    }
    std::sort(found.begin(), found.end());
    return found;
}

// The four-iterator std::equal also compares lengths, so "ab" and "abc" differ. Only ASCII A to Z
// are folded; "Namespace" equals "NAMESPACE", but other bytes must match exactly.
bool Same_Name(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

// An empty suffix matches every text.
bool Ends_With(std::string_view text, std::string_view suffix)
{
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// Linear search where the first attribute of that name wins. The pointer refers into `attributes`
// and is only good while the element is not changed.
const std::string* Element::Find(std::string_view attribute) const
{
    for (const auto& [name, value] : attributes)
        if (name == attribute)
            return &value;
    return nullptr;
}

// An absent attribute and an empty one both give "".
std::string Element::Get(std::string_view attribute) const
{
    const std::string* value = Find(attribute);
    return value ? *value : std::string();
}

// The fallback is used only when the attribute is absent; atoi turns "abc" into 0 and "12px" into
// 12.
int Element::Get_Int(std::string_view attribute, int fallback) const
{
    const std::string* value = Find(attribute);
    return value ? std::atoi(value->c_str()) : fallback;
}

// As Get_Int: the fallback only for an absent attribute, and strtof reads "abc" as 0.0f.
float Element::Get_Float(std::string_view attribute, float fallback) const
{
    const std::string* value = Find(attribute);
    return value ? std::strtof(value->c_str(), nullptr) : fallback;
}

// A present value other than "true" in some case, such as "1" or "yes", gives false rather than
// the fallback.
bool Element::Get_Bool(std::string_view attribute, bool fallback) const
{
    const std::string* value = Find(attribute);
    return value ? Same_Name(*value, "true") : fallback;
}

const Element* Element::Child(std::string_view name) const
{
    for (const Element& child : children)
        if (Same_Name(child.name, name))
            return &child;
    return nullptr;
}

namespace {

// Reads the element at the parser's current position: name and attributes first, each value looked
// up by its attribute name. An empty element such as <a/> has no children, so the function returns
// before fetching anything.
void Read_Element(XMLParserASCII& parser, Element& element)
{
    element.name = parser.GetNodeName();
    const int count = parser.GetAttributeCount();
    for (int i = 0; i < count; ++i) {
        std::string name = parser.GetAttributeName(i);
        element.attributes.emplace_back(name, parser.GetAttributeValue(name));
    }
    if (parser.isEmptyElement())
        return;
    // Each fetched element becomes the next child and is read depth-first; text nodes are never
    // fetched.
    while (parser.FetchElement()) {
        element.children.emplace_back();
        Read_Element(parser, element.children.back());
    }
}

} // namespace

// Only the first element the parser fetches is read, as the root. `error` is set only on failure
// and carries `name`.
std::optional<Element> Parse_XML(const std::string& text, const std::string& name, std::string* error)
{
    std::unique_ptr<XMLParserASCII> parser = XMLParserASCII::From_Memory(text, name);
    if (!parser || !parser->FetchElement()) {
        if (error)
            *error = name + ": no XML element could be read";
        return std::nullopt;
    }
    Element root;
    Read_Element(*parser, root);
    return root;
}

std::optional<Element> Load_XML(const std::string& path, std::string* error)
{
    std::optional<std::string> text = Read_File(path);
    if (!text) {
        if (error)
            *error = path + ": cannot be read";
        return std::nullopt;
    }
    return Parse_XML(*text, path, error);
}

namespace {

// Each id is the prefix plus the Name attribute; a Namespace passes its id plus "." to its
// children, so String Name="Title" inside Namespace Name="Menu" gives "Menu.Title". A later String
// with the same id overwrites the earlier text in the map.
void Read_Language_Children(XMLParserUNICODE& parser, const std::string& prefix, LanguageFile& file)
{
    while (parser.FetchElement()) {
        const std::string name = Utf16_To_Utf8(parser.GetNodeName());
        const std::string id = prefix + Utf16_To_Utf8(parser.GetAttributeValue(u"Name"));
        if (Same_Name(name, "String")) {
            // An empty String adds no entry at all, not even an empty text.
            if (parser.isEmptyElement())
                continue;
            // As the game: the last text node inside the element wins.
            while (parser.FetchTextData())
                file.texts[id] = Utf16_To_Utf8(parser.GetNodeData());
        } else if (Same_Name(name, "Namespace")) {
            if (!parser.isEmptyElement())
                Read_Language_Children(parser, id + ".", file);
        } else {
            // Stored with its prefix, e.g. "Menu.Image"; its content is skipped.
            file.unknown_elements.push_back(prefix + name);
            if (!parser.isEmptyElement())
                parser.SkipNode();
        }
    }
}

} // namespace

// A file that cannot be read and one that cannot be parsed give the same message. The root's name
// is recorded but not checked.
std::optional<LanguageFile> Load_Language(const std::string& path, std::string* error)
{
    std::optional<std::string> text = Read_File(path);
    std::unique_ptr<XMLParserUNICODE> parser =
        text ? XMLParserUNICODE::From_Memory(*text, path) : nullptr;
    if (!parser || !parser->FetchElement()) {
        if (error)
            *error = path + ": cannot be read as XML";
        return std::nullopt;
    }
    LanguageFile file;
    file.root_name = Utf16_To_Utf8(parser->GetNodeName());
    if (!parser->isEmptyElement())
        Read_Language_Children(*parser, "", file);
    return file;
}

namespace {

// The first conversion of `pattern` ("%d", "%1d", "%02d", "%s"): where it
// starts, how long it is, its width and whether it pads with zeros.
struct Conversion
{
    // npos means no conversion was found; Fill then returns the pattern as it is.
    size_t start = std::string::npos;
    size_t length = 0;
    int width = 0;
    bool zeros = false;
    // 'd' or 's' for a found conversion, 0 otherwise.
    char kind = 0;
};

// Looks for '%' followed by optional digits and 'd' or 's'; any other conversion, such as "%f", is
// passed over and the scan goes on. A '0' right after '%' asks for zero padding, and the digits
// form the width. For "stage_%02d": start 6, length 4, width 2, zeros true, kind 'd'. The loop
// stops before the last character because a trailing '%' cannot begin a conversion.
Conversion Find_Conversion(const std::string& pattern)
{
    Conversion c;
    for (size_t i = 0; i + 1 < pattern.size(); ++i) {
        if (pattern[i] != '%')
            continue;
        size_t j = i + 1;
        bool zeros = pattern[j] == '0';
        int width = 0;
        while (j < pattern.size() && pattern[j] >= '0' && pattern[j] <= '9')
            width = width * 10 + (pattern[j++] - '0');
        if (j < pattern.size() && (pattern[j] == 'd' || pattern[j] == 's')) {
            c.start = i;
            c.length = j + 1 - i;
            c.width = width;
            c.zeros = zeros;
            c.kind = pattern[j];
            return c;
        }
    }
    return c;
}

// Pads up to the width without ever truncating. Zero padding goes after a leading '-', so "-5"
// with "%03d" becomes "-05"; space padding goes in front of the sign.
std::string Fill(const std::string& pattern, const Conversion& c, std::string value)
{
    if (c.start == std::string::npos)
        return pattern;
    if (static_cast<int>(value.size()) < c.width)
        value.insert(value.starts_with('-') && c.zeros ? 1 : 0, c.width - value.size(), c.zeros ? '0' : ' ');
    return pattern.substr(0, c.start) + value + pattern.substr(c.start + c.length);
}

} // namespace

// If the first conversion is a %s, or there is none, the pattern comes back unchanged; "%d_%s"
// with 3 gives "3_%s".
std::string Format_Id(const std::string& pattern, int value)
{
    Conversion c = Find_Conversion(pattern);
    return c.kind == 'd' ? Fill(pattern, c, std::to_string(value)) : pattern;
}

// The mirror of the int overload: only a first conversion of kind 's' is filled.
std::string Format_Id(const std::string& pattern, const std::string& value)
{
    Conversion c = Find_Conversion(pattern);
    return c.kind == 's' ? Fill(pattern, c, value) : pattern;
}

} // namespace DataTree
