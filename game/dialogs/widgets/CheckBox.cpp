/*
 * Implements the check box. It uses a round hit test of kRadius around the centre and a hover
 * glow, and a left click toggles it and reports the new state through Action. Drawing layers the
 * back, the hover glow and, when checked, the mark.
 */
#include "game/dialogs/widgets/CheckBox.h"

#include "engine/graphics/surface/Surface.h"
#include "engine/input/Mouse.h"
#include "game/dialogs/DialogArt.h"

void CheckBox::Reset()
{
    mHover.Reset();
    mHovered = false;
}

void CheckBox::Update(float seconds)
{
    Widget::Update(seconds);
    const Vector2f at = Get_Mouse_Position();
    // Squared distances avoid a square root. A pointer at (9, 12) is exactly 15 away (81 + 144 =
    // 225) and so lies outside, because the test is strict.
    mHovered = Is_Dialog_Open() && !mDisabled && at.x * at.x + at.y * at.y < kRadius * kRadius;
    mHover.Update(mHovered, seconds);
    if (mHovered && Get_Mouse().Take_Button_Click(MOUSE_BUTTON_LEFT)) {
        // The state flips before Action, so the callback sees the new value.
        mChecked = !mChecked;
        Action();
    }
}

void CheckBox::Action()
{
    if (mAction)
        mAction(mChecked);
}

void CheckBox::Draw()
{
    const float dim = mDisabled ? 0.5f : 1.0f;
    if (Surface* back = DialogArt::Find_Surface(kBackArt))
        back->Draw(With_Opacity(dim));
    if (Surface* over = DialogArt::Find_Surface(kOverArt); over && mHover.Get() > 0.0f)
        over->Draw(With_Opacity(mHover.Get()));
    if (Surface* on = DialogArt::Find_Surface(kOnArt); on && mChecked)
        on->Draw(With_Opacity(dim));
}

std::optional<DialogControl> CheckBox::Find_Control(const std::string& id) const
{
    if (id != mControlId)
        return std::nullopt;
    return Make_Control(!mDisabled, 0.0f, 0.0f);
}
