#pragma once

#include "engine/audio/AudioControls.h"

#include <cstdint>
#include <deque>
#include <memory>

class Sample;
class SampleReader;

// A voice: plays its queue of samples one after another, each once or
// looping. The game thread controls it; the mixing thread plays it.
class DynamicHandle : public AudioControls
{
public:
    ~DynamicHandle();

    // Appends to the queue; an empty queue starts playing.
    void Enqueue(Sample& sample, bool looping);
    // Stops: empties the queue and ends the current sample.
    void Clear();
    // Empties the queue, keeping the current sample.
    void ClearNexts();
    bool Get_Looping() const;
    // Whether the current sample loops.
    void Set_Looping(bool looping);
    // The sample playing now (as of the last block), or null.
    Sample* Get_Current_Sample() const;
    // Frames of the current sample played (as of the last block).
    uint32_t Get_Position() const;
    // Jumps to the frame at the end of the next block (or when the next
    // sample starts).
    void Set_Position(uint32_t position);
    // Goes at the next block; must not be used by the caller afterwards.
    void Release();
    // Goes by itself once its queue ran dry.
    void AutoRelease();

private:
    friend class Mixer;
    friend class Line;
    explicit DynamicHandle(Mixer& mixer);

    void Enqueue_Locked(Sample& sample, bool looping);
    void Clear_Locked();

    struct Entry
    {
        Sample* sample;
        bool looping;
    };

    // Guarded by the mixer's lock.
    std::deque<Entry> mQueue;
    bool mLooping = false;
    bool mRelease = false;
    bool mAutoRelease = false;
    int64_t mPendingPosition = -1;
    // Raised by Clear: the mixer ends the current sample when the voice's
    // generation falls behind.
    uint32_t mGeneration = 0;
    // Published by the mixer after every block.
    Sample* mCurrentSample = nullptr;
    uint32_t mPosition = 0;

    // The voice: touched by the mixing thread only. It holds one reference
    // on its sample from the moment it took it from the queue.
    struct Voice
    {
        Sample* sample = nullptr;
        std::unique_ptr<SampleReader> reader;
        uint32_t generation = 0;
        bool looping = false;
        int64_t position = 0;
        int64_t pending_position = -1;
        uint32_t fraction = 0;
    };
    Voice mVoice;
};
