/*
 * Decodes UTF-8 into 16-bit units, skipping malformed sequences, code points above U+FFFF and
 * control characters.
 */
#include "engine/input/TypedText.h"

#include <cstddef>

namespace {

constexpr char32_t kInvalid = 0xFFFFFFFF;

// One code point starting at text[i]; advances i past it, or past the one
// bad byte when the sequence is malformed (kInvalid).
char32_t Next_Code_Point(std::string_view text, std::size_t& i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i++);
    if (lead < 0x80)
        return lead;
    // Leads C2-DF take one continuation byte, E0-EF two, F0-F4 three; C0, C1, F5 and above and
    // bare continuations are invalid.
    const int extra = lead >= 0xC2 && lead < 0xE0 ? 1 : lead >= 0xE0 && lead < 0xF0 ? 2 : lead >= 0xF0 && lead < 0xF5 ? 3 : -1;
    if (extra < 0)
        return kInvalid;
    // E.g. C3 A9: C3 & 0x1F is 3, then (3 << 6) | 0x29 gives U+00E9.
    char32_t code = lead & (0x3F >> extra);
    std::size_t k = i;
    for (int n = 0; n < extra; ++n, ++k) {
        if (k >= text.size() || (byte(k) & 0xC0) != 0x80)
            return kInvalid;
        code = (code << 6) | (byte(k) & 0x3F);
    }
    static constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
    // Rejects overlong forms (E0 80 80 gives 0, under 0x800), surrogates and values past U+10FFFF.
    if (code < kMinimum[extra] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
        return kInvalid;
    i = k;
    return code;
}

bool Is_Control(char32_t code)
{
    // C0 controls, DEL and the C1 range 0x80-0x9F.
    return code < 0x20 || (code >= 0x7F && code < 0xA0);
}

} // namespace

std::u16string Decode_Typed_Text(std::string_view utf8)
{
    std::u16string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t code = Next_Code_Point(utf8, i);
        if (code == kInvalid || code > 0xFFFF || Is_Control(code))
            continue;
        out += static_cast<char16_t>(code);
    }
    return out;
}
