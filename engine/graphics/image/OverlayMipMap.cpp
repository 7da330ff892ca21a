/*
 * Makes a smaller copy of a 24- or 32-bit view and writes it into the existing pixels of `dest`.
 * The Lanczos path builds one LanczosKernel for the given radius and level. Each destination pixel
 * is then mapped to a source centre, and the weighted source pixels within the kernel's reach are
 * summed. The box path fills a zone of `dest`: each pixel averages a 2 x 2 source block, colour
 * through the shared power table and alpha as a plain mean. Both return without writing when their
 * opening checks fail.
 */
#include "engine/graphics/image/Overlay.h"
#include "engine/graphics/image/PixelMath.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

using PixelMath::Clamp_Byte;
using PixelMath::To_Byte;

namespace {

// Kernels wider than this (radius x 2^level) are refused: their tables
// would take more memory than the pictures they shrink.
constexpr long long MAX_LANCZOS_REACH = 1024;

// v -> (v/255)^(1/2.2) / 4: a quarter of a byte's share in the box filter.
const std::array<float, 256>& Box_Quarters()
{
    // A function-local static, built once on the first call (thread-safe since C++11) and shared
    // by every later box mipmap.
    static const std::array<float, 256> table = [] {
        std::array<float, 256> quarters{};
        for (int v = 0; v < 256; ++v)
            quarters[v] = std::pow(v / 255.0f, 1.0f / 2.2f) / 4.0f;
        return quarters;
    }();
    return table;
}

// The weights of every kernel offset (dx, dy) in [-n, n) x [-n, n), each set
// normalised to sum 1: colour 0.25 box + 0.75 lanczos, alpha the box alone.
struct LanczosKernel
{
    int reach = 0;
    std::vector<float> colour;
    std::vector<float> alpha;

    LanczosKernel(int radius, int step) : reach(radius * step)
    {
        const size_t side = 2 * static_cast<size_t>(reach);
        colour.resize(side * side);
        alpha.resize(side * side);
        // Box bounds -step/2 and step/2, truncated toward zero.
        const int box_low = -(step / 2), box_high = step / 2;
        const double pi = std::numbers::pi;
        double colour_sum = 0.0, alpha_sum = 0.0;
        for (int dy = -reach; dy < reach; ++dy) {
            for (int dx = -reach; dx < reach; ++dx) {
                // Distances are measured to pixel centres (+0.5), so r is never 0 and the division
                // below is never by zero. Dividing by step scales the kernel to source pixels:
                // step 4 with dx = dy = 1 gives hypot(1.5, 1.5) / 4, about 0.53.
                const double r = std::hypot(dx + 0.5, dy + 0.5) / step;
                // The term is 0 at and beyond r = radius, so the square table's corners hold only
                // the box term.
                const double lanczos = r < radius ? radius * std::sin(pi * r) * std::sin(pi * r / radius) / (pi * pi * r * r) : 0.0;
                // With step 4 the box covers dx and dy in [-2, 2), the 4 x 4 block that one
                // level-2 pixel stands for.
                const double box = (box_low <= dx && dx < box_high && box_low <= dy && dy < box_high) ? 1.0 : 0.0;
                const size_t i = Index(dx, dy);
                colour[i] = static_cast<float>(0.25 * box + 0.75 * lanczos);
                alpha[i] = static_cast<float>(box);
                colour_sum += colour[i];
                alpha_sum += alpha[i];
            }
        }
        // A set that sums to nothing (the box of level 0 is empty) stays 0.
        for (size_t i = 0; i < colour.size(); ++i) {
            colour[i] = colour_sum != 0.0 ? static_cast<float>(colour[i] / colour_sum) : 0.0f;
            alpha[i] = alpha_sum != 0.0 ? static_cast<float>(alpha[i] / alpha_sum) : 0.0f;
        }
    }

    // Precondition: dx and dy lie in [-reach, reach); the tables are row-major with a side of 2 *
    // reach.
    size_t Index(int dx, int dy) const
    {
        return static_cast<size_t>(dy + reach) * (2 * static_cast<size_t>(reach)) + static_cast<size_t>(dx + reach);
    }
};

} // namespace

void Overlay::Generate_MipMap_Lanczos(Overlay& dest, int radious, int level) const
{
    if (!Has_Color_Depth() || !dest.Has_Color_Depth() || Is_Empty() || dest.Is_Empty())
        return;
    // The level is capped at 30 so that 1 << level fits an int, and the shift is tested in 64
    // bits. Radius 3 at level 8 gives a reach of 768 and passes; at level 9 it gives 1536 and is
    // refused.
    if (radious <= 0 || level < 0 || level > 30 || static_cast<long long>(radious) << level > MAX_LANCZOS_REACH)
        return;
    const int step = 1 << level;
    // Built on every call; each of its two tables holds (2 * radius * step)^2 floats.
    const LanczosKernel kernel(radious, step);
    const int n = kernel.reach;
    const int source_step = Get_Bytes_Per_Pixel(), dest_step = dest.Get_Bytes_Per_Pixel();

    for (int y = 0; y < dest.mHeight; ++y) {
        // The source centre is the proportional position plus half a step. With a source height of
        // 256, a destination height of 64 and level 2, row 10 maps to 40 + 2 = 42.
        const int cy = static_cast<int>(static_cast<double>(mHeight) * y / dest.mHeight + step / 2.0);
        for (int x = 0; x < dest.mWidth; ++x) {
            const int cx = static_cast<int>(static_cast<double>(mWidth) * x / dest.mWidth + step / 2.0);
            float sum[4] = {0.0f, 0.0f, 0.0f, 0.0f};
            // Offsets whose pixel lies outside read as 0 and add nothing.
            for (int sy = std::max(cy - n, 0); sy < std::min(cy + n, mHeight); ++sy) {
                for (int sx = std::max(cx - n, 0); sx < std::min(cx + n, mWidth); ++sx) {
                    // The loops stay within cy - n and cy + n, so both offsets remain in the [-n,
                    // n) range that Index expects.
                    const size_t i = kernel.Index(sx - cx, sy - cy);
                    const std::uint8_t* p = Pixel_Address(sx, sy);
                    for (int c = 0; c < 3; ++c)
                        sum[c] += kernel.colour[i] * p[c];
                    // A 24-bit source counts as fully opaque here.
                    sum[3] += kernel.alpha[i] * (source_step == 4 ? p[3] : 255);
                }
            }
            std::uint8_t* to = dest.Pixel_Address(x, y);
            // A 24-bit destination takes only the three colour sums; sum[3] is dropped.
            for (int c = 0; c < dest_step; ++c)
                to[c] = Clamp_Byte(sum[c]);
        }
    }
}

void Overlay::Generate_MipMap_Box(Overlay& dest, const Box2i& zone) const
{
    if (!Has_Color_Depth() || !dest.Has_Color_Depth() || Is_Empty())
        return;
    const std::array<float, 256>& quarters = Box_Quarters();
    // The zone is in destination pixels and is clipped to `dest` only; the source reads below
    // clamp on their own.
    const int x1 = std::max(zone.x1, 0), x2 = std::min(zone.x2, dest.mWidth);
    const int y1 = std::max(zone.y1, 0), y2 = std::min(zone.y2, dest.mHeight);
    const int source_step = Get_Bytes_Per_Pixel(), dest_step = dest.Get_Bytes_Per_Pixel();
    for (int y = y1; y < y2; ++y) {
        // An odd last row or column has no partner: it pairs with itself.
        const int top = std::min(2 * y, mHeight - 1), bottom = std::min(2 * y + 1, mHeight - 1);
        for (int x = x1; x < x2; ++x) {
            const int left = std::min(2 * x, mWidth - 1), right = std::min(2 * x + 1, mWidth - 1);
            const std::uint8_t* block[4] = {Pixel_Address(left, top), Pixel_Address(right, top),
                                            Pixel_Address(left, bottom), Pixel_Address(right, bottom)};
            std::uint8_t* to = dest.Pixel_Address(x, y);
            for (int c = 0; c < 3; ++c) {
                // The mean is taken in the (v/255)^(1/2.2) space and raised back by 2.2, which
                // pulls mixes below the plain mean. Two 255s and two 0s sum to 0.5, and 0.5^2.2 is
                // about 0.22, about 55 rather than 128.
                const float s = quarters[block[0][c]] + quarters[block[1][c]] + quarters[block[2][c]] + quarters[block[3][c]];
                to[c] = To_Byte(std::pow(s, 2.2f));
            }
            if (dest_step == 4) {
                int alpha = 0;
                for (const std::uint8_t* p : block)
                    alpha += source_step == 4 ? p[3] : 255;
                // The alpha mean is rounded to nearest: 255, 255, 0 and 0 give (510 + 2) / 4 =
                // 128.
                to[3] = static_cast<std::uint8_t>((alpha + 2) / 4);
            }
        }
    }
}
