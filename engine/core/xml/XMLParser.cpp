/*
 * Builds the XMLParser front end over an XMLPullReader. A file is read whole into memory and
 * handed to the pull reader, and each call either moves that reader forward or reads the node it
 * stands on. Names and values arrive as UTF-8 and are converted to the parser's character type
 * only when returned. Attribute numbers and booleans are converted here with fixed rules for
 * blanks, trailing text, overflow and absence.
 */
#include "engine/core/xml/XMLParser.h"

#include "engine/core/Exception.h"
#include "engine/core/TextConversion.h"
#include "engine/core/file/File.h"
#include "engine/core/xml/XMLPullReader.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <optional>
#include <type_traits>

namespace {

using Node = XMLPullReader::Node;

// Reads on to the next node of kind `wanted` within the current element;
// false at the element's end or the document's.
bool Advance_To(XMLPullReader& reader, Node wanted)
{
    // Every node that is not wanted is consumed, so on false the reader stands on the element end
    // or the document end.
    for (;;) {
        Node node = reader.Read();
        if (node == wanted)
            return true;
        if (node == Node::Element_End || node == Node::End)
            return false;
    }
}

// The number at the start of `text`. Leading blanks and a plus sign are
// allowed and whatever follows the number is ignored, so "2.9" and "2.9px"
// both read 2.9. Nothing when the text does not start with a number that
// fits the type (infinities and NaN included: they would poison whatever
// is computed from the value).
template <typename Number>
std::optional<Number> Leading_Number(std::string_view text)
{
    size_t start = text.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos)
        return std::nullopt;
    text.remove_prefix(start);
    // A plus is dropped only when a digit or dot may follow. In "+-5" it stays, from_chars rejects
    // the leading '+', and the text reads as no number.
    if (text.starts_with('+') && !text.substr(1).starts_with('-'))
        text.remove_prefix(1);
    Number value{};
    // The general format accepts both fixed and scientific forms. A value outside the type's range
    // comes back as an error and gives nothing.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // from_chars also parses "inf" and "nan", so the finite check is what rejects them.
    if (error != std::errc{} || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Integers are read as real numbers and truncated toward zero ("2.9" is 2).
// Through a double, so every int reads back exactly.
int To_Int(std::string_view text)
{
    std::optional<double> value = Leading_Number<double>(text);
    // Only values strictly between INT_MIN - 1 and INT_MAX + 1 truncate into range. 2147483647.9
    // gives INT_MAX, while 2147483648 gives 0.
    if (!value || *value <= static_cast<double>(INT_MIN) - 1.0 || *value >= static_cast<double>(INT_MAX) + 1.0)
        return 0;
    return static_cast<int>(*value);
}

float To_Float(std::string_view text)
{
    return Leading_Number<float>(text).value_or(0.0f);
}

// Only `text` is folded, so the second argument must already be lower case: "TRUE" matches "true".
bool Equals_Ignoring_Case(std::string_view text, std::string_view lower_case)
{
    if (text.size() != lower_case.size())
        return false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
        if (c != lower_case[i])
            return false;
    }
    return true;
}

bool To_Bool(const std::string* text)
{
    // A null pointer, meaning an absent attribute, fails both tests and reaches the throw.
    if (text && Equals_Ignoring_Case(*text, "true"))
        return true;
    if (text && Equals_Ignoring_Case(*text, "false"))
        return false;
    throw Nimbo::Exception("Unrecognized bool value");
}

template <typename Char>
std::string To_Utf8(std::basic_string_view<Char> text)
{
    if constexpr (std::is_same_v<Char, char>)
        return std::string(text);
    else
        return Utf16_To_Utf8(text);
}

template <typename Char>
std::basic_string<Char> From_Utf8(std::string_view text)
{
    if constexpr (std::is_same_v<Char, char>)
        return std::string(text);
    else
        return Utf8_To_Utf16(text);
}

// The reader works on the whole file in memory and never goes back to it.
std::optional<std::string> Read_Whole_File(const std::string& name, int directory_id)
{
    std::unique_ptr<File> file = Open_File(name, "rb", directory_id);
    if (!file)
        return std::nullopt;
    std::string bytes;
    char chunk[64 * 1024];
    // The loop stops at the first read that returns zero items.
    while (size_t count = file->Read(chunk, 1, sizeof chunk))
        bytes.append(chunk, count);
    return bytes;
}

template <typename Char>
std::unique_ptr<XMLParser<Char>> Open_XMLParser(const std::string& name, int directory_id)
{
    std::optional<std::string> document = Read_Whole_File(name, directory_id);
    if (!document)
        return nullptr;
    return XMLParser<Char>::From_Memory(std::move(*document), name);
}

} // namespace

template <typename Char>
std::unique_ptr<XMLParser<Char>> XMLParser<Char>::From_Memory(std::string document, std::string name)
{
    // The document and its name move into the reader, which keeps the document in memory for its
    // whole life.
    std::unique_ptr<XMLPullReader> reader = XMLPullReader::Create(std::move(document), std::move(name));
    if (!reader)
        return nullptr;
    // The constructor is private, so make_unique cannot reach it.
    return std::unique_ptr<XMLParser>(new XMLParser(std::move(reader)));
}

template <typename Char>
XMLParser<Char>::XMLParser(std::unique_ptr<XMLPullReader> reader) : mReader(std::move(reader))
{
}

template <typename Char>
XMLParser<Char>::~XMLParser() = default;

template <typename Char>
bool XMLParser<Char>::FetchElement()
{
    return Advance_To(*mReader, Node::Element_Start);
}

template <typename Char>
bool XMLParser<Char>::FetchTextData()
{
    return Advance_To(*mReader, Node::Text);
}

template <typename Char>
bool XMLParser<Char>::isEmptyElement() const
{
    // Without the Current check, this would not be limited to element starts.
    return mReader->Current() == Node::Element_Start && mReader->Is_Empty_Element();
}

template <typename Char>
void XMLParser<Char>::SkipNode()
{
    // A self-closing element has no end node, so counting depth here would go on to consume the
    // parent's end.
    if (isEmptyElement())
        return;
    // From <a> in <a><b/><c>x</c></a>, the empty b leaves depth at 1, c raises it to 2, </c>
    // lowers it to 1 and </a> ends the loop.
    for (int depth = 1; depth > 0;) {
        switch (mReader->Read()) {
        case Node::Element_Start:
            if (!mReader->Is_Empty_Element())
                ++depth;
            break;
        case Node::Element_End:
            --depth;
            break;
        // A document that ends early stops the skip without an error.
        case Node::End:
            return;
        default:
            break;
        }
    }
}

template <typename Char>
auto XMLParser<Char>::GetNodeName() const -> String
{
    return From_Utf8<Char>(mReader->Name());
}

template <typename Char>
auto XMLParser<Char>::GetNodeData() const -> String
{
    return From_Utf8<Char>(mReader->Value());
}

template <typename Char>
const std::string* XMLParser<Char>::Find(Name name) const
{
    // The reader stores names as UTF-8, so a 16-bit name is converted before the lookup.
    if constexpr (std::is_same_v<Char, char>)
        return mReader->Find_Attribute(name);
    else
        return mReader->Find_Attribute(To_Utf8(name));
}

template <typename Char>
auto XMLParser<Char>::GetAttributeValue(Name name) const -> String
{
    const std::string* value = Find(name);
    return value ? From_Utf8<Char>(*value) : String();
}

template <typename Char>
int XMLParser<Char>::GetAttributeAsInt(Name name) const
{
    const std::string* value = Find(name);
    return value ? To_Int(*value) : 0;
}

template <typename Char>
float XMLParser<Char>::GetAttributeAsFloat(Name name) const
{
    const std::string* value = Find(name);
    return value ? To_Float(*value) : 0.0f;
}

template <typename Char>
bool XMLParser<Char>::GetAttributeAsBool(Name name) const
{
    return To_Bool(Find(name));
}

template <typename Char>
bool XMLParser<Char>::QueryIntAttribute(Name name, int& out) const
{
    const std::string* value = Find(name);
    if (!value)
        return false;
    // To_Int never throws, so `out` is always written here. To_Bool below can throw, which leaves
    // `out` untouched.
    out = To_Int(*value);
    return true;
}

template <typename Char>
bool XMLParser<Char>::QueryFloatAttribute(Name name, float& out) const
{
    const std::string* value = Find(name);
    if (!value)
        return false;
    out = To_Float(*value);
    return true;
}

template <typename Char>
bool XMLParser<Char>::QueryBoolAttribute(Name name, bool& out) const
{
    const std::string* value = Find(name);
    if (!value)
        return false;
    out = To_Bool(value);
    return true;
}

template <typename Char>
int XMLParser<Char>::GetAttributeCount() const
{
    return static_cast<int>(mReader->Attributes().size());
}

template <typename Char>
auto XMLParser<Char>::GetAttributeName(int index) const -> String
{
    const auto& attributes = mReader->Attributes();
    // A negative index is tested before the cast, so it cannot wrap to a large size_t.
    if (index < 0 || static_cast<size_t>(index) >= attributes.size())
        return String();
    return From_Utf8<Char>(attributes[static_cast<size_t>(index)].name);
}

// The member definitions exist only in this file, so these two character types are the only ones a
// caller can use.
template class XMLParser<char>;
template class XMLParser<char16_t>;

std::unique_ptr<XMLParserASCII> Open_XMLParserASCII(const std::string& name, int directory_id)
{
    return Open_XMLParser<char>(name, directory_id);
}

std::unique_ptr<XMLParserUNICODE> Open_XMLParserUNICODE(const std::string& name, int directory_id)
{
    return Open_XMLParser<char16_t>(name, directory_id);
}
