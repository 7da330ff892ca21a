/*
 * Tests the log through the file it writes. A formatted line of over 5000 characters must arrive
 * whole, and the time line must put milliseconds between the clock and the year. Lines printed
 * from four threads at once must each land intact.
 */
#include "engine/core/Log.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

TEST(LogTest, PrintfKeepsLongLinesWhole)
{
    std::string long_text(5000, 'x');
    Log::Get().Printf("long: %s end\n", long_text.c_str());
    Log::Get().Printf(nullptr);
    EXPECT_NE(TestHome::Read_Log().find("long: " + long_text + " end\n"), std::string::npos);
}

TEST(LogTest, TimeLineHasMillisecondsBeforeTheYear)
{
    Log::Get().Print("time follows:");
    Log::Get().Time();
    std::string log = TestHome::Read_Log();
    // Adding 13, the length of "time follows:", leaves only what Time() appended.
    std::string line = log.substr(log.rfind("time follows:") + 13);
    // "Sun Dec 13 08:58:25.123 2026\n"
    ASSERT_EQ(line.size(), 29u) << line;
    EXPECT_EQ(line[19], '.');
    EXPECT_EQ(line[23], ' ');
    EXPECT_EQ(line.back(), '\n');
}

TEST(LogTest, LinesFromSeveralThreadsNeverMix)
{
    constexpr int kThreads = 4;
    constexpr int kLines = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < kLines; ++i)
                Log::Get().Printf("thread %d line %03d ..........................................\n", t, i);
        });
    for (std::thread& thread : threads)
        thread.join();

    std::string log = TestHome::Read_Log();
    for (int t = 0; t < kThreads; ++t)
        for (int i = 0; i < kLines; i += 37) {
            char line[128];
            std::snprintf(line, sizeof line, "thread %d line %03d ..........................................\n", t, i);
            EXPECT_NE(log.find(line), std::string::npos) << line;
        }
}
