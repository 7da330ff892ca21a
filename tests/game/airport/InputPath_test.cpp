#include "engine/input/Input.h"
#include "engine/input/ScanCode.h"
#include "engine/input/ScriptedInputSource.h"
#include "game/airport/Airport.h"
#include "game/airport/ClickInput.h"
#include "game/hud/InGameGUI.h"
#include "game/shell/DeveloperConsole.h"

#include <gtest/gtest.h>

#include <vector>

// One input path a frame: the developer console first, then the interface
// strip, then the field. What one of them takes, the ones after never see.
namespace {

class InputPathTest : public testing::Test
{
protected:
    InputPathTest() { input.Set_Source(&script); }
    ~InputPathTest() override { input.Set_Source(nullptr); }

    // One frame with these events, read in the game's order; what reaches
    // the field.
    ClickInput Frame(const std::vector<InputEvent>& events)
    {
        for (const InputEvent& event : events)
            script.Push(event);
        input.Update();
        console.Update(1.0f);
        hud.Handle_Input();
        return ClickInput::Read_From_Devices();
    }

    S_Input& input = *S_Input::Get_Instance();
    ScriptedInputSource script;
    DeveloperConsole console{nullptr, input.Get_Keyboard(), &input.Get_Mouse(), [] { return nullptr; }};
    Airport airport;
    InGameGUI hud{airport};
};

} // namespace

TEST_F(InputPathTest, WhatTheConsoleOrTheStripTakesNeverReachesTheField)
{
    const InputEvent focus = InputEvent::Of(InputEvent::Type::FOCUS_GAINED);
    // The field gets a click on the ground and Space.
    ClickInput read = Frame({focus, InputEvent::Mouse_Move(400, 300), InputEvent::Button_Down(MOUSE_BUTTON_LEFT),
                             InputEvent::Key_Down(SCAN_SPACE)});
    EXPECT_TRUE(read.left_press);
    EXPECT_TRUE(read.space_pressed);
    // The menu button takes a click on it (even with an airplane beneath).
    read = Frame({InputEvent::Button_Up(MOUSE_BUTTON_LEFT), InputEvent::Key_Up(SCAN_SPACE),
                  InputEvent::Mouse_Move(760, 20)});
    read = Frame({InputEvent::Button_Down(MOUSE_BUTTON_LEFT)});
    EXPECT_FALSE(read.left_press) << "the menu button's click";
    // Escape is the strip's; Space still goes through to the field.
    read = Frame({InputEvent::Button_Up(MOUSE_BUTTON_LEFT), InputEvent::Key_Down(SCAN_ESCAPE)});
    EXPECT_FALSE(input.Get_Keyboard().Get_Key_Stroke(KEY_ESCAPE)) << "Escape was taken";
    // An open console takes every key struck: Space types a blank there and
    // pauses nothing.
    console.Set_Enabled(true);
    Frame({InputEvent::Key_Up(SCAN_ESCAPE), InputEvent::Key_Down(SCAN_TAB)});
    Frame({InputEvent::Key_Up(SCAN_TAB)}); // it slides open
    ASSERT_TRUE(console.Get_Overlay().Is_On_Top());
    read = Frame({InputEvent::Key_Down(SCAN_SPACE)});
    EXPECT_FALSE(read.space_pressed);
    // Closed again, Space reaches the field.
    Frame({InputEvent::Key_Up(SCAN_SPACE), InputEvent::Key_Down(SCAN_TAB)});
    Frame({InputEvent::Key_Up(SCAN_TAB)});
    read = Frame({InputEvent::Key_Down(SCAN_SPACE)});
    EXPECT_TRUE(read.space_pressed);
}
