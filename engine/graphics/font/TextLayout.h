#pragma once

#include "engine/graphics/font/TextAlign.h"

#include <cstddef>
#include <functional>
#include <limits>
#include <string>
#include <vector>

// One line of a laid-out text: the characters [begin, end) of the text.
struct TextLine
{
    size_t begin = 0;
    // After the last character drawn: trailing blanks are not part of it.
    size_t end = 0;
    // The sum of the advances of its characters.
    float width = 0.0f;
    // Blanks (32 and 160) inside it, which justification widens.
    int spaces = 0;
    bool justified = false;
};

// Text laid out in a box: broken into lines at blanks where a line would get
// wider than the box and at line feeds, as many lines as the box's height
// has room for, each placed by the horizontal alignment and, for justified
// lines, stretched to the box's width by widening its blanks. Positions are
// relative to the box's top-left corner; the layout knows characters only
// by their advances, so the same rules serve the glyph renderer and the
// cached fonts.
class TextLayout
{
public:
    using Advance = std::function<float(char16_t)>;

    // What the layout needs of a font: its height (the em, which the first
    // line must fit), ascent and baseline-to-baseline distance.
    struct Metrics
    {
        float height = 0.0f;
        float ascent = 0.0f;
        float interlining = 0.0f;
    };

    static constexpr float UNBOUNDED = std::numeric_limits<float>::infinity();

    // `box_height` UNBOUNDED lays out every line (a text block whose
    // height follows from its text).
    TextLayout(const std::u16string& text, float box_width, float box_height, const Metrics& metrics,
               HAlign h_align, const Advance& advance);

    const std::vector<TextLine>& Get_Lines() const { return mLines; }
    // Baseline of the first line below the box's top.
    float Get_First_Baseline(VAlign v_align) const;
    // Left end of a line from the box's left edge.
    float Get_Line_X(const TextLine& line) const;
    // Lines times the interlining: the height a text block takes.
    float Get_Block_Height() const { return static_cast<float>(mLines.size()) * mMetrics.interlining; }

    // Calls visit(character, x) for each character of the line, x being its
    // pen position from the line's left end (justified blanks included).
    void For_Each_Character(const TextLine& line, const std::function<void(char16_t, float)>& visit) const;

private:
    static bool Is_Blank(char16_t c) { return c == 32 || c == 160; }

    std::u16string mText;
    std::vector<float> mAdvances;
    float mWidth;
    float mHeight;
    Metrics mMetrics;
    HAlign mHAlign;
    std::vector<TextLine> mLines;
};
