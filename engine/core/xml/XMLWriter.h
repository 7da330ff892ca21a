#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class File;

// Writes an indented UTF-8 XML document: a byte order mark and a fixed
// declaration, then every element start on a new line indented four spaces
// per level. An element with only text ends on its start tag's line, one
// with child elements or comments gets its end tag on a line of its own,
// and an empty one is closed with "/>" right after its last attribute.
//
// Names, values, text and comments are escaped so the document always reads
// back: markup characters become entity references, tab, line feed and
// carriage return become character references, other control characters
// are dropped, hexadecimal character references ("&#x2014;") pass through
// when well formed, and malformed UTF-8 becomes U+FFFD.
class XMLWriter
{
public:
    XMLWriter();
    ~XMLWriter();

    XMLWriter(const XMLWriter&) = delete;
    XMLWriter& operator=(const XMLWriter&) = delete;

    // Closes any open output, opens `filename` with Open_File("wb") and
    // writes the byte order mark and the declaration. False when the file
    // cannot be created; nothing is written until the next Open then.
    [[nodiscard]] bool Open(const std::string& filename, int directory_id);
    // The same, with the document kept in memory and read by Get_Text.
    void Open_In_Memory();
    // Everything written since Open_In_Memory; empty for a file.
    const std::string& Get_Text() const { return mMemory; }
    void Flush();

    void Start_Element(std::string_view name);
    void Add_Attribute(std::string_view name, std::string_view value);
    // Keeps a string literal from being taken for a bool.
    void Add_Attribute(std::string_view name, const char* value);
    // "%d".
    void Add_Attribute(std::string_view name, int value);
    // "True" or "False".
    void Add_Attribute(std::string_view name, bool value);
    // "%f": six decimals.
    void Add_Attribute(std::string_view name, double value);
    // On the current line, no line break or indentation.
    void Add_Text(std::string_view text);
    void Add_Comment(std::string_view text);
    void End_Element();

    // Wide text is written as UTF-8.
    void Start_Element(std::u16string_view name);
    void Add_Attribute(std::u16string_view name, std::u16string_view value);
    void Add_Attribute(std::u16string_view name, const char16_t* value);
    void Add_Attribute(std::u16string_view name, int value);
    void Add_Attribute(std::u16string_view name, bool value);
    void Add_Attribute(std::u16string_view name, double value);
    void Add_Text(std::u16string_view text);
    void Add_Comment(std::u16string_view text);

private:
    struct OpenElement
    {
        std::string name;
        bool has_child_markup = false;
    };

    void Start_Document();
    void Close_Start_Tag();
    void New_Line(size_t depth);
    void Write_Attribute(std::string_view name, std::string_view formatted_value);
    void Put(std::string_view bytes);

    std::unique_ptr<File> mFile;
    std::string mFileName;
    bool mInMemory = false;
    bool mWriteFailed = false;
    std::string mMemory;

    bool mStartTagClosed = true;
    // Innermost last; its size is the depth.
    std::vector<OpenElement> mOpenElements;
};
