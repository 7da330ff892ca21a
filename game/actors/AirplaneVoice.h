#pragma once

#include <array>
#include <string>

class Line;
class Sample;

// What an airplane says and the noises it makes, on a mixer line of its own
// that follows it across the screen. The record's talk, loading, unloading
// and whistle sounds are spoken in the airplane's voice (the record's pitch
// for its sex); engine noises and the cash register play at their own pitch.
//
// Nothing here is saved: the samples are looked up again after loading.
class AirplaneVoice
{
public:
    enum Sound
    {
        Talk_Happy,
        Talk_Normal,
        Talk_Upset,
        Talk_Mad,
        Cannot,
        Whistle1,
        Whistle2,
        Loading,
        Unloading,
        In,
        Out,
        Landing,
        Going_Out,
        Launching,
        Touching_Land,
        Cash,
        Emergency_In,
        Sound_Count
    };

    AirplaneVoice() = default;
    ~AirplaneVoice();
    AirplaneVoice(const AirplaneVoice&) = delete;
    AirplaneVoice& operator=(const AirplaneVoice&) = delete;

    // Looks the sounds of the airplane type up, for a male or female airplane.
    // Without a resource list (tools, tests) every sound stays silent.
    void Load(int type, bool female);
    void Play(Sound sound);
    // The talk sound of a mood (0 happy .. 3 mad).
    static Sound Talk_Of_Mood(int mood);
    // Panned by where the airplane is: -0.5 at the left edge, +0.5 at the right.
    void Follow(float x, float screen_width);

    // The resource id a sound is looked up under ("" when the record has none).
    const std::string& Get_Id(Sound sound) const { return mIds[sound]; }

private:
    static bool Is_Voice(Sound sound);
    Line* Get_Line();

    std::array<std::string, Sound_Count> mIds{};
    std::array<Sample*, Sound_Count> mSamples{};
    float mPitch = 1.0f;
    Line* mLine = nullptr;
};
