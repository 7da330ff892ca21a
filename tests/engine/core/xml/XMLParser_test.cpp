/*
 * Exercises the pull-style XML readers. XMLParserASCII returns names, attributes and text as UTF-8
 * std::string, and XMLParserUNICODE returns them as char16_t strings. A test builds a parser from
 * bytes with From_Memory, or from a file with Open_XMLParserASCII or Open_XMLParserUNICODE. It
 * then advances with FetchElement, FetchTextData and SkipNode, and reads the node last fetched
 * through the Get and Query accessors. Many tests also search the log read through
 * TestHome::Read_Log, where each problem appears as "XMLParser -> name:line: error: ..." under the
 * name given to the parser. The helpers wrap construction, walk whole documents, build UTF-16
 * bytes and count matches in the log.
 */
#include "engine/core/Exception.h"
#include "engine/core/xml/XMLParser.h"
#include "engine/platform/os/DirectoryID.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

// For tests that expect the document to be accepted. A refusal throws, which fails the test with a
// message instead of dereferencing a null parser. The name is what the log reports the document
// as.
std::unique_ptr<XMLParserASCII> Parse(const std::string& document, const std::string& name = "test.xml")
{
    auto parser = XMLParserASCII::From_Memory(document, name);
    if (!parser)
        throw std::runtime_error("no parser");
    return parser;
}

// Every node the parser can reach with FetchElement alone, as "name" per
// element start and "/" per element end, ending at the end of the document.
std::string Walk_Elements(XMLParserASCII& parser)
{
    std::string walk;
    // Counts the non-empty elements still open. FetchElement returns false once at the end of each
    // such element and once more at the end of the document, but never for an empty element, so a
    // false at depth 0 means the document is done.
    int depth = 0;
    // The guard bounds the walk. A parser that never reports the end yields a string ending in
    // "(no end)", which the malformed-document test looks for, instead of looping forever.
    for (int guard = 0; guard < 10000; ++guard) {
        if (parser.FetchElement()) {
            // An empty element gets "!" and leaves depth unchanged; for "<a><b/></a>" the walk is
            // "a b! / ".
            walk += parser.GetNodeName() + (parser.isEmptyElement() ? "! " : " ");
            depth += parser.isEmptyElement() ? 0 : 1;
        } else if (depth > 0) {
            walk += "/ ";
            --depth;
        } else {
            return walk;
        }
    }
    return walk + "(no end)";
}

// Splits each code unit into its two bytes, high byte first when big_endian is set: u'A' (0x0041)
// gives 00 41, or 41 00 otherwise. No byte order mark is added, so callers prepend one when a case
// needs it.
std::string Utf16(std::u16string_view text, bool big_endian)
{
    std::string bytes;
    for (char16_t unit : text) {
        char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
        bytes += big_endian ? high : low;
        bytes += big_endian ? low : high;
    }
    return bytes;
}

void Write_File(const std::string& path, const std::string& bytes)
{
    // The temporary stream closes at the end of this statement, so the file is complete before
    // anything reads it.
    std::ofstream(path, std::ios::binary) << bytes;
}

size_t Count(const std::string& text, const std::string& part)
{
    size_t count = 0;
    // The search resumes one past each match, so overlapping matches count: Count("aaa", "aa") is
    // 2.
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// After lol, each of the nine entities is ten references to the one before it. So &lol9; would
// expand to 10^9 copies of "lol", which is 3,000,000,000 characters. Each case appends the root
// element that uses it.
const std::string kLaughs = R"(<?xml version="1.0"?>
<!DOCTYPE lolz [
 <!ENTITY lol "lol">
 <!ENTITY lol1 "&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;">
 <!ENTITY lol2 "&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;">
 <!ENTITY lol3 "&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;">
 <!ENTITY lol4 "&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;">
 <!ENTITY lol5 "&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;">
 <!ENTITY lol6 "&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;">
 <!ENTITY lol7 "&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;">
 <!ENTITY lol8 "&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;">
 <!ENTITY lol9 "&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;">
]>
)";

} // namespace

// The same document compact and indented the way the writer lays it out:
// indentation must never show up as text.
class XMLParserNavigationTest : public testing::TestWithParam<const char*>
{
};

TEST_P(XMLParserNavigationTest, FetchesElementsTextAndEnds)
{
    // Every layout in the instantiation must give this same sequence. Byte order mark,
    // declaration, CR LF line ends, indentation, comments and processing instructions must never
    // surface as elements or text.
    auto parser = Parse(GetParam());
    ASSERT_TRUE(parser->FetchElement());
    EXPECT_EQ(parser->GetNodeName(), "a");
    EXPECT_FALSE(parser->isEmptyElement());
    EXPECT_EQ(parser->GetAttributeValue("x"), "1");

    ASSERT_TRUE(parser->FetchElement());
    EXPECT_EQ(parser->GetNodeName(), "b");
    EXPECT_TRUE(parser->isEmptyElement());
    EXPECT_EQ(parser->GetAttributeValue("x"), "") << "attributes belong to the current element only";

    ASSERT_TRUE(parser->FetchElement());
    EXPECT_EQ(parser->GetNodeName(), "c");
    EXPECT_FALSE(parser->isEmptyElement());
    ASSERT_TRUE(parser->FetchTextData());
    EXPECT_EQ(parser->GetNodeData(), "t");

    EXPECT_FALSE(parser->FetchElement()); // end of c
    EXPECT_FALSE(parser->FetchElement()); // end of a
    EXPECT_FALSE(parser->FetchElement()); // end of the document
    EXPECT_FALSE(parser->FetchElement());
    EXPECT_FALSE(parser->FetchTextData());
}

TEST_P(XMLParserNavigationTest, SkipNodeOnTheRootSkipsEverything)
{
    auto parser = Parse(GetParam());
    ASSERT_TRUE(parser->FetchElement());
    // Skipping the root consumes everything through its end tag, so nothing is left to fetch.
    parser->SkipNode();
    EXPECT_FALSE(parser->FetchElement());
    EXPECT_FALSE(parser->FetchTextData());
}

TEST_P(XMLParserNavigationTest, SkipNodeOnAnEmptyElementReturnsAtOnce)
{
    auto parser = Parse(GetParam());
    ASSERT_TRUE(parser->FetchElement());
    ASSERT_TRUE(parser->FetchElement());
    ASSERT_TRUE(parser->isEmptyElement());
    // On an empty element SkipNode consumes nothing more, so the sibling c is still the next
    // element.
    parser->SkipNode();
    ASSERT_TRUE(parser->FetchElement());
    EXPECT_EQ(parser->GetNodeName(), "c");
}

// The second string matches XMLWriter's header and layout. The third adds comments, a processing
// instruction, tabs and single-quoted attributes.
INSTANTIATE_TEST_SUITE_P(Layouts, XMLParserNavigationTest,
                         testing::Values(R"(<a x="1"><b/><c>t</c></a>)",
                                         "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>"
                                         "\r\n<a x=\"1\">\r\n    <b/>\r\n    <c>t</c>\r\n</a>\r\n",
                                         "<?xml version='1.0'?>\n<!-- tables -->\n<a x='1'>\n\t<?tool x?>\n\t<b />\n"
                                         "\t<!-- c follows -->\n\t<c><!-- before -->t</c>\n</a>\n"));

TEST(XMLParserTest, SkipNodeCountsNestedElementsAndIgnoresSelfClosingOnes)
{
    auto parser = Parse("<r><a><b><c/><c></c></b>text<d>x</d><e/></a><after/></r>");
    ASSERT_TRUE(parser->FetchElement());
    ASSERT_TRUE(parser->FetchElement());
    ASSERT_EQ(parser->GetNodeName(), "a");
    // SkipNode has to count the open b inside a and ignore the self-closing c and e and the text,
    // then consume a's own end tag. That is why the next fetch is the sibling after, not a false
    // for the end of a.
    parser->SkipNode();
    ASSERT_TRUE(parser->FetchElement());
    EXPECT_EQ(parser->GetNodeName(), "after");
    EXPECT_FALSE(parser->FetchElement()); // end of r
}

TEST(XMLParserTest, SkipNodeStopsAtTheEndOfATruncatedDocument)
{
    auto parser = Parse("<r><a><b>");
    parser->FetchElement();
    // The input ends inside three open elements, so SkipNode on r has to stop at the end of the
    // bytes rather than wait for end tags that never come.
    parser->SkipNode();
    EXPECT_FALSE(parser->FetchElement());
}

TEST(XMLParserTest, FetchElementWalksEveryDepthAndEndsEachElementAtItsEndTag)
{
    auto parser = Parse("<mesh><v/><skin><s/><s/></skin><v/></mesh>");
    EXPECT_EQ(Walk_Elements(*parser), "mesh v! skin s! s! / v! / ");
}

TEST(XMLParserTest, TextIsReportedWholeWithItsOwnWhitespaceButBlankTextIsNot)
{
    // A long text crosses the reader's internal chunks and still comes whole.
    std::string long_text(70000, 'x');
    auto parser = Parse("<r>\n  <blank>  \n\t </blank>\n  <t>  two words \n</t>\n  <long>" + long_text +
                        "</long><mixed>a<![CDATA[b]]>c</mixed></r>");
    ASSERT_TRUE(parser->FetchElement());
    ASSERT_TRUE(parser->FetchElement());
    EXPECT_FALSE(parser->FetchTextData()) << "whitespace only: ends at </blank>";
    ASSERT_TRUE(parser->FetchElement());
    ASSERT_TRUE(parser->FetchTextData());
    EXPECT_EQ(parser->GetNodeData(), "  two words \n");
    // Reaching </t> returns false and consumes that end tag, so the next FetchElement moves
    // straight on to long.
    EXPECT_FALSE(parser->FetchTextData());
    ASSERT_TRUE(parser->FetchElement());
    ASSERT_TRUE(parser->FetchTextData());
    EXPECT_EQ(parser->GetNodeData(), long_text);
    EXPECT_FALSE(parser->FetchTextData());

    // CDATA is a node kind of its own, passed over like a comment.
    ASSERT_TRUE(parser->FetchElement());
    std::vector<std::string> texts;
    // The loop stops at </mixed>. The CDATA section between a and c is neither returned nor joined
    // to them, so the text comes back as two separate pieces.
    while (parser->FetchTextData())
        texts.push_back(parser->GetNodeData());
    EXPECT_EQ(texts, (std::vector<std::string>{"a", "c"}));
}

TEST(XMLParserTest, FetchTextDataPassesOverElementStarts)
{
    auto parser = Parse("<r><a/><b><c/></b>deep</r>");
    ASSERT_TRUE(parser->FetchElement());
    // FetchTextData steps over the starts of a and b and the empty c, then returns false at the
    // first end tag it meets, which is b's, not r's. The next call resumes after it and finds
    // deep.
    EXPECT_FALSE(parser->FetchTextData()) << "stops at the end of b";
    ASSERT_TRUE(parser->FetchTextData());
    EXPECT_EQ(parser->GetNodeData(), "deep");
}

TEST(XMLParserTest, PredefinedEntitiesAndCharacterReferencesAreDecoded)
{
    // Covers the five predefined entities plus decimal and hexadecimal character references, in an
    // attribute and in text, with referenced characters returned as UTF-8 bytes. The tab from
    // &#x9; survives because attribute normalisation replaces only literal whitespace.
    auto parser = Parse(R"(<a v="&lt;&gt;&amp;&quot;&apos;&#65;&#x42;&#x9;">&lt;&gt;&amp;&quot;&apos;&#x2014;</a>)");
    ASSERT_TRUE(parser->FetchElement());
    EXPECT_EQ(parser->GetAttributeValue("v"), "<>&\"'AB\t");
    ASSERT_TRUE(parser->FetchTextData());
    EXPECT_EQ(parser->GetNodeData(), "<>&\"'\xE2\x80\x94");
}

struct NumberCase
{
    const char* value;
    int as_int;
    float as_float;
};

TEST(XMLParserTest, NumericAttributesReadTheLeadingNumber)
{
    // Leading blanks and a sign are read, and the number stops at the first character that cannot
    // continue it. Ints take the value toward zero: "-2.9" gives -2 and "1e3" gives 1000.
    // Non-numbers, hexadecimal, nan, inf and out-of-range values give 0, and "3000000000" is past
    // INT_MAX, so its int is 0. 16777217 needs 25 bits, so as a float it rounds to 16777216.
    const NumberCase cases[] = {
        {"2.9", 2, 2.9f},        {"-2.9", -2, -2.9f},   {"abc", 0, 0.0f},         {"", 0, 0.0f},
        {"1e3", 1000, 1000.0f},  {" 7 ", 7, 7.0f},      {"+5", 5, 5.0f},          {"12px", 12, 12.0f},
        {".5", 0, 0.5f},         {"-0.5", 0, -0.5f},    {"0x10", 0, 0.0f},        {"nan", 0, 0.0f},
        {"inf", 0, 0.0f},        {"1e40", 0, 0.0f},     {"3000000000", 0, 3e9f},  {"-2147483648", INT_MIN, -2147483648.0f},
        {"16777217", 16777217, 16777216.0f},
    };
    for (const NumberCase& c : cases) {
        auto parser = Parse(std::string("<a v=\"") + c.value + "\"/>");
        ASSERT_TRUE(parser->FetchElement());
        EXPECT_EQ(parser->GetAttributeAsInt("v"), c.as_int) << '"' << c.value << '"';
        EXPECT_FLOAT_EQ(parser->GetAttributeAsFloat("v"), c.as_float) << '"' << c.value << '"';
        int i = -1;
        float f = -1.0f;
        // Query only reports whether the attribute is present, so it returns true even for "abc"
        // and the empty value, writing 0 into the output.
        EXPECT_TRUE(parser->QueryIntAttribute("v", i));
        EXPECT_TRUE(parser->QueryFloatAttribute("v", f));
        EXPECT_EQ(i, c.as_int) << '"' << c.value << '"';
        EXPECT_FLOAT_EQ(f, c.as_float) << '"' << c.value << '"';
    }
}

TEST(XMLParserTest, AbsentAttributesReadZeroOrLeaveTheOutputAlone)
{
    auto parser = Parse(R"(<a v="1"/>)");
    ASSERT_TRUE(parser->FetchElement());
    EXPECT_EQ(parser->GetAttributeAsInt("w"), 0);
    EXPECT_EQ(parser->GetAttributeAsFloat("w"), 0.0f);
    EXPECT_EQ(parser->GetAttributeValue("w"), "");
    EXPECT_EQ(parser->GetAttributeAsInt("V"), 0) << "names are case-sensitive";
    // Starting from non-zero values shows that a failed Query leaves its output as it was, instead
    // of writing the 0 that the Get methods return.
    int i = 42;
    float f = 4.5f;
    bool b = true;
    EXPECT_FALSE(parser->QueryIntAttribute("w", i));
    EXPECT_FALSE(parser->QueryFloatAttribute("w", f));
    EXPECT_FALSE(parser->QueryBoolAttribute("w", b));
    EXPECT_EQ(i, 42);
    EXPECT_EQ(f, 4.5f);
    EXPECT_TRUE(b);
}

TEST(XMLParserTest, BoolAttributesAcceptOnlyTrueAndFalseInAnyCase)
{
    auto parser = Parse(R"(<a t1="TRUE" t2="true" t3="True" f1="false" f2="FaLsE" one="1" yes="yes" padded=" true" empty=""/>)");
    ASSERT_TRUE(parser->FetchElement());
    for (const char* name : {"t1", "t2", "t3"})
        EXPECT_TRUE(parser->GetAttributeAsBool(name)) << name;
    for (const char* name : {"f1", "f2"})
        EXPECT_FALSE(parser->GetAttributeAsBool(name)) << name;
    // Only an exact true or false in any letter case is accepted. "1", "yes", a leading blank, an
    // empty value and even an absent attribute all throw the same exception from
    // GetAttributeAsBool.
    for (const char* name : {"one", "yes", "padded", "empty", "absent"}) {
        try {
            parser->GetAttributeAsBool(name);
            ADD_FAILURE() << name << " did not throw";
        } catch (const Nimbo::Exception& error) {
            EXPECT_STREQ(error.what(), "Unrecognized bool value") << name;
        }
    }
    bool out = false;
    EXPECT_TRUE(parser->QueryBoolAttribute("t1", out));
    EXPECT_TRUE(out);
    EXPECT_THROW(parser->QueryBoolAttribute("one", out), Nimbo::Exception) << "present but unrecognised still throws";
}

TEST(XMLParserTest, AttributesCanBeListedInDocumentOrder)
{
    auto parser = Parse(R"(<a z="1" y="2" x="3"><b/></a>)");
    ASSERT_TRUE(parser->FetchElement());
    // Attributes are indexed from 0 in document order. An index outside 0 to count-1 yields an
    // empty name rather than failing, and fetching b resets the count to 0.
    ASSERT_EQ(parser->GetAttributeCount(), 3);
    EXPECT_EQ(parser->GetAttributeName(0), "z");
    EXPECT_EQ(parser->GetAttributeName(2), "x");
    EXPECT_EQ(parser->GetAttributeName(3), "");
    EXPECT_EQ(parser->GetAttributeName(-1), "");
    ASSERT_TRUE(parser->FetchElement());
    EXPECT_EQ(parser->GetAttributeCount(), 0);
}

TEST(XMLParserTest, UnicodeParserGivesWideNamesAndValues)
{
    // The input is UTF-8 bytes and the wide parser returns UTF-16, so \U0001F600 in the expected
    // value is a surrogate pair. Numbers are read from wide names the same way, with "3.5" giving
    // 3.
    auto parser = XMLParserUNICODE::From_Memory("<Stra\xC3\x9F" "e Name=\"Caf\xC3\xA9 \xF0\x9F\x98\x80\" N=\"3.5\">"
                                                "\xE6\x97\xA5\xE6\x9C\xAC</Stra\xC3\x9F" "e>",
                                                "wide.xml");
    ASSERT_TRUE(parser);
    ASSERT_TRUE(parser->FetchElement());
    EXPECT_EQ(parser->GetNodeName(), u"Stra\u00DFe");
    EXPECT_EQ(parser->GetAttributeValue(u"Name"), u"Caf\u00E9 \U0001F600");
    EXPECT_EQ(parser->GetAttributeAsInt(u"N"), 3);
    EXPECT_EQ(parser->GetAttributeName(0), u"Name");
    ASSERT_TRUE(parser->FetchTextData());
    EXPECT_EQ(parser->GetNodeData(), u"\u65E5\u672C");
}

TEST(XMLParserTest, ReadsUtf8WithOrWithoutByteOrderMarkAndUtf16)
{
    const std::u16string document = u"<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<a v=\"\u00E9\">\u65E5\U0001F600</a>";
    const std::u16string no_declaration = u"<a v=\"\u00E9\">\u65E5\U0001F600</a>";
    struct Case
    {
        const char* label;
        std::string bytes;
    };
    // Whatever the input encoding, the ASCII parser's output is UTF-8, so every row expects the
    // same bytes. The "UTF-16LE declared" row has no byte order mark, so the declaration at its
    // start has to be enough to tell it from UTF-8.
    const Case cases[] = {
        {"UTF-8", "<a v=\"\xC3\xA9\">\xE6\x97\xA5\xF0\x9F\x98\x80</a>"},
        {"UTF-8 with BOM", "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?><a v=\"\xC3\xA9\">\xE6\x97\xA5\xF0\x9F\x98\x80</a>"},
        {"UTF-16LE with BOM", "\xFF\xFE" + Utf16(document, false)},
        {"UTF-16BE with BOM", "\xFE\xFF" + Utf16(document, true)},
        {"UTF-16LE declared", Utf16(document, false)},
        {"UTF-16LE with BOM, no declaration", "\xFF\xFE" + Utf16(no_declaration, false)},
    };
    for (const Case& c : cases) {
        auto parser = Parse(c.bytes);
        ASSERT_TRUE(parser->FetchElement()) << c.label;
        EXPECT_EQ(parser->GetNodeName(), "a") << c.label;
        EXPECT_EQ(parser->GetAttributeValue("v"), "\xC3\xA9") << c.label;
        ASSERT_TRUE(parser->FetchTextData()) << c.label;
        EXPECT_EQ(parser->GetNodeData(), "\xE6\x97\xA5\xF0\x9F\x98\x80") << c.label;
    }
}

TEST(XMLParserTest, DamagedUtf16ReadsWithReplacementCharacters)
{
    // The attribute holds a lone high surrogate, and the text holds a lone low one followed by a
    // pair in the wrong order. Each unpaired unit becomes one three-byte sequence, so the reversed
    // pair gives two, and reading carries on.
    auto parser = Parse("\xFF\xFE" + Utf16(u"<a v=\"\xD800\">x\xDC00y\xDC00\xD800</a>", false));
    ASSERT_TRUE(parser->FetchElement());
    EXPECT_EQ(parser->GetAttributeValue("v"), "\xEF\xBF\xBD");
    ASSERT_TRUE(parser->FetchTextData());
    EXPECT_EQ(parser->GetNodeData(), "x\xEF\xBF\xBDy\xEF\xBF\xBD\xEF\xBF\xBD");
}

// Only UTF-8 and UTF-16 are read: what a document declares does not change
// that, and bytes that announce another character set are refused.
TEST(XMLParserTest, DeclaredEncodingsAreIgnoredAndOtherCharacterSetsRefused)
{
    // Each declaration, even one naming a single-byte set or an unknown name, is read as UTF-8, so
    // the bytes after caf come back unchanged.
    for (const char* declared : {"ISO-8859-1", "UTF-16", "EBCDIC", "no-such-encoding"}) {
        auto parser = Parse(std::string("<?xml version=\"1.0\" encoding=\"") + declared + "\"?><a>caf\xC3\xA9</a>");
        ASSERT_TRUE(parser->FetchElement()) << declared;
        ASSERT_TRUE(parser->FetchTextData()) << declared;
        EXPECT_EQ(parser->GetNodeData(), "caf\xC3\xA9") << declared;
    }
    const std::string other_sets[] = {
        std::string("\0\0\0<\0\0\0a\0\0\0/\0\0\0>", 16), // UCS-4, both byte orders
        std::string("<\0\0\0a\0\0\0/\0\0\0>\0\0\0", 16),
        "\x4C\x6F\xA7\x94\x93\x40", // EBCDIC "<?xml "
        "\xEF\xBB\xBF\xFF\xFE<\0a\0/\0>\0",
    };
    int index = 0;
    for (const std::string& document : other_sets) {
        std::string name = "other_set" + std::to_string(index++) + ".xml";
        EXPECT_EQ(XMLParserASCII::From_Memory(document, name), nullptr) << name;
        EXPECT_NE(TestHome::Read_Log().find("XMLParser -> " + name + ":1: error: the document is neither UTF-8 nor UTF-16"),
                  std::string::npos)
            << name;
    }
}

TEST(XMLParserTest, MalformedDocumentsEndTheWalkAndAreLogged)
{
    // Empty input, no markup, mismatched and missing end tags, an unquoted and a repeated
    // attribute, an undefined entity, a reference to character 0, bytes that are not UTF-8, a
    // second root, an unclosed CDATA section, and a non-UTF-8 byte behind a declaration naming
    // ISO-8859-1.
    const char* documents[] = {
        "",
        "not xml at all",
        "<a><b></a>",
        "<a>",
        "<a v=1/>",
        "<a v=\"1\" v=\"2\"/>",
        "<a>&undefined;</a>",
        "<a>&#0;</a>",
        "<a>\xC3</a>",
        "<a>\xFF\xFE</a>",
        "<a/><b/>",
        "<a><![CDATA[never closed</a>",
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>caf\xE9</a>",
    };
    int index = 0;
    for (const char* document : documents) {
        std::string name = "malformed" + std::to_string(index++) + ".xml";
        auto parser = XMLParserASCII::From_Memory(document, name);
        if (!parser)
            continue; // refusing outright is as good as failing cleanly
        // The walk must end within the guard in Walk_Elements, stay ended afterwards, and leave a
        // log line naming this document.
        EXPECT_EQ(Walk_Elements(*parser).find("(no end)"), std::string::npos) << document;
        EXPECT_FALSE(parser->FetchElement()) << document;
        EXPECT_NE(TestHome::Read_Log().find("XMLParser -> " + name + ":"), std::string::npos) << document;
    }
}

TEST(XMLParserTest, ErrorLineNamesTheDocumentAndTheLine)
{
    // The mismatched </c> sits on the third line, so the log line says 3. The walk is run only to
    // bring the parser to the error.
    auto parser = Parse("<a>\n  <b>\n  </c>\n</a>\n", "levels_broken.xml");
    Walk_Elements(*parser);
    EXPECT_NE(TestHome::Read_Log().find("XMLParser -> levels_broken.xml:3: error: Opening and ending tag mismatch"),
              std::string::npos)
        << TestHome::Read_Log();
}

TEST(XMLParserTest, ReadersOnSeveralThreadsKeepTheirErrorsApart)
{
    constexpr int kThreads = 4;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t] {
            // Thread t's documents break on line t + 1.
            std::string document = std::string(static_cast<size_t>(t), '\n') + "<a></b>";
            for (int i = 0; i < 50; ++i) {
                // Each thread parses its own document 50 times under its own name, so a mix-up
                // between threads would show as a wrong line or a wrong count under that name.
                auto parser = XMLParserASCII::From_Memory(document, "thread" + std::to_string(t) + ".xml");
                while (parser && parser->FetchElement()) {
                }
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    std::string log = TestHome::Read_Log();
    for (int t = 0; t < kThreads; ++t) {
        std::string own = "XMLParser -> thread" + std::to_string(t) + ".xml:";
        // Exactly 50 entries per name, all carrying line t + 1, means one error per parse and none
        // recorded against another thread's document.
        EXPECT_EQ(Count(log, own + std::to_string(t + 1) + ": error:"), 50u) << t;
        EXPECT_EQ(Count(log, own), 50u) << t;
    }
}

TEST(XMLParserTest, AFloodOfErrorsIsCutShortInTheLog)
{
    std::string document = "<a>";
    for (int i = 0; i < 50; ++i)
        document += "<p:b/>"; // an undeclared prefix is an error the reader goes on after
    document += "</a>";
    auto parser = Parse(document, "flood.xml");
    // All 50 elements are still returned, but the log keeps only the first 10 errors for the
    // document plus one notice for the rest.
    EXPECT_EQ(Count(Walk_Elements(*parser), "p:b!"), 50u);
    std::string log = TestHome::Read_Log();
    EXPECT_EQ(Count(log, "XMLParser -> flood.xml:1: error:"), 10u);
    EXPECT_EQ(Count(log, "XMLParser -> flood.xml: further errors not shown"), 1u);
}

TEST(XMLParserTest, EntityExpansionAttacksAreStoppedQuickly)
{
    // Instead of nesting, these cases define one 10,000-character entity and reference it 10,000
    // times, which is 100,000,000 characters if expanded. quadratic holds only the DOCTYPE; each
    // case adds the root.
    const std::string big(10000, 'x');
    std::string quadratic_refs;
    for (int i = 0; i < 10000; ++i)
        quadratic_refs += "&big;";
    const std::string quadratic = "<!DOCTYPE a [<!ENTITY big \"" + big + "\">]>";
    struct Case
    {
        const char* label;
        std::string document;
    };
    const Case cases[] = {
        {"laughs in text", kLaughs + "<lolz>&lol9;</lolz>"},
        {"laughs in an attribute", kLaughs + "<lolz v=\"&lol9;\">x</lolz>"},
        {"quadratic in text", quadratic + "<a>" + quadratic_refs + "</a>"},
        {"quadratic in an attribute", quadratic + "<a v=\"" + quadratic_refs + "\">x</a>"},
    };
    for (const Case& c : cases) {
        auto start = std::chrono::steady_clock::now();
        auto parser = Parse(c.document, "attack.xml");
        std::string values;
        // Keeps going while either call makes progress, collecting every attribute v and every
        // text. Expanded output of either kind would push values far past 1000 bytes.
        while (parser->FetchElement() || parser->FetchTextData()) {
            values += parser->GetAttributeValue("v");
            values += parser->GetNodeData();
        }
        EXPECT_LT(values.size(), 1000u) << c.label;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << c.label;
    }
    // The four cases share the name attack.xml, so this asks only that at least one of them was
    // logged.
    EXPECT_NE(TestHome::Read_Log().find("XMLParser -> attack.xml"), std::string::npos);
}

TEST(XMLParserTest, DocumentsDeclaringEntitiesAreRefusedButAPlainDoctypeIsRead)
{
    auto declared = Parse("<!DOCTYPE a [<!ENTITY e \"x\">]><a>&e;</a>", "declares.xml");
    // The parser is still created, but a document declaring any entity yields no element at all,
    // and its log line carries no line number.
    EXPECT_FALSE(declared->FetchElement());
    EXPECT_NE(TestHome::Read_Log().find("XMLParser -> declares.xml: the document declares entities"),
              std::string::npos);

    // A DOCTYPE holding only an element declaration is read as usual.
    auto plain = Parse("<!DOCTYPE a [<!ELEMENT a ANY>]><a v=\"1\"/>");
    ASSERT_TRUE(plain->FetchElement());
    EXPECT_EQ(plain->GetAttributeAsInt("v"), 1);
}

TEST(XMLParserTest, NothingOutsideTheDocumentIsEverRead)
{
    // Sets up three ways a document could pull in neighbouring files: an external DTD giving
    // attribute w a default and defining e, an external entity, and an XInclude element. Both side
    // files hold the word searched for below.
    const std::string folder = TestHome::Make_Folder("outside");
    Write_File(folder + "secret.txt", "leaked");
    Write_File(folder + "secret.dtd", "<!ATTLIST a w CDATA \"leaked\"><!ENTITY e \"leaked\">");
    Write_File(folder + "external_dtd.xml", "<!DOCTYPE a SYSTEM \"secret.dtd\"><a v=\"1\">&e;</a>");
    Write_File(folder + "external_entity.xml",
               "<!DOCTYPE a [<!ENTITY e SYSTEM \"secret.txt\">]><a v=\"1\">&e;</a>");
    Write_File(folder + "xinclude.xml", "<a xmlns:xi=\"http://www.w3.org/2001/XInclude\" v=\"1\">"
                                        "<xi:include href=\"secret.txt\" parse=\"text\"/></a>");

    for (const char* name : {"external_dtd.xml", "external_entity.xml", "xinclude.xml"}) {
        auto parser = Open_XMLParserASCII(folder + name, ABSOLUTE_DIRECTORY);
        ASSERT_TRUE(parser) << name;
        std::string seen;
        // Collects w from every element and all text, so neither a DTD default nor included or
        // entity text may appear.
        while (parser->FetchElement() || parser->FetchTextData()) {
            seen += parser->GetAttributeValue("w");
            seen += parser->GetNodeData();
        }
        EXPECT_EQ(seen.find("leaked"), std::string::npos) << name << ": " << seen;
    }
}

TEST(XMLParserTest, OpensFilesByNameAndReportsMissingOnes)
{
    const std::string folder = TestHome::Make_Folder("by_name");
    // The file starts with a byte order mark and is read by both parser kinds.
    Write_File(folder + "table.xml", "\xEF\xBB\xBF<Table Count=\"2\"><Entry Type=\"1\"/></Table>");
    auto parser = Open_XMLParserASCII(folder + "table.xml", ABSOLUTE_DIRECTORY);
    ASSERT_TRUE(parser);
    ASSERT_TRUE(parser->FetchElement());
    EXPECT_EQ(parser->GetAttributeAsInt("Count"), 2);
    auto wide = Open_XMLParserUNICODE(folder + "table.xml", ABSOLUTE_DIRECTORY);
    ASSERT_TRUE(wide);
    ASSERT_TRUE(wide->FetchElement());
    EXPECT_EQ(wide->GetNodeName(), u"Table");

    // A missing file or a folder gives a null parser rather than an empty document.
    EXPECT_EQ(Open_XMLParserASCII(folder + "missing.xml", ABSOLUTE_DIRECTORY), nullptr);
    EXPECT_EQ(Open_XMLParserUNICODE(folder + "missing.xml", ABSOLUTE_DIRECTORY), nullptr);
    EXPECT_EQ(Open_XMLParserASCII(folder, ABSOLUTE_DIRECTORY), nullptr) << "a folder is not a file";
}
