#pragma once

#include "game/dialogs/Widget.h"

#include <string>

// A picture at a position of the dialog, optionally turned, scaled or
// tinted by a transform of its own (applied about its hot-spot).
class ImageWidget : public Widget
{
public:
    ImageWidget(float x, float y, std::string art_id) : Widget(x, y), mArtId(std::move(art_id)) {}

    void Draw() override;

    void Set_Own_Transform(const Transform& transform) { mOwn = transform; }

private:
    std::string mArtId;
    Transform mOwn;
};
