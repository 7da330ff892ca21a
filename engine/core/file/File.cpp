/*
 * Text helpers shared by every File kind, each built only on the derived class's Write.
 */
#include "engine/core/file/File.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

void File::Puts(const std::u16string& text)
{
    Write(text.data(), sizeof(char16_t), text.size());
}

void File::Puts(const std::string& text)
{
    Write(text.data(), 1, text.size());
}

void File::Printf(const char* format, ...)
{
    // Longer text is cut: callers write short lines.
    char buffer[1024];
    va_list args;
    va_start(args, format);
    int length = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (length < 0)
        return;
    // On truncation, vsnprintf returns the full length, so strlen on the terminated buffer gives
    // the bytes actually present: at most 1023.
    buffer[sizeof buffer - 1] = '\0';
    Write(buffer, 1, std::strlen(buffer));
}
