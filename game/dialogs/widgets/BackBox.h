#pragma once

#include "game/dialogs/Widget.h"

// The framed background of a dialog, centred on its position; the frame
// reaches 21 pixels past the given size on each side.
class BackBox : public Widget
{
public:
    static constexpr const char* kArt = "GUI.DIALOGS.BACK.BOX";
    static constexpr int kExtra = 42;

    BackBox(float x, float y, int width, int height) : Widget(x, y), mWidth(width), mHeight(height) {}

    void Draw() override;

private:
    int mWidth;
    int mHeight;
};
