#pragma once

#include <cstdint>

// What a clock reads: a wrapping 32-bit millisecond timer and a
// high-resolution counter. The game reads the machine's; tests feed their own.
class ClockSource
{
public:
    virtual ~ClockSource() = default;
    virtual uint32_t Milliseconds() = 0;
    virtual int64_t Counter() = 0;
    virtual double Counter_Frequency() = 0; // 0: no counter
    virtual unsigned Timer_Period() = 0;    // milliseconds
};

// The machine's clocks.
ClockSource& System_Clock_Source();

// A frame clock in seconds. Each owner ticks its own clock once per frame.
// Times come from the millisecond timer; the high-resolution counter is read
// alongside and trusted only while both agree (and only when the game asks
// for it through `Clock::PerformanceCounter`).
class Clock
{
public:
    // `prefer_counter` is read at every tick: the console may change it.
    explicit Clock(const bool& prefer_counter, ClockSource& source = System_Clock_Source());
    ~Clock();
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;

    void Reset();
    void Tick();

    double Get_Elapsed() const { return mElapsed; }
    double Get_Time() const { return mTotalTime; }
    bool Is_Counter_Usable() const { return mCounterUsable; }

private:
    ClockSource& mSource;
    const bool& mPreferCounter;
    double mTotalTime = 0;
    double mElapsed = 0;
    uint32_t mLastMilliseconds = 0;
    unsigned mTimerPeriod = 1;
    bool mCounterUsable = false;
    double mCounterFrequency = 0;
    int64_t mLastCounter = 0;
};
