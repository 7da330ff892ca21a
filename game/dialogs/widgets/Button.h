#pragma once

#include "game/dialogs/HoverValue.h"
#include "game/dialogs/Widget.h"

#include <functional>
#include <string>

class Surface;

// A push button: a bar of the button's width with its caption (a text id,
// which is also the button's control id unless it is given another),
// highlighted under the pointer. A left click on it calls Action.
class Button : public Widget
{
public:
    static constexpr const char* kArt = "GUI.DIALOGS.BUTTON";
    static constexpr const char* kOverArt = "GUI.DIALOGS.BUTTON_OVER";
    // The bar reaches past the hit area by its caps.
    static constexpr int kBarExtra = 28;
    static constexpr int kCap = 23;
    static constexpr float kHalfHeight = 25.0f;

    Button(float x, float y, std::string caption_id, int width, std::string control_id = {});

    void Reset() override;
    void Update(float seconds) override;
    void Draw() override;
    // Runs the action given to Set_Action.
    void Action() override;
    std::optional<DialogControl> Find_Control(const std::string& id) const override;
    bool Is_Pointed_At() const override { return mHovered; }

    void Set_Action(std::function<void()> action) { mAction = std::move(action); }
    // A disabled button shows dimmed and reacts to nothing.
    void Set_Disabled(bool disabled) { mDisabled = disabled; }
    bool Is_Disabled() const { return mDisabled; }
    float Get_Hover() const { return mHover.Get(); }
    int Get_Width() const { return mWidth; }
    // Whether a point of widget space is on the button.
    bool Contains(const Vector2f& point) const;

private:
    // Puts the bar's middle on the button's centre, whatever its hot-spot.
    static Transform Centred(const Surface& bar);

    std::string mCaptionId;
    std::string mControlId;
    int mWidth;
    bool mDisabled = false;
    bool mHovered = false;
    HoverValue mHover;
    std::function<void()> mAction;
};
