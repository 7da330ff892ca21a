#pragma once

#include "engine/core/math/Vector2.h"

// Keeps a built-in player's presses from ever reading as double clicks on the
// field. The field takes a press as the second half of a double click when
// it comes within the double-click time of the last single click and less
// than 15 pixels from it; a double click on a place reroutes the selected
// airplane and one on the ground cancels its orders. The pacer asks for a
// wider gap on both counts, so that a frame of rounding never tips a press
// over.
class ClickPacer
{
public:
    // Presses at least this far apart (pixels, squared) never pair up.
    static constexpr int Safe_Distance_Squared = 20 * 20;
    // Seconds beyond the double-click time before a press may land near the
    // last one again.
    static constexpr float Safe_Margin = 0.15f;

    explicit ClickPacer(float double_click_time) : mDoubleClickTime(double_click_time) {}

    // The level's step (what the field's own double-click timer sees).
    void Advance(float step) { mSinceClick += step; }
    bool May_Press(const Vector2i& at) const;
    void Pressed(const Vector2i& at);

private:
    float mDoubleClickTime;
    // Long ago: the first press may go anywhere.
    float mSinceClick = 1000.0f;
    Vector2i mLastPress{-1000, -1000};
};
