#pragma once

#include "engine/input/InputSource.h"

#include <deque>

class InputRecordingWriter;

// Stands in front of another source (the window's, a built-in player's) and
// writes down everything it gives. Once per frame, before the game polls,
// Capture takes all the other source has and records it under that frame;
// the game then polls the same events from here. Taking them first matters
// for the window's source, whose unread events are thrown away whenever
// another source is installed.
class RecordingInputSource : public InputSource
{
public:
    explicit RecordingInputSource(InputRecordingWriter& writer) : mWriter(writer) {}

    // The source being recorded; null records nothing.
    void Set_Inner(InputSource* inner) { mInner = inner; }
    InputSource* Get_Inner() const { return mInner; }

    // Begins a frame of `step` seconds in the recording with every event the
    // inner source has now.
    void Capture(double step);
    bool Poll(InputEvent& event) override;

private:
    InputRecordingWriter& mWriter;
    InputSource* mInner = nullptr;
    std::deque<InputEvent> mCaptured;
};
