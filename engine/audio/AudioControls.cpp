/*
 * Every accessor and command takes the mixer's lock, so the game thread's changes never interleave
 * with the mixing thread's reads once per block. Setters and Move_To calls only record targets in
 * the three ramps. Step_Ramps is called by the mixer with that lock already held; it advances the
 * ramps and turns a finished fade into its end state. Pause, resume and both fades share the one
 * state field, so the latest call wins over an earlier one.
 */
#include "engine/audio/AudioControls.h"
#include "engine/audio/Mixer.h"

#include <mutex>

bool AudioControls::Is_Playing() const
{
    std::lock_guard lock(mMixer.mLock);
    // STOPPED and both fading states all count as playing here; only PAUSED gives false.
    return mState != PAUSED;
}

int AudioControls::Get_State() const
{
    std::lock_guard lock(mMixer.mLock);
    return mState;
}

void AudioControls::Set_Volume(float volume)
{
    std::lock_guard lock(mMixer.mLock);
    mVolume.Set(volume);
}

float AudioControls::Get_Volume() const
{
    std::lock_guard lock(mMixer.mLock);
    return mVolume.value;
}

void AudioControls::Set_Frequency(float frequency)
{
    std::lock_guard lock(mMixer.mLock);
    mFrequency.Set(frequency);
}

float AudioControls::Get_Frequency() const
{
    std::lock_guard lock(mMixer.mLock);
    return mFrequency.value;
}

void AudioControls::Set_Panning(float panning)
{
    std::lock_guard lock(mMixer.mLock);
    mPanning.Set(panning);
}

float AudioControls::Get_Panning() const
{
    std::lock_guard lock(mMixer.mLock);
    return mPanning.value;
}

void AudioControls::Pause()
{
    std::lock_guard lock(mMixer.mLock);
    mState = PAUSED;
}

void AudioControls::Resume()
{
    std::lock_guard lock(mMixer.mLock);
    mState = PLAYING;
}

void AudioControls::FadeOutToPause(float seconds)
{
    std::lock_guard lock(mMixer.mLock);
    mState = FADING_TO_PAUSE;
    // The volume heads for zero; Step_Ramps switches the state to PAUSED once the ramp's remaining
    // time reaches zero.
    mVolume.Move_To(0, seconds);
}

void AudioControls::FadeOutToStop(float seconds)
{
    std::lock_guard lock(mMixer.mLock);
    mState = FADING_TO_STOP;
    mVolume.Move_To(0, seconds);
}

void AudioControls::FadeIn(float seconds, float volume)
{
    std::lock_guard lock(mMixer.mLock);
    // Setting PLAYING at once also cancels a fade-out in progress, so Step_Ramps will not end this
    // sound when the new ramp finishes.
    mState = PLAYING;
    mVolume.Move_To(volume, seconds);
}

void AudioControls::MoveVolumeTo(float volume, float seconds)
{
    std::lock_guard lock(mMixer.mLock);
    mVolume.Move_To(volume, seconds);
}

void AudioControls::MoveFrequencyTo(float frequency, float seconds)
{
    std::lock_guard lock(mMixer.mLock);
    mFrequency.Move_To(frequency, seconds);
}

void AudioControls::MovePanningTo(float panning, float seconds)
{
    std::lock_guard lock(mMixer.mLock);
    mPanning.Move_To(panning, seconds);
}

void AudioControls::Step_Ramps(float dt)
{
    // Paused or stopped controls keep their ramps frozen, so after Resume a ramp continues from
    // where it was held.
    if (mState == PAUSED || mState == STOPPED)
        return;
    mVolume.Step(dt);
    mFrequency.Step(dt);
    mPanning.Step(dt);
    // A fade ends on the first block in which the volume ramp has no time left; a PLAYING state is
    // left as it is.
    if (mVolume.remaining <= 0) {
        if (mState == FADING_TO_STOP)
            mState = STOPPED;
        else if (mState == FADING_TO_PAUSE)
            mState = PAUSED;
    }
}
