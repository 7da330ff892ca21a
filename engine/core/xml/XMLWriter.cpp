/*
 * Turns a sequence of element, attribute, text and comment calls into an indented UTF-8 XML
 * document, written to a file or kept in a string. Every caller-supplied string passes through
 * Escape, which repairs UTF-8, drops characters XML forbids and references markup and whitespace
 * characters; Comment_Body adds the comment rules on top. The writer tracks whether the latest
 * start tag is still open, plus a stack of open elements. Attributes are accepted only while that
 * tag is open, and any content call closes it first. All bytes go through Put, which appends to
 * memory or writes to the file and logs the first failed write of each document.
 */
#include "engine/core/xml/XMLWriter.h"

#include "engine/core/Log.h"
#include "engine/core/TextConversion.h"
#include "engine/core/file/File.h"

#include <charconv>
#include <cstdio>

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kDeclaration = R"(<?xml version="1.0" encoding="UTF-8" standalone="no" ?>)";
constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD"; // U+FFFD

// The characters an XML 1.0 document may hold at all.
bool Is_Xml_Character(char32_t code)
{
    return code == 0x09 || code == 0x0A || code == 0x0D || (code >= 0x20 && code <= 0xD7FF) ||
           (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
}

struct Utf8_Sequence
{
    size_t length; // bytes taken, at least 1
    bool usable;   // well formed and a character XML allows
};

// The UTF-8 sequence at text[i] (a byte 0x80 or above), cut the way the
// engine's text conversion cuts it: a bad lead byte alone, a sequence cut
// short up to the byte that breaks it, a complete one whole. Never looks
// past the end of the text.
Utf8_Sequence Next_Utf8_Sequence(std::string_view text, size_t i)
{
    unsigned char lead = static_cast<unsigned char>(text[i]);
    // Lead bytes set the expected length: 0xC2–0xDF two bytes, 0xE0–0xEF three, 0xF0–0xF4 four.
    // Stray continuation bytes, 0xC0–0xC1 and 0xF5 and above take one byte and are unusable.
    size_t length = lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3 : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
    if (length == 0)
        return {1, false};
    // Keeps the lead's payload bits: for length 3 the mask is 0xFF >> 4 = 0x0F, so lead 0xE2
    // contributes 0x2.
    char32_t code = lead & (0xFF >> (length + 1));
    for (size_t k = 1; k < length; ++k) {
        // A missing or non-continuation byte ends the sequence before that byte, so 0xE2 0x41
        // takes one byte and the 'A' is read on its own next.
        if (i + k >= text.size() || (static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
            return {k, false};
        code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    }
    // Smallest code each length may encode; anything below is an overlong form, e.g. 0xE0 0x80
    // 0x80 decodes to 0, which is less than 0x800. Surrogates and values past 0x10FFFF fail
    // Is_Xml_Character.
    static constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
    return {length, code >= kShortest[length] && Is_Xml_Character(code)};
}

int Hex_Digit_Value(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))
        return (c | 0x20) - 'a' + 10;
    return -1;
}

// The length of the hexadecimal character reference ("&#x41;") that starts
// text, or 0 when it is not one that reads back as an XML character.
size_t Character_Reference_Length(std::string_view text)
{
    if (!text.starts_with("&#x"))
        return 0;
    char32_t code = 0;
    size_t i = 3;
    // Digits are summed one at a time and rejected as soon as the value passes 0x10FFFF, which
    // also keeps long digit runs from wrapping char32_t. "&#x41;" stops at i = 5 on ';' and yields
    // 6; "&#x;" or a missing ';' yields 0, and the '&' is then escaped.
    for (; i < text.size() && Hex_Digit_Value(text[i]) >= 0; ++i) {
        code = code * 16 + static_cast<char32_t>(Hex_Digit_Value(text[i]));
        if (code > 0x10FFFF)
            return 0;
    }
    bool well_formed = i > 3 && i < text.size() && text[i] == ';' && Is_Xml_Character(code);
    return well_formed ? i + 1 : 0;
}

std::string Escape(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        unsigned char byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x80) {
            Utf8_Sequence sequence = Next_Utf8_Sequence(text, i);
            // Each broken or forbidden sequence becomes one U+FFFD, however many bytes it took.
            out += sequence.usable ? text.substr(i, sequence.length) : kReplacementCharacter;
            i += sequence.length;
            continue;
        }
        if (byte == '&') {
            size_t length = Character_Reference_Length(text.substr(i));
            // A valid reference is copied verbatim so it is not double-escaped into "&amp;#x41;".
            out += length ? text.substr(i, length) : "&amp;";
            i += length ? length : 1;
            continue;
        }
        switch (byte) {
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        // Written as references so that a reader's end-of-line handling and attribute-value
        // normalization, which turn literal tab, CR and LF into spaces or LF, give back the
        // original character. Tab becomes "&#x09;", which fits the 8-byte buffer with its
        // terminator.
        case '\t':
        case '\n':
        case '\r': {
            char reference[8];
            std::snprintf(reference, sizeof reference, "&#x%02X;", byte);
            out += reference;
            break;
        }
        default:
            // The other control characters cannot appear in XML 1.0 at all,
            // not even as references.
            if (byte >= 0x20)
                out += static_cast<char>(byte);
            break;
        }
        ++i;
    }
    return out;
}

// A comment may not hold "--" nor end with "-"; a space between keeps the
// document readable.
std::string Comment_Body(std::string_view text)
{
    // Escaping first means markup in a comment shows as entity text, e.g. '<' as "&lt;". The loop
    // then splits each "--" with a space: "---" becomes "- - -", and since that ends in '-' it
    // also gets a trailing space, giving "- - - ".
    std::string out = Escape(text);
    for (size_t i = 1; i < out.size(); ++i)
        if (out[i] == '-' && out[i - 1] == '-')
            out.insert(i, 1, ' ');
    if (!out.empty() && out.back() == '-')
        out += ' ';
    return out;
}

std::string Format_Double(double value)
{
    char text[400]; // "%f" of the largest double is 317 characters
    // Fixed notation with six decimals: 1.5 gives "1.500000". The buffer holds the longest fixed
    // form, so the fallback is reached only if to_chars reports an error.
    auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 6);
    return error == std::errc{} ? std::string(text, end) : std::string("0.000000");
}

} // namespace

XMLWriter::XMLWriter() = default;
XMLWriter::~XMLWriter() = default;

bool XMLWriter::Open(const std::string& filename, int directory_id)
{
    // The old file is released before opening, so on failure mFile stays null and Put discards
    // everything.
    mFile.reset();
    mInMemory = false;
    mFile = Open_File(filename, "wb", directory_id);
    if (!mFile)
        return false;
    mFileName = filename;
    Start_Document();
    return true;
}

void XMLWriter::Open_In_Memory()
{
    mFile.reset();
    mInMemory = true;
    mMemory.clear();
    mFileName = "(memory)";
    Start_Document();
}

void XMLWriter::Start_Document()
{
    // Resets the per-document state so one writer can be reused; the byte order mark goes before
    // the declaration.
    mWriteFailed = false;
    mStartTagClosed = true;
    mOpenElements.clear();
    Put(kByteOrderMark);
    Put(kDeclaration);
}

void XMLWriter::Flush()
{
    if (mFile)
        mFile->Flush();
}

void XMLWriter::Start_Element(std::string_view name)
{
    // Closes the parent's start tag, then begins the new tag on a line indented by the current
    // depth, e.g. four spaces under one open element.
    Close_Start_Tag();
    New_Line(mOpenElements.size());
    Put("<");
    Put(Escape(name));
    mStartTagClosed = false;
    // Marks the parent so that its end tag goes on a line of its own.
    if (!mOpenElements.empty())
        mOpenElements.back().has_child_markup = true;
    mOpenElements.push_back({std::string(name), false});
}

void XMLWriter::Add_Attribute(std::string_view name, std::string_view value)
{
    // Only string values are escaped; integers, booleans and doubles format to characters that
    // need no escaping.
    Write_Attribute(name, Escape(value));
}

void XMLWriter::Add_Attribute(std::string_view name, const char* value)
{
    // A null pointer is written as an empty value.
    Add_Attribute(name, std::string_view(value ? value : ""));
}

void XMLWriter::Add_Attribute(std::string_view name, int value)
{
    Write_Attribute(name, std::to_string(value));
}

void XMLWriter::Add_Attribute(std::string_view name, bool value)
{
    Write_Attribute(name, value ? "True" : "False");
}

void XMLWriter::Add_Attribute(std::string_view name, double value)
{
    Write_Attribute(name, Format_Double(value));
}

void XMLWriter::Write_Attribute(std::string_view name, std::string_view formatted_value)
{
    // After the start tag is closed an attribute would land in the
    // element's content.
    if (mStartTagClosed) {
        Log::Get().Printf("XMLWriter::Add_Attribute -> %s: no start tag open for attribute %.*s\n",
                          mFileName.c_str(), static_cast<int>(name.size()), name.data());
        return;
    }
    Put(" ");
    Put(Escape(name));
    Put("=\"");
    Put(formatted_value);
    Put("\"");
}

void XMLWriter::Add_Text(std::string_view text)
{
    // Text does not set has_child_markup, so an element holding only text closes on the same line.
    Close_Start_Tag();
    Put(Escape(text));
}

void XMLWriter::Add_Comment(std::string_view text)
{
    Close_Start_Tag();
    New_Line(mOpenElements.size());
    if (!mOpenElements.empty())
        mOpenElements.back().has_child_markup = true;
    Put("<!--");
    Put(Comment_Body(text));
    Put("-->");
}

void XMLWriter::End_Element()
{
    if (mOpenElements.empty()) {
        Log::Get().Printf("XMLWriter::End_Element -> %s: no element open\n", mFileName.c_str());
        return;
    }
    const OpenElement& element = mOpenElements.back();
    // Nothing was written since the start tag, so the element closes itself, as in <a x="1"/>.
    if (!mStartTagClosed) {
        Put("/>");
        mStartTagClosed = true;
    } else {
        // Only elements with child elements or comments put their end tag on a new line, at the
        // element's own depth.
        if (element.has_child_markup)
            New_Line(mOpenElements.size() - 1);
        Put("</");
        Put(Escape(element.name));
        Put(">");
    }
    mOpenElements.pop_back();
}

void XMLWriter::Start_Element(std::u16string_view name)
{
    Start_Element(Utf16_To_Utf8(name));
}

void XMLWriter::Add_Attribute(std::u16string_view name, std::u16string_view value)
{
    // The converted strings are temporaries that live until the inner call returns.
    Add_Attribute(Utf16_To_Utf8(name), std::string_view(Utf16_To_Utf8(value)));
}

void XMLWriter::Add_Attribute(std::u16string_view name, const char16_t* value)
{
    Add_Attribute(name, std::u16string_view(value ? value : u""));
}

void XMLWriter::Add_Attribute(std::u16string_view name, int value)
{
    Add_Attribute(Utf16_To_Utf8(name), value);
}

void XMLWriter::Add_Attribute(std::u16string_view name, bool value)
{
    Add_Attribute(Utf16_To_Utf8(name), value);
}

void XMLWriter::Add_Attribute(std::u16string_view name, double value)
{
    Add_Attribute(Utf16_To_Utf8(name), value);
}

void XMLWriter::Add_Text(std::u16string_view text)
{
    Add_Text(Utf16_To_Utf8(text));
}

void XMLWriter::Add_Comment(std::u16string_view text)
{
    Add_Comment(Utf16_To_Utf8(text));
}

void XMLWriter::Close_Start_Tag()
{
    if (!mStartTagClosed) {
        Put(">");
        mStartTagClosed = true;
    }
}

void XMLWriter::New_Line(size_t depth)
{
    // CR LF, then four spaces per level: depth 2 gives eight spaces.
    Put("\r\n");
    Put(std::string(4 * depth, ' '));
}

void XMLWriter::Put(std::string_view bytes)
{
    if (mInMemory) {
        mMemory += bytes;
    } else if (mFile && mFile->Write(bytes.data(), 1, bytes.size()) != bytes.size() && !mWriteFailed) {
        mWriteFailed = true;
        Log::Get().Printf("XMLWriter -> cannot write to %s\n", mFileName.c_str());
    }
}
