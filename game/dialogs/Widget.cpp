/*
 * Updates a dialog widget each frame. It advances the widget's own appearance animation, rebuilds
 * the absolute transform as the local transform times the dialog's, and keeps the inverse so the
 * pointer can be mapped back into widget space. Derived widgets call Update first. They then use
 * Get_Mouse_Position for hit tests, Make_Control to answer control queries and With_Opacity to
 * draw faded on top of the dialog. Start_Wobble and Start_Fade begin only from no appearance, and
 * each runs one zero-length update so the very first frame already has the animated transform.
 */
#include "game/dialogs/Widget.h"

#include "engine/input/Input.h"
#include "game/dialogs/Dialog.h"

#include <cmath>
#include <numbers>

void Widget::Update(float seconds)
{
    Update_Appearance(seconds);
    // Update_Appearance must rebuild mLocal before it is combined here; without a dialog the local
    // transform stands alone.
    mAbsolute = mDialog ? mLocal * mDialog->Get_Transform() : mLocal;
    // The dialog is flat for a moment when it starts to unfold; nothing is
    // under the pointer then.
    mInvertible = std::abs(mAbsolute.Get_Matrix().Determinant()) > 1e-6f;
    if (mInvertible)
        mInverse.Get_Matrix() = mAbsolute.Get_Matrix().Inverse();
}

void Widget::Update_Appearance(float seconds)
{
    if (mAppearance != Wobbling && mAppearance != Fading)
        return;
    // Progress rises at twice the elapsed time, so each animation lasts half a second; the clamp
    // keeps a long frame from overshooting.
    mAppearanceProgress = std::min(mAppearanceProgress + 2.0f * seconds, 1.0f);
    const float progress = mAppearanceProgress;
    // The local transform is rebuilt from identity at every step and moved to the position last,
    // so the scaling happens about the widget's own origin.
    mLocal.Set_Identity();
    if (progress >= 1.0f) {
        mAppearance = Shown;
    } else if (mAppearance == Wobbling) {
        // Example: at progress 0.25 the sine is 1, giving 1 + 0.75 × 0.3 = 1.225; at 0.75 the sine
        // is −1, giving 1 − 0.25 × 0.3 = 0.925; the swing dies out at progress 1.
        const float scale = 1.0f + (1.0f - progress) * std::sin(2.0f * std::numbers::pi_v<float> * progress) * 0.3f;
        mLocal.Scale(scale, scale);
        // The wobble reaches full opacity halfway through.
        mLocal.Modulate_Transparency(std::min(2.0f * progress, 1.0f));
    } else {
        mLocal.Modulate_Transparency(progress);
    }
    mLocal.Move(mPosition.x, mPosition.y);
}

std::optional<DialogControl> Widget::Find_Control(const std::string&) const
{
    return std::nullopt;
}

void Widget::Start_Wobble()
{
    Start_Appearance(Wobbling);
}

void Widget::Start_Fade()
{
    Start_Appearance(Fading);
}

void Widget::Start_Appearance(Appearance appearance)
{
    // A widget that is already appearing or shown is not restarted.
    if (mAppearance != None)
        return;
    mAppearance = appearance;
    mAppearanceProgress = 0.0f;
    Reset();
    Update(0.0f);
}

Vector2f Widget::To_Frame(float x, float y) const
{
    mAbsolute.Apply(x, y);
    return {x, y};
}

Vector2f Widget::Get_Mouse_Position() const
{
    if (!mInvertible)
        return {1e9f, 1e9f};
    const Mouse& mouse = Get_Mouse();
    float x = static_cast<float>(mouse.Get_X());
    float y = static_cast<float>(mouse.Get_Y());
    mInverse.Apply(x, y);
    return {x, y};
}

bool Widget::Is_Dialog_Open() const
{
    return mDialog && mDialog->Get_State() == Dialog::Open_State;
}

DialogControl Widget::Make_Control(bool enabled, float x, float y, bool in_view) const
{
    DialogControl control;
    control.shown = mDialog && mDialog->Is_Alive();
    control.enabled = enabled;
    // It is clickable only with the dialog alive and fully open, the control enabled and its row
    // in view.
    control.clickable = control.shown && enabled && in_view && Is_Dialog_Open();
    control.centre = To_Frame(x, y);
    return control;
}

Transform Widget::With_Opacity(float opacity) const
{
    Transform faded;
    faded.Modulate_Transparency(opacity);
    // The fade comes before mAbsolute, the same order as mLocal before the dialog's transform in
    // Update.
    return faded * mAbsolute;
}

Mouse& Widget::Get_Mouse()
{
    return S_Input::Get_Instance()->Get_Mouse();
}

Keyboard& Widget::Get_Keyboard()
{
    return S_Input::Get_Instance()->Get_Keyboard();
}
