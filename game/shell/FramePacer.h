#pragma once

class Clock;

// Turns clock ticks into frame steps. Time piles up between frames; a frame
// runs once at least 1 / MaxFrameRate seconds have piled up, and its step is
// the piled-up time times GameSpeed, capped at 1 / MinFrameRate so that a
// long stall slows the game down instead of making it jump.
class FramePacer
{
public:
    explicit FramePacer(Clock& clock) : mClock(clock) {}

    // Starts over: resets the clock, nothing pending.
    void Start();
    // Ticks the clock; true when enough time has piled up for a frame.
    bool Tick(float max_frame_rate);
    // The developer's fast-forward key.
    void Fast_Forward() { mPending *= 6; }
    // The step for this frame; the pile is emptied.
    double Take_Step(float game_speed, float min_frame_rate);

    // Whole milliseconds to sleep while waiting (nothing for negative values).
    static unsigned Wait_Milliseconds(float micro_sleep);

    double Get_Pending() const { return mPending; }
    double Get_Running_Time() const { return mRunningTime; }

private:
    Clock& mClock;
    double mPending = 0;
    double mRunningTime = 0;
};
