/*
 * Draws a picture packed into an atlas page as a quad in page pixels, clipped to a local box when
 * one is asked for, and hands it with its page texture coordinates to the screen. Local boxes
 * become page pixels by subtracting the rounded offset. Overlays and updates reach the page
 * texture in page pixels. Each draw returns without drawing once the page's screen is gone.
 */
#include "engine/graphics/surface/AtlasSurface.h"

#include "engine/graphics/image/Image.h"
#include "engine/graphics/screen/PrimitiveBatch.h"
#include "engine/graphics/screen/Screen.h"
#include "engine/graphics/screen/Texture.h"

#include <algorithm>
#include <cmath>
#include <vector>

AtlasSurface::AtlasSurface(Texture& page, int width, int height, bool additive, const Box2i& real,
                           Vector2f view_origin, int edges)
    : Surface(width, height, additive), mPage(page), mOffset(-view_origin.x, -view_origin.y), mReal(real),
      mEdges(edges)
{
    // Trimmed sides move half a texel outward; e.g. real (10, 20, 42, 52) trimmed on the left only
    // spans x 9.5 to 42.
    const auto edge = [](int value, bool trimmed, float outward) {
        return static_cast<float>(value) + (trimmed ? outward : 0.0f);
    };
    mTexels.left = edge(real.x1, edges & LEFT, -0.5f);
    mTexels.top = edge(real.y1, edges & TOP, -0.5f);
    mTexels.right = edge(real.x2, edges & RIGHT, 0.5f);
    mTexels.bottom = edge(real.y2, edges & BOTTOM, 0.5f);
}

Box2i AtlasSurface::Get_Clip() const
{
    // The offset is rounded so the clip stays an integer box; e.g. a view origin of (5, 7) with
    // real at x 10 gives a local clip starting at x 5.
    const int dx = static_cast<int>(std::lround(mOffset.x));
    const int dy = static_cast<int>(std::lround(mOffset.y));
    return {mReal.x1 + dx, mReal.y1 + dy, mReal.x2 + dx, mReal.y2 + dy};
}

Box2i AtlasSurface::To_Page(const Box2i& box) const
{
    const int dx = static_cast<int>(std::lround(mOffset.x));
    const int dy = static_cast<int>(std::lround(mOffset.y));
    return {box.x1 - dx, box.y1 - dy, box.x2 - dx, box.y2 - dy};
}

bool AtlasSurface::Clipped_Quad(const Box2i& clip, Quad& quad) const
{
    const Box2i page = To_Page(clip);
    // The clip can only shrink the quad; a clip that reaches into a half-texel margin cuts it back
    // to the whole texel.
    quad.left = std::max(mTexels.left, static_cast<float>(page.x1));
    quad.top = std::max(mTexels.top, static_cast<float>(page.y1));
    quad.right = std::min(mTexels.right, static_cast<float>(page.x2));
    quad.bottom = std::min(mTexels.bottom, static_cast<float>(page.y2));
    return quad.left < quad.right && quad.top < quad.bottom;
}

Transform AtlasSurface::Page_Transform(const Transform& transform) const
{
    Transform shift;
    shift.Move(mOffset);
    // E.g. with offset (-5, -7), page pixel (10, 20) reaches the caller's transform as (5, 13).
    return shift * transform;
}

void AtlasSurface::Corners(const Quad& quad, Vector2f positions[4], Vector2f uv[4]) const
{
    positions[0] = {quad.left, quad.top};
    positions[1] = {quad.right, quad.top};
    positions[2] = {quad.right, quad.bottom};
    positions[3] = {quad.left, quad.bottom};
    // Page pixels divided by the page size, so the half-texel margins fall between texel centres;
    // e.g. 9.5 on a 256-wide page is about 0.037.
    const float w = static_cast<float>(mPage.Get_Width());
    const float h = static_cast<float>(mPage.Get_Height());
    for (int i = 0; i < 4; ++i)
        uv[i] = {positions[i].x / w, positions[i].y / h};
}

void AtlasSurface::Draw_Quad(const Transform& transform, const Quad& quad, bool additive)
{
    Screen* screen = mPage.Get_Screen();
    if (!screen)
        return;
    Vector2f positions[4];
    Vector2f uv[4];
    Corners(quad, positions, uv);
    // Four corners drawn as a triangle fan, with no vertex colours and no indices.
    screen->Draw_Textured_Primitive(Page_Transform(transform), positions, uv, nullptr, 4, nullptr, 0, &mPage,
                                    TRIANGLE_FAN, additive);
}

void AtlasSurface::Draw(const Transform& transform, const Box2i& clip, bool additive)
{
    Quad quad;
    if (Clipped_Quad(clip, quad))
        Draw_Quad(transform, quad, additive);
}

void AtlasSurface::Draw(const Transform& transform)
{
    Draw_Quad(transform, mTexels, Get_Additive());
}

void AtlasSurface::Draw_Two_Color(const Transform& transform, const Color& top, const Color& bottom)
{
    Draw_Two_Color_Quad(transform, mTexels, top, bottom);
}

void AtlasSurface::Draw_Two_Color(const Transform& transform, const Box2i& clip, const Color& top,
                                  const Color& bottom)
{
    Quad quad;
    if (Clipped_Quad(clip, quad))
        Draw_Two_Color_Quad(transform, quad, top, bottom);
}

void AtlasSurface::Draw_Two_Color_Quad(const Transform& transform, const Quad& quad, const Color& top,
                                       const Color& bottom)
{
    Screen* screen = mPage.Get_Screen();
    if (!screen)
        return;
    Vector2f positions[4];
    Vector2f uv[4];
    Corners(quad, positions, uv);
    // The whole picture's top and bottom, so that a trimmed picture keeps
    // the colours it would have untrimmed.
    const float picture_top = -mOffset.y;
    // The gradient spans the untrimmed picture in page pixels: its top is where local y 0 lies,
    // and its bottom is that plus the surface height.
    const TwoColorGradient gradient{top, bottom, picture_top, picture_top + static_cast<float>(Get_Height())};
    screen->Draw_Two_Color_Primitive(Page_Transform(transform), positions, uv, 4, nullptr, 0, &mPage, TRIANGLE_FAN,
                                     Get_Additive(), gradient);
}

Overlay AtlasSurface::Create_Overlay(const Box2i& rect)
{
    // Reading through Get_Image keeps the page's memory copy from then on.
    return mPage.Get_Image().Create_Overlay(To_Page(rect));
}

void AtlasSurface::Update(const Box2i& rect)
{
    mPage.Update(To_Page(rect));
}

void AtlasSurface::Draw_Mapped(const Box2i& box, const Transform& transform, const Vector2f* positions,
                               const Vector2f* texture_coordinates, const Color* colors, int vertex_count,
                               const uint16_t* indices, int index_count, int primitive_type, bool additive)
{
    Screen* screen = mPage.Get_Screen();
    if (!screen || vertex_count <= 0 || !texture_coordinates)
        return;
    // Grown to twice the need so that a mesh drawn every frame does not
    // reallocate; kept per surface rather than shared program-wide.
    std::vector<Vector2f>& scratch = mMappedScratch;
    // E.g. a first 30-vertex mesh makes room for 60, and any later mesh of up to 60 vertices
    // reuses it.
    if (scratch.size() < static_cast<size_t>(vertex_count))
        scratch.resize(static_cast<size_t>(vertex_count) * 2);
    const Box2i page = To_Page(box);
    const float w = static_cast<float>(mPage.Get_Width());
    const float h = static_cast<float>(mPage.Get_Height());
    const float box_w = static_cast<float>(page.x2 - page.x1);
    const float box_h = static_cast<float>(page.y2 - page.y1);
    // Mesh coordinates are fractions of `box`; e.g. u 0.5 over a box from page x 10 to 30 on a
    // 256-wide page gives 20 / 256.
    for (int i = 0; i < vertex_count; ++i)
        scratch[i] = {(page.x1 + texture_coordinates[i].x * box_w) / w,
                      (page.y1 + texture_coordinates[i].y * box_h) / h};
    // Unlike the quads, the caller's transform is used as it is, without the page shift.
    screen->Draw_Textured_Primitive(transform, positions, scratch.data(), colors, vertex_count, indices, index_count,
                                    &mPage, primitive_type, additive);
}
