#pragma once

#include <cstdint>

class DynamicHandle;
class Line;
class Sample;

// The game's music player: one handle on the music line at a time. Changing
// tunes fades the old handle out on its own (it goes away by itself) while
// the new one plays.
class MusicChannel
{
public:
    explicit MusicChannel(Line& line);
    // Lets the current handle go; the mixer must still exist.
    ~MusicChannel();
    MusicChannel(const MusicChannel&) = delete;
    MusicChannel& operator=(const MusicChannel&) = delete;

    // Stops what plays and queues `sample`.
    void Play_Now(Sample& sample, bool looping);
    // The current tune fades out over `seconds` while `sample` starts at
    // full volume on a fresh handle.
    void Cross_Fade(Sample& sample, bool looping, float seconds);
    // Fades the current handle out (it then goes by itself) and takes a
    // fresh, silent one.
    void Fade_Out_And_Replace(float seconds);
    // Queues after what plays (an intro, then its loop).
    void Enqueue(Sample& sample, bool looping);
    void Stop();
    Sample* Get_Current_Sample() const;
    uint32_t Get_Position() const;
    void Set_Position(uint32_t frames);
    // Lets the current handle go; the channel plays nothing afterwards.
    void Release();

    DynamicHandle* Get_Handle() const { return mHandle; }
    Line& Get_Line() const { return mLine; }

private:
    Line& mLine;
    DynamicHandle* mHandle;
};
