/*
 * Moves and draws a credits roll. Start loads a roll and resets all motion. Each Update runs the
 * fade states, then dragging while Running, then the roll itself. Position counts pixels scrolled
 * from the top and stays between 0 and the roll's height. Fading out to Idle drops the lines, so
 * they show again only after a new Start.
 */
#include "game/dialogs/CreditsRoller.h"

#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/core/math/Transform.h"
#include "engine/graphics/font/CachedFontTT.h"
#include "engine/graphics/surface/Surface.h"
#include "engine/input/Input.h"
#include "engine/input/InputCodes.h"
#include "game/dialogs/DialogArt.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr float kFullFade = 0.5f;
// The roll slows down over its last pixels.
constexpr float kSlowDown = 200.0f;
// The window the lines show in, from 185 pixels above the origin, and the
// fade at its edges.
constexpr float kWindowTop = 185.0f;
constexpr float kWindowHeight = 345.0f;
constexpr float kEdgeFade = 50.0f;
constexpr float kDrawnBelow = 600.0f;
// How much of the drag velocity a second of dragging forgets.
constexpr float kDragMemory = 0.3f;
// A picture with text: the text this far right of the picture; two columns
// this far apart.
constexpr float kImageTextGap = 200.0f;
constexpr float kColumnGap = 220.0f;

} // namespace

CreditsRoll CreditsRoller::Read_Language_Credits()
{
    CreditsMeasures measures;
    measures.font_height = [](const std::string& id) {
        CachedFontTT* font = DialogArt::Find_Font(id);
        return font ? font->Get_Height() : 0.0f;
    };
    measures.picture_height = [](const std::string& id) {
        Surface* picture = DialogArt::Find_Surface(id);
        return picture ? static_cast<float>(picture->Get_Height()) : 0.0f;
    };
    try {
        return Read_Credits(DialogArt::Text("CREDITS_DIALOG.TEXT"), measures);
    } catch (const Nimbo::Exception& error) {
        Log::Get().Printf("CreditsRoller: %s\n", error.what());
        // A broken text gives an empty roll of height 0, which never moves, and the dialog keeps
        // running.
        return {};
    }
}

void CreditsRoller::Start(CreditsRoll roll, const Vector2f& origin, float speed, float fade, bool draggable)
{
    mRoll = std::move(roll);
    mOrigin = origin;
    mSpeed = speed;
    // Fade starts at minus the delay; Draw skips while it is below 0, then it ramps up to the
    // 0.5-second full fade.
    mFade = -fade;
    mDraggable = draggable;
    mDragging = false;
    mDragVelocity = 0.0f;
    mPosition = 0.0f;
    mState = Fading_In;
}

void CreditsRoller::Fade_Out()
{
    if (mState != Idle)
        mState = Fading_Out;
}

bool CreditsRoller::Update(float seconds)
{
    if (mState == Idle)
        return true;
    Fade(seconds);
    // Runs after Fade, so a roll that just finished fading in can be grabbed in the same frame.
    if (mState == Running && mDraggable)
        Drag(seconds);
    // Fade may have just turned the roller Idle and emptied the roll.
    if (mState != Idle)
        Roll(seconds);
    return true;
}

void CreditsRoller::Fade(float seconds)
{
    if (mState == Fading_In) {
        mFade += seconds;
        if (mFade > kFullFade) {
            mFade = kFullFade;
            mState = Running;
        }
    } else if (mState == Fading_Out) {
        mFade -= seconds;
        if (mFade <= 0.0f) {
            mState = Idle;
            mRoll = {};
        }
    }
}

void CreditsRoller::Drag(float seconds)
{
    const Mouse& mouse = S_Input::Get_Instance()->Get_Mouse();
    if (!mDragging) {
        if (mouse.Get_Button_Click(MOUSE_BUTTON_LEFT)) {
            mDragging = true;
            // A click only starts tracking; movement counts from the next frame.
            mLastMouseY = mouse.Get_Y();
            mDragVelocity = 0.0f;
        }
        return;
    }
    if (!mouse.Get_Button(MOUSE_BUTTON_LEFT)) {
        // Let go: it rolls on as fast as it was dragged.
        mDragging = false;
        // The kept velocity may be negative, which rolls back toward the top.
        mSpeed = mDragVelocity;
        return;
    }
    // Screen y grows downward, so moving the mouse up gives a positive move, deeper into the roll.
    const auto moved = static_cast<float>(mLastMouseY - mouse.Get_Y());
    mLastMouseY = mouse.Get_Y();
    mPosition += moved;
    if (seconds > 0.0f) {
        // Exponential smoothing keeps 0.3^seconds of the old velocity. At 0.1 s, about 0.89 is
        // kept, so a 10-pixel move (100 px/s) lifts a still velocity to about 11.
        const float kept = std::pow(kDragMemory, seconds);
        mDragVelocity = moved / seconds * (1.0f - kept) + kept * mDragVelocity;
    }
}

void CreditsRoller::Roll(float seconds)
{
    // Slows down over the last pixels before the end it rolls toward.
    const float left = mSpeed > 0.0f ? mRoll.height + 10.0f - mPosition : mPosition + 10.0f;
    const float slowing = std::clamp(left / kSlowDown, 0.0f, 1.0f);
    // The clamp also keeps dragged positions inside the roll.
    mPosition = std::clamp(mPosition + mSpeed * seconds * slowing, 0.0f, mRoll.height);
}

void CreditsRoller::Draw()
{
    Draw(Transform());
}

void CreditsRoller::Draw(const Transform& base)
{
    if (mState == Idle || mFade < 0.0f)
        return;
    Transform roll;
    roll.Move(mOrigin.x, mOrigin.y - mPosition);
    // During fades, opacity is mFade / 0.5; while running it is full.
    if (mState != Running)
        roll.Modulate_Transparency(mFade / kFullFade);
    roll = roll * base;
    // The first line that reaches into the window.
    auto line = std::partition_point(mRoll.lines.begin(), mRoll.lines.end(), [this](const CreditLine& l) {
        return l.y + 150.0f - mPosition <= 0.0f;
    });
    for (; line != mRoll.lines.end(); ++line) {
        // b is the line's distance below the window's top; lines past 600 end the loop, since
        // later ones lie lower still.
        const float b = line->y - mPosition + kWindowTop;
        if (b > kDrawnBelow)
            break;
        // Opacity ramps over 50 pixels inside each edge of the 345-pixel window, less half the
        // line's height: a 20-pixel line at b 40 gets (40 - 10) / 50 = 0.6.
        const float opacity = std::clamp((std::min(b, kWindowHeight - b) - line->height / 2.0f) / kEdgeFade, 0.0f, 1.0f);
        if (opacity <= 0.0f)
            continue;
        Transform at;
        at.Modulate_Color(line->color);
        at.Modulate_Transparency(opacity);
        Draw_Line(*line, at * roll);
    }
}

void CreditsRoller::Draw_Line(const CreditLine& line, const Transform& at) const
{
    auto moved = [&at](float x, float y) {
        Transform t;
        t.Move(x, y);
        return t * at;
    };
    // Image lines have no text, so no font is looked up; a missing font or picture only skips its
    // own part.
    CachedFontTT* font = line.kind == CreditLine::Image ? nullptr : DialogArt::Find_Font(line.font_id);
    switch (line.kind) {
    case CreditLine::Text:
        if (font)
            font->Draw(moved(0.0f, line.y), line.text, H_CENTER, V_TOP);
        break;
    case CreditLine::Two_Columns:
        if (font) {
            font->Draw(moved(-kColumnGap / 2.0f, line.y), line.text, H_CENTER, V_TOP);
            font->Draw(moved(kColumnGap / 2.0f, line.y), line.right_text, H_CENTER, V_TOP);
        }
        break;
    case CreditLine::Image_Line:
        if (Surface* picture = DialogArt::Find_Surface(line.picture_id))
            picture->Draw(moved(-kImageTextGap / 2.0f, line.y));
        if (font)
            font->Draw(moved(kImageTextGap / 2.0f, line.y), line.text, H_CENTER, V_CENTER);
        break;
    case CreditLine::Image:
        if (Surface* picture = DialogArt::Find_Surface(line.picture_id))
            picture->Draw(moved(0.0f, line.y));
        break;
    }
}
