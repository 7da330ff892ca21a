/*
 * Presents a rectangle of another surface as a surface of its own. It forwards each call to the
 * parent, turning local boxes into parent boxes and putting a shift before transforms. Parent
 * boxes are clipped to the view.
 */
#include "engine/graphics/surface/NestedSurface.h"

#include <algorithm>

namespace {

Box2i Intersect(const Box2i& a, const Box2i& b)
{
    return {std::max(a.x1, b.x1), std::max(a.y1, b.y1), std::min(a.x2, b.x2), std::min(a.y2, b.y2)};
}

} // namespace

// The size is that of the real box, with local (0, 0) at its top-left corner; e.g. real (40, 10,
// 72, 26) makes a 32 x 16 surface with offset (-40, -10).
NestedSurface::NestedSurface(Surface& parent, const Box2i& real, const Box2i& view, bool additive)
    : Surface(real.x2 - real.x1, real.y2 - real.y1, additive), mParent(parent), mOffset(-real.x1, -real.y1),
      mView(view)
{
}

Box2i NestedSurface::To_Parent(const Box2i& box) const
{
    // Subtracting the negative offset adds the real corner back: in that example, local (0, 0, 8,
    // 8) becomes (40, 10, 48, 18) before it is clipped to the view.
    const Box2i shifted(box.x1 - mOffset.x, box.y1 - mOffset.y, box.x2 - mOffset.x, box.y2 - mOffset.y);
    return Intersect(shifted, mView);
}

Transform NestedSurface::Parent_Transform(const Transform& transform) const
{
    Transform shift;
    shift.Move(static_cast<float>(mOffset.x), static_cast<float>(mOffset.y));
    return shift * transform;
}

Box2i NestedSurface::Get_Clip() const
{
    // The parent's clip is first limited to the view and then moved into local coordinates.
    const Box2i clip = Intersect(mParent.Get_Clip(), mView);
    return {clip.x1 + mOffset.x, clip.y1 + mOffset.y, clip.x2 + mOffset.x, clip.y2 + mOffset.y};
}

void NestedSurface::Draw(const Transform& transform, const Box2i& clip, bool additive)
{
    mParent.Draw(Parent_Transform(transform), To_Parent(clip), additive);
}

void NestedSurface::Draw(const Transform& transform)
{
    mParent.Draw(Parent_Transform(transform), mView, Get_Additive());
}

Overlay NestedSurface::Create_Overlay(const Box2i& rect)
{
    return mParent.Create_Overlay(To_Parent(rect));
}

void NestedSurface::Update(const Box2i& rect)
{
    mParent.Update(To_Parent(rect));
}

void NestedSurface::Draw_Mapped(const Box2i& box, const Transform& transform, const Vector2f* positions,
                                const Vector2f* texture_coordinates, const Color* colors, int vertex_count,
                                const uint16_t* indices, int index_count, int primitive_type, bool additive)
{
    // Here the box is only shifted, not clipped to the view, and the transform goes through
    // without the shift.
    const Box2i shifted(box.x1 - mOffset.x, box.y1 - mOffset.y, box.x2 - mOffset.x, box.y2 - mOffset.y);
    mParent.Draw_Mapped(shifted, transform, positions, texture_coordinates, colors, vertex_count, indices,
                        index_count, primitive_type, additive);
}

void NestedSurface::Draw_Two_Color(const Transform& transform, const Color& top, const Color& bottom)
{
    mParent.Draw_Two_Color(Parent_Transform(transform), mView, top, bottom);
}

void NestedSurface::Draw_Two_Color(const Transform& transform, const Box2i& clip, const Color& top,
                                   const Color& bottom)
{
    mParent.Draw_Two_Color(Parent_Transform(transform), To_Parent(clip), top, bottom);
}
