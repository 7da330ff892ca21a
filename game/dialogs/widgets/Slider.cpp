/*
 * A horizontal slider that tracks hover and drag against the mouse each frame and redraws its bar
 * and knob from the stored value. Its hit zone, value and knob all use positions relative to the
 * widget. While a drag lasts, every frame sets the value and runs Action.
 */
#include "game/dialogs/widgets/Slider.h"

#include "engine/graphics/surface/SlicedDrawing.h"
#include "engine/graphics/surface/Surface.h"
#include "engine/input/Mouse.h"
#include "game/dialogs/DialogArt.h"

#include <algorithm>

void Slider::Reset()
{
    mHover.Reset();
    mDragging = false;
}

bool Slider::Contains(const Vector2f& point) const
{
    // The zone reaches 10 px past each end of the bar and 16 px above and below it.
    return point.x >= -10.0f && point.x < static_cast<float>(mWidth) + 10.0f && point.y >= -16.0f && point.y < 16.0f;
}

void Slider::Update(float seconds)
{
    Widget::Update(seconds);
    // With the dialog closed, any drag or hover ends and the hover glow keeps fading out.
    if (!Is_Dialog_Open()) {
        mDragging = false;
        mHovered = false;
        mHover.Update(false, seconds);
        return;
    }
    const Vector2f at = Get_Mouse_Position();
    mHovered = Contains(at);
    mHover.Update(mHovered || mDragging, seconds);
    Mouse& mouse = Get_Mouse();
    if (mHovered && mouse.Take_Button_Click(MOUSE_BUTTON_LEFT))
        mDragging = true;
    // A drag ends only when the left button is released, even if the pointer has left the zone.
    if (mDragging && !mouse.Get_Button(MOUSE_BUTTON_LEFT))
        mDragging = false;
    if (mDragging) {
        // With a width of 210, a pointer at x = 105 gives 0.5, and one at x = −8 is held at 0.
        mValue = std::clamp(at.x / static_cast<float>(mWidth), 0.0f, 1.0f);
        Action();
    }
}

void Slider::Action()
{
    if (mAction)
        mAction(mValue);
}

void Slider::Draw()
{
    if (Surface* bar = DialogArt::Find_Surface(kBarArt))
        Draw_Three_Part_Bar(*bar, Get_Absolute_Transform(), -5.0f, static_cast<float>(mWidth + 10), 10, 20);
    Transform knob;
    knob.Move(mValue * static_cast<float>(mWidth), 0.0f);
    // The normal and lit knob cross-fade: a hover of 0.3 draws the normal knob at 0.7 and the lit
    // one at 0.3.
    if (Surface* normal = DialogArt::Find_Surface(kKnobArt))
        normal->Draw(knob * With_Opacity(1.0f - mHover.Get()));
    if (Surface* over = DialogArt::Find_Surface(kKnobOverArt); over && mHover.Get() > 0.0f)
        over->Draw(knob * With_Opacity(mHover.Get()));
}
