#pragma once

#include "engine/audio/AudioControls.h"

#include <memory>
#include <vector>

class DynamicHandle;
class Sample;

// A mixing bus: its volume, frequency and panning apply to every line and
// handle below it; pausing it holds everything below. Lines and handles
// are made by the game thread and deleted by the mixer after their Release.
class Line : public AudioControls
{
public:
    ~Line();

    // Fires `sample` once on a new handle of this line, which goes away by
    // itself when done.
    void Play(Sample& sample, float volume, float frequency, float panning);
    DynamicHandle& Create_DynamicHandle();
    Line& Create_Line();
    // Stops every handle of this line and of all lines below it.
    void Clear();
    void Set_Muted(bool muted);
    bool Get_Muted() const;
    // The line and everything below it go at the next block; neither may be
    // used by the caller afterwards.
    void Release();

private:
    friend class Mixer;
    explicit Line(Mixer& mixer);
    void Clear_Locked();

    // Guarded by the mixer's lock. New lines and handles wait in the pending
    // lists until the mixing thread takes them in at the start of a block.
    std::vector<std::unique_ptr<Line>> mLines;
    std::vector<std::unique_ptr<Line>> mPendingLines;
    std::vector<std::unique_ptr<DynamicHandle>> mHandles;
    std::vector<std::unique_ptr<DynamicHandle>> mPendingHandles;
    bool mReleased = false;
    bool mMuted = false;
};
