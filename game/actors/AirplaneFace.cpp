/*
 * Animates an airplane's face over time. Update runs the blink, mouth, eyebrow and pupil steps in
 * turn, and each keeps its own timer, angle or position in the members. Update_Washing takes over
 * the blink timer and the shine by the wash clock. Start sets a mouth animation, which
 * Update_Mouth plays frame by frame from the Animations table until it runs out; after that the
 * mood picks the mouth again. Serialize writes the same state and, on loading, range-checks it
 * before the updates use it.
 */
#include "game/actors/AirplaneFace.h"

#include "engine/core/archive/Archive.h"
#include "engine/core/archive/ArchiveChecks.h"
#include "engine/core/archive/ArchiveMath.h"
#include "engine/core/math/Random.h"
#include "game/actors/S_AirplaneTuning.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

// Each animation is a short run of mouth frames shown at a fixed pace.
constexpr float Animation_Frame_Time = 0.12f;
// Indexed by the Animation value; each frame lasts Animation_Frame_Time, so Talk_Happy's five
// frames last 0.6 s and Whistle's eight last 0.96 s.
const std::array<std::vector<int>, AirplaneFace::Animation_Count> Animations = {{
    {7, 5, 6, 5, 6, 7},       // happy: laughing and grinning
    {9, 10, 9, 10, 7},        // talking, pleased
    {9, 10, 9, 10, 12},       // talking
    {13, 14, 15, 14, 15},     // complaining
    {16, 17, 16, 17, 16, 17}, // shouting
    {11, 11, 11, 11, 11, 11, 11, 11}, // whistling
}};

// How the eyes wander: a new spot every one to three seconds, reached
// quickly.
constexpr float Pupil_Speed = 4.0f;

// The longest animation lasts about a second; a saved time far beyond
// that is damage.
constexpr float Max_Animation_Time = 3600.0f;

} // namespace

void AirplaneFace::Update(float seconds, int mood)
{
    Update_Blink(seconds);
    Update_Mouth(seconds, mood);
    Update_Eyebrows(seconds, mood);
    Update_Pupils(seconds);
}

void AirplaneFace::Update_Washing(float t)
{
    // Shine is cleared on every call and only the 7..7.5 s window sets it, from 2 at 7 s down to
    // 1.5 at 7.25 s; outside 1..7.5 s the blink timer is left as Update_Blink had it.
    mShine = 0.0f;
    // A blink timer of 0 lies below the tuning's blinking time whenever that is positive, so
    // Are_Eyes_Closed reports the eyes shut.
    if (t >= 1.0f && t < 5.0f)
        mBlinkTimer = 0.0f; // soap in the eyes
    else if (t >= 5.0f && t < 7.0f)
        mBlinkTimer = std::fmod(t, 0.25f) < 0.125f ? 0.0f : 1.0f; // four blinks a second
    else if (t >= 7.0f && t < 7.5f) {
        // max keeps any longer countdown already running, so the eyes get at least 1 s before the
        // next blink.
        mBlinkTimer = std::max(mBlinkTimer, 1.0f);
        mShine = 2.0f * (8.0f - t);
    }
}

void AirplaneFace::Start(Animation animation)
{
    mAnimation = animation;
    // Restarting at 0 makes Update_Mouth show the first frame, even if another animation was
    // partway through.
    mAnimationTime = 0.0f;
}

bool AirplaneFace::Are_Eyes_Closed() const
{
    // mBlinkTimer counts down to 0 and is then refilled, so the eyes are shut during the last
    // mBlinkingTime seconds of each countdown.
    return mBlinkTimer < S_AirplaneTuning::Get_Instance()->mBlinkingTime.value;
}

int AirplaneFace::Mouth_Of_Mood(int mood)
{
    static constexpr int mouths[] = {0, 1, 2, 4};
    // Mood is clamped to 0..3, so anything above 3 acts as 3 and gives frame 4; frame 3 is never
    // picked by mood.
    return mouths[std::clamp(mood, 0, 3)];
}

float AirplaneFace::Eyebrows_Of_Mood(int mood)
{
    static constexpr float angles[] = {0.0f, 0.0f, 10.0f, 25.0f};
    // Degrees: moods 0 and 1 keep the brows level, mood 2 tilts them 10 and mood 3 or more 25.
    return angles[std::clamp(mood, 0, 3)];
}

void AirplaneFace::Update_Blink(float seconds)
{
    mBlinkTimer -= seconds;
    if (mBlinkTimer >= 0.0f)
        return;
    const S_AirplaneTuning& tuning = *S_AirplaneTuning::Get_Instance();
    const float shortest = tuning.mMinBlinkTime.value;
    // The new countdown is the minimum plus Random of the spread; the spread is clamped at 0, so a
    // maximum below the minimum gives a fixed interval.
    mBlinkTimer = shortest + Random(std::max(0.0f, tuning.mMaxBlinkTime.value - shortest));
}

void AirplaneFace::Update_Mouth(float seconds, int mood)
{
    if (mAnimation != No_Animation) {
        const std::vector<int>& frames = Animations[static_cast<size_t>(mAnimation)];
        // The index comes from the time before this call's seconds are added, so the first update
        // after Start shows frame 0; at 0.30 s the index is 2.
        const size_t frame = static_cast<size_t>(mAnimationTime / Animation_Frame_Time);
        mAnimationTime += seconds;
        if (frame < frames.size()) {
            mMouthFrame = frames[frame];
            return;
        }
        // Past the last frame, which for a five-frame run is index 5, reached at 0.6 s, the
        // animation ends and the mood's mouth is shown in this same call.
        mAnimation = No_Animation;
    }
    mMouthFrame = Mouth_Of_Mood(mood);
}

void AirplaneFace::Update_Eyebrows(float seconds, int mood)
{
    const float target = Eyebrows_Of_Mood(mood);
    const float step = S_AirplaneTuning::Get_Instance()->mEyebrowsSpeed.value * seconds;
    // The angle moves toward the mood's target by at most one step and stops on it, so a step of 4
    // from 23 toward 25 ends at 25.
    if (mEyebrowAngle < target)
        mEyebrowAngle = std::min(target, mEyebrowAngle + step);
    else
        mEyebrowAngle = std::max(target, mEyebrowAngle - step);
}

void AirplaneFace::Update_Pupils(float seconds)
{
    mPupilTimer -= seconds;
    if (mPupilTimer < 0.0f) {
        // A new target comes after 1 s plus Random(2). It is drawn in the square -1..1 and pulled
        // back onto the unit circle, so the look stays inside a disc.
        mPupilTimer = 1.0f + Random(2.0f);
        mPupilTarget = Vector2f(Random(2.0f) - 1.0f, Random(2.0f) - 1.0f);
        if (mPupilTarget.Length() > 1.0f)
            mPupilTarget.Normalize();
    }
    const Vector2f way = mPupilTarget - mPupils;
    const float step = Pupil_Speed * seconds;
    // Moves in a straight line at Pupil_Speed units a second and lands exactly on the target once
    // within one step; 0.1 s moves 0.4, so crossing the disc takes 0.5 s.
    mPupils = way.Length() <= step ? mPupilTarget : mPupils + way * (step / way.Length());
}

void AirplaneFace::Serialize(Archive& archive)
{
    // The ints go through int32_t copies so the archive handles fixed 32-bit values; they are
    // copied back below, which changes nothing when saving.
    int32_t mouth = mMouthFrame, animation = mAnimation;
    (archive & mBlinkTimer & mouth & animation & mAnimationTime & mEyebrowAngle & mPupils & mPupilTarget &
     mPupilTimer & mShine);
    if (archive.Is_Loading()) {
        using namespace ArchiveChecks;
        Check_Range(mouth, 0, Mouth_Frames - 1, "AirplaneFace", "mouth frame");
        // No_Animation (-1) is in range, so a face saved while not animating loads that way.
        Check_Range(animation, No_Animation, Animation_Count - 1, "AirplaneFace", "animation");
        // The time picks the animation's frame: it must count up from 0.
        Check_Range(mAnimationTime, 0.0f, Max_Animation_Time, "AirplaneFace", "animation time");
        // Floats are checked for finiteness as well, since the timers and positions feed
        // comparisons and the pupil division.
        Check_Finite_Points("AirplaneFace", {{"pupils", mPupils}, {"pupil target", mPupilTarget}});
        Check_Finite("AirplaneFace", {{"blink timer", mBlinkTimer},
                                      {"eyebrow angle", mEyebrowAngle},
                                      {"pupil timer", mPupilTimer},
                                      {"shine", mShine}});
    }
    mMouthFrame = mouth;
    mAnimation = animation;
}
