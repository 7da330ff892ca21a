#pragma once

#include <memory>
#include <string>
#include <string_view>

class XMLPullReader;

// The pull-style reader every XML table of the game is read with. It starts
// before the first node; FetchElement and FetchTextData move forward to the
// next node of interest, SkipNode past the rest of an element. Indentation
// between elements is never reported as text.
//
// XMLParserASCII gives names and values as UTF-8 narrow strings,
// XMLParserUNICODE as 16-bit strings; otherwise they are the same.
template <typename Char>
class XMLParser
{
public:
    using String = std::basic_string<Char>;
    using Name = std::basic_string_view<Char>;

    // `document` is the whole content of a file; `name` is how log lines
    // refer to it. Null when no reader can be made over it.
    static std::unique_ptr<XMLParser> From_Memory(std::string document, std::string name);
    ~XMLParser();

    XMLParser(const XMLParser&) = delete;
    XMLParser& operator=(const XMLParser&) = delete;

    // True on the next element start. False at an element end or at the end
    // of the document; text, comments, CDATA and the rest are passed over.
    bool FetchElement();
    // True on the next text node. False at an element end or at the end of
    // the document; element starts and everything else are passed over.
    bool FetchTextData();
    // Whether the current element start is self-closing.
    bool isEmptyElement() const;
    // Moves past the end of the current element and all it holds.
    void SkipNode();

    // Name of the current element.
    String GetNodeName() const;
    // Content of the current text node.
    String GetNodeData() const;

    // Attributes of the current element start. Absent: empty.
    String GetAttributeValue(Name name) const;
    // The number the value starts with ("2.9px" is 2.9), truncated toward
    // zero. Absent, not a number, or too large for an int: 0.
    int GetAttributeAsInt(Name name) const;
    // Absent, not a number, or too large for a float: 0.
    float GetAttributeAsFloat(Name name) const;
    // "true" or "false" in any case; anything else, absence included, throws
    // "Unrecognized bool value".
    bool GetAttributeAsBool(Name name) const;
    // False, `out` untouched, when the attribute is absent; otherwise
    // converted as above.
    bool QueryIntAttribute(Name name, int& out) const;
    bool QueryFloatAttribute(Name name, float& out) const;
    bool QueryBoolAttribute(Name name, bool& out) const;

    // The attributes of the current element start in document order.
    int GetAttributeCount() const;
    // Empty when `index` is out of range.
    String GetAttributeName(int index) const;

private:
    explicit XMLParser(std::unique_ptr<XMLPullReader> reader);
    const std::string* Find(Name name) const;

    std::unique_ptr<XMLPullReader> mReader;
};

using XMLParserASCII = XMLParser<char>;
using XMLParserUNICODE = XMLParser<char16_t>;

extern template class XMLParser<char>;
extern template class XMLParser<char16_t>;

// Reads the file `name` (through Open_File with "rb") into memory and opens
// a parser over it. Null when the file cannot be opened or the reader
// cannot be created.
std::unique_ptr<XMLParserASCII> Open_XMLParserASCII(const std::string& name, int directory_id);
std::unique_ptr<XMLParserUNICODE> Open_XMLParserUNICODE(const std::string& name, int directory_id);
