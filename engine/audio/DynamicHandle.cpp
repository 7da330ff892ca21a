/*
 * The game-thread side of a voice. Each public call takes the mixer's lock and only edits the
 * queue or flags, which the mixing thread reads at its next block. Every queued entry holds one
 * reference taken through the mixer, and that reference is dropped here when the queue is emptied.
 */
#include "engine/audio/DynamicHandle.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/Sample.h"

#include <mutex>

// The handle starts STOPPED; the first Enqueue into an empty queue switches it to PLAYING.
DynamicHandle::DynamicHandle(Mixer& mixer) : AudioControls(mixer, STOPPED) {}

DynamicHandle::~DynamicHandle() = default;

void DynamicHandle::Enqueue(Sample& sample, bool looping)
{
    std::lock_guard lock(mMixer.mLock);
    Enqueue_Locked(sample, looping);
}

void DynamicHandle::Enqueue_Locked(Sample& sample, bool looping)
{
    // Only an empty queue sets PLAYING, so appending to a busy queue leaves a pause or fade as it
    // is.
    if (mQueue.empty())
        mState = PLAYING;
    mQueue.push_back({&sample, looping});
    mMixer.Reference_Sample(sample);
}

void DynamicHandle::Clear()
{
    std::lock_guard lock(mMixer.mLock);
    Clear_Locked();
}

void DynamicHandle::Clear_Locked()
{
    mState = STOPPED;
    for (const Entry& entry : mQueue)
        mMixer.Unreference_Sample(*entry.sample);
    mQueue.clear();
    // Raising the generation makes the mixer drop the current sample as well; ClearNexts does not
    // raise it, so the sample playing now goes on.
    ++mGeneration;
}

void DynamicHandle::ClearNexts()
{
    std::lock_guard lock(mMixer.mLock);
    for (const Entry& entry : mQueue)
        mMixer.Unreference_Sample(*entry.sample);
    mQueue.clear();
}

bool DynamicHandle::Get_Looping() const
{
    std::lock_guard lock(mMixer.mLock);
    return mLooping;
}

void DynamicHandle::Set_Looping(bool looping)
{
    std::lock_guard lock(mMixer.mLock);
    mLooping = looping;
}

Sample* DynamicHandle::Get_Current_Sample() const
{
    std::lock_guard lock(mMixer.mLock);
    return mCurrentSample;
}

uint32_t DynamicHandle::Get_Position() const
{
    std::lock_guard lock(mMixer.mLock);
    return mPosition;
}

void DynamicHandle::Set_Position(uint32_t position)
{
    std::lock_guard lock(mMixer.mLock);
    // The value is only stored as pending; Get_Position reflects the jump once a block has applied
    // it.
    mPendingPosition = position;
}

void DynamicHandle::Release()
{
    std::lock_guard lock(mMixer.mLock);
    mRelease = true;
}

void DynamicHandle::AutoRelease()
{
    std::lock_guard lock(mMixer.mLock);
    mAutoRelease = true;
}
