#include "engine/core/xml/XMLPullReader.h"

#include "engine/core/Log.h"
#include "engine/core/TextConversion.h"

#include <libxml/hash.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlreader.h>

#include <climits>
#include <string_view>

namespace {

// A broken document can raise an error per node; the first few tell the
// story, the rest would only flood the log.
constexpr int kMaxErrorsLogged = 10;

// Network access off. Everything that could pull in outside data or expand
// entities (loading the external DTD, substituting entities, default
// attributes from a DTD, lifting the size limits) is left off too. The
// encoding a document declares is ignored: see Convert_To_Utf8.
constexpr int kParseOptions = XML_PARSE_NONET | XML_PARSE_IGNORE_ENC;

const char* Text_Of(const xmlChar* text)
{
    return text ? reinterpret_cast<const char*>(text) : "";
}

// libxml2's global tables must be set up once before readers on several
// threads can run side by side.
void Initialise_Library_Once()
{
    static const bool initialised = (xmlInitParser(), true);
    (void)initialised;
}

// libxml2 picks a character set from a document's first bytes before any
// error handler of ours is in place, and its conversion errors go to the
// process-wide handler. So it is only ever given UTF-8: a UTF-16 document
// (told by its byte order mark, or by how the "<?" of its declaration is
// laid out) is converted here, a UTF-8 byte order mark is dropped, and
// the encoding a document declares is ignored. A UTF-16 code unit cut in
// half or a lone surrogate becomes U+FFFD.
void Convert_To_Utf8(std::string& document)
{
    using namespace std::string_view_literals;
    std::string_view bytes = document;
    bool little_endian = bytes.starts_with("\xFF\xFE"sv) || bytes.starts_with("<\0?\0"sv);
    bool big_endian = bytes.starts_with("\xFE\xFF"sv) || bytes.starts_with("\0<\0?"sv);
    if (!little_endian && !big_endian) {
        if (bytes.starts_with("\xEF\xBB\xBF"sv))
            document.erase(0, 3);
        return;
    }
    if (bytes[0] != '<' && bytes[0] != '\0')
        bytes.remove_prefix(2);
    std::u16string units;
    units.reserve(bytes.size() / 2 + 1);
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        auto first = static_cast<unsigned char>(bytes[i]), second = static_cast<unsigned char>(bytes[i + 1]);
        units += static_cast<char16_t>(little_endian ? first | second << 8 : first << 8 | second);
    }
    if (bytes.size() % 2 != 0)
        units += u'\uFFFD';
    document = Utf16_To_Utf8(units);
}

// The first bytes libxml2 would still take for UCS-4, EBCDIC or UTF-16.
// None of them can start a well-formed UTF-8 document.
bool Starts_Like_Another_Encoding(std::string_view document)
{
    using namespace std::string_view_literals;
    return document.substr(0, 4).find('\0') != std::string_view::npos || document.starts_with("\x4C\x6F\xA7\x94"sv) ||
           document.starts_with("\xFE\xFF"sv) || document.starts_with("\xFF\xFE"sv);
}

size_t Hash_Size(void* table)
{
    return table ? static_cast<size_t>(xmlHashSize(static_cast<xmlHashTablePtr>(table))) : 0;
}

} // namespace

std::unique_ptr<XMLPullReader> XMLPullReader::Create(std::string document, std::string name)
{
    Convert_To_Utf8(document);
    if (Starts_Like_Another_Encoding(document)) {
        Log::Get().Printf("XMLParser -> %s:1: error: the document is neither UTF-8 nor UTF-16\n", name.c_str());
        return nullptr;
    }
    if (document.size() > INT_MAX) {
        Log::Get().Printf("XMLParser -> %s: too large to read (%zu bytes)\n", name.c_str(), document.size());
        return nullptr;
    }
    std::unique_ptr<XMLPullReader> reader(new XMLPullReader(std::move(document), std::move(name)));
    if (!reader->mReader) {
        Log::Get().Printf("XMLParser -> %s: cannot create a reader\n", reader->mDocumentName.c_str());
        return nullptr;
    }
    return reader;
}

XMLPullReader::XMLPullReader(std::string document, std::string name)
    : mDocument(std::move(document)), mDocumentName(std::move(name))
{
    Initialise_Library_Once();
    mReader = xmlReaderForMemory(mDocument.data(), static_cast<int>(mDocument.size()), mDocumentName.c_str(),
                                 nullptr, kParseOptions);
    // Each reader reports through its own handler, never the process-wide
    // one, so readers on different threads keep their errors apart.
    if (mReader)
        xmlTextReaderSetStructuredErrorHandler(mReader, &XMLPullReader::Report_Error, this);
}

XMLPullReader::~XMLPullReader()
{
    if (mReader)
        xmlFreeTextReader(mReader);
}

XMLPullReader::Node XMLPullReader::Read()
{
    mEmptyElement = false;
    mName.clear();
    mValue.clear();
    mAttributes.clear();
    if (mCurrent == Node::End)
        return mCurrent;
    int status = xmlTextReaderRead(mReader);
    if (status != 1) {
        if (status < 0 && mErrorsReported == 0)
            Log::Get().Printf("XMLParser -> %s: the document is not well formed\n", mDocumentName.c_str());
        return mCurrent = Node::End;
    }
    if (xmlTextReaderNodeType(mReader) == XML_READER_TYPE_DOCUMENT_TYPE && Declares_Entities()) {
        Log::Get().Printf("XMLParser -> %s: the document declares entities of its own, which are not read\n",
                          mDocumentName.c_str());
        return mCurrent = Node::End;
    }
    return mCurrent = Take_Current_Node();
}

XMLPullReader::Node XMLPullReader::Take_Current_Node()
{
    switch (xmlTextReaderNodeType(mReader)) {
    case XML_READER_TYPE_ELEMENT:
        mName = Text_Of(xmlTextReaderConstName(mReader));
        mEmptyElement = xmlTextReaderIsEmptyElement(mReader) == 1;
        Take_Attributes();
        return Node::Element_Start;
    case XML_READER_TYPE_END_ELEMENT:
        mName = Text_Of(xmlTextReaderConstName(mReader));
        return Node::Element_End;
    case XML_READER_TYPE_TEXT:
        // Text made only of blanks comes as a whitespace node instead and
        // falls under Other: it is the indentation between elements.
        mValue = Text_Of(xmlTextReaderConstValue(mReader));
        return Node::Text;
    case XML_READER_TYPE_COMMENT:
        mValue = Text_Of(xmlTextReaderConstValue(mReader));
        return Node::Comment;
    case XML_READER_TYPE_CDATA:
        mValue = Text_Of(xmlTextReaderConstValue(mReader));
        return Node::CData;
    default:
        return Node::Other;
    }
}

void XMLPullReader::Take_Attributes()
{
    if (xmlTextReaderMoveToFirstAttribute(mReader) != 1)
        return;
    do {
        mAttributes.push_back({Text_Of(xmlTextReaderConstName(mReader)), Text_Of(xmlTextReaderConstValue(mReader))});
    } while (xmlTextReaderMoveToNextAttribute(mReader) == 1);
    xmlTextReaderMoveToElement(mReader);
}

const std::string* XMLPullReader::Find_Attribute(std::string_view name) const
{
    for (const Attribute& attribute : mAttributes)
        if (attribute.name == name)
            return &attribute.value;
    return nullptr;
}

// Entity values are only ever expanded when read; refusing every document
// that declares one keeps an exponential ("billion laughs") or quadratic
// expansion from ever happening in an attribute value or in text.
bool XMLPullReader::Declares_Entities() const
{
    xmlNodePtr node = xmlTextReaderCurrentNode(mReader);
    if (!node || node->type != XML_DTD_NODE)
        return false;
    auto* dtd = reinterpret_cast<xmlDtdPtr>(node);
    return Hash_Size(dtd->entities) > 0 || Hash_Size(dtd->pentities) > 0;
}

void XMLPullReader::Report_Error(void* self, xmlErrorPtr error)
{
    if (self && error)
        static_cast<XMLPullReader*>(self)->Report(*error);
}

void XMLPullReader::Report(const xmlError& error)
{
    ++mErrorsReported;
    if (mErrorsReported > kMaxErrorsLogged + 1)
        return;
    if (mErrorsReported == kMaxErrorsLogged + 1) {
        Log::Get().Printf("XMLParser -> %s: further errors not shown\n", mDocumentName.c_str());
        return;
    }
    // libxml2 ends its messages with a line feed and sometimes puts one in
    // the middle ("...\nBytes: 0xC3 0x3C"); the log gets one line each.
    std::string message = error.message ? error.message : "unknown error";
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r'))
        message.pop_back();
    for (char& c : message)
        if (c == '\n' || c == '\r')
            c = ' ';
    Log::Get().Printf("XMLParser -> %s:%d: %s: %s\n", mDocumentName.c_str(), error.line,
                      error.level == XML_ERR_WARNING ? "warning" : "error", message.c_str());
}
