#pragma once

#include "engine/core/math/Vector2.h"

// What the dialogs tell about one clickable control (a button, a check box,
// a list row), found by its id: a button's caption text id ("CLOSE", "YES")
// or the id it was given. The built-in player and the tests press controls
// through this.
struct DialogControl
{
    // Its dialog is on screen (opening, open or rolling out).
    bool shown = false;
    bool enabled = false;
    // A click at the centre this frame would press it: shown, enabled, its
    // dialog open and the control in view.
    bool clickable = false;
    // In frame pixels.
    Vector2f centre;
};
