/*
 * Writes the engine log. A time line and a separator mark construction and destruction. Every
 * Print and Printf passes through one locked write that flushes at once. When system.log cannot be
 * opened, the lines go to stderr instead, and stderr is never closed.
 */
#include "engine/core/Log.h"
#include "engine/platform/os/Os.h"

#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <ctime>
#include <string>
#include <sys/time.h>

namespace {

constexpr std::string_view kSeparator = "\n-------------------------------------------\n";

std::string Time_Line()
{
    timeval now{};
    gettimeofday(&now, nullptr);
    std::time_t seconds = now.tv_sec;
    char text[32] = {};
    ctime_r(&seconds, text); // "Sun Dec 13 08:58:25 2026\n"
    char line[64];
    // Keeps the first 19 characters (weekday to seconds) and adds milliseconds from the
    // microseconds. It then appends the year and newline from position 20.
    std::snprintf(line, sizeof line, "%.19s.%03hu %s", text, static_cast<unsigned short>(now.tv_usec / 1000), text + 20);
    return line;
}

} // namespace

Log& Log::Get()
{
    static Log log;
    return log;
}

Log::Log()
{
    std::string path = Platform::Get_Directory_Path(LOGS_DIRECTORY) + "system.log";
    mFile = std::fopen(path.c_str(), "a");
    // Only a file opened here is closed later or has its failed writes copied to stderr.
    mOwnsFile = mFile != nullptr;
    if (!mFile) {
        mFile = stderr;
        std::fprintf(stderr, "farhops: the log cannot be written to %s (%s); it follows here\n", path.c_str(),
                     std::strerror(errno));
    }
    Time();
    Write(kSeparator);
}

Log::~Log()
{
    if (!mFile)
        return;
    Write(kSeparator);
    Time();
    Write("~\n\n");
    if (mOwnsFile)
        std::fclose(mFile);
    mFile = nullptr;
}

void Log::Write(std::string_view text)
{
    std::lock_guard lock(mMutex);
    if (!mFile)
        return;
    const bool written = std::fwrite(text.data(), 1, text.size(), mFile) == text.size();
    // A full disk: what cannot go into the file still reaches the terminal.
    if ((std::fflush(mFile) != 0 || !written) && mOwnsFile) {
        // Clearing the error lets later writes try the file again.
        std::clearerr(mFile);
        std::fwrite(text.data(), 1, text.size(), stderr);
    }
}

void Log::Print(std::string_view text)
{
    Write(text);
}

void Log::Printf(const char* format, ...)
{
    if (!format || !mFile)
        return;
    // Each call formats into its own buffer: the threads that log never share one.
    char small[2048];
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    // vsnprintf returns the full length even when the text is cut. For example, it returns 3000
    // for a message that only partly fits in the 2048 bytes.
    int length = std::vsnprintf(small, sizeof small, format, args);
    va_end(args);
    if (length < 0) {
        va_end(again);
        return;
    }
    if (static_cast<size_t>(length) < sizeof small) {
        va_end(again);
        Write(std::string_view(small, static_cast<size_t>(length)));
        return;
    }
    // The second pass needs the copied list because the first pass used up `args`. The extra byte
    // holds vsnprintf's terminator, which pop_back then removes.
    std::string large(static_cast<size_t>(length) + 1, '\0');
    std::vsnprintf(large.data(), large.size(), format, again);
    va_end(again);
    large.pop_back();
    Write(large);
}

void Log::Time()
{
    Write(Time_Line());
}

void Log::Separator()
{
    Write(kSeparator);
}
