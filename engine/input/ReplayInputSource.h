#pragma once

#include "engine/input/InputRecording.h"
#include "engine/input/InputSource.h"

#include <cstddef>

// Gives back a recording frame by frame: the frame loop asks for the next
// frame's step, then the game polls that frame's events.
class ReplayInputSource : public InputSource
{
public:
    explicit ReplayInputSource(InputRecording recording) : mRecording(std::move(recording)) {}

    // Moves on to the next frame; false after the last one.
    bool Next_Frame(double& step);
    bool Poll(InputEvent& event) override;

    const InputRecording& Get_Recording() const { return mRecording; }
    // Frames given so far.
    size_t Get_Frame() const { return mFrame; }

private:
    InputRecording mRecording;
    size_t mFrame = 0; // the next frame to give
    size_t mEvent = 0; // the next event of the current frame
};
