/*
 * Implements the text field. Update empties the text on any click inside the field, then feeds
 * each queued character to Type, which moves the cursor, deletes, or hands printable characters to
 * Insert. Insert and Set_Text keep the text within the field by measuring it with the font, which
 * is looked up lazily and cached. Draw lays the text from the left margin and, while the dialog is
 * open, a bar at the cursor.
 */
#include "game/dialogs/widgets/EditBox.h"

#include "engine/graphics/font/CachedFontTT.h"
#include "engine/graphics/surface/SlicedDrawing.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "game/dialogs/DialogArt.h"

CachedFontTT* EditBox::Get_Font()
{
    // The font is looked up on first use and kept; if the lookup fails, it is tried again on the
    // next call.
    if (!mFont)
        mFont = DialogArt::Find_Font(DialogArt::kWhiteFont);
    return mFont;
}

bool EditBox::Fits(CachedFontTT& font) const
{
    // Example: a field 200 wide allows text up to 188 pixels wide.
    return font.Get_Text_Width(mText) <= static_cast<float>(mWidth) - kMargin;
}

void EditBox::Set_Text(std::u16string text)
{
    mText = std::move(text);
    if (CachedFontTT* font = Get_Font()) {
        // With no font the text is kept uncut.
        while (!mText.empty() && !Fits(*font))
            mText.pop_back();
    }
    // The cursor goes to the end of the new text.
    mCursor = mText.size();
}

void EditBox::Update(float seconds)
{
    Widget::Update(seconds);
    if (!Is_Dialog_Open())
        return;
    const Vector2f at = Get_Mouse_Position();
    const float half = static_cast<float>(mWidth) / 2.0f;
    // The vertical hit area is a fixed ±30 pixels whatever the width, and a click of any mouse
    // button counts.
    if (at.x >= -half && at.x < half && at.y >= -30.0f && at.y < 30.0f &&
        Get_Mouse().Take_Button_Click(MOUSE_BUTTON_ANY)) {
        mText.clear();
        mCursor = 0;
        mReplace = false;
    }
    Keyboard& keyboard = Get_Keyboard();
    // The loop ends at the first zero character.
    while (const char16_t typed = keyboard.Get_Char())
        Type(typed);
}

void EditBox::Type(char16_t typed)
{
    switch (typed) {
    case VKEY_LEFT:
        // Moving the cursor keeps the proposed text as it is, so it also clears the replace flag.
        mCursor -= mCursor > 0 ? 1 : 0;
        mReplace = false;
        return;
    case VKEY_RIGHT:
        mCursor += mCursor < mText.size() ? 1 : 0;
        mReplace = false;
        return;
    case VKEY_BACKSPACE:
        if (mCursor > 0)
            mText.erase(--mCursor, 1);
        return;
    default:
        // Anything else below a space is dropped.
        if (typed >= u' ')
            Insert(typed);
    }
}

void EditBox::Insert(char16_t typed)
{
    CachedFontTT* font = Get_Font();
    if (!font || !font->Is_Visible(typed))
        return;
    // No leading blanks, and a blank replaces no proposed text.
    if (typed == u' ' && (mCursor == 0 || mReplace))
        return;
    if (mReplace) {
        mText.clear();
        mCursor = 0;
        mReplace = false;
    }
    // The character is inserted first and then measured: if the text is now too wide, it is taken
    // out again and the cursor stays put.
    mText.insert(mCursor, 1, typed);
    if (Fits(*font))
        ++mCursor;
    else
        mText.erase(mCursor, 1);
}

void EditBox::Draw()
{
    // The bar reaches 4 + 32 pixels past the field's width.
    const float width = static_cast<float>(mWidth + 4 + 32);
    if (Surface* art = DialogArt::Find_Surface(kArt))
        Draw_Three_Part_Bar(*art, Get_Absolute_Transform(), -width / 2.0f, width, 18, 32);
    CachedFontTT* font = Get_Font();
    if (!font)
        return;
    Transform text;
    // The text starts half the margin in from the field's left edge.
    text.Move(-static_cast<float>(mWidth) / 2.0f + kMargin / 2.0f, 0.0f);
    const Transform at = text * Get_Absolute_Transform();
    font->Draw(at, mText, H_LEFT, V_CENTER);
    // The cursor: a bar after the text before it, while the dialog is open.
    if (Is_Dialog_Open()) {
        Transform cursor;
        // The bar sits at the width of the text before the cursor.
        cursor.Move(font->Get_Text_Width(mText.substr(0, mCursor)), 0.0f);
        font->Draw(cursor * at, u"|", H_LEFT, V_CENTER);
    }
}
