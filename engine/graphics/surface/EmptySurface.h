#pragma once

#include "engine/graphics/surface/Surface.h"

// A picture with no visible pixel, or any picture of an atlas without a
// screen: it keeps its size and flag and draws nothing.
class EmptySurface : public Surface
{
public:
    using Surface::Surface;

    void Draw(const Transform&, const Box2i&, bool) override {}
    void Draw(const Transform&) override {}
    using Surface::Draw;
};
