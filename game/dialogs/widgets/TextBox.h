/*
 * Declares a widget that draws fixed text in a box with a font named by id.
 */
#pragma once

#include "engine/core/math/Box2.h"
#include "engine/graphics/font/TextAlign.h"
#include "game/dialogs/Widget.h"

#include <string>

// A text wrapped inside a box given around the dialog's centre.
class TextBox : public Widget
{
public:
    // The widget itself sits at (0, 0); the box alone places the text.
    TextBox(const Box2i& box, std::u16string text, std::string font_id, HAlign halign = H_LEFT,
            VAlign valign = V_TOP)
        : Widget(0.0f, 0.0f), mBox(box), mText(std::move(text)), mFontId(std::move(font_id)), mHAlign(halign),
          mVAlign(valign)
    {
    }

    void Draw() override;

    // Replaces only the text; the box, font and alignment stay as they were.
    void Set_Text(std::u16string text) { mText = std::move(text); }
    const std::u16string& Get_Text() const { return mText; }
    const Box2i& Get_Box() const { return mBox; }

private:
    Box2i mBox;
    std::u16string mText;
    std::string mFontId;
    HAlign mHAlign;
    VAlign mVAlign;
};
