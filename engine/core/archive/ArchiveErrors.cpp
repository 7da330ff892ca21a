/*
 * Formats the detail into a 256-byte line, logs it and throws the fixed player-facing message.
 * vsnprintf cuts longer details.
 */
#include "engine/core/archive/ArchiveErrors.h"

#include "engine/core/Exception.h"
#include "engine/core/Log.h"

#include <cstdarg>
#include <cstdio>

namespace ArchiveErrors {

void Fail(const char* message, const char* detail, ...)
{
    char line[256];
    va_list args;
    va_start(args, detail);
    std::vsnprintf(line, sizeof line, detail, args);
    va_end(args);
    Log::Get().Printf("%s\n", line);
    throw Nimbo::Exception(message);
}

} // namespace ArchiveErrors
