/*
 * Pixel operations that the font effects combine on 32-bit glyph images with coverage in alpha.
 * Most work in place; Gradient and Reflection first narrow their work to the visible box, and
 * Outline and Reflection copy into Image objects before overwriting, so the original pixels
 * survive to be blitted back.
 */
#include "engine/graphics/font/FontEffectOps.h"

#include "engine/graphics/image/Image.h"
#include "engine/graphics/image/PixelMath.h"

#include <algorithm>
#include <cmath>

namespace FontEffectOps {

Overlay Sub_View(Overlay& image, const Box2i& box)
{
    const int x1 = std::clamp(box.x1, 0, static_cast<int>(image.Get_Width()));
    const int y1 = std::clamp(box.y1, 0, static_cast<int>(image.Get_Height()));
    // The far edges are clamped to at least the near ones, so a box past the image gives an empty
    // view; on a 32-pixel-wide image, x from -5 to 40 becomes 0 to 32.
    const int x2 = std::clamp(box.x2, x1, static_cast<int>(image.Get_Width()));
    const int y2 = std::clamp(box.y2, y1, static_cast<int>(image.Get_Height()));
    if (x2 <= x1 || y2 <= y1)
        return Overlay();
    std::uint8_t* pixels = image.Get_Row(y1) + static_cast<std::ptrdiff_t>(x1) * image.Get_Bytes_Per_Pixel();
    return Overlay(pixels, x2 - x1, y2 - y1, static_cast<int>(image.Get_Pitch()), static_cast<int>(image.Get_Bpp()));
}

Box2i Visible_Box(const Overlay& image)
{
    int clipped = 0;
    return image.Get_Transparent_Clip(clipped);
}

namespace {

bool Is_Empty(const Box2i& box)
{
    return box.x2 <= box.x1 || box.y2 <= box.y1;
}

} // namespace

void Gradient(Overlay& image, const Color& top, const Color& bottom)
{
    const Box2i box = Visible_Box(image);
    if (Is_Empty(box))
        return;
    // The ramp covers only the visible box and is blitted at its corner, so the gradient's first
    // and last rows meet the glyph's top and bottom.
    Image ramp(static_cast<unsigned>(box.x2 - box.x1), static_cast<unsigned>(box.y2 - box.y1), 32);
    ramp.Horizont(top, bottom);
    ramp.Blit_Modulate(image, box.x1, box.y1);
}

void Modulate(Overlay& image, const Color& color)
{
    image.Modulate_By_Color(color);
}

void Grow(Overlay& image, float r)
{
    image.Grow(r);
}

void Blur(Overlay& image)
{
    image.H_Blur_I4();
    image.V_Blur_I4();
}

void Alpha_Curve(Overlay& image, float g)
{
    if (image.Get_Bpp() != 32)
        return;
    // Each alpha value is looked up in a table built once per call; for g = 2, alpha 64 maps to
    // about 128.
    std::uint8_t table[256];
    for (int v = 0; v < 256; ++v)
        table[v] = PixelMath::To_Byte(std::pow(static_cast<float>(v) / 255.0f, 1.0f / g));
    for (unsigned y = 0; y < image.Get_Height(); ++y) {
        std::uint8_t* p = image.Get_Row(static_cast<int>(y));
        for (unsigned x = 0; x < image.Get_Width(); ++x, p += 4)
            p[3] = table[p[3]];
    }
}

void Tone_Curve(Overlay& image, float g)
{
    image.Adjust_Color(g, 0.0f, 1.0f);
}

void Over(const Overlay& a, Overlay& b)
{
    a.Blit_Alpha(b, 0, 0);
}

void Outline(Overlay& image, float r)
{
    // The copy keeps the glyph, since Grow and Modulate overwrite it while making the black
    // border.
    const Image glyph(image);
    image.Grow(r);
    image.Modulate_By_Color(Color(0.0f, 0.0f, 0.0f, 1.0f));
    glyph.Blit_Alpha(image, 0, 0);
}

void Bevel(Overlay& image)
{
    if (image.Get_Bpp() != 32)
        return;
    const int w = static_cast<int>(image.Get_Width());
    const int h = static_cast<int>(image.Get_Height());
    // Alpha as it was, since lighting a pixel keeps its alpha anyway.
    auto alpha = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= w || y >= h)
            return 0.0f;
        return PixelMath::To_Unit(image.Get_Row(y)[x * 4 + 3]);
    };
    // Every offset points up and to the left, so only pixels with transparent neighbours there are
    // lit; neighbours outside the image count as transparent.
    static const int kOffsets[6][2] = {{-3, -1}, {-2, -2}, {-1, -3}, {-2, -1}, {-1, -1}, {-1, -2}};
    for (int y = 0; y < h; ++y) {
        std::uint8_t* p = image.Get_Row(y);
        for (int x = 0; x < w; ++x, p += 4) {
            const float f = PixelMath::To_Unit(p[3]);
            if (!(f > 0.0f))
                continue;
            float open = 0.0f;
            for (const auto& offset : kOffsets)
                open += 1.0f - alpha(x + offset[0], y + offset[1]);
            const float m = open * f;
            if (!(m > 0.0f))
                continue;
            // At most six neighbours are open, so t stays at or below 6/9; a full-alpha pixel with
            // three open neighbours gets t = 1/3, and red 0.3 becomes about 0.53.
            const float t = m / 9.0f;
            for (int c = 0; c < 3; ++c)
                p[c] = PixelMath::To_Byte(PixelMath::To_Unit(p[c]) * (1.0f - t) + t);
        }
    }
}

void Reflection(Overlay& image)
{
    const Box2i box = Visible_Box(image);
    if (Is_Empty(box))
        return;
    Overlay visible = Sub_View(image, box);
    Image mirror(visible);
    mirror.Flip_Vertical();
    Gradient(mirror, Color(1.0f, 1.0f, 1.0f, 0.9f), Color(1.0f, 1.0f, 1.0f, -2.0f));
    const Image twin(mirror);
    // Modulating the mirror by its own copy squares each channel, steepening the fade.
    twin.Blit_Modulate(mirror, 0, 0);
    // Placed at the visible box's bottom edge, the mirror hangs just below the glyph.
    mirror.Blit_Alpha(image, box.x1, box.y2);
}

} // namespace FontEffectOps
