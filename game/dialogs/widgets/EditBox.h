#pragma once

#include "game/dialogs/Widget.h"

#include <string>

class CachedFontTT;

// A one-line text field (a player's name): typing inserts at the cursor,
// Left and Right move it, Backspace deletes before it, and a click on the
// field empties it. The text never grows wider than the field allows, and
// only characters the font can show go in.
//
// The owning dialog sets the replace flag over a proposed text: the first
// character typed then replaces the whole text.
class EditBox : public Widget
{
public:
    static constexpr const char* kArt = "GUI.DIALOGS.EDITBOX";
    // Room kept free at the field's ends.
    static constexpr float kMargin = 12.0f;

    EditBox(float x, float y, int width) : Widget(x, y), mWidth(width) {}

    void Update(float seconds) override;
    void Draw() override;

    // Cut from its end until it fits.
    void Set_Text(std::u16string text);
    const std::u16string& Get_Text() const { return mText; }
    std::size_t Get_Cursor() const { return mCursor; }
    void Set_Replace(bool replace) { mReplace = replace; }
    bool Get_Replace() const { return mReplace; }
    // The font that measures and draws; by default "FONTS.WHITE" when drawn
    // or typed into.
    void Set_Font(CachedFontTT* font) { mFont = font; }

private:
    CachedFontTT* Get_Font();
    bool Fits(CachedFontTT& font) const;
    void Type(char16_t typed);
    void Insert(char16_t typed);

    int mWidth;
    std::u16string mText;
    std::size_t mCursor = 0;
    bool mReplace = false;
    CachedFontTT* mFont = nullptr;
};
