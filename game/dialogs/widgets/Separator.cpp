/*
 * Draws the separator art as a three-part bar centred on the widget, turned a quarter when
 * vertical.
 */
#include "game/dialogs/widgets/Separator.h"

#include "engine/graphics/surface/SlicedDrawing.h"
#include "game/dialogs/DialogArt.h"

void Separator::Draw()
{
    Surface* art = DialogArt::Find_Surface(kArt);
    if (!art)
        return;
    Transform turn;
    if (mOrientation == Vertical)
        turn.Rotate(90.0f);
    // A length of 100 gives a bar 104 long, running from −52 to 52.
    const float length = static_cast<float>(mLength + 4);
    Draw_Three_Part_Bar(*art, turn * Get_Absolute_Transform(), -length / 2.0f, length, kCap, kCap);
}
