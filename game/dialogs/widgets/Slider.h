#pragma once

#include "game/dialogs/HoverValue.h"
#include "game/dialogs/Widget.h"

#include <functional>

// A value from 0 to 1 set by dragging a knob along a bar that starts at the
// slider's position and runs `width` pixels to the right. While dragged the
// value follows the pointer (held at the ends) and Action runs every frame.
class Slider : public Widget
{
public:
    static constexpr const char* kBarArt = "GUI.DIALOGS.BAR";
    static constexpr const char* kKnobArt = "GUI.DIALOGS.NIPPLE";
    static constexpr const char* kKnobOverArt = "GUI.DIALOGS.NIPPLE_OVER";

    Slider(float x, float y, int width) : Widget(x, y), mWidth(width) {}

    void Reset() override;
    void Update(float seconds) override;
    void Draw() override;
    // Runs the action given to Set_Action with the value.
    void Action() override;
    bool Is_Pointed_At() const override { return mHovered || mDragging; }

    void Set_Action(std::function<void(float value)> action) { mAction = std::move(action); }
    void Set_Value(float value) { mValue = value; }
    float Get_Value() const { return mValue; }
    bool Is_Dragging() const { return mDragging; }

private:
    bool Contains(const Vector2f& point) const;

    int mWidth;
    float mValue = 0.0f;
    bool mDragging = false;
    bool mHovered = false;
    HoverValue mHover;
    std::function<void(float)> mAction;
};
