#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

// One value for Format_Text: a whole number, a real number or a text.
class TextArgument
{
public:
    enum Kind { INTEGER, REAL, TEXT };

    TextArgument(int value) : mKind(INTEGER), mInteger(value) {}
    TextArgument(unsigned value) : mKind(INTEGER), mInteger(value) {}
    TextArgument(long value) : mKind(INTEGER), mInteger(value) {}
    TextArgument(long long value) : mKind(INTEGER), mInteger(value) {}
    TextArgument(unsigned long value) : mKind(INTEGER), mInteger(static_cast<int64_t>(value)) {}
    TextArgument(unsigned long long value) : mKind(INTEGER), mInteger(static_cast<int64_t>(value)) {}
    TextArgument(double value) : mKind(REAL), mReal(value) {}
    TextArgument(const char* text) : mKind(TEXT), mNarrow(text ? text : "") {}
    TextArgument(std::string_view text) : mKind(TEXT), mNarrow(text) {}
    TextArgument(const std::string& text) : mKind(TEXT), mNarrow(text) {}
    TextArgument(const char16_t* text) : mKind(TEXT), mWide(text ? text : u""), mIsWide(true) {}
    TextArgument(std::u16string_view text) : mKind(TEXT), mWide(text), mIsWide(true) {}
    TextArgument(const std::u16string& text) : mKind(TEXT), mWide(text), mIsWide(true) {}

    Kind Get_Kind() const { return mKind; }
    int64_t Get_Integer() const { return mInteger; }
    double Get_Real() const { return mReal; }
    // Narrow texts are UTF-8.
    std::u16string Get_Wide_Text() const;
    std::string Get_Narrow_Text() const;

private:
    Kind mKind;
    int64_t mInteger = 0;
    double mReal = 0;
    std::string_view mNarrow;
    std::u16string_view mWide;
    bool mIsWide = false;
};

// Fills a pattern that comes from data (a language text such as
// "Level %d of %d", a file-name pattern) without ever handing it to printf.
// Only these conversions are substituted, each taking the next argument:
//
//     %d %i %u %x %X   a whole number (a real number is not one)
//     %f               a real or a whole number
//     %c               a whole number as a character
//     %s %ls           a text
//
// with the flags '-', '0', '+' and ' ', a width and a precision of at most
// 99 each, and the sizes h, hh, l, ll (accepted and ignored: every number is
// printed as it is). "%%" is a percent sign. Everything else is copied as it
// stands: "%n", "%p", "%*d", a lone '%' at the end, a conversion whose
// argument has another kind (that argument is then kept for the next
// conversion), and conversions beyond the last argument. Arguments left over
// are ignored.
std::u16string Format_Text(std::u16string_view pattern, std::initializer_list<TextArgument> arguments);
std::string Format_Text(std::string_view pattern, std::initializer_list<TextArgument> arguments);
