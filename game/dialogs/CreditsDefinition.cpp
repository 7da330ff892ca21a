/*
 * Parses the credits text into a list of placed lines. CreditsReader scans the UTF-16 text for
 * "#"-delimited command words and runs each one; commands consume their own arguments from the
 * same cursor. Text and picture lines take the current font and colour, are measured through the
 * supplied callbacks, and sit at a running y that grows by their height. COLOR, FONT, INTERLINING
 * and SEPARATION only change state that later lines use. The roll's height is the final y less one
 * interlining gap.
 */
#include "game/dialogs/CreditsDefinition.h"

#include "engine/core/Exception.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace {

constexpr float kFirstLineY = 30.0f;
constexpr float kDefaultInterlining = 30.0f;
constexpr const char* kDefaultFont = "FONTS.MAIN";

// Non-ASCII characters become "?", so command words, ids and numbers only match in plain ASCII.
std::string Narrow(std::u16string_view text)
{
    std::string narrow;
    for (char16_t c : text)
        narrow += c < 0x80 ? static_cast<char>(c) : '?';
    return narrow;
}

std::string Upper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// Walks the text from "#" to "#".
class CreditsReader
{
public:
    CreditsReader(const std::u16string& text, const CreditsMeasures& measures) : mText(text), mMeasures(measures) {}

    CreditsRoll Read()
    {
        while (std::optional<std::string> command = Next_Command())
            Run(Upper(*command));
        // The last text line added a trailing gap, which is taken off. For example, one LINE in a
        // 20-pixel font moves y from 30 to 80, giving a height of 50, the foot of that line.
        mRoll.height = mY - mInterlining;
        return std::move(mRoll);
    }

private:
    // Skips to the next "#" and reads the word after it, up to its "#".
    std::optional<std::string> Next_Command()
    {
        const std::size_t hash = mText.find(u'#', mAt);
        if (hash == std::u16string::npos)
            return std::nullopt;
        // Moves past the opening "#", so Argument reads the word and consumes its closing "#".
        mAt = hash + 1;
        return Narrow(Argument());
    }

    // The text up to the next "#", which is consumed; the rest of the text
    // when there is none.
    std::u16string Argument()
    {
        const std::size_t hash = mText.find(u'#', mAt);
        const std::size_t end = hash == std::u16string::npos ? mText.size() : hash;
        std::u16string argument = mText.substr(mAt, end - mAt);
        // Clamped so that a last argument without a closing "#" leaves the cursor at the end, not
        // past it.
        mAt = std::min(end + 1, mText.size());
        return argument;
    }

    void Run(const std::string& command)
    {
        if (command == "LINE")
            Add_Text_Line(CreditLine::Text);
        else if (command == "TWO_COLUMNS_LINE")
            Add_Text_Line(CreditLine::Two_Columns);
        else if (command == "IMAGE_LINE")
            Add_Picture(CreditLine::Image_Line);
        else if (command == "IMAGE")
            Add_Picture(CreditLine::Image);
        else if (command == "COLOR")
            Set_Color(Narrow(Argument()));
        else if (command == "FONT")
            mFont = Narrow(Argument());
        else if (command == "INTERLINING")
            mInterlining = Number(Argument());
        else if (command == "SEPARATION")
            mY += Number(Argument());
        else
            throw Nimbo::Exception("Unknown token in credits definition in language file");
    }

    void Add_Text_Line(CreditLine::Kind kind)
    {
        CreditLine line = New_Line(kind);
        line.text = Argument();
        if (kind == CreditLine::Two_Columns)
            line.right_text = Argument();
        line.height = mMeasures.font_height(mFont);
        line.y = mY;
        mY += line.height + mInterlining;
        mRoll.lines.push_back(std::move(line));
    }

    void Add_Picture(CreditLine::Kind kind)
    {
        CreditLine line = New_Line(kind);
        line.picture_id = Narrow(Argument());
        if (kind == CreditLine::Image_Line)
            line.text = Argument();
        line.height = mMeasures.picture_height(line.picture_id);
        // Pictures are placed by their centre: a 40-pixel picture at y 100 gets y 120, and the
        // next line starts at 140, since no interlining follows a picture.
        line.y = mY + line.height / 2.0f;
        mY += line.height;
        mRoll.lines.push_back(std::move(line));
    }

    CreditLine New_Line(CreditLine::Kind kind) const
    {
        CreditLine line;
        line.kind = kind;
        line.font_id = mFont;
        line.color = mColor;
        return line;
    }

    // Six hexadecimal digits are an opaque 0xRRGGBB, eight a 0xRRGGBBAA.
    void Set_Color(std::string hex)
    {
        // Surrounding whitespace is trimmed first, so "  FF8000\n" counts as six digits.
        hex.erase(0, hex.find_first_not_of(" \t\r\n"));
        hex.erase(hex.find_last_not_of(" \t\r\n") + 1);
        const bool digits_only = hex.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
        if (!digits_only || (hex.size() != 6 && hex.size() != 8))
            throw Nimbo::Exception("Bad colour \"" + hex + "\" in credits definition in language file");
        // Only hex digits remain here, and eight of them fit in 32 bits.
        const auto value = static_cast<std::uint32_t>(std::strtoul(hex.c_str(), nullptr, 16));
        mColor = hex.size() == 8 ? Color::RGBA8(value) : Color::RGB8(value);
    }

    // atof gives 0 for text that is not a number, so a bad INTERLINING or SEPARATION argument
    // reads as zero.
    static float Number(const std::u16string& text) { return static_cast<float>(std::atof(Narrow(text).c_str())); }

    // References only: the text and measures must outlive the reader, which holds inside
    // Read_Credits.
    const std::u16string& mText;
    const CreditsMeasures& mMeasures;
    std::size_t mAt = 0;
    CreditsRoll mRoll;
    Color mColor{1.0f, 1.0f, 1.0f, 1.0f};
    std::string mFont = kDefaultFont;
    float mY = kFirstLineY;
    float mInterlining = kDefaultInterlining;
};

} // namespace

CreditsRoll Read_Credits(const std::u16string& text, const CreditsMeasures& measures)
{
    return CreditsReader(text, measures).Read();
}
