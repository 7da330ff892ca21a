#pragma once

#include "engine/input/InputCodes.h"
#include "engine/input/InputEvent.h"

#include <array>
#include <cstddef>
#include <cstdint>

// The mouse as the game polls it: the pointer in frame pixels, the wheel,
// which buttons are down and which went down this frame.
//
// Each frame the owner calls Roll_Over, then Apply for every event that
// arrived since. Wheel movement counts 120 per notch; the wheel's two
// buttons (MOUSE_BUTTON_WHEEL_UP and _DOWN) go down with each whole notch,
// touchpad fractions adding up until they make one, and stay down until the
// pointer leaves the window or the focus goes.
class Mouse
{
public:
    static constexpr int kWheelUnitsPerNotch = 120;
    // A second left press this close (frame pixels, each way) to the first
    // and within the double-click time makes a double click.
    static constexpr int kDoubleClickDistance = 2;

    explicit Mouse(int frame_width = 800, int frame_height = 600);

    int Get_X() const { return mX; }
    int Get_Y() const { return mY; }
    // The wheel's travel since start, 120 per notch, up positive.
    int Get_Z() const { return mZ; }
    // The pointer is over the frame and the window has the focus.
    bool Is_In_Window() const;
    // The pointer moved this frame.
    bool Moved() const { return mMoved; }
    // MOUSE_BUTTON_ANY: left, middle or right. Unknown buttons: false.
    bool Get_Button(int button) const;
    // Went down this frame.
    bool Get_Button_Click(int button) const;
    // The click for the first reader that wants it: true once, and no later
    // reader this frame sees it (nor the double click it made).
    bool Take_Button_Click(int button);
    // The left button's press this frame was the second of a double click.
    // A third press starts anew.
    bool Get_Double_Click() const { return mDoubleClick; }
    // Clears the down and click states and the moved flag.
    void Reset();

    // Seconds between the two presses of a double click (the system's
    // DoubleClickTime).
    void Set_Double_Click_Time(float seconds) { mDoubleClickTime = seconds; }

    // Start of a frame: clicks, the moved flag and the double click clear;
    // with the pointer outside the window, the down states too.
    void Roll_Over();
    // One event from the input source; key and text events are ignored.
    void Apply(const InputEvent& event);

private:
    void Button_Down(int button, uint32_t time);
    void Clear_Buttons();

    int mFrameWidth;
    int mFrameHeight;
    int mX = 0;
    int mY = 0;
    int mZ = 0;
    // Wheel travel below one unit, not counted yet, and the units towards
    // the next notch's button.
    float mWheelUnits = 0.0f;
    int mNotchUnits = 0;
    std::array<bool, kMouseButtonCount> mDown{};
    std::array<bool, kMouseButtonCount> mClick{};
    bool mMoved = false;
    bool mPointerOver = false;
    bool mFocus = false;
    bool mDoubleClick = false;
    float mDoubleClickTime = 0.4f;
    bool mFirstClickPending = false;
    uint32_t mFirstClickTime = 0;
    int mFirstClickX = 0;
    int mFirstClickY = 0;
};
