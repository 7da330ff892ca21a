/*
 * Declares a text widget that holds a UTF-16 line, a font id and an alignment; its text can be
 * changed after construction.
 */
#pragma once

#include "engine/graphics/font/TextAlign.h"
#include "game/dialogs/Widget.h"

#include <string>

// A line of text in a font, aligned about its position; dimmed when disabled.
class Label : public Widget
{
public:
    // Both alignments default to centred.
    Label(float x, float y, std::u16string text, std::string font_id, HAlign halign = H_CENTER,
          VAlign valign = V_CENTER)
        : Widget(x, y), mText(std::move(text)), mFontId(std::move(font_id)), mHAlign(halign), mVAlign(valign)
    {
    }

    void Draw() override;

    void Set_Text(std::u16string text) { mText = std::move(text); }
    const std::u16string& Get_Text() const { return mText; }
    void Set_Disabled(bool disabled) { mDisabled = disabled; }

private:
    std::u16string mText;
    // The font is looked up by this id at each draw.
    std::string mFontId;
    HAlign mHAlign;
    VAlign mVAlign;
    bool mDisabled = false;
};
