/*
 * Maps language indices to upper-case names and back, and maps locale codes to indices; every
 * lookup that finds nothing gives LANGUAGE_ENGLISH.
 */
#include "engine/core/language/LanguageNames.h"
#include "engine/core/xml/ListAttribute.h"

#include <string>

namespace {

// Indexed by LanguageIndex, so the order here must follow the enum.
constexpr const char* kNames[LANGUAGE_COUNT] = {
    "ENGLISH", "SPANISH", "PORTUGUESE", "ITALIAN", "FRENCH", "GERMAN",  "DUTCH",   "DANISH",
    "SWEDISH", "FINNISH", "ICELANDIC",  "RUSSIAN", "KOREAN", "CHINESE", "JAPANESE",
};

struct CodeLanguage
{
    const char* code;
    int index;
};

// Several codes may share an index (Catalan "ca" and Basque "eu" give Spanish). "en" needs no
// entry, since an unmatched code already gives English.
constexpr CodeLanguage kCodes[] = {
    {"es", LANGUAGE_SPANISH},   {"ca", LANGUAGE_SPANISH},    {"eu", LANGUAGE_SPANISH},  {"zh", LANGUAGE_CHINESE},
    {"da", LANGUAGE_DANISH},    {"de", LANGUAGE_GERMAN},     {"fi", LANGUAGE_FINNISH},  {"fr", LANGUAGE_FRENCH},
    {"is", LANGUAGE_ICELANDIC}, {"it", LANGUAGE_ITALIAN},    {"ja", LANGUAGE_JAPANESE}, {"ko", LANGUAGE_KOREAN},
    {"nl", LANGUAGE_DUTCH},     {"pt", LANGUAGE_PORTUGUESE}, {"ru", LANGUAGE_RUSSIAN},  {"sv", LANGUAGE_SWEDISH},
};

} // namespace

const char* Language_Name(int index)
{
    return index >= 0 && index < LANGUAGE_COUNT ? kNames[index] : kNames[LANGUAGE_ENGLISH];
}

int Language_Index(std::string_view name)
{
    for (int i = 0; i < LANGUAGE_COUNT; ++i)
        if (Equals_Ignoring_Case(name, kNames[i]))
            return i;
    return LANGUAGE_ENGLISH;
}

int Language_Index_For_Code(std::string_view code)
{
    // Keeps the part before the first '_', '-', '.' or '@'; "pt_BR" gives "pt" and "es-419" gives
    // "es". With no separator, npos keeps the whole code.
    const std::string_view language = code.substr(0, code.find_first_of("_-.@"));
    for (const CodeLanguage& entry : kCodes)
        if (Equals_Ignoring_Case(language, entry.code))
            return entry.index;
    return LANGUAGE_ENGLISH;
}
