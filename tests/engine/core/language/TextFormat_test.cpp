/*
 * Tests Format_Text, which fills printf-style patterns from a braced list of mixed arguments and
 * returns UTF-16 text, or narrow text for a narrow pattern. Each Case pairs a pattern with a
 * lambda that formats it and the expected result. The first test covers the conversions, flags,
 * widths and length modifiers that are filled. The second covers patterns that are malformed,
 * unsupported or short of arguments, which must come back as written.
 */
#include "engine/core/language/TextFormat.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

namespace {

struct Case
{
    std::u16string pattern;
    // A lambda rather than a stored argument list, since each case passes arguments of different
    // types.
    std::function<std::u16string(const std::u16string&)> format;
    std::u16string expected;
};

TEST(TextFormatTest, ExpectedConversionsAreFilled)
{
    const std::vector<Case> cases = {
        {u"Level %d of %d", [](auto& p) { return Format_Text(p, {3, 10}); }, u"Level 3 of 10"},
        {u"%02d:%02d", [](auto& p) { return Format_Text(p, {5, 7}); }, u"05:07"},
        {u"x%1d", [](auto& p) { return Format_Text(p, {4}); }, u"x4"},
        {u"%s and %ls", [](auto& p) { return Format_Text(p, {"Ann", u"Bo\u00EB"}); }, u"Ann and Bo\u00EB"},
        {u"100%% sure, %d%%", [](auto& p) { return Format_Text(p, {99}); }, u"100% sure, 99%"},
        {u"[%5d|%-5d|%05d|%+d|% d]", [](auto& p) { return Format_Text(p, {42, 42, -42, 42, 42}); },
         u"[   42|42   |-0042|+42| 42]"},
        {u"%d %i %u", [](auto& p) { return Format_Text(p, {INT_MIN, -1, -1}); }, u"-2147483648 -1 4294967295"},
        {u"%x %X %04x", [](auto& p) { return Format_Text(p, {255, 255, 10}); }, u"ff FF 000a"},
        {u"%ld %lld %hd %hhd", [](auto& p) { return Format_Text(p, {1L, 2LL, 3, 4}); }, u"1 2 3 4"},
        {u"%.2f %f %6.1f", [](auto& p) { return Format_Text(p, {3.14159, 2, -0.25}); }, u"3.14 2.000000   -0.2"},
        {u"%.3s|%-4s|%4s", [](auto& p) { return Format_Text(p, {u"abcdef", "ab", "ab"}); }, u"abc|ab  |  ab"},
        {u"%c%c", [](auto& p) { return Format_Text(p, {0x41, 0x263A}); }, u"A\u263A"},
        {u"%.3d", [](auto& p) { return Format_Text(p, {7}); }, u"007"},
    };
    // Worked examples from the table: %05d of -42 puts the sign before the zeros as -0042, %u of
    // -1 gives its 32-bit unsigned value 4294967295, %6.1f of -0.25 gives -0.2 padded to six, and
    // %c takes a code point such as 0x263A.
    for (const Case& c : cases)
        EXPECT_EQ(c.format(c.pattern), c.expected);
    // A narrow pattern gives narrow text back.
    EXPECT_EQ(Format_Text(std::string_view("STAGE_%02d.%s"), {3, "LOOP"}), "STAGE_03.LOOP");
}

// Patterns come from data: whatever is not one of the expected conversions,
// or has nothing to fill it, stays as it was written.
TEST(TextFormatTest, HostilePatternsAreCopiedNeverInterpreted)
{
    const std::vector<Case> cases = {
        {u"%n%n%n", [](auto& p) { return Format_Text(p, {1, 2, 3}); }, u"%n%n%n"},
        {u"%d %d %d %s", [](auto& p) { return Format_Text(p, {1}); }, u"1 %d %d %s"},
        {u"%s%s%s%s%s%s%s%s%s%s", [](auto& p) { return Format_Text(p, {}); }, u"%s%s%s%s%s%s%s%s%s%s"},
        {u"50%", [](auto& p) { return Format_Text(p, {1}); }, u"50%"},
        {u"%", [](auto& p) { return Format_Text(p, {}); }, u"%"},
        {u"%p %x", [](auto& p) { return Format_Text(p, {255}); }, u"%p ff"},
        {u"%*d|%.*d", [](auto& p) { return Format_Text(p, {3, 4}); }, u"%*d|%.*d"},
        {u"%999999999d %100d", [](auto& p) { return Format_Text(p, {1, 2}); }, u"%999999999d %100d"},
        {u"%.100f", [](auto& p) { return Format_Text(p, {1.0}); }, u"%.100f"},
        {u"%lllld %Lf %qd %jd", [](auto& p) { return Format_Text(p, {1, 2.0, 3, 4}); }, u"%lllld %Lf %qd %jd"},
        // A conversion whose argument has another kind keeps the argument for
        // the next one.
        {u"%s is %d", [](auto& p) { return Format_Text(p, {5}); }, u"%s is 5"},
        {u"%d%s", [](auto& p) { return Format_Text(p, {"text", 1}); }, u"%dtext"},
        {u"%f", [](auto& p) { return Format_Text(p, {"1.5"}); }, u"%f"},
        {u"%c", [](auto& p) { return Format_Text(p, {0xD800}); }, u""},
        {u"%-%d", [](auto& p) { return Format_Text(p, {8}); }, u"%-8"},
    };
    // Worked examples from the table: in %d %d %d %s only the first %d has an argument, so the
    // rest stay. Star widths are copied and their arguments go unused. %100d is copied, while %99d
    // below is filled. A lone surrogate 0xD800 under %c produces nothing, and %- is copied so that
    // %d then takes 8.
    for (const Case& c : cases)
        EXPECT_EQ(c.format(c.pattern), c.expected);
    // Leftover arguments are ignored; a field of the largest width stays small.
    EXPECT_EQ(Format_Text(u"plain", {1, "two"}), u"plain");
    // A width of 99 is filled exactly, which makes it the widest field accepted.
    EXPECT_EQ(Format_Text(u"%99d", {1}).size(), 99u);
    // The width is a minimum: 1e300 with 99 decimals needs 301 integer digits, a point and 99
    // decimals, 401 characters in all.
    EXPECT_EQ(Format_Text(u"%99.99f", {1e300}).size(), 401u);
}

} // namespace
