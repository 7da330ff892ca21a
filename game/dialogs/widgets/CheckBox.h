#pragma once

#include "game/dialogs/HoverValue.h"
#include "game/dialogs/Widget.h"

#include <functional>
#include <string>

// An on/off switch: a left click within 15 pixels of its centre toggles it
// and calls Action.
class CheckBox : public Widget
{
public:
    static constexpr const char* kBackArt = "GUI.DIALOGS.CHECKBOX_BACK";
    static constexpr const char* kOverArt = "GUI.DIALOGS.CHECKBOX_OVER";
    static constexpr const char* kOnArt = "GUI.DIALOGS.CHECKBOX_ON";
    static constexpr float kRadius = 15.0f;

    CheckBox(float x, float y, std::string control_id) : Widget(x, y), mControlId(std::move(control_id)) {}

    void Reset() override;
    void Update(float seconds) override;
    void Draw() override;
    // Runs the action given to Set_Action with the new state.
    void Action() override;
    std::optional<DialogControl> Find_Control(const std::string& id) const override;
    bool Is_Pointed_At() const override { return mHovered; }

    void Set_Action(std::function<void(bool checked)> action) { mAction = std::move(action); }
    void Set_Checked(bool checked) { mChecked = checked; }
    bool Is_Checked() const { return mChecked; }
    void Set_Disabled(bool disabled) { mDisabled = disabled; }

private:
    std::string mControlId;
    bool mChecked = false;
    bool mDisabled = false;
    bool mHovered = false;
    HoverValue mHover;
    std::function<void(bool)> mAction;
};
