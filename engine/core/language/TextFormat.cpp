/*
 * Fills printf-style patterns by its own rules, without handing them to the C library. Format_Wide
 * walks the pattern: Parse_Conversion reads one conversion, Substitute checks it against the next
 * argument's kind, and Format_Integer, Format_Real or Format_Text_Argument builds the field, which
 * Pad widens. An argument is used up only when its substitution succeeds. The narrow Format_Text
 * converts the pattern to UTF-16 and the result back to UTF-8.
 */
#include "engine/core/language/TextFormat.h"
#include "engine/core/TextConversion.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <vector>

// The argument holds only views, so the texts it was built from must outlive it.
std::u16string TextArgument::Get_Wide_Text() const
{
    return mIsWide ? std::u16string(mWide) : Utf8_To_Utf16(mNarrow);
}

std::string TextArgument::Get_Narrow_Text() const
{
    return mIsWide ? Utf16_To_Utf8(mWide) : std::string(mNarrow);
}

namespace {

constexpr int kMaxField = 99;

// One parsed conversion.
struct Conversion
{
    bool left = false;  // '-'
    bool zero = false;  // '0'
    bool plus = false;  // '+'
    bool space = false; // ' '
    int width = 0;
    int precision = -1;
    char type = 0;
    size_t length = 0; // characters from '%' to the type, both included
};

bool Is_Digit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// Reads at most two digits; false when there are more (a field too wide).
template <class Char>
bool Read_Field(std::basic_string_view<Char> pattern, size_t& i, int& value)
{
    // A field of three or more digits, such as "%123d", fails, and the conversion is then copied
    // as text.
    value = 0;
    int digits = 0;
    while (i < pattern.size() && Is_Digit(pattern[i])) {
        if (++digits > 2)
            return false;
        value = value * 10 + (pattern[i] - '0');
        ++i;
    }
    return value <= kMaxField;
}

// The conversion starting at pattern[start] ('%'); false when it is not one
// this formatter substitutes.
template <class Char>
bool Parse_Conversion(std::basic_string_view<Char> pattern, size_t start, Conversion& conversion)
{
    size_t i = start + 1;
    // Flags may repeat and come in any order.
    for (; i < pattern.size(); ++i) {
        const Char c = pattern[i];
        if (c == '-')
            conversion.left = true;
        else if (c == '0')
            conversion.zero = true;
        else if (c == '+')
            conversion.plus = true;
        else if (c == ' ')
            conversion.space = true;
        else
            break;
    }
    if (!Read_Field(pattern, i, conversion.width))
        return false;
    // A '.' with no digits gives precision 0, as in "%.d".
    if (i < pattern.size() && pattern[i] == '.') {
        ++i;
        if (!Read_Field(pattern, i, conversion.precision))
            return false;
    }
    bool wide_size = false;
    // Takes up to two size letters in any mix; a third rejects the conversion.
    for (int sizes = 0; i < pattern.size() && (pattern[i] == 'h' || pattern[i] == 'l'); ++i) {
        wide_size = pattern[i] == 'l';
        if (++sizes > 2)
            return false;
    }
    // A pattern ending inside a conversion, such as a lone trailing '%', is not substituted.
    if (i >= pattern.size())
        return false;
    const Char type = pattern[i];
    switch (type) {
    case 'd': case 'i': case 'u': case 'x': case 'X': case 'f': case 'c': case 's':
        break;
    default:
        return false;
    }
    (void)wide_size;
    conversion.type = static_cast<char>(type);
    // "%-5.2f" gives a length of 6, which Format_Wide skips past after substituting.
    conversion.length = i - start + 1;
    return true;
}

std::string Digits(uint64_t value, int base, bool upper)
{
    char buffer[32];
    // 32 characters hold any 64-bit value in decimal (20 digits) or hex (16 digits).
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, base);
    std::string digits(buffer, result.ptr);
    if (upper)
        for (char& c : digits)
            if (c >= 'a' && c <= 'f')
                c = static_cast<char>(c - 'a' + 'A');
    return digits;
}

// The field padded to the width: blanks on the left (right with '-'), or
// zeros after the sign when '0' asks for them.
std::u16string Pad(const Conversion& conversion, std::u16string sign, std::u16string body, bool zero_allowed)
{
    // For width 6, sign "-" and body "42": plain gives "   -42", '-' gives "-42   ", and '0' gives
    // "-00042".
    const size_t width = static_cast<size_t>(conversion.width);
    const size_t used = sign.size() + body.size();
    if (used >= width)
        return sign + body;
    const size_t fill = width - used;
    if (conversion.left)
        return sign + body + std::u16string(fill, u' ');
    if (conversion.zero && zero_allowed)
        return sign + std::u16string(fill, u'0') + body;
    return std::u16string(fill, u' ') + sign + body;
}

std::u16string Ascii(const std::string& text)
{
    return std::u16string(text.begin(), text.end());
}

std::u16string Sign_Of(bool negative, const Conversion& conversion)
{
    if (negative)
        return u"-";
    if (conversion.plus)
        return u"+";
    if (conversion.space)
        return u" ";
    return u"";
}

std::u16string Format_Integer(const Conversion& conversion, int64_t value)
{
    const char type = conversion.type;
    std::string digits;
    bool negative = false;
    if (type == 'd' || type == 'i') {
        negative = value < 0;
        // Negating in unsigned arithmetic gives the magnitude of INT64_MIN without overflow.
        const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
        digits = Digits(magnitude, 10, false);
    } else {
        // Unsigned forms of a negative number read it as the C library does
        // an int: its 32-bit pattern (64-bit when it does not fit).
        uint64_t bits = static_cast<uint64_t>(value);
        // -1 with %x gives "ffffffff"; a value below INT32_MIN keeps all 64 bits.
        if (value < 0 && value >= INT32_MIN)
            bits = static_cast<uint32_t>(value);
        digits = Digits(bits, type == 'u' ? 10 : 16, type == 'X');
    }
    // A precision is the least number of digits; "%.0d" of 0 prints none.
    if (conversion.precision >= 0) {
        // "%.3d" of 7 gives "007". Because a precision is given, the '0' flag pads with blanks
        // instead.
        if (conversion.precision == 0 && digits == "0")
            digits.clear();
        if (digits.size() < static_cast<size_t>(conversion.precision))
            digits.insert(0, static_cast<size_t>(conversion.precision) - digits.size(), '0');
    }
    const std::u16string sign = type == 'd' || type == 'i' ? Sign_Of(negative, conversion) : u"";
    return Pad(conversion, sign, Ascii(digits), conversion.precision < 0);
}

std::u16string Format_Real(const Conversion& conversion, double value)
{
    if (!std::isfinite(value)) {
        const std::u16string body = std::isnan(value) ? u"nan" : u"inf";
        // NaN never gets a '-'.
        return Pad(conversion, Sign_Of(std::signbit(value) && !std::isnan(value), conversion), body, false);
    }
    char buffer[512];
    const int precision = conversion.precision >= 0 ? conversion.precision : 6;
    // With a precision of at most 99, even the largest double (309 integer digits) fits in 512
    // characters.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed, precision);
    if (result.ec != std::errc())
        return u"";
    return Pad(conversion, Sign_Of(std::signbit(value), conversion), Ascii(std::string(buffer, result.ptr)), true);
}

std::u16string Format_Text_Argument(const Conversion& conversion, const TextArgument& argument)
{
    std::u16string text = argument.Get_Wide_Text();
    // Truncation counts UTF-16 units.
    if (conversion.precision >= 0 && text.size() > static_cast<size_t>(conversion.precision))
        text.resize(static_cast<size_t>(conversion.precision));
    return Pad(conversion, u"", text, false);
}

// The substituted text, or false when the argument has the wrong kind.
bool Substitute(const Conversion& conversion, const TextArgument& argument, std::u16string& out)
{
    switch (conversion.type) {
    case 'd': case 'i': case 'u': case 'x': case 'X':
        // A real argument is rejected here and stays for the next conversion.
        if (argument.Get_Kind() != TextArgument::INTEGER)
            return false;
        out = Format_Integer(conversion, argument.Get_Integer());
        return true;
    case 'f':
        if (argument.Get_Kind() == TextArgument::TEXT)
            return false;
        out = Format_Real(conversion, argument.Get_Kind() == TextArgument::REAL
                                          ? argument.Get_Real()
                                          : static_cast<double>(argument.Get_Integer()));
        return true;
    case 'c': {
        if (argument.Get_Kind() != TextArgument::INTEGER)
            return false;
        const int64_t code = argument.Get_Integer();
        // A character of the basic plane other than a lone surrogate half.
        const bool usable = code > 0 && code <= 0xFFFF && !(code >= 0xD800 && code <= 0xDFFF);
        // A code outside the usable range still uses up its argument but gives a blank field of
        // the requested width.
        out = Pad(conversion, u"", usable ? std::u16string(1, static_cast<char16_t>(code)) : u"", false);
        return true;
    }
    case 's':
        if (argument.Get_Kind() != TextArgument::TEXT)
            return false;
        out = Format_Text_Argument(conversion, argument);
        return true;
    default:
        return false;
    }
}

std::u16string Format_Wide(std::u16string_view pattern, std::initializer_list<TextArgument> arguments)
{
    std::u16string out;
    out.reserve(pattern.size());
    const TextArgument* next = arguments.begin();
    size_t i = 0;
    while (i < pattern.size()) {
        const char16_t c = pattern[i];
        if (c != u'%') {
            out += c;
            ++i;
            continue;
        }
        // "%%" gives one '%' and uses no argument.
        if (i + 1 < pattern.size() && pattern[i + 1] == u'%') {
            out += u'%';
            i += 2;
            continue;
        }
        Conversion conversion;
        std::u16string substituted;
        // The argument check comes first, so conversions beyond the last argument are copied as
        // text; a failed substitution leaves `next` where it is.
        if (next != arguments.end() && Parse_Conversion(pattern, i, conversion) &&
            Substitute(conversion, *next, substituted)) {
            out += substituted;
            ++next;
            i += conversion.length;
            continue;
        }
        // Not ours to fill: the '%' stays and the rest is copied as text.
        out += c;
        // Only the '%' is copied here; the characters after it go through the loop as plain text,
        // so "%n" stays "%n".
        ++i;
    }
    return out;
}

} // namespace

std::u16string Format_Text(std::u16string_view pattern, std::initializer_list<TextArgument> arguments)
{
    return Format_Wide(pattern, arguments);
}

std::string Format_Text(std::string_view pattern, std::initializer_list<TextArgument> arguments)
{
    // Conversion in both directions, so narrow patterns and arguments go through the same UTF-16
    // code path.
    return Utf16_To_Utf8(Format_Wide(Utf8_To_Utf16(pattern), arguments));
}
