#pragma once

#include <string>

class CachedFontTT;
class Surface;

// What dialogs draw with, fetched by resource id when they are drawn: a
// dialog is made long before its art's group is loaded, and a missing
// picture or font just draws nothing (and tests run without a resource list).
namespace DialogArt {

Surface* Find_Surface(const std::string& id);
CachedFontTT* Find_Font(const std::string& id);
// The language's text of `id`; the id itself while no language file has it,
// so an untranslated caption is easy to spot.
std::u16string Text(const std::string& id);

inline constexpr const char* kMainFont = "FONTS.MAIN";
inline constexpr const char* kWhiteFont = "FONTS.WHITE";

} // namespace DialogArt
