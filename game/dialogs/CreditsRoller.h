#pragma once

#include "engine/core/math/Vector2.h"
#include "engine/core/object/Object.h"
#include "game/dialogs/CreditsDefinition.h"

class Transform;

// The credits rolling slowly upward through a window 345 pixels tall, whose
// edges the lines fade in and out at; the roll slows to a stop over its
// last 200 pixels. The player may drag it, and it keeps the speed it was
// let go with. The credits dialog holds one, and the ending rolls one over
// the last picture.
class CreditsRoller : public Object
{
public:
    enum State { Idle = 0, Fading_In = 1, Running = 2, Fading_Out = 3 };

    // The roll of the language's "CREDITS_DIALOG.TEXT", measured with the
    // game's fonts and pictures; empty (and logged) when the text is broken.
    static CreditsRoll Read_Language_Credits();

    const char* Get_Class_Name() const override { return "CreditsRoller"; }

    // From the top of `roll`, drawn around `origin`, at `speed` pixels per
    // second; it fades in from minus `fade` (so a fade of 1 waits a second).
    void Start(CreditsRoll roll, const Vector2f& origin, float speed, float fade, bool draggable);
    // Fades out, then drops its lines.
    void Fade_Out();

    bool Update(float seconds) override;
    // On the frame, or under a dialog's transform.
    void Draw() override;
    void Draw(const Transform& base) override;

    State Get_State() const { return mState; }
    // Pixels rolled from the top.
    float Get_Position() const { return mPosition; }
    float Get_Content_Height() const { return mRoll.height; }
    float Get_Speed() const { return mSpeed; }
    bool Is_Dragging() const { return mDragging; }

private:
    void Fade(float seconds);
    void Drag(float seconds);
    void Roll(float seconds);
    void Draw_Line(const CreditLine& line, const Transform& at) const;

    CreditsRoll mRoll;
    State mState = Idle;
    float mPosition = 0.0f;
    float mSpeed = 0.0f;
    float mFade = 0.0f;
    Vector2f mOrigin;
    bool mDraggable = false;
    bool mDragging = false;
    int mLastMouseY = 0;
    float mDragVelocity = 0.0f;
};
