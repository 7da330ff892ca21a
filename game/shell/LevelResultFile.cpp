/*
 * Writes a finished level's result as one line of JSON for tools and tests. To_Json builds the
 * object by string concatenation, with two helpers for the nested punctuality counts and the
 * played time. Write puts that text in a temporary file beside the target, then renames it over
 * the target, and logs whether it worked.
 */
#include "game/shell/LevelResultFile.h"

#include "engine/core/Log.h"
#include "game/airport/FinishedLevel.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace {

// Builds a nested object such as {"early": 1, "on_time": 4, "late": 0}, used for both arrivals and
// departures.
std::string Punctuality(int early, int on_time, int late)
{
    return "{\"early\": " + std::to_string(early) + ", \"on_time\": " + std::to_string(on_time) +
           ", \"late\": " + std::to_string(late) + "}";
}

// Two decimals, whatever the locale.
std::string Seconds(float seconds)
{
    char text[32];
    // For example, 83.456f becomes "83.46"; 32 bytes holds any float printed this way.
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(seconds));
    return text;
}

} // namespace

std::string LevelResultFile::To_Json(const FinishedLevel& finished, int goal)
{
    const LevelStats& stats = finished.mLevelStats;
    // The keys always come in this order, and the object ends in a newline so that appended
    // results stay one per line.
    return "{\"stage\": " + std::to_string(finished.mStage) + ", \"level\": " + std::to_string(finished.mLevel) +
           ", \"score\": " + std::to_string(finished.mScore) + ", \"bars\": " +
           std::to_string(finished.mBarsReached) + ", \"goal\": " + std::to_string(goal) +
           ", \"served\": " + std::to_string(stats.mAirplanesServed) +
           ", \"lost\": " + std::to_string(stats.mAirplanesLost) + ", \"arrivals\": " +
           Punctuality(stats.mEarlyArrivals, stats.mOnTimeArrivals, stats.mLateArrivals) + ", \"departures\": " +
           Punctuality(stats.mEarlyDepartures, stats.mOnTimeDepartures, stats.mLateDepartures) +
           ", \"played_seconds\": " + Seconds(finished.mPlayedSeconds) + "}\n";
}

bool LevelResultFile::Write(const std::string& path, const FinishedLevel& finished, int goal)
{
    const std::string temporary = path + ".tmp";
    bool written = false;
    {
        // The inner scope closes the stream before the rename, so the whole text is on disk and
        // the file is no longer open when it is moved.
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file << To_Json(finished, goal);
        file.flush();
        // This test after the flush catches both a file that could not be opened and a write that
        // failed.
        written = static_cast<bool>(file);
    }
    // The error_code overloads report failure through `error` rather than throwing.
    std::error_code error;
    if (written)
        std::filesystem::rename(temporary, path, error);
    if (!written || error) {
        // On any failure the leftover temporary file is removed; `path` keeps whatever it held
        // before.
        std::filesystem::remove(temporary, error);
        Log::Get().Printf("LevelResultFile: writing the result of level %d-%d to %s failed\n", finished.mStage,
                          finished.mLevel, path.c_str());
        return false;
    }
    Log::Get().Printf("LevelResultFile: the result of level %d-%d was written to %s\n", finished.mStage,
                      finished.mLevel, path.c_str());
    return true;
}
