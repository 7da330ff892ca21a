#pragma once

#include "engine/graphics/surface/Surface.h"

#include <vector>

class Texture;

// A picture packed into an atlas page: one textured quad. The quad covers
// the picture's texels in the page; a side that lost transparent lines to
// trimming reaches half a texel further, so that filtering fades that edge
// out over the border instead of cutting it.
class AtlasSurface : public Surface
{
public:
    // Sides that were trimmed.
    enum Edge { TOP = 1, BOTTOM = 2, LEFT = 4, RIGHT = 8 };

    // `real`: the texels in the page; `view_origin`: where the picture's
    // local origin (its hot-spot) lies in page pixels.
    AtlasSurface(Texture& page, int width, int height, bool additive, const Box2i& real, Vector2f view_origin,
                 int edges);

    Box2i Get_Clip() const override;
    void Draw(const Transform& transform, const Box2i& clip, bool additive) override;
    void Draw(const Transform& transform) override;
    using Surface::Draw;
    Overlay Create_Overlay(const Box2i& rect) override;
    void Update(const Box2i& rect) override;
    void Draw_Mapped(const Box2i& box, const Transform& transform, const Vector2f* positions,
                     const Vector2f* texture_coordinates, const Color* colors, int vertex_count,
                     const uint16_t* indices, int index_count, int primitive_type, bool additive) override;
    void Draw_Two_Color(const Transform& transform, const Color& top, const Color& bottom) override;
    void Draw_Two_Color(const Transform& transform, const Box2i& clip, const Color& top,
                        const Color& bottom) override;
    using Surface::Draw_Two_Color;

    const Box2i& Get_Real() const { return mReal; }
    int Get_Edges() const { return mEdges; }
    Texture& Get_Page() const { return mPage; }

private:
    // The quad in page pixels (left, top, right, bottom).
    struct Quad
    {
        float left, top, right, bottom;
    };

    // The fan's corners in page pixels and their texture coordinates.
    void Corners(const Quad& quad, Vector2f positions[4], Vector2f uv[4]) const;
    // The quad restricted to a local clip box; empty when they do not meet.
    bool Clipped_Quad(const Box2i& clip, Quad& quad) const;
    // Page pixels are drawn through the offset, then the caller's transform.
    Transform Page_Transform(const Transform& transform) const;
    void Draw_Quad(const Transform& transform, const Quad& quad, bool additive);
    void Draw_Two_Color_Quad(const Transform& transform, const Quad& quad, const Color& top, const Color& bottom);
    Box2i To_Page(const Box2i& box) const;

    Texture& mPage;
    Vector2f mOffset;
    Box2i mReal;
    int mEdges;
    Quad mTexels;
    std::vector<Vector2f> mMappedScratch;
};
