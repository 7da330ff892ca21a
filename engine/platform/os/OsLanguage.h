#pragma once

#include <string>
#include <vector>

namespace Platform {

// The user's languages, most preferred first, as ISO 639 codes with their
// region when known ("de_AT", "pt_BR", "fr"): the desktop's preferred
// locales as SDL reports them, else the first of LC_ALL, LC_MESSAGES and
// LANG that is set. "C" and "POSIX" count as English. Never empty ("en" when
// nothing says otherwise). Only reads the environment: the process's own
// locale is never changed.
std::vector<std::string> Get_Preferred_Language_Codes();

} // namespace Platform
