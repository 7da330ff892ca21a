// Feeds arbitrary bytes to the XML reader as a document and walks every
// element, attribute and text node, through the narrow parser (elements,
// every typed getter, SkipNode) and the wide one (text). What was read, and
// the raw bytes themselves, are then written out with XMLWriter; the
// writer's documents must read back whole, so an escaping fault that yields
// a broken document stops the run. A bad document ends the walk or, for a
// bool attribute, in Nimbo::Exception; anything else (a crash, an
// out-of-bounds read, a huge allocation, a hang) is a bug.
//
// The harness stays linear in the input, so a slow run is the reader's:
// looking an attribute up by name walks the element's attributes, so only
// a few of them are looked up and copied per element.

#include "engine/core/Exception.h"
#include "engine/core/xml/XMLParser.h"
#include "engine/core/xml/XMLPullReader.h"
#include "engine/core/xml/XMLWriter.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Attributes of an element looked up by name and copied: the first ones
// and the last, which a lookup finds only after all the others.
constexpr int kNamedAttributes = 8;

// The writer's documents are read back only up to this size. The reader
// refuses a text, comment or attribute value above libxml2's limit of
// 10,000,000 bytes, which a copy of a large input escaped can pass; a
// smaller document holds none such.
constexpr size_t kReadBackLimit = size_t(1) << 20;

bool Is_Looked_Up(int index, int count)
{
    return index < kNamedAttributes || index == count - 1;
}

template <typename Char>
void Read_Every_Attribute(const XMLParser<Char>& parser)
{
    const int count = parser.GetAttributeCount();
    for (int i = 0; i < count; ++i) {
        auto name = parser.GetAttributeName(i);
        if (!Is_Looked_Up(i, count))
            continue;
        parser.GetAttributeValue(name);
        parser.GetAttributeAsInt(name);
        parser.GetAttributeAsFloat(name);
        int as_int = 0;
        float as_float = 0.0f;
        bool as_bool = false;
        parser.QueryIntAttribute(name, as_int);
        parser.QueryFloatAttribute(name, as_float);
        try {
            parser.QueryBoolAttribute(name, as_bool);
            parser.GetAttributeAsBool(name);
        } catch (const Nimbo::Exception&) {
        }
    }
}

// Copies the element tree into `writer` and returns how many elements it
// started. Every fifth element is skipped whole instead, to drive SkipNode.
int Copy_Elements(XMLParserASCII& parser, XMLWriter& writer)
{
    int started = 0, open = 0, seen = 0;
    while (true) {
        if (parser.FetchElement()) {
            Read_Every_Attribute(parser);
            if (++seen % 5 == 0) {
                parser.SkipNode();
                continue;
            }
            writer.Start_Element(parser.GetNodeName());
            ++started;
            for (int i = 0, count = parser.GetAttributeCount(); i < count; ++i)
                if (Is_Looked_Up(i, count))
                    writer.Add_Attribute(parser.GetAttributeName(i),
                                         parser.GetAttributeValue(parser.GetAttributeName(i)));
            if (parser.isEmptyElement())
                writer.End_Element();
            else
                ++open;
        } else if (open > 0) {
            writer.End_Element();
            --open;
        } else {
            return started;
        }
    }
}

// Writes every text node as an element of its own, with the text as
// content, attribute and comment. Returns how many elements it started.
// FetchTextData cannot tell an element end from the end of the document,
// but a document of `size` bytes holds fewer element ends than that.
int Copy_Text(XMLParserUNICODE& parser, XMLWriter& writer, size_t size)
{
    int started = 0;
    for (size_t misses = 0; misses <= size;) {
        if (!parser.FetchTextData()) {
            ++misses;
            continue;
        }
        std::u16string text = parser.GetNodeData();
        writer.Start_Element(u"t");
        writer.Add_Attribute(u"v", text);
        writer.Add_Comment(text);
        writer.Add_Text(text);
        writer.End_Element();
        ++started;
    }
    return started;
}

// The writer's document must read back whole: every element it started,
// and every one of them closed, with no error cutting the reading short.
void Expect_Reads_Back(const XMLWriter& writer, int elements)
{
    if (writer.Get_Text().size() > kReadBackLimit)
        return;
    using Node = XMLPullReader::Node;
    auto reader = XMLPullReader::Create(writer.Get_Text(), "fuzz-written.xml");
    int started = 0, open = 0;
    for (Node node = reader ? reader->Read() : Node::End; node != Node::End; node = reader->Read()) {
        if (node == Node::Element_Start) {
            ++started;
            open += reader->Is_Empty_Element() ? 0 : 1;
        } else if (node == Node::Element_End) {
            --open;
        }
    }
    if (started != elements || open != 0) {
        std::fprintf(stderr, "the writer's document reads back %d elements of %d, %d left open:\n%s\n", started,
                     elements, open, writer.Get_Text().c_str());
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string document(reinterpret_cast<const char*>(data), size);
    try {
        if (auto parser = XMLParserASCII::From_Memory(document, "fuzz.xml")) {
            XMLWriter writer;
            writer.Open_In_Memory();
            // No element at all makes no document, written or not.
            if (int elements = Copy_Elements(*parser, writer); elements > 0)
                Expect_Reads_Back(writer, elements);
        }
        if (auto parser = XMLParserUNICODE::From_Memory(document, "fuzz.xml")) {
            XMLWriter writer;
            writer.Open_In_Memory();
            writer.Start_Element("r");
            writer.Add_Attribute("raw", document);
            writer.Add_Comment(document);
            writer.Add_Text(document);
            int elements = 1 + Copy_Text(*parser, writer, size);
            writer.End_Element();
            Expect_Reads_Back(writer, elements);
        }
    } catch (const Nimbo::Exception&) {
    }
    return 0;
}
