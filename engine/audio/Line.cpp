/*
 * The game-thread side of a bus. New handles and sub-lines are built without the lock, then
 * appended under it to pending lists that the mixing thread adopts. Clear walks the whole tree
 * below with the lock taken once, and Release only marks the line for the mixer to delete.
 */
#include "engine/audio/Line.h"
#include "engine/audio/DynamicHandle.h"
#include "engine/audio/Mixer.h"

#include <mutex>

Line::Line(Mixer& mixer) : AudioControls(mixer, PLAYING) {}

Line::~Line() = default;

void Line::Play(Sample& sample, float volume, float frequency, float panning)
{
    // DynamicHandle's constructor is private and Line is its friend, which is why plain new is
    // used here.
    std::unique_ptr<DynamicHandle> handle(new DynamicHandle(mMixer));
    handle->mVolume.Set(volume);
    handle->mFrequency.Set(frequency);
    handle->mPanning.Set(panning);
    // These fields are set before locking because the handle is not yet reachable by the mixer.
    handle->mAutoRelease = true;
    std::lock_guard lock(mMixer.mLock);
    // Enqueue_Locked also sets PLAYING and takes the sample reference.
    handle->Enqueue_Locked(sample, false);
    mPendingHandles.push_back(std::move(handle));
}

DynamicHandle& Line::Create_DynamicHandle()
{
    std::unique_ptr<DynamicHandle> handle(new DynamicHandle(mMixer));
    // The reference stays valid after the move, since the unique_ptr keeps the object at the same
    // address until the mixer deletes it.
    DynamicHandle& result = *handle;
    std::lock_guard lock(mMixer.mLock);
    mPendingHandles.push_back(std::move(handle));
    return result;
}

Line& Line::Create_Line()
{
    std::unique_ptr<Line> line(new Line(mMixer));
    Line& result = *line;
    std::lock_guard lock(mMixer.mLock);
    mPendingLines.push_back(std::move(line));
    return result;
}

void Line::Clear()
{
    std::lock_guard lock(mMixer.mLock);
    Clear_Locked();
}

void Line::Clear_Locked()
{
    // Pending entries are cleared too, so a handle made or played just before Clear never starts.
    for (auto* handles : {&mHandles, &mPendingHandles})
        for (auto& handle : *handles)
            handle->Clear_Locked();
    for (auto* lines : {&mLines, &mPendingLines})
        for (auto& line : *lines)
            line->Clear_Locked();
}

void Line::Set_Muted(bool muted)
{
    std::lock_guard lock(mMixer.mLock);
    mMuted = muted;
}

bool Line::Get_Muted() const
{
    std::lock_guard lock(mMixer.mLock);
    return mMuted;
}

void Line::Release()
{
    std::lock_guard lock(mMixer.mLock);
    mReleased = true;
}
