#pragma once

#include "engine/core/math/Box2.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Transform.h"
#include "engine/core/math/Vector2.h"
#include "engine/graphics/image/Overlay.h"

#include <cstdint>
#include <memory>
#include <vector>

// Anything that can be drawn as a sprite: a rectangle of pixels with a
// hot-spot, drawn at a position or with a transform, optionally mirrored,
// faded, additive or clipped. Local coordinates put the hot-spot at (0, 0);
// the size is that of the whole picture, however much of it was trimmed.
//
// The positioned forms of Draw are the transform forms with a transform of
// mirror, fade and move, so a kind only has to draw with a transform.
class Surface
{
public:
    Surface(int width, int height, bool additive) : mWidth(width), mHeight(height), mAdditive(additive) {}
    virtual ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    // A surface showing the part `real` of this one (its top-left becomes
    // the new surface's origin), restricted to `view` (in this surface's
    // coordinates). It belongs to this surface.
    virtual Surface& Create_Nested_Surface(const Box2i& real, const Box2i& view, bool additive);
    // The local box actually covered by pixels.
    virtual Box2i Get_Clip() const { return {0, 0, mWidth, mHeight}; }
    // Drawn with the transform, only the part inside `clip` (local
    // coordinates); `additive` replaces the surface's own flag.
    virtual void Draw(const Transform& transform, const Box2i& clip, bool additive) = 0;
    virtual void Draw(const Transform& transform) = 0;
    // Drawn with the hot-spot at (x, y); the mirrors turn the picture about
    // its hot-spot, a transparency below 1 fades it.
    virtual void Draw(float x, float y, const Box2i& clip, bool horizontal_mirror, bool vertical_mirror,
                      float transparency, bool additive);
    virtual void Draw(float x, float y, bool horizontal_mirror, bool vertical_mirror, float transparency);
    // An overlay onto the pixels under a local box, and the upload of that
    // box after the overlay changed them.
    virtual Overlay Create_Overlay(const Box2i& rect);
    virtual void Update(const Box2i& rect);
    // Caller-supplied triangles with this surface's pixels; texture
    // coordinates 0..1 span the local `box`.
    virtual void Draw_Mapped(const Box2i& box, const Transform& transform, const Vector2f* positions,
                             const Vector2f* texture_coordinates, const Color* colors, int vertex_count,
                             const uint16_t* indices, int index_count, int primitive_type, bool additive);
    // The palette-pair drawing: the picture modulated by a vertical gradient
    // from `top` at its top edge to `bottom` at its bottom edge (the whole
    // picture's edges, trimmed or not).
    virtual void Draw_Two_Color(const Transform& transform, const Color& top, const Color& bottom);
    // The same, only the part inside `clip` (local coordinates).
    virtual void Draw_Two_Color(const Transform& transform, const Box2i& clip, const Color& top,
                                const Color& bottom);
    void Draw_Two_Color(float x, float y, const Color& top, const Color& bottom, bool horizontal_mirror,
                        bool vertical_mirror, float transparency);

    void Draw(const Vector2f& pos, bool horizontal_mirror, bool vertical_mirror, float transparency)
    {
        Draw(pos.x, pos.y, horizontal_mirror, vertical_mirror, transparency);
    }
    void Draw(const Vector2f& pos, const Box2i& clip, bool horizontal_mirror, bool vertical_mirror,
              float transparency, bool additive)
    {
        Draw(pos.x, pos.y, clip, horizontal_mirror, vertical_mirror, transparency, additive);
    }
    Overlay Create_Overlay() { return Create_Overlay(Box2i(0, 0, mWidth, mHeight)); }
    void Update() { Update(Box2i(0, 0, mWidth, mHeight)); }

    int Get_Width() const { return mWidth; }
    int Get_Height() const { return mHeight; }
    bool Get_Additive() const { return mAdditive; }

protected:
    // Mirror about the hot-spot, fade, then move to (x, y).
    static Transform Position_Transform(float x, float y, bool horizontal_mirror, bool vertical_mirror,
                                        float transparency);

private:
    int mWidth;
    int mHeight;
    bool mAdditive;
    std::vector<std::unique_ptr<Surface>> mNestedSurfaces;
};
