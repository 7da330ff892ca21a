/*
 * Draws the text in its box; nothing is drawn without the font.
 */
#include "game/dialogs/widgets/TextBox.h"

#include "engine/graphics/font/CachedFontTT.h"
#include "game/dialogs/DialogArt.h"

void TextBox::Draw()
{
    if (CachedFontTT* font = DialogArt::Find_Font(mFontId))
        font->Draw(Get_Absolute_Transform(), mBox, mText, mHAlign, mVAlign);
}
