#pragma once

#include "engine/core/math/Vector2.h"

class Archive;

// The face of an airplane: eyes that blink and look around, a mouth and
// eyebrows that show its mood, and the short mouth animations it plays when
// it is pleased, talks or whistles.
//
// Mouth frames run from delighted to furious: 0 grin, 1 smile, 2 upset,
// 3 frown, 4 gritted teeth; 5..17 are animation frames, again from happy to
// angry.
class AirplaneFace
{
public:
    enum Animation
    {
        No_Animation = -1,
        Happy = 0, // patience refilled
        Talk_Happy,
        Talk_Normal,
        Talk_Upset,
        Talk_Mad,
        Whistle,
        Animation_Count
    };

    static constexpr int Mouth_Frames = 18;

    // Blinks, mouth and eyebrows for one frame, by the mood (0 happy .. 3 mad).
    void Update(float seconds, int mood);
    // During a wash, by the seconds into it: the eyes shut tight, then
    // blink, then open with a shine.
    void Update_Washing(float wash_time);
    void Start(Animation animation);
    bool Is_Animating() const { return mAnimation != No_Animation; }

    bool Are_Eyes_Closed() const;
    int Get_Mouth_Frame() const { return mMouthFrame; }
    float Get_Eyebrow_Angle() const { return mEyebrowAngle; }
    // -1..1 on each axis: the record's Movement scales it.
    const Vector2f& Get_Pupils() const { return mPupils; }
    float Get_Shine() const { return mShine; }
    float Get_Blink_Timer() const { return mBlinkTimer; }

    static int Mouth_Of_Mood(int mood);
    static float Eyebrows_Of_Mood(int mood);

    void Serialize(Archive& archive);

private:
    void Update_Blink(float seconds);
    void Update_Mouth(float seconds, int mood);
    void Update_Eyebrows(float seconds, int mood);
    void Update_Pupils(float seconds);

    float mBlinkTimer = 1.0f;
    int mMouthFrame = 0;
    int mAnimation = No_Animation;
    float mAnimationTime = 0.0f;
    float mEyebrowAngle = 0.0f;
    Vector2f mPupils;
    Vector2f mPupilTarget;
    float mPupilTimer = 0.0f;
    float mShine = 0.0f;
};
