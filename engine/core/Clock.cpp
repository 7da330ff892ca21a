/*
 * Implements the frame clock over a ClockSource, by default one backed by the platform's timers.
 * Construction reads the timer period and counter frequency once and starts from the current
 * readings. Each Tick measures the time since the last tick on both clocks. It drops the counter
 * for good once they disagree, and adds the chosen elapsed time to the total.
 */
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/platform/os/Os.h"

#include <cmath>

namespace {

class SystemClockSource final : public ClockSource
{
public:
    uint32_t Milliseconds() override { return Platform::Milliseconds(); }
    int64_t Counter() override { return Platform::Performance_Counter(); }
    double Counter_Frequency() override { return Platform::Performance_Frequency(); }
    unsigned Timer_Period() override { return Platform::Timer_Period(); }
};

} // namespace

ClockSource& System_Clock_Source()
{
    static SystemClockSource source;
    return source;
}

Clock::Clock(const bool& prefer_counter, ClockSource& source)
    : mSource(source), mPreferCounter(prefer_counter)
{
    mTimerPeriod = mSource.Timer_Period();
    Log::Get().Printf("Setting minimal clock period to %d\n", static_cast<int>(mTimerPeriod));
    mCounterFrequency = mSource.Counter_Frequency();
    // A frequency of 0 means that there is no counter, so it is never read.
    mCounterUsable = mCounterFrequency != 0;
    Log::Get().Printf("Performance Counter available: %s at %f Hz \n", mCounterUsable ? "True" : "False", mCounterFrequency);
    Reset();
}

Clock::~Clock()
{
    Log::Get().Print("Destroying clock\n");
}

void Clock::Reset()
{
    mTotalTime = 0;
    mElapsed = 0;
    mLastMilliseconds = mSource.Milliseconds();
    if (mCounterUsable)
        mLastCounter = mSource.Counter();
}

void Clock::Tick()
{
    uint32_t now = mSource.Milliseconds();
    // Unsigned difference: correct across the 32-bit wrap-around.
    mElapsed = static_cast<uint32_t>(now - mLastMilliseconds) * 0.001;
    mLastMilliseconds = now;

    if (mCounterUsable) {
        int64_t counter = mSource.Counter();
        double counter_seconds = static_cast<double>(counter - mLastCounter) / mCounterFrequency;
        mLastCounter = counter;
        // Twice the timer period: beyond that the two clocks truly disagree
        // and the counter (which drifts on some machines) is given up.
        double tolerance = mTimerPeriod / 500.0;
        // With a 1 ms period the tolerance is 0.002 s, so a 3 ms gap between the two clocks
        // disables the counter.
        double difference = std::fabs(counter_seconds - mElapsed);
        if (!(difference < tolerance)) {
            Log::Get().Printf("Shutting down QPC, difference: %f > %f\n", difference, tolerance);
            mCounterUsable = false;
        } else if (mPreferCounter) {
            // mPreferCounter is a reference, so a console change takes effect at the next tick.
            mElapsed = counter_seconds;
        }
    }
    mTotalTime += mElapsed;
}
