/*
 * Draws a dialog's framed background as a nine-part frame centred on the widget and kExtra pixels
 * larger than the given size; missing art draws nothing.
 */
#include "game/dialogs/widgets/BackBox.h"

#include "engine/graphics/surface/SlicedDrawing.h"
#include "game/dialogs/DialogArt.h"

void BackBox::Draw()
{
    Surface* art = DialogArt::Find_Surface(kArt);
    if (!art)
        return;
    const float width = static_cast<float>(mWidth + kExtra);
    const float height = static_cast<float>(mHeight + kExtra);
    // The slice borders are 20 and kExtra − 20 = 22 pixels.
    Draw_Nine_Part_Frame(*art, Get_Absolute_Transform(), -width / 2.0f, -height / 2.0f, width, height,
                         SliceBorders{20, 20, kExtra - 20, kExtra - 20});
}
