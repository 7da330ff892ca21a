#pragma once

#include <string>
#include <string_view>

// Narrow text is UTF-8; every text shown to the player is 16-bit. Malformed
// input never fails: each bad byte (or lone surrogate) becomes U+FFFD.
std::u16string Utf8_To_Utf16(std::string_view text);
std::string Utf16_To_Utf8(std::u16string_view text);
