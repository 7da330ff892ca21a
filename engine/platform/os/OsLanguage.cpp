/*
 * Builds the user's language list from SDL's preferred locales, falling back to the locale
 * environment variables, with Code_Of normalising each entry.
 */
#include "engine/platform/os/OsLanguage.h"

#include <SDL.h>

#include <cstdlib>

namespace Platform {
namespace {

bool Is_Letter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// "de_DE.UTF-8@euro" -> "de_DE"; "C" and "POSIX" -> "en"; nothing usable -> "".
std::string Code_Of(const std::string& locale)
{
    // The language part must be two or three letters: "pt-BR" gives "pt-BR", while "english" gives
    // "".
    std::string code = locale.substr(0, locale.find_first_of(".@"));
    if (code == "C" || code == "POSIX")
        return "en";
    const size_t letters = code.find_first_of("_-");
    const std::string language = code.substr(0, letters);
    if (language.size() < 2 || language.size() > 3)
        return "";
    for (char c : language)
        if (!Is_Letter(c))
            return "";
    return code;
}

} // namespace

std::vector<std::string> Get_Preferred_Language_Codes()
{
    std::vector<std::string> codes;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        // SDL's array ends with an entry whose language is null, and it must be released with
        // SDL_free.
        for (const SDL_Locale* locale = locales; locale->language; ++locale) {
            std::string code = Code_Of(locale->language);
            if (code.empty())
                continue;
            // The region is added only when the code has none yet: language "de" with country "AT"
            // becomes "de_AT".
            if (locale->country && *locale->country && code.find('_') == std::string::npos)
                code += std::string("_") + locale->country;
            codes.push_back(code);
        }
        SDL_free(locales);
    }
    if (codes.empty()) {
        // The same precedence as the C library's message catalogues.
        for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            const char* value = std::getenv(variable);
            if (!value || !*value)
                continue;
            std::string code = Code_Of(value);
            if (!code.empty()) {
                codes.push_back(code);
                // Only the first usable variable counts.
                break;
            }
        }
    }
    if (codes.empty())
        codes.push_back("en");
    return codes;
}

} // namespace Platform
