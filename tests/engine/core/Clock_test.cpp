#include "engine/core/Clock.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

namespace {

// A clock source the test winds by hand.
class FakeClockSource : public ClockSource
{
public:
    uint32_t Milliseconds() override { return milliseconds; }
    int64_t Counter() override { return counter; }
    double Counter_Frequency() override { return frequency; }
    unsigned Timer_Period() override { return 1; }

    // Advances both clocks by the same amount.
    void Advance(uint32_t ms)
    {
        milliseconds += ms;
        counter += static_cast<int64_t>(ms) * 1000;
    }

    uint32_t milliseconds = 0;
    int64_t counter = 0;
    double frequency = 1000000; // microseconds
};

} // namespace

TEST(ClockTest, MillisecondWrapAroundGivesTheSmallStep)
{
    FakeClockSource source;
    bool prefer_counter = false;
    source.milliseconds = 0xFFFFFFFFu - 9; // 2^32 - 10 ms
    Clock clock(prefer_counter, source);
    source.Advance(20);
    clock.Tick();
    EXPECT_DOUBLE_EQ(clock.Get_Elapsed(), 0.02);
    EXPECT_DOUBLE_EQ(clock.Get_Time(), 0.02);
    EXPECT_TRUE(clock.Is_Counter_Usable());
}

TEST(ClockTest, CounterThatDisagreesIsSwitchedOffForGood)
{
    FakeClockSource source;
    bool prefer_counter = true;
    Clock clock(prefer_counter, source);

    // Agreeing within the tolerance (2 ms for a 1 ms period): counter time wins.
    source.milliseconds += 10;
    source.counter += 10500;
    clock.Tick();
    EXPECT_DOUBLE_EQ(clock.Get_Elapsed(), 0.0105);

    // 2 ms apart: switched off, the millisecond value still counts.
    source.milliseconds += 10;
    source.counter += 12000;
    clock.Tick();
    EXPECT_FALSE(clock.Is_Counter_Usable());
    EXPECT_DOUBLE_EQ(clock.Get_Elapsed(), 0.01);
    EXPECT_DOUBLE_EQ(clock.Get_Time(), 0.0205);
    EXPECT_NE(TestHome::Read_Log().find("Shutting down QPC, difference: 0.002000 > 0.002000\n"), std::string::npos);

    // Even when the two agree again, the counter stays off.
    source.Advance(5);
    source.counter += 300;
    clock.Tick();
    EXPECT_DOUBLE_EQ(clock.Get_Elapsed(), 0.005);
}

TEST(ClockTest, CounterIsOnlyUsedWhenAskedFor)
{
    FakeClockSource source;
    bool prefer_counter = false;
    Clock clock(prefer_counter, source);
    source.milliseconds += 10;
    source.counter += 10700;
    clock.Tick();
    EXPECT_DOUBLE_EQ(clock.Get_Elapsed(), 0.01);

    // The console may switch it at run time.
    prefer_counter = true;
    source.milliseconds += 10;
    source.counter += 10700;
    clock.Tick();
    EXPECT_DOUBLE_EQ(clock.Get_Elapsed(), 0.0107);
}

TEST(ClockTest, NoCounterMeansMillisecondsOnly)
{
    FakeClockSource source;
    source.frequency = 0;
    bool prefer_counter = true;
    Clock clock(prefer_counter, source);
    EXPECT_FALSE(clock.Is_Counter_Usable());
    source.milliseconds += 7;
    clock.Tick();
    EXPECT_DOUBLE_EQ(clock.Get_Elapsed(), 0.007);
    clock.Reset();
    EXPECT_EQ(clock.Get_Time(), 0.0);
}
