#pragma once

#include "engine/core/math/Vector2.h"

class Archive;

// Tells single clicks from double clicks on the field. The window's own
// double click counts, and so does a second left press soon after a single
// click and close to it: players click quickly on small airplanes and do
// not always hit the same pixel twice. A third quick press is a single
// click again, so clicking on and on alternates single and double.
class ClickClassifier
{
public:
    enum Click
    {
        None,
        Single,
        Double,
    };

    // Presses closer than this (pixels, squared) to the last single click
    // may complete a double click.
    static constexpr int Double_Click_Distance_Squared = 225;

    // The level's step: the seconds since the last single click grow.
    void Advance(float step) { mSinceClick += step; }

    // The click a frame's mouse input makes: `left_press` is a left button
    // press this frame, `native_double` the window's own double click.
    Click Classify(const Vector2i& mouse, bool left_press, bool native_double, float double_click_time);

    float Get_Seconds_Since_Click() const { return mSinceClick; }
    const Vector2i& Get_Click_Position() const { return mClickPosition; }

    void Serialize(Archive& archive);

private:
    // Long enough ago that the first press of a level is a single click.
    float mSinceClick = 1000.0f;
    Vector2i mClickPosition{0, 0};
};
