#include "engine/platform/os/Os.h"

#include <SDL.h>

#include <ctime>
#include <time.h>

namespace Platform {

uint32_t Milliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Truncation to 32 bits is intended: readers subtract unsigned values,
    // so the wrap-around every 49.7 days is harmless.
    uint64_t ms = static_cast<uint64_t>(now.tv_sec) * 1000u + static_cast<uint64_t>(now.tv_nsec) / 1000000u;
    return static_cast<uint32_t>(ms);
}

int64_t Performance_Counter()
{
    return static_cast<int64_t>(SDL_GetPerformanceCounter());
}

double Performance_Frequency()
{
    return static_cast<double>(SDL_GetPerformanceFrequency());
}

unsigned Timer_Period()
{
    timespec resolution{};
    clock_getres(CLOCK_MONOTONIC, &resolution);
    // The millisecond reading can never be finer than 1 ms.
    long ms = resolution.tv_sec * 1000 + resolution.tv_nsec / 1000000;
    return ms < 1 ? 1u : static_cast<unsigned>(ms);
}

void Sleep_Milliseconds(unsigned milliseconds)
{
    SDL_Delay(milliseconds);
}

LocalDateTime Get_Local_Date_Time()
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

} // namespace Platform
