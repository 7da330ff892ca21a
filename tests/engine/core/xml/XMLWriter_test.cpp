/*
 * Checks XMLWriter, which builds a document through Start_Element, Add_Attribute, Add_Text,
 * Add_Comment and End_Element. It writes either in memory (Open_In_Memory, read back with
 * Get_Text) or to a file (Open, Flush). Each document begins with kHeader. Every element or
 * comment then starts a new CR LF line, indented four spaces per open element; an element with no
 * content closes with "/>", and one holding only text stays on one line. The tests pin this
 * layout, number formats, escaping and replacement of broken UTF-8 and UTF-16, logging of misuse,
 * and that the parser reads the output back unchanged.
 */
#include "engine/core/xml/XMLParser.h"
#include "engine/core/xml/XMLWriter.h"
#include "engine/platform/os/DirectoryID.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Every document begins with exactly these bytes; Body checks and strips them.
const std::string kHeader = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>";
// What the writer emits in place of each sequence it cannot keep. Several cases expect two copies
// when two pieces are rejected.
const std::string kReplacement = "\xEF\xBF\xBD";

// A writer in memory, for checking what the document holds after the
// header.
class XMLWriterTest : public testing::Test
{
protected:
    // Every fixture test starts with a fresh in-memory document.
    void SetUp() override { writer.Open_In_Memory(); }

    std::string Body() const
    {
        const std::string& text = writer.Get_Text();
        // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that
        // returns a value; a wrong header still fails the test.
        EXPECT_EQ(text.substr(0, kHeader.size()), kHeader);
        return text.substr(kHeader.size());
    }

    // What an attribute value becomes in the document.
    std::string Escaped(std::string_view value)
    {
        // Reopening starts a new document, so Escaped can be called many times and each body holds
        // just the one element.
        writer.Open_In_Memory();
        writer.Start_Element("e");
        writer.Add_Attribute("v", value);
        writer.End_Element();
        std::string body = Body();
        const std::string before = "\r\n<e v=\"", after = "\"/>";
        EXPECT_TRUE(body.starts_with(before) && body.ends_with(after)) << body;
        // Cuts away the fixed text around the value: for the body \r\n<e v="x"/> it returns x.
        return body.substr(before.size(), body.size() - before.size() - after.size());
    }

    XMLWriter writer;
};

std::string Read_File(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

} // namespace

TEST_F(XMLWriterTest, EmptyElementClosesOnItsAttributeLine)
{
    writer.Start_Element("a");
    writer.Start_Element("b");
    writer.Add_Attribute("v", true);
    writer.End_Element();
    writer.End_Element();
    // Bool attributes are written as True and False with capitals.
    EXPECT_EQ(Body(), "\r\n<a>\r\n    <b v=\"True\"/>\r\n</a>");
}

TEST_F(XMLWriterTest, TextOnlyElementStaysOnOneLine)
{
    writer.Start_Element("a");
    writer.Add_Text("t");
    writer.End_Element();
    EXPECT_EQ(Body(), "\r\n<a>t</a>");
}

TEST_F(XMLWriterTest, LaysOutNestingCommentsAndEveryAttributeKind)
{
    writer.Add_Comment("settings");
    writer.Start_Element("Config");
    writer.Add_Attribute("Language", "en");
    writer.Add_Attribute("Volume", 0.5);
    writer.Add_Attribute("Count", -3);
    writer.Add_Attribute("Full", false);
    writer.Add_Comment("video");
    writer.Start_Element("Video");
    writer.Start_Element("Mode");
    writer.Add_Attribute("Width", 800);
    writer.End_Element();
    writer.End_Element();
    writer.Start_Element("Name");
    writer.Add_Text("x");
    writer.End_Element();
    writer.Start_Element("Notes");
    writer.Add_Comment("only a comment");
    writer.End_Element();
    writer.Start_Element("Empty");
    writer.End_Element();
    writer.End_Element();
    // Attributes keep their call order and doubles get six decimals. A comment inside an element
    // takes its own indented line, so Notes, which holds only a comment, closes on a line of its
    // own, unlike the text-only Name.
    EXPECT_EQ(Body(), "\r\n<!--settings-->"
                      "\r\n<Config Language=\"en\" Volume=\"0.500000\" Count=\"-3\" Full=\"False\">"
                      "\r\n    <!--video-->"
                      "\r\n    <Video>"
                      "\r\n        <Mode Width=\"800\"/>"
                      "\r\n    </Video>"
                      "\r\n    <Name>x</Name>"
                      "\r\n    <Notes>"
                      "\r\n        <!--only a comment-->"
                      "\r\n    </Notes>"
                      "\r\n    <Empty/>"
                      "\r\n</Config>");
}

TEST_F(XMLWriterTest, DoublesAreWrittenLikePrintfPercentF)
{
    // Includes negative zero, tiny values that round at the sixth decimal, and huge magnitudes
    // whose %f form runs to hundreds of digits, hence the 512-byte buffer.
    for (double value : {0.0, -0.0, 0.5, -1.25, 1.0 / 3.0, 2.5e-7, 0.0000005, 1e20, 123456789.987654321, -1e300}) {
        char expected[512];
        std::snprintf(expected, sizeof expected, "%f", value);
        writer.Open_In_Memory();
        writer.Start_Element("e");
        writer.Add_Attribute("v", value);
        writer.End_Element();
        EXPECT_EQ(Body(), "\r\n<e v=\"" + std::string(expected) + "\"/>") << value;
    }
}

TEST_F(XMLWriterTest, EscapesMarkupAndControlCharacters)
{
    struct Case
    {
        std::string value;
        std::string written;
    };
    // Tab, LF and CR become hexadecimal references so they survive a reader's whitespace
    // normalisation. Other control bytes are dropped, and & is always escaped, even when it
    // already starts an entity such as &amp;. The explicit length 10 keeps the NUL byte, where the
    // char* constructor would stop.
    const Case cases[] = {
        {"<>&\"'", "&lt;&gt;&amp;&quot;&apos;"},
        {"a\tb\nc\rd", "a&#x09;b&#x0A;c&#x0D;d"},
        {std::string("x\x00\x01\x08\x0B\x0C\x1B\x1Fy", 10), "xy"},
        {"&amp;", "&amp;amp;"},
        {"fish & chips &", "fish &amp; chips &amp;"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Escaped(c.value), c.written) << c.value;
}

TEST_F(XMLWriterTest, PassesOnlyWellFormedHexadecimalReferencesThrough)
{
    // A reference passes unchanged only with a small x, one or more hexadecimal digits in either
    // case (leading zeros allowed), a closing semicolon, and a value that is a character XML
    // permits.
    for (const char* reference : {"&#x41;", "&#x2014;", "&#x1F600;", "&#x0000041;", "&#x9;", "&#xabCD;"})
        EXPECT_EQ(Escaped(reference), reference);
    struct Case
    {
        const char* value;
        const char* written;
    };
    const Case cases[] = {
        {"&#x41", "&amp;#x41"},               // no semicolon
        {"&#x41 tail", "&amp;#x41 tail"},     // no semicolon anywhere near
        {"&#x4<b>;", "&amp;#x4&lt;b&gt;;"},   // markup before the semicolon stays escaped
        {"&#x;", "&amp;#x;"},                 // no digits
        {"&#xZZ;", "&amp;#xZZ;"},             // not hexadecimal
        {"&#X41;", "&amp;#X41;"},             // XML wants a small x
        {"&#65;", "&amp;#65;"},               // decimal is written as text
        {"&#x0;", "&amp;#x0;"},               // not a character XML allows
        {"&#x1B;", "&amp;#x1B;"},
        {"&#xD800;", "&amp;#xD800;"},
        {"&#xFFFE;", "&amp;#xFFFE;"},
        {"&#x110000;", "&amp;#x110000;"},
        {"&#xFFFFFFFFFFFFFFFF41;", "&amp;#xFFFFFFFFFFFFFFFF41;"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Escaped(c.value), c.written) << c.value;
}

TEST_F(XMLWriterTest, KeepsWellFormedUtf8AndReplacesBrokenSequences)
{
    struct Case
    {
        std::string value;
        std::string written;
    };
    // Valid sequences pass through and each rejected piece becomes kReplacement. The overlong C0
    // AF gives two, one for the lead byte and one for the stray continuation. A three- or
    // four-byte sequence that is overlong, a surrogate or out of range gives one.
    const Case cases[] = {
        {"\xC3\xA9\xE6\x97\xA5\xF0\x9F\x98\x80", "\xC3\xA9\xE6\x97\xA5\xF0\x9F\x98\x80"},
        // A four-byte sequence never swallows what follows it.
        {"\xF0\x9F\x98\x80<", "\xF0\x9F\x98\x80&lt;"},
        // Cut short at the end: nothing is read past it.
        {"a\xC3", "a" + kReplacement},
        {"a\xE6\x97", "a" + kReplacement},
        {"a\xF0\x9F\x98", "a" + kReplacement},
        // Cut short by markup: the markup is still escaped.
        {"\xC3<", kReplacement + "&lt;"},
        {"\xE6\x97\"", kReplacement + "&quot;"},
        {"\xE6&", kReplacement + "&amp;"},
        // Stray, overlong, surrogate, out of range, not a character.
        {"\x80", kReplacement},
        {"\xC0\xAF", kReplacement + kReplacement},
        {"\xE0\x80\xAF", kReplacement},
        {"\xED\xA0\x80", kReplacement},
        {"\xF4\x90\x80\x80", kReplacement},
        {"\xFF", kReplacement},
        {"\xEF\xBF\xBE\xEF\xBF\xBF", kReplacement + kReplacement},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Escaped(c.value), c.written) << testing::PrintToString(c.value);
}

TEST_F(XMLWriterTest, WideTextBecomesUtf8WithSurrogatePairsJoined)
{
    // Wide names and values become UTF-8. A proper surrogate pair becomes one four-byte character,
    // while a high unit followed by x or a lone low unit becomes kReplacement, and a reversed pair
    // becomes two. Ints, bools and doubles format as in the narrow overloads.
    writer.Start_Element(u"Stra\u00DFe");
    writer.Add_Attribute(u"Smile", u"\U0001F600");
    writer.Add_Attribute(u"High", u"\xD83Dx");
    writer.Add_Attribute(u"Low", u"\xDE00");
    writer.Add_Attribute(u"Reversed", u"\xDE00\xD83D");
    writer.Add_Attribute(u"N", 7);
    writer.Add_Attribute(u"B", true);
    writer.Add_Attribute(u"D", 1.5);
    writer.Add_Comment(u"\u65E5");
    writer.Start_Element(u"t");
    writer.Add_Text(u"<\u00E9\U0001F600>");
    writer.End_Element();
    writer.End_Element();
    EXPECT_EQ(Body(), "\r\n<Stra\xC3\x9F" "e Smile=\"\xF0\x9F\x98\x80\" High=\"" + kReplacement + "x\" Low=\"" +
                          kReplacement + "\" Reversed=\"" + kReplacement + kReplacement +
                          "\" N=\"7\" B=\"True\" D=\"1.500000\">"
                          "\r\n    <!--\xE6\x97\xA5-->"
                          "\r\n    <t>&lt;\xC3\xA9\xF0\x9F\x98\x80&gt;</t>"
                          "\r\n</Stra\xC3\x9F" "e>");
}

TEST_F(XMLWriterTest, CommentsAreEscapedAndNeverHoldADoubleHyphen)
{
    writer.Add_Comment("<&> a--b---c -");
    // Neighbouring hyphens get a space between them, so "---" becomes "- - -". A trailing hyphen
    // gets one before the closer, since a comment may not end in a hyphen.
    EXPECT_EQ(Body(), "\r\n<!--&lt;&amp;&gt; a- -b- - -c - -->");
}

TEST_F(XMLWriterTest, MisuseIsLoggedAndLeavesTheDocumentWellFormed)
{
    writer.End_Element(); // nothing open
    writer.Start_Element("a");
    writer.Add_Text("t");
    writer.Add_Attribute("late", 1); // would land in the text
    writer.End_Element();
    // Nothing is open here either, since a closed on the call before.
    writer.End_Element();
    EXPECT_EQ(Body(), "\r\n<a>t</a>");
    std::string log = TestHome::Read_Log();
    // Log lines name the method and the document, shown as (memory) for an in-memory writer.
    EXPECT_NE(log.find("XMLWriter::End_Element -> (memory): no element open"), std::string::npos);
    EXPECT_NE(log.find("XMLWriter::Add_Attribute -> (memory): no start tag open for attribute late"), std::string::npos);
}

// Whatever goes in comes back out through the reader, the characters XML
// cannot hold aside.
TEST_F(XMLWriterTest, WhatIsWrittenReadsBack)
{
    // The value holds a tab, CR LF and trailing blanks, and the text holds CR LF. Readers turn
    // literal whitespace in attributes into spaces and literal CR LF into LF, so these round-trip
    // only because the writer encodes them as references.
    const std::string value = "Tab\there \"q\" <x> & 'a' \r\n end  ";
    const std::string text = "line one\r\nline two\t<&>";
    writer.Start_Element("Root");
    writer.Add_Attribute("v", value);
    writer.Add_Attribute(u"wide", u"\u00E9\U0001F600");
    writer.Add_Attribute("ok", true);
    writer.Add_Attribute("f", 2.75);
    writer.Add_Comment("-- not a problem --");
    writer.Start_Element("Item");
    writer.Add_Text(text);
    writer.End_Element();
    writer.Start_Element("Empty");
    writer.End_Element();
    writer.End_Element();

    auto parser = XMLParserASCII::From_Memory(writer.Get_Text(), "written.xml");
    ASSERT_TRUE(parser);
    ASSERT_TRUE(parser->FetchElement());
    EXPECT_EQ(parser->GetAttributeValue("v"), value);
    EXPECT_EQ(parser->GetAttributeValue("wide"), "\xC3\xA9\xF0\x9F\x98\x80");
    EXPECT_TRUE(parser->GetAttributeAsBool("ok"));
    EXPECT_EQ(parser->GetAttributeAsFloat("f"), 2.75f);
    ASSERT_TRUE(parser->FetchElement());
    ASSERT_TRUE(parser->FetchTextData());
    EXPECT_EQ(parser->GetNodeData(), text);
    EXPECT_FALSE(parser->FetchElement()); // end of Item
    ASSERT_TRUE(parser->FetchElement());
    EXPECT_TRUE(parser->isEmptyElement());
    EXPECT_FALSE(parser->FetchElement()); // end of Root
    EXPECT_FALSE(parser->FetchElement()); // end of the document
    // No log entry for written.xml means the reader met no error anywhere in the output.
    EXPECT_EQ(TestHome::Read_Log().find("written.xml"), std::string::npos) << "no error while reading";
}

TEST(XMLWriterFileTest, WritesTheSameBytesToAFileAndFlushesOnRequest)
{
    const std::string folder = TestHome::Make_Folder("writer");
    XMLWriter in_memory;
    in_memory.Open_In_Memory();
    XMLWriter writer;
    // The file writer and an in-memory twin get the same calls, so the file can be compared byte
    // for byte with Get_Text.
    ASSERT_TRUE(writer.Open(folder + "config.xml", ABSOLUTE_DIRECTORY));
    for (XMLWriter* w : {&in_memory, &writer}) {
        w->Start_Element("Config");
        w->Add_Attribute("Language", "en");
        w->Start_Element("Video");
        w->End_Element();
    }
    writer.Flush();
    EXPECT_EQ(Read_File(folder + "config.xml"), in_memory.Get_Text()) << "flushed before the document is done";
    for (XMLWriter* w : {&in_memory, &writer})
        w->End_Element();
    // A writer opened on a file keeps no text to hand back.
    EXPECT_EQ(writer.Get_Text(), "");

    // Opening again closes the first file complete.
    ASSERT_TRUE(writer.Open(folder + "second.xml", ABSOLUTE_DIRECTORY));
    EXPECT_EQ(Read_File(folder + "config.xml"), in_memory.Get_Text());
    writer.Start_Element("b");
    writer.End_Element();
    writer.Flush();
    EXPECT_EQ(Read_File(folder + "second.xml"), kHeader + "\r\n<b/>");
}

TEST(XMLWriterFileTest, FailedOpenReturnsFalseAndWritesNothing)
{
    const std::string folder = TestHome::Make_Folder("writer_fail");
    XMLWriter writer;
    // The missing folders make Open fail; the calls after it must leave no text behind.
    EXPECT_FALSE(writer.Open(folder + "no/such/folder/out.xml", ABSOLUTE_DIRECTORY));
    writer.Start_Element("a");
    writer.Add_Attribute("v", 1);
    writer.Add_Text("t");
    writer.End_Element();
    writer.Flush();
    EXPECT_EQ(writer.Get_Text(), "");
}
