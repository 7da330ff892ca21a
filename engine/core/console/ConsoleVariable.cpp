/*
 * Converts console text to bool, int or float and back, and builds ConsoleVariable's two call
 * forms on that. With parameters, the text is parsed into `value` and On_Changed runs. Without
 * them, the current value is printed. The member definitions exist only here, so the three
 * explicit instantiations at the end are the only usable T.
 */
#include "engine/core/console/ConsoleVariable.h"
#include "engine/core/TextConversion.h"
#include "engine/core/console/Console.h"

#include <charconv>
#include <cstdio>

namespace {

bool Is_Blank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f';
}

// The text after leading blanks, as narrow ASCII (numbers and bool words are
// ASCII; anything else cannot match anyway).
std::string Trimmed_Ascii(const std::u16string& text)
{
    size_t start = 0;
    while (start < text.size() && Is_Blank(text[start]))
        ++start;
    std::string out;
    for (size_t i = start; i < text.size(); ++i)
        out += text[i] < 0x80 ? static_cast<char>(text[i]) : '?';
    return out;
}

std::string Lower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

template <class T>
std::optional<T> Parse_Number(const std::u16string& text)
{
    std::string ascii = Trimmed_Ascii(text);
    const char* begin = ascii.data();
    const char* end = begin + ascii.size();
    // from_chars takes no '+', which the C library's scanf accepts.
    if (begin != end && *begin == '+' && (begin + 1 == end || begin[1] != '-'))
        ++begin;
    T value{};
    // from_chars stops at the first character that cannot continue the number. So "12abc" gives
    // 12, and "3.7" read as int gives 3. No number at all, or one out of the type's range, sets an
    // error and yields nothing.
    auto result = std::from_chars(begin, end, value);
    if (result.ec != std::errc())
        return std::nullopt;
    return value;
}

} // namespace

std::optional<bool> Parse_Console_Bool(const std::u16string& text)
{
    std::string word = Lower(Trimmed_Ascii(text));
    // The whole trimmed word must match, so "on " with a trailing blank gives nothing.
    if (word == "true" || word == "on" || word == "yes" || word == "1")
        return true;
    if (word == "false" || word == "off" || word == "no" || word == "0")
        return false;
    return std::nullopt;
}

std::optional<int> Parse_Console_Int(const std::u16string& text)
{
    return Parse_Number<int>(text);
}

std::optional<float> Parse_Console_Float(const std::u16string& text)
{
    return Parse_Number<float>(text);
}

std::u16string Format_Console_Value(bool value)
{
    return value ? u"true" : u"false";
}

std::u16string Format_Console_Value(int value)
{
    return Utf8_To_Utf16(std::to_string(value));
}

std::u16string Format_Console_Value(float value)
{
    char text[64];
    // %f prints six decimals, so 0.5 shows as "0.500000".
    std::snprintf(text, sizeof text, "%f", static_cast<double>(value));
    return Utf8_To_Utf16(text);
}

namespace {

std::optional<bool> Parse(const std::u16string& text, bool*) { return Parse_Console_Bool(text); }
std::optional<int> Parse(const std::u16string& text, int*) { return Parse_Console_Int(text); }
std::optional<float> Parse(const std::u16string& text, float*) { return Parse_Console_Float(text); }

} // namespace

template <class T>
void ConsoleVariable<T>::Execute(Console& console, const std::u16string& parameters)
{
    // The type of the null pointer selects the Parse overload for T.
    std::optional<T> parsed = Parse(parameters, static_cast<T*>(nullptr));
    if (!parsed) {
        // A mismatch leaves `value` untouched and skips On_Changed.
        console.Print(u"Type Mismatch");
        return;
    }
    value = *parsed;
    On_Changed();
}

template <class T>
void ConsoleVariable<T>::Execute(Console& console)
{
    console.Print(Format_Console_Value(value));
}

template class ConsoleVariable<bool>;
template class ConsoleVariable<int>;
template class ConsoleVariable<float>;
