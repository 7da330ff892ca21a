#pragma once

#include "engine/core/math/Color.h"

#include <functional>
#include <string>
#include <vector>

// One line of the credits roll, placed in pixels from the top of the roll.
struct CreditLine
{
    enum Kind { Text, Two_Columns, Image_Line, Image };

    Kind kind = Text;
    // A text line's top; a picture's centre.
    float y = 0.0f;
    float height = 0.0f;
    std::string font_id;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    // The text; the left column of two.
    std::u16string text;
    std::u16string right_text;
    std::string picture_id;
};

struct CreditsRoll
{
    std::vector<CreditLine> lines;
    // From the top of the roll to the foot of its last line.
    float height = 0.0f;
};

// How tall the fonts and pictures the credits name are: the game asks its
// resources, the data checks their own list.
struct CreditsMeasures
{
    std::function<float(const std::string& font_id)> font_height;
    std::function<float(const std::string& picture_id)> picture_height;
};

// Reads the credits as the language file writes them: text between "#"s,
// where a command word ("LINE", "IMAGE_LINE", "TWO_COLUMNS_LINE", "IMAGE",
// "COLOR", "FONT", "INTERLINING", "SEPARATION", in any letter case) is
// followed by its arguments, each closed by a "#"; what lies between
// commands is skipped. Throws Nimbo::Exception on any other word.
CreditsRoll Read_Credits(const std::u16string& text, const CreditsMeasures& measures);
