/*
 * Turns pointer, button, wheel and focus events into per-frame mouse state. Roll_Over clears
 * clicks, motion and the double click at each frame's start, and Apply fills them in. mDown
 * persists across frames until a release, focus loss, mode switch or the pointer leaving the
 * window. Left presses feed the double-click detector in Button_Down, and Take_Button_Click clears
 * a click so later readers miss it.
 */
#include "engine/input/Mouse.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

Mouse::Mouse(int frame_width, int frame_height) : mFrameWidth(frame_width), mFrameHeight(frame_height) {}

bool Mouse::Is_In_Window() const
{
    return mPointerOver && mFocus && mX >= 0 && mY >= 0 && mX < mFrameWidth && mY < mFrameHeight;
}

bool Mouse::Get_Button(int button) const
{
    // MOUSE_BUTTON_ANY covers left, middle and right only; the wheel buttons never count.
    if (button == MOUSE_BUTTON_ANY)
        return mDown[MOUSE_BUTTON_LEFT] || mDown[MOUSE_BUTTON_MIDDLE] || mDown[MOUSE_BUTTON_RIGHT];
    return button >= 0 && button < kMouseButtonCount && mDown[static_cast<std::size_t>(button)];
}

bool Mouse::Get_Button_Click(int button) const
{
    if (button == MOUSE_BUTTON_ANY)
        return mClick[MOUSE_BUTTON_LEFT] || mClick[MOUSE_BUTTON_MIDDLE] || mClick[MOUSE_BUTTON_RIGHT];
    return button >= 0 && button < kMouseButtonCount && mClick[static_cast<std::size_t>(button)];
}

bool Mouse::Take_Button_Click(int button)
{
    const bool clicked = Get_Button_Click(button);
    if (!clicked)
        return false;
    if (button == MOUSE_BUTTON_ANY) {
        for (int b : {MOUSE_BUTTON_LEFT, MOUSE_BUTTON_MIDDLE, MOUSE_BUTTON_RIGHT})
            mClick[static_cast<std::size_t>(b)] = false;
    } else {
        mClick[static_cast<std::size_t>(button)] = false;
    }
    // The double click rides on the left click, so taking that click, directly or through
    // MOUSE_BUTTON_ANY, takes the double click too.
    if (!mClick[MOUSE_BUTTON_LEFT])
        mDoubleClick = false;
    return true;
}

void Mouse::Reset()
{
    Clear_Buttons();
    mMoved = false;
}

void Mouse::Clear_Buttons()
{
    mDown.fill(false);
    mClick.fill(false);
    mDoubleClick = false;
}

void Mouse::Roll_Over()
{
    mClick.fill(false);
    mMoved = false;
    mDoubleClick = false;
    // Downs are dropped only outside the window; this is what keeps wheel buttons down while the
    // pointer stays over a focused frame.
    if (!Is_In_Window())
        mDown.fill(false);
}

void Mouse::Apply(const InputEvent& event)
{
    using Type = InputEvent::Type;
    switch (event.type) {
    case Type::MOUSE_MOVE:
        mX = event.x;
        mY = event.y;
        mMoved = true;
        mPointerOver = true;
        break;
    case Type::BUTTON_DOWN:
        Button_Down(event.button, event.time);
        break;
    case Type::BUTTON_UP:
        if (event.button >= MOUSE_BUTTON_LEFT && event.button <= MOUSE_BUTTON_RIGHT)
            mDown[static_cast<std::size_t>(event.button)] = false;
        break;
    case Type::WHEEL: {
        if (!std::isfinite(event.wheel))
            break;
        // Whole units only; the rest waits for the next event. A hair of
        // slack keeps 0.1 + 0.1 + ... from losing a unit to rounding.
        mWheelUnits += std::clamp(event.wheel, -1000.0f, 1000.0f) * kWheelUnitsPerNotch;
        const float units = std::trunc(mWheelUnits + (mWheelUnits >= 0.0f ? 1e-3f : -1e-3f));
        mWheelUnits -= units;
        mZ += static_cast<int>(units);
        mNotchUnits += static_cast<int>(units);
        int button = -1;
        if (mNotchUnits >= kWheelUnitsPerNotch)
            button = MOUSE_BUTTON_WHEEL_UP;
        else if (mNotchUnits <= -kWheelUnitsPerNotch)
            button = MOUSE_BUTTON_WHEEL_DOWN;
        if (button >= 0) {
            // One event gives at most one press whatever its size: three notches (360 units) press
            // once and leave 360 % 120 = 0 toward the next.
            mNotchUnits %= kWheelUnitsPerNotch;
            mDown[static_cast<std::size_t>(button)] = true;
            mClick[static_cast<std::size_t>(button)] = true;
        }
        break;
    }
    case Type::FOCUS_GAINED:
        mFocus = true;
        break;
    case Type::FOCUS_LOST:
        mFocus = false;
        mDown.fill(false);
        break;
    case Type::POINTER_ENTERED:
        mPointerOver = true;
        break;
    case Type::POINTER_LEFT:
        mPointerOver = false;
        break;
    case Type::MODE_SWITCHED:
        Clear_Buttons();
        break;
    default:
        break;
    }
}

void Mouse::Button_Down(int button, uint32_t time)
{
    if (button < MOUSE_BUTTON_LEFT || button > MOUSE_BUTTON_RIGHT)
        return;
    mDown[static_cast<std::size_t>(button)] = true;
    mClick[static_cast<std::size_t>(button)] = true;
    if (button != MOUSE_BUTTON_LEFT)
        return;
    // The time difference wraps with the millisecond clock.
    const uint32_t since = time - mFirstClickTime;
    // Distance uses the pointer's last moved position, not coordinates carried by the button
    // event.
    const bool close = std::abs(mX - mFirstClickX) <= kDoubleClickDistance &&
                       std::abs(mY - mFirstClickY) <= kDoubleClickDistance;
    if (mFirstClickPending && close && static_cast<float>(since) < mDoubleClickTime * 1000.0f) {
        mDoubleClick = true;
        mFirstClickPending = false;
        return;
    }
    mFirstClickPending = true;
    mFirstClickTime = time;
    mFirstClickX = mX;
    mFirstClickY = mY;
}
