/*
 * Replays a recording frame by frame: Next_Frame advances mFrame and resets mEvent, and Poll
 * copies the events of frame mFrame - 1 in order.
 */
#include "engine/input/ReplayInputSource.h"

bool ReplayInputSource::Next_Frame(double& step)
{
    if (mFrame >= mRecording.frames.size())
        return false;
    step = mRecording.frames[mFrame].step;
    ++mFrame;
    mEvent = 0;
    return true;
}

bool ReplayInputSource::Poll(InputEvent& event)
{
    if (mFrame == 0)
        return false;
    const auto& events = mRecording.frames[mFrame - 1].events;
    if (mEvent >= events.size())
        return false;
    event = events[mEvent++];
    return true;
}
