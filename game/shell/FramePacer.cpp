/*
 * Piles up clock time between frames and signals when a frame is due. It then hands out that time
 * as a scaled, capped step. Start resets the clock before the first Tick.
 */
#include "game/shell/FramePacer.h"
#include "engine/core/Clock.h"

#include <algorithm>

void FramePacer::Start()
{
    mClock.Reset();
    mPending = 0;
    mRunningTime = 0;
}

bool FramePacer::Tick(float max_frame_rate)
{
    mClock.Tick();
    mPending += mClock.Get_Elapsed();
    mRunningTime += mClock.Get_Elapsed();
    return mPending >= 1.0f / max_frame_rate;
}

double FramePacer::Take_Step(float game_speed, float min_frame_rate)
{
    // For example, 0.05 s pending at game speed 2 with MinFrameRate 10 gives min(0.1, 0.1) = 0.1.
    double step = std::min(mPending * game_speed, 1.0 / min_frame_rate);
    mPending = 0;
    return step;
}

unsigned FramePacer::Wait_Milliseconds(float micro_sleep)
{
    return micro_sleep > 0 ? static_cast<unsigned>(micro_sleep * 1000.0f) : 0u;
}
