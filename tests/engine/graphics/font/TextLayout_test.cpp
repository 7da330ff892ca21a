#include "engine/graphics/font/TextLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// A made-up font: blanks are 5 pixels wide, every other character 10, so a
// word of four letters is 40 pixels. Height 20, ascent 16, lines 24 apart.
float Advance(char16_t c)
{
    return (c == u' ' || c == u'\u00a0') ? 5.0f : 10.0f;
}

TextLayout::Metrics Metrics()
{
    TextLayout::Metrics metrics;
    metrics.height = 20.0f;
    metrics.ascent = 16.0f;
    metrics.interlining = 24.0f;
    return metrics;
}

TextLayout Layout(const std::u16string& text, HAlign align, float width = 100.0f,
                  float height = TextLayout::UNBOUNDED)
{
    return TextLayout(text, width, height, Metrics(), align, Advance);
}

std::u16string Line_Text(const std::u16string& text, const TextLine& line)
{
    return text.substr(line.begin, line.end - line.begin);
}

std::vector<std::u16string> Lines(const std::u16string& text, HAlign align, float width = 100.0f,
                                  float height = TextLayout::UNBOUNDED)
{
    std::vector<std::u16string> lines;
    const TextLayout layout = Layout(text, align, width, height);
    for (const TextLine& line : layout.Get_Lines())
        lines.push_back(Line_Text(text, line));
    return lines;
}

// Pen positions of the line's characters.
std::vector<float> Positions(const TextLayout& layout, const TextLine& line)
{
    std::vector<float> xs;
    layout.For_Each_Character(line, [&](char16_t, float x) { xs.push_back(x); });
    return xs;
}

using Strings = std::vector<std::u16string>;

} // namespace

// Three 40-pixel words in a box 100 wide: the third does not fit after the
// second (85 + 5 + 40 > 100), so the first line ends at the second word.
TEST(TextLayout, ThreeWordsBreakAfterTheSecond)
{
    const std::u16string text = u"AAAA BBBB CCCC";
    const TextLayout layout = Layout(text, H_JUSTIFIED);
    ASSERT_EQ(layout.Get_Lines().size(), 2u);
    const TextLine& first = layout.Get_Lines()[0];
    const TextLine& last = layout.Get_Lines()[1];
    EXPECT_EQ(Line_Text(text, first), u"AAAA BBBB");
    EXPECT_FLOAT_EQ(first.width, 85.0f);
    EXPECT_EQ(first.spaces, 1);
    EXPECT_EQ(Line_Text(text, last), u"CCCC");
    EXPECT_FLOAT_EQ(last.width, 40.0f);

    // Justified: the single blank takes all 15 spare pixels, so the second
    // word ends at the box's right edge; the short last line stays as it is.
    EXPECT_TRUE(first.justified);
    EXPECT_FALSE(last.justified);
    EXPECT_EQ(Positions(layout, first), (std::vector<float>{0, 10, 20, 30, 40, 60, 70, 80, 90}));
    EXPECT_EQ(Positions(layout, last), (std::vector<float>{0, 10, 20, 30}));
}

TEST(TextLayout, BreakingRules)
{
    struct Case
    {
        const char* what;
        std::u16string text;
        HAlign align;
        float width;
        Strings lines;
    };
    const Case cases[] = {
        {"a line feed ends a line", u"AB\nCD", H_LEFT, 100, {u"AB", u"CD"}},
        {"two line feeds leave an empty line", u"AB\n\nCD", H_LEFT, 100, {u"AB", u"", u"CD"}},
        {"blanks after a break are skipped", u"AAAA BBBB     CCCC", H_LEFT, 100, {u"AAAA BBBB", u"CCCC"}},
        {"blanks after a line feed are skipped", u"AB\n   CD", H_LEFT, 100, {u"AB", u"CD"}},
        {"trailing blanks are not part of the line", u"AB   ", H_LEFT, 100, {u"AB"}},
        {"a word wider than the box is cut", u"ABCDEFGHIJKL", H_LEFT, 50, {u"ABCDE", u"FGHIJ", u"KL"}},
        {"a box narrower than a character still advances", u"ABC", H_LEFT, 5, {u"A", u"B", u"C"}},
        {"a no-break space is no break", u"AAAA\u00a0BBBB CC", H_LEFT, 60, {u"AAAA\u00a0B", u"BBB CC"}},
        {"right alignment drops leading blanks", u"   AB", H_RIGHT, 100, {u"AB"}},
        {"left alignment keeps leading blanks", u"  AB", H_LEFT, 100, {u"  AB"}},
        {"empty text has no lines", u"", H_LEFT, 100, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Lines(c.text, c.align, c.width), c.lines) << c.what;
}

// A no-break space never ends a line, but it widens like any blank.
TEST(TextLayout, NoBreakSpaceCountsAsABlankForJustification)
{
    const std::u16string text = u"AA\u00a0BB CC DDDDDDDD";
    const TextLayout layout = Layout(text, H_JUSTIFIED);
    ASSERT_EQ(layout.Get_Lines().size(), 2u);
    const TextLine& first = layout.Get_Lines()[0];
    EXPECT_EQ(Line_Text(text, first), u"AA\u00a0BB CC");
    EXPECT_EQ(first.spaces, 2);
    EXPECT_TRUE(first.justified);
    // 70 pixels of text, 30 spare over two blanks: 15 each.
    const std::vector<float> xs = Positions(layout, first);
    EXPECT_FLOAT_EQ(xs.back(), 90.0f);
}

// Spare pixels that do not divide evenly go out as whole pixels, the
// rounding carried from blank to blank.
TEST(TextLayout, JustificationSpreadsWholePixels)
{
    // Five 1-letter words: 50 + 4 * 5 = 70 pixels, 30 spare over 4 blanks is
    // 7.5 each: the carry starts at 0.5, so the blanks get 8, 7, 8, 7.
    const std::u16string text = u"A B C D E FFFFFFFFF";
    const TextLayout layout = Layout(text, H_JUSTIFIED);
    const TextLine& first = layout.Get_Lines()[0];
    ASSERT_EQ(Line_Text(text, first), u"A B C D E");
    EXPECT_EQ(Positions(layout, first), (std::vector<float>{0, 10, 23, 33, 45, 55, 68, 78, 90}));
}

TEST(TextLayout, JustificationExceptions)
{
    // A line ended by a line feed keeps its natural spacing.
    const TextLayout fed = Layout(u"AAAA BBBB\nCCCC DDDD EEEE", H_JUSTIFIED);
    ASSERT_EQ(fed.Get_Lines().size(), 3u);
    EXPECT_FALSE(fed.Get_Lines()[0].justified);
    EXPECT_TRUE(fed.Get_Lines()[1].justified);

    // The last line is stretched only when it already fills five sixths.
    const TextLayout full = Layout(u"AAAA BBBB CCC DDDD", H_JUSTIFIED);
    ASSERT_EQ(full.Get_Lines().size(), 2u);
    EXPECT_FALSE(full.Get_Lines()[1].justified); // "CCC DDDD" is 75 < 83.3
    const TextLayout fuller = Layout(u"AAAA BBBB CCCC DDDD", H_JUSTIFIED, 90);
    ASSERT_EQ(fuller.Get_Lines().size(), 2u);
    EXPECT_TRUE(fuller.Get_Lines()[1].justified); // "CCCC DDDD" is 85, and 5 * 90 <= 6 * 85

    // Other alignments never stretch.
    for (HAlign align : {H_LEFT, H_CENTER, H_RIGHT}) {
        const TextLayout layout = Layout(u"AAAA BBBB CCCC DDDD", align);
        for (const TextLine& line : layout.Get_Lines())
            EXPECT_FALSE(line.justified) << align;
    }
}

TEST(TextLayout, HorizontalPlacement)
{
    // "AB CDE" is 55 pixels wide in a box of 100.
    const std::pair<HAlign, float> cases[] = {{H_LEFT, 0.0f}, {H_CENTER, 22.0f}, {H_RIGHT, 45.0f},
                                              {H_JUSTIFIED, 0.0f}};
    for (const auto& [align, x] : cases) {
        const TextLayout layout = Layout(u"AB CDE", align);
        ASSERT_EQ(layout.Get_Lines().size(), 1u);
        EXPECT_FLOAT_EQ(layout.Get_Line_X(layout.Get_Lines()[0]), x) << align;
    }
}

// The box's height limits the lines: the first needs the font's height,
// each one after it the interlining.
TEST(TextLayout, TheBoxHeightLimitsTheLines)
{
    const std::u16string text = u"A\nB\nC\nD\nE";
    EXPECT_EQ(Lines(text, H_LEFT, 100, 20).size(), 0u);  // no room above the font's height
    EXPECT_EQ(Lines(text, H_LEFT, 100, 21).size(), 1u);
    EXPECT_EQ(Lines(text, H_LEFT, 100, 44).size(), 1u);  // 24 left after the first line: 0 is no room
    EXPECT_EQ(Lines(text, H_LEFT, 100, 45).size(), 2u);
    EXPECT_EQ(Lines(text, H_LEFT, 100, 100).size(), 4u);
    EXPECT_EQ(Lines(text, H_LEFT).size(), 5u);
    EXPECT_FLOAT_EQ(Layout(text, H_LEFT).Get_Block_Height(), 5 * 24.0f);
}

TEST(TextLayout, FirstBaseline)
{
    // Three lines in a box 100 high.
    const TextLayout layout = Layout(u"A\nB\nC", H_LEFT, 100, 100);
    ASSERT_EQ(layout.Get_Lines().size(), 3u);
    EXPECT_FLOAT_EQ(layout.Get_First_Baseline(V_TOP), 16.0f);
    EXPECT_FLOAT_EQ(layout.Get_First_Baseline(V_CENTER), 26.0f); // floor((100 - 48) / 2)
    EXPECT_FLOAT_EQ(layout.Get_First_Baseline(V_BOTTOM), 28.0f); // floor(100 - 72)
    EXPECT_FLOAT_EQ(layout.Get_First_Baseline(V_BASELINE), 0.0f);
    // Halves round down.
    const TextLayout odd = Layout(u"A\nB", H_LEFT, 100, 99);
    EXPECT_FLOAT_EQ(odd.Get_First_Baseline(V_CENTER), 37.0f); // floor(75 / 2)
}
