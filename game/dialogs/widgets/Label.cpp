/*
 * Draws the text in its font, at 0.7 opacity when disabled; an unknown font draws nothing.
 */
#include "game/dialogs/widgets/Label.h"

#include "engine/graphics/font/CachedFontTT.h"
#include "game/dialogs/DialogArt.h"

void Label::Draw()
{
    if (CachedFontTT* font = DialogArt::Find_Font(mFontId))
        font->Draw(With_Opacity(mDisabled ? 0.7f : 1.0f), mText, mHAlign, mVAlign);
}
