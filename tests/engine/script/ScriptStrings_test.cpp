/*
 * Checks the script string and wstring types: numbers turned into text in printf style, index and
 * resize checks that stop the script with Out of range, UTF-8 decoding from string to wstring,
 * comparisons within and across both kinds, and handles that share one text while copies keep
 * their own.
 */
#include "ScriptFixture.h"

namespace {

using Strings = ScriptFixture;
using Lines = std::vector<std::string>;

TEST_F(Strings, NumbersAreFormattedAsThePrintfFormatsOfTheirType)
{
    // Assigning a number replaces the text and += appends it, so 1.5 then 3 gives 1.53; doubles
    // show six significant digits (0.333333, 1e+20), a uint stays positive, and a number before a
    // string goes in front, so 1 + "0.253" gives 10.253.
    EXPECT_EQ(Printed_By(R"(
        void main()
        {
            string s;
            s = 1.5f;          say(s);
            s += 3;            say(s);
            s = 1.0 / 3.0;     say(s);
            s = -7;            say(s);
            s = uint(4000000000); say(s);
            string@ t = "x" + 2.5;  say(t);
            @t = 7 + "y";      say(t);
            @t = "" + 1e20;    say(t);
            wstring@ w = wstring();
            w = 0.25f; w += uint(3); say(w);
            @w = 1 + w;        say(w);
        })"),
              (Lines{"1.5", "1.53", "0.333333", "-7", "4000000000", "x2.5", "7y", "1e+20", "0.253", "10.253"}));
}

TEST_F(Strings, IndexingChecksTheLength)
{
    // Run clears Printed() first and the exception comes after say, so the 98 from s[1] stays for
    // the next check.
    EXPECT_EQ(Run(R"(void main() { string s = "ab"; say("" + s[1]); uint8 c = s[2]; })"), "Out of range");
    EXPECT_EQ(Printed(), Lines{"98"});
    EXPECT_EQ(Run(R"(void main() { wstring w = "ab"; w[2] = 'c'; })"), "Out of range");
    // Even index 0 fails on an empty string.
    EXPECT_EQ(Run(R"(void main() { string s; s[0] = 1; })"), "Out of range");
    // Writes go into the text; resizing adds zeros.
    EXPECT_EQ(Printed_By(R"(
        void main()
        {
            string s = "ab";
            s[0] = 'c';
            s.resize(4);
            say(s.length() + " " + s[0] + " " + s[3]);
            wstring w = "xy";
            w[1] = 0x263A;
            say("" + w[1]);
        })"),
              (Lines{"4 99 0", "9786"}));
}

TEST_F(Strings, WideTextsDecodeTheNarrowSideAsUtf8)
{
    // Two bytes 0xC3 0xA9 and three bytes 0xE2 0x82 0xAC each become one wide unit, and joining a
    // string and a wstring in either order keeps that unit in its place.
    EXPECT_EQ(Printed_By(R"(
        void main()
        {
            string s;
            s.resize(2); s[0] = 0xC3; s[1] = 0xA9;
            wstring w(s);
            say(w.length() + " " + w[0]);
            string three; three.resize(3); three[0] = 0xE2; three[1] = 0x82; three[2] = 0xAC;
            wstring euro = three;
            say(euro.length() + " " + euro[0]);
            // A lead byte cut short at the end still makes one character.
            string cut; cut.resize(1); cut[0] = 0xE2;
            wstring c(cut);
            say("" + c.length());
            wstring@ mixed = "a" + w;
            say(mixed.length() + " " + mixed[1]);
            @mixed = w + "b";
            say(mixed.length() + " " + mixed[0]);
        })"),
              (Lines{"1 233", "1 8364", "1", "2 233", "2 233"}));
}

TEST_F(Strings, ComparisonsAreByteOrUnitWiseAndAcrossBothKinds)
{
    // opCmp answers -1, 1 or 0; a byte 0xFF sorts after "abc", so bytes compare as unsigned; a
    // wstring and a string compare by content either way round.
    EXPECT_EQ(Printed_By(R"(
        void main()
        {
            string a = "abc", b = "abd";
            say(B(a < b) + " " + B(a == "abc") + " " + B(a != b));
            say("" + a.opCmp(b) + " " + b.opCmp(a) + " " + a.opCmp(a));
            string high; high.resize(1); high[0] = 0xFF;
            say(B(a < high));
            wstring w = "abc";
            say(B(w == a) + " " + B(a == w) + " " + B(w < b) + " " + B(b > w));
            say(B('a' == 97));
        })"),
              (Lines{"true true true", "-1 1 0", "true", "true true true true", "true"}));
}

TEST_F(Strings, HandlesShareOneTextAndCopiesDoNot)
{
    // b is a handle to a's object, so b += "!" shows through a, while c was copied before and
    // keeps "one".
    EXPECT_EQ(Printed_By(R"(
        void main()
        {
            string@ a = string("one");
            string@ b = a;
            string c = a;
            b += "!";
            say(a); say(c);
            string@ none;
            say(B(none is null));
        })"),
              (Lines{"one!", "one", "true"}));
}

TEST_F(Strings, ResizingBeyondAnyTextAScriptNeedsStopsTheScript)
{
    // 0xFFFFFFFF is the largest uint; resizing to it stops the script with Out of range.
    EXPECT_EQ(Run(R"(void main() { string s; s.resize(0xFFFFFFFF); })"), "Out of range");
}

} // namespace
