#pragma once

#include <string>
#include <string_view>

// The characters of typed UTF-8 text as the character queue takes them: one
// 16-bit unit each. Characters beyond U+FFFF (emoji and the like) would need
// two units that the queue's readers take one at a time, so they are
// dropped; so are malformed bytes and control characters (Backspace, Tab
// and Enter reach the queue as editing keys from the key presses instead).
std::u16string Decode_Typed_Text(std::string_view utf8);
