/*
 * Converts between UTF-8 and UTF-16 one code point at a time. Decode_Utf8 reads a code point from
 * bytes, and Append_Utf8 writes one back as bytes. The two public functions handle surrogate pairs
 * on the 16-bit side. Every invalid sequence becomes U+FFFD instead of failing.
 */
#include "engine/core/TextConversion.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one code point starting at text[i]; advances i past it.
char32_t Decode_Utf8(std::string_view text, size_t& i)
{
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char lead = byte(i++);
    if (lead < 0x80)
        return lead;
    // Continuation bytes (0x80..0xBF) and 0xC0/0xC1 give -1. Leads from 0xF5 up fall into the
    // middle branch and are refused by the next test.
    int extra = lead >= 0xF0 && lead < 0xF5 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 && lead < 0xE0 ? 1 : -1;
    if (extra < 0 || (lead >= 0xF5))
        return kReplacement;
    // Keeps the lead's payload bits: the mask is 0x1F for two-byte, 0x0F for three-byte and 0x07
    // for four-byte sequences.
    char32_t code = lead & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        // A missing or non-continuation byte is left unconsumed, so it is decoded afresh as the
        // next character.
        if (i >= text.size() || (byte(i) & 0xC0) != 0x80)
            return kReplacement;
        code = (code << 6) | (byte(i++) & 0x3F);
    }
    static constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
    // E.g. E0 80 80 decodes to 0, which is below 0x800, so it is refused here as an overlong form.
    bool overlong = code < kMinimum[extra];
    bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return overlong || surrogate || code > 0x10FFFF ? kReplacement : code;
}

void Append_Utf8(std::string& out, char32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

} // namespace

std::u16string Utf8_To_Utf16(std::string_view text)
{
    std::u16string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        char32_t code = Decode_Utf8(text, i);
        // Above U+FFFF a pair is needed. U+1F600 minus 0x10000 is 0xF600, giving high unit 0xD83D
        // and low unit 0xDE00.
        if (code >= 0x10000) {
            code -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (code >> 10));
            out += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
        } else {
            out += static_cast<char16_t>(code);
        }
    }
    return out;
}

std::string Utf16_To_Utf8(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t code = text[i];
        // A high surrogate joins the next unit only when that unit is a low surrogate; the pair
        // then consumes both units.
        if (code >= 0xD800 && code <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            code = 0x10000 + ((code - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (code >= 0xD800 && code <= 0xDFFF) {
            code = kReplacement;
        }
        Append_Utf8(out, code);
    }
    return out;
}
