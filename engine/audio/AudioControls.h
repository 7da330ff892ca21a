#pragma once

#include "engine/audio/Ramp.h"

class Mixer;

// Volume, frequency and panning (each set at once or ramped over seconds)
// and the play state: what lines and dynamic handles share. The game thread
// changes them through these calls, which take the mixer's lock; the mixing
// thread reads them under the same lock once per block.
class AudioControls
{
public:
    enum State
    {
        PLAYING = 0,
        FADING_TO_STOP = 1,
        FADING_TO_PAUSE = 2,
        PAUSED = 3,
        STOPPED = 4,
    };

    AudioControls(const AudioControls&) = delete;
    AudioControls& operator=(const AudioControls&) = delete;

    // True unless paused (a stopped handle is still "playing").
    bool Is_Playing() const;
    int Get_State() const;
    void Set_Volume(float volume);
    float Get_Volume() const;
    void Set_Frequency(float frequency);
    float Get_Frequency() const;
    void Set_Panning(float panning);
    float Get_Panning() const;
    void Pause();
    void Resume();
    void FadeOutToPause(float seconds);
    void FadeOutToStop(float seconds);
    void FadeIn(float seconds, float volume);
    void MoveVolumeTo(float volume, float seconds);
    void MoveFrequencyTo(float frequency, float seconds);
    void MovePanningTo(float panning, float seconds);

protected:
    AudioControls(Mixer& mixer, int state) : mMixer(mixer), mState(state) {}
    ~AudioControls() = default;

    // Advances the ramps by one block of `dt` seconds and ends fades. Mixer
    // lock held.
    void Step_Ramps(float dt);

    friend class Mixer;
    Mixer& mMixer;
    // Guarded by the mixer's lock.
    Ramp mVolume{1};
    Ramp mFrequency{1};
    Ramp mPanning{0};
    int mState;
};
