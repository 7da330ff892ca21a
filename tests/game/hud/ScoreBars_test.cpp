#include "engine/core/archive/ArchiveReader.h"
#include "engine/core/archive/ArchiveWriter.h"
#include "engine/core/file/FileMem.h"
#include "engine/core/file/MemoryOutputFile.h"
#include "game/airport/Airport.h"
#include "game/hud/LevelClock.h"
#include "game/hud/ScoreBars.h"
#include "support/TestHome.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

constexpr float Frame = 1.0f / 60.0f;

// The bars of a level as the airport keeps them, advanced frame by frame the
// way a running level does; the airport is there to take the awards.
class ScoreBarsTest : public testing::Test
{
protected:
    ScoreBarsTest() { bars.Reset({1000, 2000, 3000, 4000, 5000}, 5); }

    // Frames of the given score until `seconds` have passed.
    void Run(int score, float seconds)
    {
        for (float t = 0; t < seconds; t += Frame)
            bars.Advance(Frame, score, clock);
    }

    // Frames until the number of bars reached changes; the seconds it took,
    // or a negative number when it did not change within `limit`.
    float Run_Until_Change(int score, float limit)
    {
        const int before = bars.Get_Reached();
        for (float t = 0; t < limit; t += Frame) {
            bars.Advance(Frame, score, clock);
            if (bars.Get_Reached() != before)
                return t;
        }
        return -1.0f;
    }

    std::string New_Log() const { return TestHome::Read_Log().substr(mLogStart); }

    size_t mLogStart = TestHome::Read_Log().size();
    Airport airport;
    ScoreBars bars;
    LevelClock clock;
};

} // namespace

TEST_F(ScoreBarsTest, DisplaySettlesOnTheScoreBetweenBars)
{
    struct Case
    {
        int score;
        int reached;
        float fraction;
    };
    const Case cases[] = {
        {0, 0, 0.0f}, {500, 0, 0.5f}, {1500, 1, 0.5f}, {3250, 3, 0.25f}, {-400, 0, 0.0f},
    };
    for (const Case& c : cases) {
        bars.Reset({1000, 2000, 3000, 4000, 5000}, 5);
        Run(c.score, 40.0f);
        EXPECT_EQ(bars.Get_Reached(), c.reached) << "score " << c.score;
        EXPECT_NEAR(bars.Get_Fraction(), c.fraction, 1e-4f) << "score " << c.score;
        // A score below zero never drags the display below the empty bar.
        EXPECT_GE(bars.Get_Fraction(), 0.0f) << "score " << c.score;
    }
}

TEST_F(ScoreBarsTest, TheDisplayMovesNoFasterThanTheSpeedLimit)
{
    // Far off, the display moves at 0.9 bars per second; close by it creeps
    // at no less than 0.05.
    bars.Advance(0.1f, 900, clock);
    EXPECT_NEAR(bars.Get_Fraction(), 0.09f, 1e-5f);
    bars.Reset({1000, 2000, 3000, 4000, 5000}, 5);
    bars.Advance(0.1f, 10, clock);
    EXPECT_NEAR(bars.Get_Fraction(), 0.005f, 1e-6f);
    bars.Advance(1.0f, 10, clock);
    EXPECT_FLOAT_EQ(bars.Get_Fraction(), 0.01f); // the step would pass it: it lands on it
}

TEST_F(ScoreBarsTest, GoalInTimeSetsTheFlagAndEarnsNoOvertimeAward)
{
    EXPECT_GE(Run_Until_Change(1200, 10.0f), 0.0f);
    EXPECT_EQ(bars.Get_Reached(), 1);
    EXPECT_TRUE(bars.Is_Goal_In_Time());
    EXPECT_FLOAT_EQ(bars.Get_Countdown(), ScoreBars::Countdown_Seconds);
    Run(1200, 1.0f);
    EXPECT_NEAR(bars.Get_Countdown(), 2.0f, 0.02f);
    Run(1200, 5.0f);
    EXPECT_FLOAT_EQ(bars.Get_Countdown(), 0.0f);
    EXPECT_THAT(New_Log(), testing::Not(testing::HasSubstr("award 44")));
}

TEST_F(ScoreBarsTest, GoalAfterTheTimeIsOverEarnsTheOvertimeAwardWithTheSeconds)
{
    clock.mTimeOver = true;
    clock.mSinceTimeOver = 12.7f;
    EXPECT_GE(Run_Until_Change(1200, 10.0f), 0.0f);
    EXPECT_TRUE(bars.Is_Goal_In_Time());
    EXPECT_THAT(New_Log(), testing::HasSubstr("award 44 earned (data 12)"));

    // Lost and won again, the Goal pays the award only once.
    EXPECT_GE(Run_Until_Change(900, 20.0f), 0.0f);
    EXPECT_EQ(bars.Get_Reached(), 0);
    EXPECT_GE(Run_Until_Change(1200, 20.0f), 0.0f);
    const std::string log = New_Log();
    EXPECT_EQ(log.find("award 44"), log.rfind("award 44"));
}

TEST_F(ScoreBarsTest, APenaltyBelowTheGoalLosesItAndRestartsTheCountdown)
{
    Run(1010, 30.0f);
    ASSERT_EQ(bars.Get_Reached(), 1);
    ASSERT_FLOAT_EQ(bars.Get_Countdown(), 0.0f);
    EXPECT_GE(Run_Until_Change(990, 10.0f), 0.0f);
    EXPECT_EQ(bars.Get_Reached(), 0);
    EXPECT_FLOAT_EQ(bars.Get_Countdown(), ScoreBars::Countdown_Seconds);
    EXPECT_GT(bars.Get_Fraction(), 0.9f);
    EXPECT_LE(bars.Get_Fraction(), 1.0f);
    Run(990, 30.0f);
    EXPECT_NEAR(bars.Get_Fraction(), 0.99f, 1e-4f);
}

TEST_F(ScoreBarsTest, WithEveryBarReachedADropBelowTheTopLosesItAtOnce)
{
    struct Case
    {
        int available;
        int top_score;
    };
    // Perfect offered (5 bars), and a stage not yet passed (4 bars), where
    // the Perfect bar is never reached.
    const Case cases[] = {{5, 5600}, {4, 5600}};
    for (const Case& c : cases) {
        bars.Reset({1000, 2000, 3000, 4000, 5000}, c.available);
        Run(c.top_score, 60.0f);
        ASSERT_EQ(bars.Get_Reached(), c.available) << c.available << " bars";
        const int below_top = bars.Get_Value(c.available - 1) - 100;
        // The very first frame below the top bar loses it, without waiting
        // for the display to slide.
        bars.Advance(Frame, below_top, clock);
        EXPECT_EQ(bars.Get_Reached(), c.available - 1) << c.available << " bars";
        EXPECT_FLOAT_EQ(bars.Get_Fraction(), 0.999f) << c.available << " bars";
        EXPECT_FLOAT_EQ(bars.Get_Countdown(), ScoreBars::Countdown_Seconds);
        Run(below_top, 30.0f);
        EXPECT_EQ(bars.Get_Reached(), c.available - 1) << c.available << " bars";
        EXPECT_NEAR(bars.Get_Fraction(), 0.9f, 1e-4f) << c.available << " bars";
    }
}

TEST_F(ScoreBarsTest, TheAirportAdvancesItsBarsEachUpdateAndASavedGameKeepsThem)
{
    airport.Get_Score_Bars().Reset({1000, 2000, 3000, 4000, 5000}, 4);
    airport.Set_Score(1500);
    for (float t = 0; t < 40.0f; t += Frame)
        airport.Update(Frame);
    const ScoreBars& kept = airport.Get_Score_Bars();
    ASSERT_EQ(kept.Get_Reached(), 1);

    MemoryOutputFile file;
    {
        ArchiveWriter writer(file);
        airport.Get_Score_Bars().Serialize(writer);
    }
    const std::vector<uint8_t> bytes = file.Get_Bytes();
    FileMem input(bytes);
    ArchiveReader reader(input);
    ScoreBars loaded;
    loaded.Serialize(reader);
    EXPECT_EQ(loaded.Get_Available(), 4);
    EXPECT_EQ(loaded.Get_Values(), kept.Get_Values());
    EXPECT_EQ(loaded.Get_Reached(), 1);
    EXPECT_FLOAT_EQ(loaded.Get_Fraction(), kept.Get_Fraction());
    EXPECT_FLOAT_EQ(loaded.Get_Countdown(), kept.Get_Countdown());
    EXPECT_TRUE(kept.Is_Goal_In_Time());
}
