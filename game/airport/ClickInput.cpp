#include "game/airport/ClickInput.h"

#include "engine/core/System.h"
#include "engine/graphics/screen/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/InputCodes.h"
#include "game/services/GameServices.h"

// The field is the last to read the frame's input: what the console or the
// interface took is gone by now.
ClickInput ClickInput::Read_From_Devices()
{
    S_Input& input = *S_Input::Get_Instance();
    Mouse& mouse = input.Get_Mouse();
    ClickInput read;
    read.mouse = Vector2i(mouse.Get_X(), mouse.Get_Y());
    read.native_double = mouse.Get_Double_Click();
    read.left_press = mouse.Take_Button_Click(MOUSE_BUTTON_LEFT);
    read.space_pressed = input.Get_Keyboard().Take_Key_Stroke(KEY_SPACE);
    if (const Screen* screen = GameServices::Get().Get_Screen())
        read.window_active = screen->Has_Focus() && !screen->Is_Iconic();
    read.double_click_time = S_System::Get_Instance()->Get_Double_Click_Time();
    return read;
}
