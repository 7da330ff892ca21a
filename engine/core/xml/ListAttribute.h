#pragma once

#include <string>
#include <string_view>
#include <vector>

// The comma-separated lists of the data files (build tags, language codes,
// a build's languages): split at every comma, blanks around each item
// dropped. An empty text is one empty item, and so is the text between two
// commas.
std::vector<std::string> Split_List_Attribute(std::string_view text);

// ASCII letters compared without regard to case, everything else exactly.
bool Equals_Ignoring_Case(std::string_view a, std::string_view b);
bool Equals_Ignoring_Case(std::u16string_view a, std::string_view b);
