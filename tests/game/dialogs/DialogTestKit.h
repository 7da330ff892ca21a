#pragma once

// What the dialog tests share: a headless frame of input and dialogs, a
// cursor of their own for the manager to hold, and pressing a control by its
// id the way the player would, through a scripted input source.

#include "engine/input/DrawnCursor.h"
#include "engine/input/Input.h"
#include "engine/input/InputCodes.h"
#include "engine/input/ScriptedInputSource.h"
#include "game/dialogs/Dialog.h"
#include "game/dialogs/S_DialogsManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

// A dialog with nothing of its own; whether it takes a dialog over it is up
// to the test.
class PlainDialog : public Dialog
{
public:
    bool Accepts_Cover() const override { return accepts_cover; }
    bool accepts_cover = true;
};

class DialogTest : public testing::Test
{
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    DialogTest()
    {
        input.Set_Source(&script);
        dialogs.Set_Cursor(&cursor);
        Frame({InputEvent::Of(InputEvent::Type::FOCUS_GAINED), InputEvent::Mouse_Move(0, 0)});
    }
    ~DialogTest() override
    {
        dialogs.Clear();
        dialogs.Set_Cursor(nullptr);
        input.Set_Source(nullptr);
    }

    // One frame: these events, then the dialogs read them, move on and draw
    // (without a screen or art: drawing must cope with missing pictures).
    void Frame(const std::vector<InputEvent>& events = {}, float seconds = kFrame)
    {
        for (const InputEvent& event : events)
            script.Push(event);
        input.Update();
        dialogs.Update(seconds);
        if (draw_every_frame)
            dialogs.Draw();
    }
    // Frames until `seconds` have passed.
    void Run(float seconds)
    {
        for (float t = 0.0f; t < seconds; t += kFrame)
            Frame();
    }
    // Shown and rolled in.
    void Show_Open(Dialog& dialog)
    {
        dialog.Show();
        Run(0.4f);
        ASSERT_EQ(dialog.Get_State(), Dialog::Open_State);
    }
    void Strike(int scan_code)
    {
        Frame({InputEvent::Key_Down(scan_code)});
        Frame({InputEvent::Key_Up(scan_code)});
    }
    void Click_At(int x, int y)
    {
        Frame({InputEvent::Mouse_Move(x, y), InputEvent::Button_Down(MOUSE_BUTTON_LEFT)});
        Frame({InputEvent::Button_Up(MOUSE_BUTTON_LEFT)});
    }
    // The player's click on the control of `id`, which must be clickable.
    void Click_Control(const std::string& id)
    {
        const std::optional<DialogControl> control = dialogs.Find_Control(id);
        ASSERT_TRUE(control) << "no control " << id;
        ASSERT_TRUE(control->clickable) << id << " is not clickable";
        Click_At(static_cast<int>(std::lround(control->centre.x)), static_cast<int>(std::lround(control->centre.y)));
    }

    S_Input& input = *S_Input::Get_Instance();
    S_DialogsManager& dialogs = *S_DialogsManager::Get_Instance();
    ScriptedInputSource script;
    bool custom_cursor = true;
    // Off for a test that draws on a real screen, between its own frames.
    bool draw_every_frame = true;
    DrawnCursor cursor{input.Get_Mouse(), custom_cursor, [](const std::string&) { return nullptr; },
                       [](const std::string&) {}, nullptr};
};
