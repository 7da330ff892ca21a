/*
 * Tests FramePacer against a Clock whose milliseconds come from a stepped source, so time moves
 * only when a test adds to it. Tick says whether a frame is due under a frame-rate ceiling.
 * Take_Step then turns the pending time into a game step, multiplied by the game speed and capped
 * at one period of the minimum frame rate.
 */
#include "engine/core/Clock.h"
#include "game/shell/FramePacer.h"

#include <gtest/gtest.h>

namespace {

// Counter() returns 0 and the fixture passes prefer_counter false, so the clock goes by
// Milliseconds() alone.
class SteppedClockSource : public ClockSource
{
public:
    uint32_t Milliseconds() override { return now; }
    int64_t Counter() override { return 0; }
    double Counter_Frequency() override { return 0; }
    unsigned Timer_Period() override { return 1; }
    uint32_t now = 5000;
};

class FramePacerTest : public testing::Test
{
protected:
    // Advances the clock by `ms` and ticks once.
    bool Tick_After(uint32_t ms, float max_frame_rate = 100)
    {
        source.now += ms;
        return pacer.Tick(max_frame_rate);
    }

    SteppedClockSource source;
    bool prefer_counter = false;
    Clock clock{prefer_counter, source};
    FramePacer pacer{clock};
};

} // namespace

TEST_F(FramePacerTest, AtMostOneFramePerMaxFrameRatePeriod)
{
    pacer.Start();
    int frames = 0;
    // One second of 1 ms ticks at MaxFrameRate 100.
    for (int ms = 0; ms < 1000; ++ms)
        if (Tick_After(1)) {
            ++frames;
            // At a ceiling of 100 frames a second a frame is due every 10 ms, so every step is
            // 0.01 s and 1000 ticks of 1 ms give 100 frames.
            EXPECT_NEAR(pacer.Take_Step(1.0f, 5.0f), 0.01, 1e-9);
        }
    EXPECT_EQ(frames, 100);
    EXPECT_NEAR(pacer.Get_Running_Time(), 1.0, 1e-9);
}

TEST_F(FramePacerTest, StepIsScaledThenCapped)
{
    struct Case
    {
        uint32_t stall_ms;
        float game_speed;
        float min_frame_rate;
        double step;
    };
    // Each step is min(stall × game_speed, 1 / min_frame_rate). For example, 150 ms × 2 = 0.3 is
    // capped to 1 / 5 = 0.2, while 150 ms × 0.5 = 0.075 stays under the cap, and 500 ms at a floor
    // of 10 frames is capped to 0.1.
    const Case cases[] = {
        {2000, 1.0f, 5.0f, 0.2},   // a long stall slows the game instead of jumping
        {50, 2.0f, 5.0f, 0.1},     // GameSpeed doubles the step
        {150, 2.0f, 5.0f, 0.2},    // the cap applies after the multiplication
        {150, 0.5f, 5.0f, 0.075},
        {500, 1.0f, 10.0f, 0.1},
    };
    for (const Case& c : cases) {
        pacer.Start();
        ASSERT_TRUE(Tick_After(c.stall_ms));
        EXPECT_NEAR(pacer.Take_Step(c.game_speed, c.min_frame_rate), c.step, 1e-6) << c.stall_ms;
        // Taking the step uses up all the pending time, so the next case starts from zero.
        EXPECT_EQ(pacer.Get_Pending(), 0.0);
    }
}

TEST_F(FramePacerTest, FastForwardMultipliesThePendingTime)
{
    pacer.Start();
    ASSERT_TRUE(Tick_After(20));
    pacer.Fast_Forward();
    // The 20 ms pending before Fast_Forward comes out as a 0.12 s step, six times as long.
    EXPECT_NEAR(pacer.Take_Step(1.0f, 5.0f), 0.12, 1e-9);
}

TEST(FramePacerWaitTest, SleepsWholeMilliseconds)
{
    // Whole milliseconds are taken by dropping the fraction, so 2.9 ms sleeps 2, and a negative
    // wait sleeps none.
    EXPECT_EQ(FramePacer::Wait_Milliseconds(0.001f), 1u);
    EXPECT_EQ(FramePacer::Wait_Milliseconds(0.0029f), 2u);
    EXPECT_EQ(FramePacer::Wait_Milliseconds(-1.0f), 0u);
}
