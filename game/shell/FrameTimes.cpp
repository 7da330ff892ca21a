/*
 * Times each frame from Begin_Frame to End_Frame in milliseconds and writes the list as text.
 */
#include "game/shell/FrameTimes.h"

#include "engine/core/Log.h"

#include <cstdio>

void FrameTimes::End_Frame()
{
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - mStart;
    mMilliseconds.push_back(took.count());
}

bool FrameTimes::Write() const
{
    FILE* file = std::fopen(mPath.c_str(), "w");
    bool written = file != nullptr;
    for (double ms : mMilliseconds)
        written = written && std::fprintf(file, "%.4f\n", ms) > 0;
    if (file && std::fclose(file) != 0)
        written = false;
    Log::Get().Printf("S_GameMain: frame times %s %s\n", written ? "written to" : "could not be written to",
                      mPath.c_str());
    return written;
}
