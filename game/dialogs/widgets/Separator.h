#pragma once

#include "game/dialogs/Widget.h"

// A thin rule between parts of a dialog, centred on its position: across,
// or (the same picture turned a quarter) up and down.
class Separator : public Widget
{
public:
    static constexpr const char* kArt = "GUI.DIALOGS.SEPARATOR";
    static constexpr int kCap = 7;

    enum Orientation { Horizontal, Vertical };

    Separator(float x, float y, int length, Orientation orientation = Horizontal)
        : Widget(x, y), mLength(length), mOrientation(orientation)
    {
    }

    void Draw() override;

private:
    int mLength;
    Orientation mOrientation;
};
