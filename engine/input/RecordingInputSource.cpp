#include "engine/input/RecordingInputSource.h"

#include "engine/input/InputRecordingWriter.h"

void RecordingInputSource::Capture(double step)
{
    mWriter.Begin_Frame(step);
    // Events captured but never polled (a frame the game skipped) were
    // recorded under the frame before; they stay first in line.
    if (!mInner)
        return;
    InputEvent event;
    while (mInner->Poll(event)) {
        mWriter.Add_Event(event);
        mCaptured.push_back(std::move(event));
    }
}

bool RecordingInputSource::Poll(InputEvent& event)
{
    if (mCaptured.empty())
        return false;
    event = std::move(mCaptured.front());
    mCaptured.pop_front();
    return true;
}
