#pragma once

// The level's clock in level time: how long it has run, how long it may run,
// and, once the time is over, how long the level has gone on since (the
// airplanes still on the field must be served before it can end).
struct LevelClock
{
    float mElapsed = 0.0f;
    float mTotal = 0.0f;
    bool mTimeOver = false;
    float mSinceTimeOver = 0.0f;

    // The share of the level time still left, 1 at the start, 0 once over.
    float Fraction_Left() const
    {
        if (mTimeOver || mTotal <= 0.0f)
            return 0.0f;
        const float left = (mTotal - mElapsed) / mTotal;
        return left < 0.0f ? 0.0f : (left > 1.0f ? 1.0f : left);
    }
};
