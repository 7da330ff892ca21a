#include "engine/graphics/image/Image.h"
#include "engine/graphics/image/Overlay.h"
#include "engine/graphics/image/PixelMath.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

using PixelMath::Clamp_Byte;
using PixelMath::To_Byte;
using PixelMath::To_Unit;

namespace {

// Filter radii beyond this are taken as this: already far wider than any
// picture the game filters, and the cost grows with the square.
constexpr int MAX_GAUSS_RADIUS = 1024;
// Grow passes beyond this change nothing the game could want.
constexpr float MAX_GROW = 256.0f;

// 1-2-1 over 4 along a line of 32-bit pixels `stride` bytes apart; the end
// pixels count themselves as their missing neighbour (3-1 over 4).
void Blur_Line(std::uint8_t* first, int count, std::ptrdiff_t stride, std::vector<std::uint8_t>& original)
{
    original.resize(static_cast<size_t>(count) * 4);
    for (int i = 0; i < count; ++i)
        std::memcpy(&original[4 * static_cast<size_t>(i)], first + i * stride, 4);
    for (int i = 0; i < count; ++i) {
        const std::uint8_t* left = &original[4 * static_cast<size_t>(std::max(i - 1, 0))];
        const std::uint8_t* centre = &original[4 * static_cast<size_t>(i)];
        const std::uint8_t* right = &original[4 * static_cast<size_t>(std::min(i + 1, count - 1))];
        std::uint8_t* to = first + i * stride;
        for (int c = 0; c < 4; ++c)
            to[c] = static_cast<std::uint8_t>((left[c] + 2 * centre[c] + right[c] + 2) >> 2);
    }
}

} // namespace

void Overlay::H_Blur_I4()
{
    if (mBpp != 32 || mWidth < 3)
        return;
    std::vector<std::uint8_t> original;
    for (int y = 0; y < mHeight; ++y)
        Blur_Line(Get_Row(y), mWidth, 4, original);
}

void Overlay::V_Blur_I4()
{
    if (mBpp != 32 || mHeight < 3)
        return;
    std::vector<std::uint8_t> original;
    for (int x = 0; x < mWidth; ++x)
        Blur_Line(Pixel_Address(x, 0), mHeight, mPitch, original);
}

void Overlay::Gauss_Filter(Image& dest, int w, int h) const
{
    if (!Has_Color_Depth())
        return;
    w = std::clamp(w, 0, MAX_GAUSS_RADIUS);
    h = std::clamp(h, 0, MAX_GAUSS_RADIUS);
    // The cone's value at an offset; a radius of 0 keeps only offset 0 on its axis.
    auto weight = [w, h](int dx, int dy) {
        const float u = w > 0 ? static_cast<float>(dx) / static_cast<float>(w) : 0.0f;
        const float v = h > 0 ? static_cast<float>(dy) / static_cast<float>(h) : 0.0f;
        return std::max(0.0f, 1.0f - std::sqrt(u * u + v * v));
    };

    // The whole cone sums to 1, also where it hangs over the edges.
    double total = 0.0;
    for (int dy = -h; dy <= h; ++dy)
        for (int dx = -w; dx <= w; ++dx)
            total += weight(dx, dy);

    // Offsets that can reach a pixel at all, weighed once.
    const int reach_x = std::min(w, std::max(mWidth - 1, 0)), reach_y = std::min(h, std::max(mHeight - 1, 0));
    const int span = 2 * reach_x + 1;
    std::vector<float> kernel(static_cast<size_t>(span) * static_cast<size_t>(2 * reach_y + 1));
    for (int dy = -reach_y; dy <= reach_y; ++dy)
        for (int dx = -reach_x; dx <= reach_x; ++dx)
            kernel[static_cast<size_t>(dy + reach_y) * span + static_cast<size_t>(dx + reach_x)] =
                static_cast<float>(weight(dx, dy) / total);

    Image filtered(Get_Width(), Get_Height(), Get_Bpp());
    const int channels = Get_Bytes_Per_Pixel();
    for (int y = 0; y < mHeight; ++y) {
        for (int x = 0; x < mWidth; ++x) {
            float sum[4] = {0.0f, 0.0f, 0.0f, 0.0f};
            for (int sy = std::max(y - reach_y, 0); sy <= std::min(y + reach_y, mHeight - 1); ++sy) {
                const float* weights = &kernel[static_cast<size_t>(sy - y + reach_y) * span];
                for (int sx = std::max(x - reach_x, 0); sx <= std::min(x + reach_x, mWidth - 1); ++sx) {
                    const float k = weights[sx - x + reach_x];
                    const std::uint8_t* p = Pixel_Address(sx, sy);
                    for (int c = 0; c < channels; ++c)
                        sum[c] += k * p[c];
                }
            }
            std::uint8_t* to = filtered.Pixel_Address(x, y);
            for (int c = 0; c < channels; ++c)
                to[c] = Clamp_Byte(sum[c]);
        }
    }
    dest = std::move(filtered);
}

void Overlay::Grow(float s)
{
    if (mBpp != 32 || Is_Empty() || !(s > 0.0f))
        return;
    const size_t row_floats = static_cast<size_t>(mWidth) * 4;
    std::vector<float> before(row_floats * static_cast<size_t>(mHeight));
    for (float r = std::min(s, MAX_GROW); r > 0.0f; r -= 1.0f) {
        for (int y = 0; y < mHeight; ++y) {
            const std::uint8_t* p = Get_Row(y);
            for (size_t i = 0; i < row_floats; ++i)
                before[y * row_floats + i] = To_Unit(p[i]);
        }
        // A partial pass keeps the centre at r/9 + (1 - r) and gives each
        // neighbour r/9; a whole one is the plain 3 x 3 average.
        const float keep = r >= 1.0f ? 0.0f : 1.0f - r;
        const float share = r >= 1.0f ? 1.0f / 9.0f : r / 9.0f;
        for (int y = 0; y < mHeight; ++y) {
            for (int x = 0; x < mWidth; ++x) {
                float sum[4] = {0.0f, 0.0f, 0.0f, 0.0f};
                for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, mHeight - 1); ++ny)
                    for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, mWidth - 1); ++nx)
                        for (int c = 0; c < 4; ++c)
                            sum[c] += before[ny * row_floats + static_cast<size_t>(nx) * 4 + c];
                const float* centre = &before[y * row_floats + static_cast<size_t>(x) * 4];
                std::uint8_t* to = Pixel_Address(x, y);
                for (int c = 0; c < 3; ++c)
                    to[c] = To_Byte(keep * centre[c] + share * sum[c]);
                const float clear = 1.0f - (keep * centre[3] + share * sum[3]);
                to[3] = To_Byte(1.0f - clear * clear * clear * clear);
            }
        }
    }
}

void Overlay::Transparent_Pixel_Rebuild(Box2i rectangle)
{
    if (mBpp != 32)
        return;
    const int x1 = std::max(rectangle.x1, 0), x2 = std::min(rectangle.x2, mWidth);
    const int y1 = std::max(rectangle.y1, 0), y2 = std::min(rectangle.y2, mHeight);
    // In place, row by row: a pixel just rebuilt keeps alpha 0 and so never
    // weighs in for the next.
    for (int y = y1; y < y2; ++y) {
        for (int x = x1; x < x2; ++x) {
            std::uint8_t* p = Pixel_Address(x, y);
            if (p[3] != 0)
                continue;
            int total = 0;
            int sum[3] = {0, 0, 0};
            for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, mHeight - 1); ++ny) {
                for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, mWidth - 1); ++nx) {
                    if (nx == x && ny == y)
                        continue;
                    const std::uint8_t* n = Pixel_Address(nx, ny);
                    const int weight = (nx == x || ny == y) ? 2 * n[3] : n[3];
                    total += weight;
                    for (int c = 0; c < 3; ++c)
                        sum[c] += weight * n[c];
                }
            }
            if (total == 0)
                continue;
            for (int c = 0; c < 3; ++c)
                p[c] = static_cast<std::uint8_t>((sum[c] + total / 2) / total);
        }
    }
}
