#pragma once

#include "engine/core/math/Vector2.h"

// What one playing frame's input holds for the clicks on the field, read
// from the devices once so the rules that follow never look at them again.
struct ClickInput
{
    Vector2i mouse{0, 0};
    // The left button went down this frame.
    bool left_press = false;
    // The window reported this press as the second of a double click.
    bool native_double = false;
    bool space_pressed = false;
    bool window_active = true;
    float double_click_time = 0.4f;

    // This frame's mouse and keyboard, the window's focus and the system's
    // double-click time. Without a window (tools) the game counts as active.
    static ClickInput Read_From_Devices();
};
