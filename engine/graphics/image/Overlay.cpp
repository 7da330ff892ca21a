/*
 * Pixel operations on a view that does not own its memory. Set_View records the pointer, size,
 * pitch and depth. The per-pixel accessors branch on depth and bounds-check each call. The bulk
 * operations walk rows through Get_Row so a pitch wider than the row is skipped. Values move
 * between bytes and Color through To_Unit and To_Byte, and Save hands the view to ImageFile.
 */
#include "engine/graphics/image/Overlay.h"
#include "engine/graphics/image/Image.h"
#include "engine/graphics/image/ImageFile.h"
#include "engine/graphics/image/PixelMath.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

using PixelMath::To_Byte;
using PixelMath::To_Unit;

Overlay::Overlay(std::uint8_t* pixels, int width, int height, int pitch, int bpp)
{
    Set_View(pixels, width, height, pitch, bpp);
}

// Create_Overlay clips the box to the image, and this view copies the result.
Overlay::Overlay(Image& image, int x1, int y1, int x2, int y2) : Overlay(image.Create_Overlay(Box2i(x1, y1, x2, y2))) {}

void Overlay::Set_View(std::uint8_t* pixels, int width, int height, int pitch, int bpp)
{
    mPixels = pixels;
    mWidth = width;
    mHeight = height;
    mPitch = pitch;
    mBpp = bpp;
}

Color Overlay::Get_Pixel(int x, int y) const
{
    // Any depth other than 32 takes the 24-bit path, which rejects it again, so a 16-bit view
    // reads (0, 0, 0, 0).
    if (mBpp == 32)
        return Get_Pixel_32(x, y);
    return Get_Pixel_24(x, y);
}

void Overlay::Put_Pixel(int x, int y, const Color& c)
{
    if (mBpp == 32)
        Put_Pixel_32(x, y, c);
    else
        Put_Pixel_24(x, y, c);
}

Color Overlay::Get_Pixel_24(int x, int y) const
{
    if (mBpp != 24 || !Contains(x, y))
        return {0.0f, 0.0f, 0.0f, 0.0f};
    const std::uint8_t* p = Pixel_Address(x, y);
    return {To_Unit(p[0]), To_Unit(p[1]), To_Unit(p[2]), 1.0f};
}

void Overlay::Put_Pixel_24(int x, int y, const Color& c)
{
    if (mBpp != 24 || !Contains(x, y))
        return;
    std::uint8_t* p = Pixel_Address(x, y);
    p[0] = To_Byte(c.r);
    p[1] = To_Byte(c.g);
    p[2] = To_Byte(c.b);
}

Color Overlay::Get_Pixel_32(int x, int y) const
{
    if (mBpp != 32 || !Contains(x, y))
        return {0.0f, 0.0f, 0.0f, 0.0f};
    const std::uint8_t* p = Pixel_Address(x, y);
    return {To_Unit(p[0]), To_Unit(p[1]), To_Unit(p[2]), To_Unit(p[3])};
}

void Overlay::Put_Pixel_32(int x, int y, const Color& c)
{
    if (mBpp != 32 || !Contains(x, y))
        return;
    std::uint8_t* p = Pixel_Address(x, y);
    p[0] = To_Byte(c.r);
    p[1] = To_Byte(c.g);
    p[2] = To_Byte(c.b);
    p[3] = To_Byte(c.a);
}

void Overlay::Clear(const Color& c)
{
    Fill(Box2i(0, 0, mWidth, mHeight), c);
}

void Overlay::Fill(const Box2i& box, const Color& c)
{
    if (!Has_Color_Depth())
        return;
    // The box is clipped to the view. For example, (-5, 2)-(10, 4) on an 8 x 8 view becomes x
    // 0..8, y 2..4.
    const int x1 = std::max(box.x1, 0), x2 = std::min(box.x2, mWidth);
    const int y1 = std::max(box.y1, 0), y2 = std::min(box.y2, mHeight);
    if (x1 >= x2 || y1 >= y2)
        return;
    // All four bytes are prepared, but at 24 bits step is 3, so the alpha byte is never copied.
    const std::array<std::uint8_t, 4> bytes{To_Byte(c.r), To_Byte(c.g), To_Byte(c.b), To_Byte(c.a)};
    const int step = Get_Bytes_Per_Pixel();
    // Atlases are cleared whole when they are built: one row pixel by pixel,
    // the others copied from it.
    for (std::uint8_t* p = Pixel_Address(x1, y1); p != Pixel_Address(x2, y1); p += step)
        std::memcpy(p, bytes.data(), static_cast<size_t>(step));
    // Only the rectangle's own bytes are copied per row, leaving the padding beyond the width
    // untouched.
    const size_t row_bytes = static_cast<size_t>(x2 - x1) * static_cast<size_t>(step);
    for (int y = y1 + 1; y < y2; ++y)
        std::memcpy(Pixel_Address(x1, y), Pixel_Address(x1, y1), row_bytes);
}

void Overlay::Horizont(const Color& up, const Color& down)
{
    if (mHeight <= 0)
        return;
    for (int y = 0; y < mHeight; ++y) {
        // t is y / height, so the last row stops short of `down`. With height 4, t is 0, 0.25, 0.5
        // and 0.75.
        const float t = static_cast<float>(y) / static_cast<float>(mHeight);
        Color row = up + (down - up) * Color(t, t, t, t);
        row.Clamp();
        Fill(Box2i(0, y, mWidth, y + 1), row);
    }
}

void Overlay::Modulate_By_Color(const Color& c)
{
    if (!Has_Color_Depth())
        return;
    const float factors[4] = {c.r, c.g, c.b, c.a};
    // At 24 bits only three factors are used and c.a is ignored.
    const int channels = Get_Bytes_Per_Pixel();
    for (int y = 0; y < mHeight; ++y) {
        std::uint8_t* p = Get_Row(y);
        for (int x = 0; x < mWidth; ++x, p += channels)
            for (int i = 0; i < channels; ++i)
                p[i] = To_Byte(To_Unit(p[i]) * factors[i]);
    }
}

void Overlay::Adjust_Colorness(float factor)
{
    if (!Has_Color_Depth() || !std::isfinite(factor))
        return;
    const int step = Get_Bytes_Per_Pixel();
    // The weights sum to 1, so grey stays within 0..255.
    auto grey = [](const std::uint8_t* p) { return 0.5f * p[0] + 0.2f * p[1] + 0.3f * p[2]; };

    // First the largest |k| up to |factor| that keeps every channel of every
    // pixel inside 0..255, whichever way the factor points.
    float limit = std::fabs(factor);
    for (int y = 0; y < mHeight; ++y) {
        const std::uint8_t* p = Get_Row(y);
        for (int x = 0; x < mWidth; ++x, p += step) {
            const float m = grey(p);
            for (int i = 0; i < 3; ++i) {
                // A channel equal to the grey value never moves, so it sets no limit and avoids a
                // division by zero.
                const float d = p[i] - m;
                if (d == 0.0f)
                    continue;
                // Moving along +d (k > 0) meets 255 above and 0 below; -d swaps them.
                const bool towards_top = (d > 0.0f) == (factor > 0.0f);
                const float room = towards_top ? 255.0f - m : m;
                limit = std::min(limit, std::max(room, 0.0f) / std::fabs(d));
            }
        }
    }
    // Example: pixel (200, 100, 100) has grey 150. With factor 2, red's room is 105 / 50 = 2.1 and
    // green's is 150 / 50 = 3, so k stays 2. The result is (250, 50, 50).
    const float k = std::copysign(limit, factor);

    for (int y = 0; y < mHeight; ++y) {
        std::uint8_t* p = Get_Row(y);
        for (int x = 0; x < mWidth; ++x, p += step) {
            const float m = grey(p);
            for (int i = 0; i < 3; ++i)
                p[i] = PixelMath::Clamp_Byte(m + k * (p[i] - m));
        }
    }
}

void Overlay::Adjust_Color(float gamma, float bright, float contrast)
{
    if (!Has_Color_Depth())
        return;
    // The curve is computed once for all 256 byte values. Only red, green and blue go through it,
    // and alpha is left as it was.
    std::array<std::uint8_t, 256> table;
    for (int v = 0; v < 256; ++v)
        table[v] = To_Byte(bright + contrast * std::pow(v / 255.0f, 1.0f / gamma));
    const int step = Get_Bytes_Per_Pixel();
    for (int y = 0; y < mHeight; ++y) {
        std::uint8_t* p = Get_Row(y);
        for (int x = 0; x < mWidth; ++x, p += step)
            for (int i = 0; i < 3; ++i)
                p[i] = table[p[i]];
    }
}

void Overlay::Flip_Vertical()
{
    const size_t row_bytes = static_cast<size_t>(mWidth) * static_cast<size_t>(Get_Bytes_Per_Pixel());
    if (Is_Empty() || row_bytes == 0)
        return;
    std::vector<std::uint8_t> scratch(row_bytes);
    // With an odd height the middle row stays put. Height 5 swaps rows 0 and 4, then 1 and 3.
    for (int top = 0, bottom = mHeight - 1; top < bottom; ++top, --bottom) {
        std::memcpy(scratch.data(), Get_Row(top), row_bytes);
        std::memcpy(Get_Row(top), Get_Row(bottom), row_bytes);
        std::memcpy(Get_Row(bottom), scratch.data(), row_bytes);
    }
}

bool Overlay::Save(const std::string& filename, int directory_id, int quality) const
{
    // ImageFile::Save picks the format from the extension, so an Overlay also saves TGA files,
    // which ImageFile::Load does not read.
    return ImageFile::Save(*this, filename, directory_id, quality);
}
