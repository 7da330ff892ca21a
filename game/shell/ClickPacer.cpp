/*
 * Lets a built-in player press only after enough time has passed since its last press, or far
 * enough away from it.
 */
#include "game/shell/ClickPacer.h"

bool ClickPacer::May_Press(const Vector2i& at) const
{
    if (mSinceClick >= mDoubleClickTime + Safe_Margin)
        return true;
    const int dx = at.x - mLastPress.x;
    const int dy = at.y - mLastPress.y;
    return dx * dx + dy * dy >= Safe_Distance_Squared;
}

void ClickPacer::Pressed(const Vector2i& at)
{
    mSinceClick = 0.0f;
    mLastPress = at;
}
