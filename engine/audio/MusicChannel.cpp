/*
 * Keeps one handle on the music line; a handle being replaced is left to fade and end by itself,
 * so the channel only ever drops its pointer. Play_Now, Enqueue and Cross_Fade make a fresh handle
 * after Release.
 */
#include "engine/audio/MusicChannel.h"
#include "engine/audio/DynamicHandle.h"
#include "engine/audio/Line.h"

MusicChannel::MusicChannel(Line& line) : mLine(line), mHandle(&line.Create_DynamicHandle()) {}

MusicChannel::~MusicChannel()
{
    Release();
}

void MusicChannel::Play_Now(Sample& sample, bool looping)
{
    if (!mHandle)
        mHandle = &mLine.Create_DynamicHandle();
    mHandle->Clear();
    mHandle->Enqueue(sample, looping);
}

void MusicChannel::Cross_Fade(Sample& sample, bool looping, float seconds)
{
    Fade_Out_And_Replace(seconds);
    // The fresh handle is resumed and ramped to volume 1 over the same time the old one fades.
    mHandle->Resume();
    mHandle->MoveVolumeTo(1, seconds);
    mHandle->Enqueue(sample, looping);
}

void MusicChannel::Fade_Out_And_Replace(float seconds)
{
    if (mHandle) {
        // Its queued tunes are dropped, so the fading handle does not move on to them.
        mHandle->ClearNexts();
        mHandle->FadeOutToStop(seconds);
        mHandle->AutoRelease();
    }
    mHandle = &mLine.Create_DynamicHandle();
}

void MusicChannel::Enqueue(Sample& sample, bool looping)
{
    if (!mHandle)
        mHandle = &mLine.Create_DynamicHandle();
    mHandle->Enqueue(sample, looping);
}

void MusicChannel::Stop()
{
    if (mHandle)
        mHandle->Clear();
}

Sample* MusicChannel::Get_Current_Sample() const
{
    return mHandle ? mHandle->Get_Current_Sample() : nullptr;
}

uint32_t MusicChannel::Get_Position() const
{
    return mHandle ? mHandle->Get_Position() : 0;
}

void MusicChannel::Set_Position(uint32_t frames)
{
    if (mHandle)
        mHandle->Set_Position(frames);
}

void MusicChannel::Release()
{
    if (mHandle)
        mHandle->Release();
    // Cleared so later calls never reach the released handle.
    mHandle = nullptr;
}
