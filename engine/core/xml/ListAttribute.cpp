/*
 * Implements the comma-list splitter and the ASCII-only case-insensitive comparisons for data-file
 * attributes. Trimming works on views, so no item is copied until it is stored in the result.
 */
#include "engine/core/xml/ListAttribute.h"

namespace {

bool Is_Blank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && Is_Blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && Is_Blank(text.back()))
        text.remove_suffix(1);
    return text;
}

template <class Char>
Char Lower(Char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<Char>(c - 'A' + 'a') : c;
}

} // namespace

std::vector<std::string> Split_List_Attribute(std::string_view text)
{
    std::vector<std::string> items;
    for (;;) {
        const size_t comma = text.find(',');
        // substr with npos takes the rest of the text, so "a, b,,c" gives "a", "b", "" and "c".
        items.emplace_back(Trimmed(text.substr(0, comma)));
        if (comma == std::string_view::npos)
            return items;
        text.remove_prefix(comma + 1);
    }
}

bool Equals_Ignoring_Case(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i]))
            return false;
    return true;
}

bool Equals_Ignoring_Case(std::u16string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != static_cast<char16_t>(static_cast<unsigned char>(Lower(b[i]))))
            return false;
    return true;
}
