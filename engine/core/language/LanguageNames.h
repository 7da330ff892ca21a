#pragma once

#include <string_view>

// The languages a build may offer, by index. The names are what build.cfg,
// the configuration and the resource list's Language filter spell.
enum LanguageIndex
{
    LANGUAGE_ENGLISH = 0,
    LANGUAGE_SPANISH,
    LANGUAGE_PORTUGUESE,
    LANGUAGE_ITALIAN,
    LANGUAGE_FRENCH,
    LANGUAGE_GERMAN,
    LANGUAGE_DUTCH,
    LANGUAGE_DANISH,
    LANGUAGE_SWEDISH,
    LANGUAGE_FINNISH,
    LANGUAGE_ICELANDIC,
    LANGUAGE_RUSSIAN,
    LANGUAGE_KOREAN,
    LANGUAGE_CHINESE,
    LANGUAGE_JAPANESE,
    LANGUAGE_COUNT
};

// "ENGLISH", "SPANISH" ...; an index out of range gives "ENGLISH".
const char* Language_Name(int index);
// The index of a name compared without regard to case; an unknown name gives
// LANGUAGE_ENGLISH.
int Language_Index(std::string_view name);
// The language for an ISO 639 code ("de", "pt_BR", "es-419"; the region is
// ignored): Catalan and Basque count as Spanish; any language not offered
// gives LANGUAGE_ENGLISH.
int Language_Index_For_Code(std::string_view code);
