/*
 * Default behaviour shared by every Surface kind. Each positioned Draw and Draw_Two_Color builds a
 * transform with Position_Transform and hands it to the transform form, which each kind
 * implements. Overlays, updates and mapped drawing throw unless a kind overrides them, and
 * two-colour drawing does nothing by default. Nested surfaces are kept in mNestedSurfaces and live
 * as long as their parent.
 */
#include "engine/graphics/surface/Surface.h"

#include "engine/core/Exception.h"
#include "engine/graphics/surface/NestedSurface.h"

Surface::~Surface() = default;

Surface& Surface::Create_Nested_Surface(const Box2i& real, const Box2i& view, bool additive)
{
    // The returned reference stays valid as more nested surfaces are added, because growing the
    // vector moves only the unique_ptrs, not the surfaces.
    mNestedSurfaces.push_back(std::make_unique<NestedSurface>(*this, real, view, additive));
    return *mNestedSurfaces.back();
}

Transform Surface::Position_Transform(float x, float y, bool horizontal_mirror, bool vertical_mirror,
                                      float transparency)
{
    // The order matters: the mirrors and the fade act while the hot-spot is still the origin, so
    // the picture flips about its hot-spot. Only the final Move places it at (x, y).
    Transform transform;
    if (horizontal_mirror)
        transform.Horizontal_Mirror();
    if (vertical_mirror)
        transform.Vertical_Mirror();
    // A transparency of 1 or above leaves the transform unfaded.
    if (transparency < 1.0f)
        transform.Modulate_Transparency(transparency);
    transform.Move(x, y);
    return transform;
}

void Surface::Draw(float x, float y, const Box2i& clip, bool horizontal_mirror, bool vertical_mirror,
                   float transparency, bool additive)
{
    Draw(Position_Transform(x, y, horizontal_mirror, vertical_mirror, transparency), clip, additive);
}

void Surface::Draw(float x, float y, bool horizontal_mirror, bool vertical_mirror, float transparency)
{
    Draw(Position_Transform(x, y, horizontal_mirror, vertical_mirror, transparency));
}

Overlay Surface::Create_Overlay(const Box2i&)
{
    // Create_Overlay, Update and Draw_Mapped all throw here, so callers must only use them on
    // kinds that override them.
    throw Nimbo::Exception("Surface not prepared to create overlay");
}

void Surface::Update(const Box2i&)
{
    throw Nimbo::Exception("Surface not prepared for update");
}

void Surface::Draw_Mapped(const Box2i&, const Transform&, const Vector2f*, const Vector2f*, const Color*, int,
                          const uint16_t*, int, int, bool)
{
    throw Nimbo::Exception("Surface not prepared for texturization");
}

// Both transform forms draw nothing by default, so kinds without two-colour support fail silently
// instead of throwing.
void Surface::Draw_Two_Color(const Transform&, const Color&, const Color&) {}

void Surface::Draw_Two_Color(const Transform&, const Box2i&, const Color&, const Color&) {}

void Surface::Draw_Two_Color(float x, float y, const Color& top, const Color& bottom, bool horizontal_mirror,
                             bool vertical_mirror, float transparency)
{
    Draw_Two_Color(Position_Transform(x, y, horizontal_mirror, vertical_mirror, transparency), top, bottom);
}
