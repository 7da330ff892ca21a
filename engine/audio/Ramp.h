#pragma once

// A value moving at a fixed rate per second for a number of seconds.
struct Ramp
{
    float value;
    float rate = 0;
    float remaining = 0;

    // Jumps to `target` and stops moving.
    void Set(float target)
    {
        value = target;
        rate = 0;
        remaining = 0;
    }
    // Starts moving towards `target`, reaching it in `seconds`; does nothing
    // unless seconds > 0.
    void Move_To(float target, float seconds)
    {
        if (seconds <= 0)
            return;
        rate = (target - value) / seconds;
        remaining = seconds;
    }
    void Step(float dt)
    {
        if (remaining <= 0)
            return;
        const float step = dt < remaining ? dt : remaining;
        remaining -= step;
        value += rate * step;
    }
};
