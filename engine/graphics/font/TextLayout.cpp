/*
 * Lays a text out once, in the constructor. It measures every character through the advance
 * callback, keeps those advances, and cuts the text into TextLine ranges. The getters only read
 * the lines and the stored advances, so characters are never measured again after construction.
 * Line placement, the first baseline and the widening of justified blanks are all computed from
 * these stored values when they are asked for.
 */
#include "engine/graphics/font/TextLayout.h"

#include <cmath>

TextLayout::TextLayout(const std::u16string& text, float box_width, float box_height, const Metrics& metrics,
                       HAlign h_align, const Advance& advance)
    : mText(text), mWidth(box_width), mHeight(box_height), mMetrics(metrics), mHAlign(h_align)
{
    mAdvances.reserve(text.size());
    for (char16_t c : text)
        mAdvances.push_back(advance(c));

    const size_t n = text.size();
    size_t pos = 0;
    // Right-aligned text ignores the blanks it starts with.
    if (h_align == H_RIGHT)
        while (pos < n && text[pos] == 32)
            ++pos;

    // The first line needs the em height and each further one an interlining. A box of 100 with em
    // 40 and interlining 30 gives room 60, then 30, then 0, so two lines.
    float room = box_height - metrics.height;
    while (pos < n && room > 0.0f) {
        TextLine line;
        line.begin = pos;
        size_t next = n;
        size_t end = n;
        bool line_feed = false;
        bool has_break = false;
        size_t break_at = 0;
        float pen = 0.0f;
        for (size_t i = pos; i < n; ++i) {
            const char16_t c = text[i];
            if (c == 10) {
                end = i;
                next = i + 1;
                line_feed = true;
                break;
            }
            // A blank after a word is where the line may end.
            if (c == 32 && i > pos && text[i - 1] != 32) {
                has_break = true;
                break_at = i;
            }
            if (pen + mAdvances[i] > box_width) {
                if (has_break) {
                    end = next = break_at;
                } else {
                    // A word wider than the box is cut, but every line
                    // takes at least one character.
                    end = next = std::max(i, pos + 1);
                }
                break;
            }
            pen += mAdvances[i];
        }
        // Blanks before the break are trimmed, so they add no width and are not drawn.
        while (end > pos && text[end - 1] == 32)
            --end;
        line.end = end;
        for (size_t i = pos; i < end; ++i) {
            line.width += mAdvances[i];
            if (Is_Blank(text[i]))
                ++line.spaces;
        }
        pos = next;
        // Blanks after the break are skipped, so the next line starts on a word.
        while (pos < n && text[pos] == 32)
            ++pos;
        room -= metrics.interlining;

        const bool last = pos >= n;
        // A last line is stretched only if it already fills at least five sixths of the box: 250
        // of 300 qualifies (1500 <= 1500), while 240 does not.
        line.justified = h_align == H_JUSTIFIED && !line_feed && line.spaces > 0 &&
                         (!last || 5.0f * box_width <= 6.0f * line.width);
        mLines.push_back(line);
    }
}

float TextLayout::Get_First_Baseline(VAlign v_align) const
{
    const float lines = static_cast<float>(mLines.size());
    switch (v_align) {
    case V_TOP:
        return mMetrics.ascent;
    case V_CENTER:
        // Centres the block from the first baseline to the last: height 100, interlining 30 and
        // two lines give floor(70 / 2) = 35.
        return std::floor((mHeight - mMetrics.interlining * (lines - 1.0f)) * 0.5f);
    case V_BOTTOM:
        // Two lines of interlining 30 in a box of 100 put the first baseline at 40.
        return std::floor(mHeight - mMetrics.interlining * lines);
    case V_BASELINE:
    default:
        return 0.0f;
    }
}

float TextLayout::Get_Line_X(const TextLine& line) const
{
    switch (mHAlign) {
    case H_CENTER:
        return std::floor((mWidth - line.width) * 0.5f);
    case H_RIGHT:
        return std::floor(mWidth - line.width);
    default:
        return 0.0f;
    }
}

void TextLayout::For_Each_Character(const TextLine& line, const std::function<void(char16_t, float)>& visit) const
{
    // Each blank takes the whole part of the share carried so far, so the
    // extra pixels spread evenly and every glyph stays on a whole pixel.
    const float extra = line.justified ? (mWidth - line.width) / static_cast<float>(line.spaces) : 0.0f;
    // Starting the carry at 0.5 rounds each share, so 50 extra pixels over 3 blanks become 17, 16
    // and 17.
    float carry = 0.5f;
    float x = 0.0f;
    for (size_t i = line.begin; i < line.end; ++i) {
        const char16_t c = mText[i];
        visit(c, x);
        float step = mAdvances[i];
        if (line.justified && Is_Blank(c)) {
            const float whole = std::floor(carry + extra);
            step += whole;
            carry = carry + extra - whole;
        }
        x += step;
    }
}
