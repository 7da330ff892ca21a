/*
 * Implements the push button. Each update hit-tests the pointer against the button's rectangle in
 * widget space, eases the hover value and runs Action on a left click. Drawing crossfades the
 * normal bar into the highlighted one by the hover value and lays the caption over both.
 * Find_Control answers for the control id, which falls back to the caption id.
 */
#include "game/dialogs/widgets/Button.h"

#include "engine/graphics/font/CachedFontTT.h"
#include "engine/graphics/surface/SlicedDrawing.h"
#include "engine/graphics/surface/Surface.h"
#include "engine/input/Mouse.h"
#include "game/dialogs/DialogArt.h"

// mControlId may copy mCaptionId; this works because mCaptionId is declared, and so initialized,
// before it.
Button::Button(float x, float y, std::string caption_id, int width, std::string control_id)
    : Widget(x, y), mCaptionId(std::move(caption_id)), mControlId(control_id.empty() ? mCaptionId : control_id),
      mWidth(width)
{
}

void Button::Reset()
{
    mHover.Reset();
    mHovered = false;
}

bool Button::Contains(const Vector2f& point) const
{
    const float half = static_cast<float>(mWidth) / 2.0f;
    // The bounds are half-open: a 200-wide button covers x from −100 up to but not including 100,
    // and y from −25 up to 25.
    return point.x >= -half && point.x < half && point.y >= -kHalfHeight && point.y < kHalfHeight;
}

void Button::Update(float seconds)
{
    Widget::Update(seconds);
    // While the dialog is not open, or the button is disabled, it never hovers, so the highlight
    // fades out.
    mHovered = Is_Dialog_Open() && !mDisabled && Contains(Get_Mouse_Position());
    mHover.Update(mHovered, seconds);
    // Short-circuiting means a click is asked for only while the button is hovered.
    if (mHovered && Get_Mouse().Take_Button_Click(MOUSE_BUTTON_LEFT))
        Action();
}

void Button::Action()
{
    if (mAction)
        mAction();
}

void Button::Draw()
{
    const float x = -static_cast<float>(mWidth + kBarExtra) / 2.0f;
    const float width = static_cast<float>(mWidth + kBarExtra);
    const float hover = mHover.Get();
    if (Surface* normal = DialogArt::Find_Surface(kArt))
        Draw_Three_Part_Bar(*normal, Centred(*normal) * With_Opacity(mDisabled ? 0.5f : 1.0f - hover), x, width, kCap,
                            kCap);
    if (Surface* over = DialogArt::Find_Surface(kOverArt); over && hover > 0.0f)
        Draw_Three_Part_Bar(*over, Centred(*over) * With_Opacity(hover), x, width, kCap, kCap);
    if (CachedFontTT* font = DialogArt::Find_Font(DialogArt::kMainFont))
        font->Draw(With_Opacity(mDisabled ? 0.7f : 1.0f), DialogArt::Text(mCaptionId), H_CENTER, V_CENTER);
}

Transform Button::Centred(const Surface& bar)
{
    // The bar keeps its place about the picture's hot-spot, which is its top
    // edge in the game's art: lift it so its middle row is on the caption.
    const Box2i clip = bar.Get_Clip();
    Transform lift;
    // Example: a clip from y1 = 0 to y2 = 50 lifts the bar by 25.
    lift.Move(0.0f, -static_cast<float>(clip.y1 + clip.y2) / 2.0f);
    return lift;
}

std::optional<DialogControl> Button::Find_Control(const std::string& id) const
{
    if (id != mControlId)
        return std::nullopt;
    return Make_Control(!mDisabled, 0.0f, 0.0f);
}
