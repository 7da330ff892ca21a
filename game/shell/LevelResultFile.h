#pragma once

#include <string>

struct FinishedLevel;

// A finished level's result for tools and tests: one JSON object with the
// stage, level, score, bars reached (0 to 5), the Goal bar's value, the
// airplanes served and lost and the arrivals and departures by punctuality.
class LevelResultFile
{
public:
    static std::string To_Json(const FinishedLevel& finished, int goal);
    // Writes through a temporary file beside `path` and a rename, so a reader
    // never sees half a result. Logs the outcome; false when it failed.
    [[nodiscard]] static bool Write(const std::string& path, const FinishedLevel& finished, int goal);
};
