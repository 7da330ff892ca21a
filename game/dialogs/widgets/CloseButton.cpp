#include "game/dialogs/widgets/CloseButton.h"

#include "engine/input/Keyboard.h"
#include "game/dialogs/Dialog.h"

void CloseButton::Update(float seconds)
{
    Button::Update(seconds);
    // Not after a click of this very frame: the dialog is closing already.
    if (Is_Dialog_Open() && !Is_Disabled() && Get_Keyboard().Take_Key_Stroke(KEY_ESCAPE))
        Action();
}

void CloseButton::Action()
{
    if (Dialog* dialog = Get_Dialog())
        dialog->Close();
    Button::Action();
}
