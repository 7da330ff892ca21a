/*
 * Load counts holds: the first one fetches the pictures through the lookup and sets the
 * Cursor.Active variable, and only the last Release clears it. Update runs the clock, fades the
 * click pulse and the tint blend, chooses and plays the click sound, and tells the screen whether
 * to show the system pointer. Draw builds the pulse transform, moves it to the pointer, and draws
 * the base picture, the hover glow and the colour stripe frame picked by the clock. The shown tint
 * blends from the colours on screen when Set_Tint was called towards its target, as mBlend falls
 * from 1 to 0.
 */
#include "engine/input/DrawnCursor.h"
#include "engine/graphics/screen/Screen.h"
#include "engine/graphics/surface/Surface.h"
#include "engine/input/Mouse.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

const Color kWhite(1.0f, 1.0f, 1.0f, 1.0f);

// How fast the click pulse dies (per second), how fast a tint blend runs.
constexpr float kPulseFall = 1.8f;
// A blend falls from 1 to 0 in 0.25 s; the pulse takes about 0.56 s.
constexpr float kBlendFall = 4.0f;
// The pulse squashes along axes turned this far (degrees).
constexpr float kPulseAxis = 28.0f;

// An amount of 1 gives `from` and 0 gives `target`. Alpha blends the same way as the colour
// channels.
Color Mix(const Color& target, const Color& from, float from_amount)
{
    const Color amount(from_amount, from_amount, from_amount, from_amount);
    return target + (from - target) * amount;
}

} // namespace

DrawnCursor::DrawnCursor(const Mouse& mouse, const bool& custom_cursor, SurfaceLookup surfaces, SoundPlayer sounds,
                         Screen* screen)
    : mMouse(mouse),
      mCustomCursor(custom_cursor),
      mLookup(std::move(surfaces)),
      mSounds(std::move(sounds)),
      mScreen(screen)
{
}

void DrawnCursor::Load()
{
    // The post-increment lets only the call that finds the count at 0 do the setup.
    if (mLoadCount++ > 0)
        return;
    mActive.value = true;
    if (mLookup) {
        mCursor = mLookup(kCursorId);
        for (int i = 0; i < kColorFrames; ++i) {
            char id[32];
            std::snprintf(id, sizeof id, kColorIdFormat, i);
            // A missing frame stays null, and Draw then skips the stripe for that frame.
            mColors[static_cast<std::size_t>(i)] = mLookup(id);
        }
        mOver = mLookup(kOverId);
    }
    // Reset to white, which hides the stripe until a Set_Tint.
    mFromTop = mFromBottom = mTargetTop = mTargetBottom = kWhite;
    mBlend = 0.0f;
}

void DrawnCursor::Release()
{
    // A release without a hold does nothing, so the count never goes negative.
    if (mLoadCount <= 0)
        return;
    if (--mLoadCount == 0)
        mActive.value = false;
}

void DrawnCursor::Set_Hover_Level(float level)
{
    // NaN or infinity counts as no glow; anything else is clamped into 0..1.
    mHoverLevel = std::isfinite(level) ? std::clamp(level, 0.0f, 1.0f) : 0.0f;
}

void DrawnCursor::Set_Tint(const Color& top, const Color& bottom)
{
    // Repeating the same target every frame must not restart the blend.
    if (top == mTargetTop && bottom == mTargetBottom)
        return;
    // The colours shown right now, read before the targets change, so a tint set mid-blend starts
    // from what is on screen without a jump.
    mFromTop = Get_Top_Color();
    mFromBottom = Get_Bottom_Color();
    mTargetTop = top;
    mTargetBottom = bottom;
    mBlend = 1.0f;
}

Color DrawnCursor::Get_Top_Color() const
{
    return mBlend > 0.0f ? Mix(mTargetTop, mFromTop, mBlend) : mTargetTop;
}

Color DrawnCursor::Get_Bottom_Color() const
{
    return mBlend > 0.0f ? Mix(mTargetBottom, mFromBottom, mBlend) : mTargetBottom;
}

bool DrawnCursor::Shows_System_Cursor(bool full_screen) const
{
    if (full_screen)
        return Is_Active() && !mCustomCursor;
    return !(Is_Active() && mCustomCursor);
}

bool DrawnCursor::Update(float seconds)
{
    // A non-finite or negative step counts as zero time.
    const float step = std::isfinite(seconds) ? std::max(seconds, 0.0f) : 0.0f;
    mTime += step;
    if (mPulse > 0.0f)
        mPulse = std::max(0.0f, mPulse - kPulseFall * step);
    if (mBlend > 0.0f)
        mBlend = std::max(0.0f, mBlend - kBlendFall * step);

    // Clicks only sound and pulse while the cursor is active.
    if (Is_Active() && mMouse.Get_Button_Click(MOUSE_BUTTON_ANY)) {
        std::string sound = mNextClickSound;
        if (sound.empty())
            sound = mClickHit ? kClickSound : kMissClickSound;
        mNextClickSound.clear();
        if (mSounds)
            mSounds(sound);
        mPulse = 1.0f;
    }
    // Cleared after every check, so a Mark_Click_Hit counts for this Update only.
    mClickHit = false;

    if (mScreen)
        mScreen->Set_Show_Cursor(Shows_System_Cursor(mScreen->Get_FullScreen()));
    return true;
}

Transform DrawnCursor::Get_Pulse_Transform() const
{
    Transform transform;
    if (mPulse <= 0.0f)
        return transform;
    // Pulse 0.5 gives e2 0.25, so a = 0.25 and b is about 0.177; the scale is then about 1.0125 by
    // 1.05. Both factors reach 1 again at pulse 0.
    const float e2 = mPulse * mPulse;
    const float pi = std::numbers::pi_v<float>;
    const float a = e2 * std::sin(2.0f * pi * e2);
    const float b = e2 * std::sin(3.0f * pi * e2);
    // The scale sits between a turn and the opposite turn, so it acts along axes tilted by
    // kPulseAxis instead of the screen's axes.
    transform.Rotate(kPulseAxis);
    transform.Scale(1.0f + 0.4f * b * b, 1.0f + 0.8f * a * a);
    transform.Rotate(-kPulseAxis);
    return transform;
}

int DrawnCursor::Get_Color_Frame() const
{
    // At mTime 0.5 the turns are 1.5, the fraction is 0.5 and the frame is 4. The clamp keeps a
    // fraction rounding to 1 from selecting frame 8.
    const double turns = 3.0 * mTime;
    const int frame = static_cast<int>((turns - std::floor(turns)) * kColorFrames);
    return std::clamp(frame, 0, kColorFrames - 1);
}

void DrawnCursor::Draw(const Transform&)
{
    Draw();
}

void DrawnCursor::Draw()
{
    if (!Is_Active() || !mCustomCursor || !mMouse.Is_In_Window())
        return;
    Transform at_pointer = Get_Pulse_Transform();
    at_pointer.Move(static_cast<float>(mMouse.Get_X()), static_cast<float>(mMouse.Get_Y()));
    if (mCursor)
        mCursor->Draw(at_pointer);
    if (mOver && mHoverLevel > 0.0f) {
        Transform glowing = at_pointer;
        glowing.Modulate_Transparency(mHoverLevel);
        mOver->Draw(glowing);
    }
    const Color top = Get_Top_Color();
    const Color bottom = Get_Bottom_Color();
    // Both ends white means no stripe, even while a blend towards white is finishing.
    if (top == kWhite && bottom == kWhite)
        return;
    if (Surface* stripe = mColors[static_cast<std::size_t>(Get_Color_Frame())])
        stripe->Draw_Two_Color(at_pointer, top, bottom);
}
