// A finished level's result file, as tools read it.

#include "game/airport/FinishedLevel.h"
#include "game/shell/LevelResultFile.h"
#include "support/GameProcess.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

FinishedLevel Sample_Level()
{
    FinishedLevel finished;
    finished.mStage = 2;
    finished.mLevel = 7;
    finished.mScore = 1234;
    finished.mBarsReached = 3;
    LevelStats& stats = finished.mLevelStats;
    stats.mAirplanesServed = 9;
    stats.mAirplanesLost = 1;
    // Every count different, so a swapped field shows.
    stats.mEarlyArrivals = 2;
    stats.mOnTimeArrivals = 3;
    stats.mLateArrivals = 4;
    stats.mEarlyDepartures = 5;
    stats.mOnTimeDepartures = 6;
    stats.mLateDepartures = 7;
    finished.mPlayedSeconds = 181.25f;
    return finished;
}

TEST(LevelResultFileTest, TheResultHoldsEveryKeyWithItsValue)
{
    const std::string folder = TestHome::Make_Folder("result-written");
    ASSERT_TRUE(LevelResultFile::Write(folder + "result.json", Sample_Level(), 750));
    EXPECT_EQ(Read_File(folder + "result.json"),
              "{\"stage\": 2, \"level\": 7, \"score\": 1234, \"bars\": 3, \"goal\": 750, \"served\": 9, \"lost\": 1, "
              "\"arrivals\": {\"early\": 2, \"on_time\": 3, \"late\": 4}, "
              "\"departures\": {\"early\": 5, \"on_time\": 6, \"late\": 7}, \"played_seconds\": 181.25}\n");
    EXPECT_FALSE(std::filesystem::exists(folder + "result.json.tmp"));
    EXPECT_NE(TestHome::Read_Log().find("LevelResultFile: the result of level 2-7 was written to " + folder),
              std::string::npos);
}

// A folder that is not there, and a path that is a folder: nothing is left
// behind, the old result (if any) stays whole, and the log says it failed.
TEST(LevelResultFileTest, AFailedWriteIsLoggedAndLeavesNothingHalfWritten)
{
    const std::string folder = TestHome::Make_Folder("result-failed");
    std::filesystem::create_directories(folder + "taken.json");
    for (const std::string& path : {folder + "missing/result.json", folder + "taken.json"}) {
        EXPECT_FALSE(LevelResultFile::Write(path, Sample_Level(), 750)) << path;
        EXPECT_NE(TestHome::Read_Log().find("LevelResultFile: writing the result of level 2-7 to " + path + " failed\n"),
                  std::string::npos)
            << path;
        EXPECT_FALSE(std::filesystem::exists(path + ".tmp")) << path;
    }
    EXPECT_TRUE(std::filesystem::is_directory(folder + "taken.json"));
}

} // namespace
