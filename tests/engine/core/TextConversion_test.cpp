/*
 * Tests the UTF-8 to UTF-16 conversion both ways. Text reaching beyond the basic plane must
 * round-trip exactly, and each malformed sequence on either side must become replacement
 * characters.
 */
#include "engine/core/TextConversion.h"

#include <gtest/gtest.h>

TEST(TextConversionTest, RoundTripsEveryPlane)
{
    const std::string text = "Plane \xC3\xA9t\xC3\xA9 \xE2\x9C\x88 \xF0\x9F\x9B\xAB"; // é, ✈, 🛫
    std::u16string wide = Utf8_To_Utf16(text);
    EXPECT_EQ(wide, u"Plane \u00e9t\u00e9 \u2708 \U0001F6EB");
    EXPECT_EQ(Utf16_To_Utf8(wide), text);
}

TEST(TextConversionTest, MalformedInputBecomesReplacementCharacters)
{
    struct Case
    {
        std::string utf8;
        std::u16string expected;
    };
    const Case cases[] = {
        {"a\xFF" "b", u"a\uFFFDb"},         // invalid byte
        {"\xC3", u"\uFFFD"},                // cut short
        {"\xC0\xAF", u"\uFFFD\uFFFD"},      // overlong '/'
        {"\xED\xA0\x80", u"\uFFFD"},        // encoded surrogate
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utf8_To_Utf16(c.utf8), c.expected);
    // An unpaired high surrogate must turn into the replacement character's three-byte UTF-8 form.
    EXPECT_EQ(Utf16_To_Utf8(u"x\xD800y"), "x\xEF\xBF\xBDy");
}
