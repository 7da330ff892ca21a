#pragma once

#include "engine/graphics/surface/Surface.h"

#include <vector>

// A picture larger than an atlas page, packed as several tiles that all
// place themselves relative to the same hot-spot: every draw goes to each
// tile. The tiles belong to the atlas.
class TiledSurface : public Surface
{
public:
    TiledSurface(int width, int height, bool additive, std::vector<Surface*> tiles)
        : Surface(width, height, additive), mTiles(std::move(tiles))
    {
    }

    void Draw(const Transform& transform, const Box2i& clip, bool additive) override
    {
        for (Surface* tile : mTiles)
            tile->Draw(transform, clip, additive);
    }
    void Draw(const Transform& transform) override
    {
        for (Surface* tile : mTiles)
            tile->Draw(transform);
    }
    using Surface::Draw;
    void Draw_Two_Color(const Transform& transform, const Color& top, const Color& bottom) override
    {
        for (Surface* tile : mTiles)
            tile->Draw_Two_Color(transform, top, bottom);
    }
    void Draw_Two_Color(const Transform& transform, const Box2i& clip, const Color& top,
                        const Color& bottom) override
    {
        for (Surface* tile : mTiles)
            tile->Draw_Two_Color(transform, clip, top, bottom);
    }
    using Surface::Draw_Two_Color;

    // Row-major from the top-left.
    const std::vector<Surface*>& Get_Tiles() const { return mTiles; }

private:
    std::vector<Surface*> mTiles;
};
