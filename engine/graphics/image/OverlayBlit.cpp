#include "engine/core/Exception.h"
#include "engine/graphics/image/Overlay.h"
#include "engine/graphics/image/PixelMath.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <functional>

using PixelMath::Clamp_Byte;
using PixelMath::To_Byte;
using PixelMath::To_Unit;

namespace {

// The part of `source` that lands inside `dest` when its top-left goes to (x, y).
struct BlitArea
{
    int source_x = 0;
    int source_y = 0;
    int dest_x = 0;
    int dest_y = 0;
    int width = 0;
    int height = 0;
};

// Clips one axis: the source span [0, size) placed at `at` inside [0, limit).
// Computed in 64 bits so that placements near the int limits cannot overflow.
void Clip_Axis(long long at, long long size, long long limit, int& source_start, int& dest_start, int& length)
{
    const long long first = std::max(at, 0LL);
    const long long last = std::min(at + size, limit);
    length = static_cast<int>(std::max(last - first, 0LL));
    source_start = static_cast<int>(first - at);
    dest_start = static_cast<int>(first);
}

bool Clip(const Overlay& source, const Overlay& dest, int x, int y, BlitArea& area)
{
    Clip_Axis(x, source.Get_Width(), dest.Get_Width(), area.source_x, area.dest_x, area.width);
    Clip_Axis(y, source.Get_Height(), dest.Get_Height(), area.source_y, area.dest_y, area.height);
    const bool depths = (source.Get_Bpp() == 24 || source.Get_Bpp() == 32) && (dest.Get_Bpp() == 24 || dest.Get_Bpp() == 32);
    return depths && area.width > 0 && area.height > 0;
}

// Calls combine(source pixel, dest pixel) for every pixel pair of the
// clipped area. A 24-bit source pixel is handed over with alpha 255 so that
// the operations can always read four bytes.
template <class Combine>
void Combine_Pixels(const Overlay& source, Overlay& dest, int x, int y, Combine combine)
{
    BlitArea area;
    if (!Clip(source, dest, x, y, area))
        return;
    const int source_step = source.Get_Bytes_Per_Pixel(), dest_step = dest.Get_Bytes_Per_Pixel();
    for (int row = 0; row < area.height; ++row) {
        const std::uint8_t* from = source.Get_Row(area.source_y + row) + area.source_x * source_step;
        std::uint8_t* to = dest.Get_Row(area.dest_y + row) + area.dest_x * dest_step;
        for (int column = 0; column < area.width; ++column, from += source_step, to += dest_step) {
            const std::uint8_t pixel[4] = {from[0], from[1], from[2], source_step == 4 ? from[3] : std::uint8_t(255)};
            combine(pixel, to, dest_step == 4);
        }
    }
}

// The source byte moved so that its top bit meets the mask's top bit, masked.
std::uint32_t Place(std::uint8_t byte, std::uint32_t mask)
{
    if (mask == 0)
        return 0;
    const int top = std::bit_width(mask) - 1;
    const std::uint32_t moved = top >= 7 ? std::uint32_t(byte) << (top - 7) : std::uint32_t(byte) >> (7 - top);
    return moved & mask;
}

} // namespace

void Overlay::Blit(Overlay& dest, int x, int y) const
{
    BlitArea area;
    if (!Clip(*this, dest, x, y, area))
        return;
    if (mBpp == static_cast<int>(dest.Get_Bpp())) {
        const size_t row_bytes = static_cast<size_t>(area.width) * static_cast<size_t>(Get_Bytes_Per_Pixel());
        // A blit within one image may overlap: copy rows in the order that
        // never overwrites a row still to be read.
        const bool upwards = std::less<const std::uint8_t*>()(Get_Row(area.source_y), dest.Get_Row(area.dest_y));
        for (int i = 0; i < area.height; ++i) {
            const int row = upwards ? area.height - 1 - i : i;
            std::memmove(dest.Pixel_Address(area.dest_x, area.dest_y + row),
                         Pixel_Address(area.source_x, area.source_y + row), row_bytes);
        }
        return;
    }
    Combine_Pixels(*this, dest, x, y, [](const std::uint8_t* from, std::uint8_t* to, bool dest_alpha) {
        std::memcpy(to, from, dest_alpha ? 4 : 3);
    });
}

void Overlay::Blit_Alpha(Overlay& dest, int x, int y) const
{
    Combine_Pixels(*this, dest, x, y, [](const std::uint8_t* from, std::uint8_t* to, bool dest_alpha) {
        const float a = To_Unit(from[3]);
        if (a <= 0.0f)
            return;
        const float d = dest_alpha ? To_Unit(to[3]) : 1.0f;
        const float result_alpha = d + a - d * a;
        const float t = a / result_alpha;
        for (int i = 0; i < 3; ++i)
            to[i] = Clamp_Byte(to[i] + (from[i] - to[i]) * t);
        if (dest_alpha)
            to[3] = To_Byte(result_alpha);
    });
}

void Overlay::Blit_Alpha_Plain_Background(Overlay& dest, int x, int y) const
{
    Combine_Pixels(*this, dest, x, y, [](const std::uint8_t* from, std::uint8_t* to, bool dest_alpha) {
        const float a = To_Unit(from[3]);
        if (a <= 0.0f)
            return;
        for (int i = 0; i < 3; ++i)
            to[i] = Clamp_Byte(to[i] + (from[i] - to[i]) * a);
        if (dest_alpha)
            to[3] = 255;
    });
}

void Overlay::Blit_Modulate(Overlay& dest, int x, int y) const
{
    Combine_Pixels(*this, dest, x, y, [](const std::uint8_t* from, std::uint8_t* to, bool dest_alpha) {
        const int channels = dest_alpha ? 4 : 3;
        for (int i = 0; i < channels; ++i)
            to[i] = To_Byte(To_Unit(to[i]) * To_Unit(from[i]));
    });
}

void Overlay::BlitToArbitraryFormat(const Box2i& rectangle, void* target, int target_pitch, int target_bpp,
                                    std::uint32_t red_mask, std::uint32_t green_mask, std::uint32_t blue_mask,
                                    std::uint32_t alpha_mask) const
{
    if ((target_bpp != 16 && target_bpp != 32) || !Has_Color_Depth())
        throw Nimbo::Exception("Code not implemented: Overlay::BlitToArbitraryFormat() bpp unsuported");

    // Only the part of the rectangle inside this view is written, each
    // pixel still at its place relative to the rectangle's corner.
    const int x1 = std::max(rectangle.x1, 0), x2 = std::min(rectangle.x2, mWidth);
    const int y1 = std::max(rectangle.y1, 0), y2 = std::min(rectangle.y2, mHeight);
    const int target_step = target_bpp / 8;
    const int step = Get_Bytes_Per_Pixel();
    std::uint8_t* base = static_cast<std::uint8_t*>(target);
    for (int y = y1; y < y2; ++y) {
        const std::uint8_t* from = Pixel_Address(x1, y);
        std::uint8_t* to = base + static_cast<std::ptrdiff_t>(y - rectangle.y1) * target_pitch +
                           static_cast<std::ptrdiff_t>(x1 - rectangle.x1) * target_step;
        for (int x = x1; x < x2; ++x, from += step, to += target_step) {
            const std::uint8_t alpha = step == 4 ? from[3] : 255;
            const std::uint32_t value = Place(from[0], red_mask) | Place(from[1], green_mask) |
                                        Place(from[2], blue_mask) | Place(alpha, alpha_mask);
            if (target_step == 4) {
                std::memcpy(to, &value, 4);
            } else {
                const std::uint16_t narrow = static_cast<std::uint16_t>(value);
                std::memcpy(to, &narrow, 2);
            }
        }
    }
}
