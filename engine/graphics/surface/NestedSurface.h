#pragma once

#include "engine/graphics/surface/Surface.h"

// A part of another surface shown as a surface of its own: every operation
// goes to the parent, shifted so that the part's top-left is this surface's
// origin and clipped to the view box (in the parent's coordinates).
class NestedSurface : public Surface
{
public:
    NestedSurface(Surface& parent, const Box2i& real, const Box2i& view, bool additive);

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

private:
    // A local box as the parent sees it, restricted to the view box.
    Box2i To_Parent(const Box2i& box) const;
    // This surface's transform as the parent's: first undo the shift.
    Transform Parent_Transform(const Transform& transform) const;

    Surface& mParent;
    Vector2i mOffset;
    Box2i mView;
};
