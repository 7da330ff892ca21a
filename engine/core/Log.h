#pragma once

#include <cstdio>
#include <mutex>
#include <string_view>

// The engine log, "system.log" in the logs folder. Every line is flushed at
// once so the file is complete up to the last line even after a crash. It is
// created by the first line written (before any service) and closed after the
// last service is gone. Where it cannot be written (a read-only or full
// home) the lines go to the error stream instead, so failures are still
// explained. The audio and play-log threads write to it too, so every write
// holds a lock.
class Log
{
public:
    static Log& Get();

    // Writes `text` unchanged.
    void Print(std::string_view text);
    // printf-style; a null format writes nothing.
    void Printf(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // The local time: "Sun Dec 13 08:58:25.123 2026\n".
    void Time();
    void Separator();

    // Whether the lines go to system.log.
    bool Is_Open() const { return mOwnsFile; }

    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

private:
    Log();
    ~Log();
    void Write(std::string_view text);

    std::mutex mMutex;
    std::FILE* mFile = nullptr;
    bool mOwnsFile = false;
};
