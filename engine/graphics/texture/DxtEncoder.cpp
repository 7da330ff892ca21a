#include "engine/graphics/texture/DxtEncoder.h"
#include "engine/graphics/image/Overlay.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

// Colours are worked on as 8-bit RGB in ints; 5:6:5 codes as 16-bit values.
struct Rgb
{
    int r = 0;
    int g = 0;
    int b = 0;
};

int Dot(const Rgb& a, const Rgb& b)
{
    return a.r * b.r + a.g * b.g + a.b * b.b;
}

// from + (to - from) * factor / 256, rounded the way the block palette is:
// with factor 85 the point a third of the way, with 170 two thirds.
int Lerp_Point(int from, int to, int factor)
{
    const int t = (to - from) * factor + 128;
    return from + ((t + (t >> 8)) >> 8);
}

Rgb Lerp_Point(const Rgb& from, const Rgb& to, int factor)
{
    return {Lerp_Point(from.r, to.r, factor), Lerp_Point(from.g, to.g, factor), Lerp_Point(from.b, to.b, factor)};
}

// An 8-bit value to a code of `levels` + 1 steps (31 or 63), rounded.
int Quantise(int value, int levels)
{
    const int t = value * levels + 128;
    return (t + (t >> 8)) >> 8;
}

std::uint16_t Pack(int r5, int g6, int b5)
{
    return static_cast<std::uint16_t>((r5 << 11) | (g6 << 5) | b5);
}

std::uint16_t Quantise(const Rgb& c)
{
    return Pack(Quantise(c.r, 31), Quantise(c.g, 63), Quantise(c.b, 31));
}

// Built once, never changed: the 8-bit values of every 5- and 6-bit code,
// and for every 8-bit value the pair of codes (a, b) whose third-way point
// from a towards b comes closest to it, for blocks of one colour.
struct Tables
{
    int expand5[32];
    int expand6[64];
    std::uint8_t match5[256][2];
    std::uint8_t match6[256][2];

    Tables()
    {
        for (int v = 0; v < 32; ++v)
            expand5[v] = v * 8 + v / 4;
        for (int v = 0; v < 64; ++v)
            expand6[v] = v * 4 + v / 16;
        Build_Matches(expand5, 32, match5);
        Build_Matches(expand6, 64, match6);
    }

    // b outer, a inner, both ascending; only a strictly better pair replaces
    // the one held.
    static void Build_Matches(const int* expand, int size, std::uint8_t (*match)[2])
    {
        for (int x = 0; x < 256; ++x) {
            int best = std::numeric_limits<int>::max();
            for (int b = 0; b < size; ++b) {
                for (int a = 0; a < size; ++a) {
                    const int error = std::abs(Lerp_Point(expand[a], expand[b], 85) - x);
                    if (error < best) {
                        best = error;
                        match[x][0] = static_cast<std::uint8_t>(a);
                        match[x][1] = static_cast<std::uint8_t>(b);
                    }
                }
            }
        }
    }

    Rgb Expand(std::uint16_t c) const { return {expand5[c >> 11], expand6[(c >> 5) & 63], expand5[c & 31]}; }
};

const Tables& The_Tables()
{
    static const Tables tables;
    return tables;
}

struct ColourBlock
{
    std::uint16_t c0 = 0;
    std::uint16_t c1 = 0;
    std::uint32_t indices = 0;
};

Rgb Pixel(const std::uint8_t* rgba, int i)
{
    return {rgba[4 * i], rgba[4 * i + 1], rgba[4 * i + 2]};
}

// The index of every pixel against the palette of c0 and c1, by projection
// on c0 - c1. Comparing doubled projections with sums of stops is the exact
// test against the midpoints between them.
std::uint32_t Match_Indices(const std::uint8_t* rgba, std::uint16_t c0, std::uint16_t c1)
{
    if (c0 == c1)
        return 0;
    const Tables& tables = The_Tables();
    const Rgb e0 = tables.Expand(c0), e1 = tables.Expand(c1);
    const Rgb direction{e0.r - e1.r, e0.g - e1.g, e0.b - e1.b};
    const int s0 = Dot(e0, direction), s1 = Dot(e1, direction);
    const int s2 = Dot(Lerp_Point(e0, e1, 85), direction), s3 = Dot(Lerp_Point(e0, e1, 170), direction);
    std::uint32_t indices = 0;
    for (int i = 0; i < 16; ++i) {
        const int p = 2 * Dot(Pixel(rgba, i), direction);
        std::uint32_t index;
        if (p < s3 + s2)
            index = p < s3 + s1 ? 1 : 3;
        else
            index = p < s2 + s0 ? 2 : 0;
        indices |= index << (2 * i);
    }
    return indices;
}

// Endpoints from the block's principal colour axis: its extreme pixels.
void Principal_Endpoints(const std::uint8_t* rgba, const Rgb& mean, const Rgb& low, const Rgb& high, ColourBlock& block)
{
    int covariance[6] = {0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 16; ++i) {
        const Rgb p = Pixel(rgba, i);
        const int r = p.r - mean.r, g = p.g - mean.g, b = p.b - mean.b;
        covariance[0] += r * r;
        covariance[1] += r * g;
        covariance[2] += r * b;
        covariance[3] += g * g;
        covariance[4] += g * b;
        covariance[5] += b * b;
    }
    float c[6];
    for (int i = 0; i < 6; ++i)
        c[i] = static_cast<float>(covariance[i]) / 255.0f;

    float vr = static_cast<float>(high.r - low.r), vg = static_cast<float>(high.g - low.g),
          vb = static_cast<float>(high.b - low.b);
    for (int iteration = 0; iteration < 4; ++iteration) {
        const float r = vr * c[0] + vg * c[1] + vb * c[2];
        const float g = vr * c[1] + vg * c[3] + vb * c[4];
        const float b = vr * c[2] + vg * c[4] + vb * c[5];
        vr = r;
        vg = g;
        vb = b;
    }

    Rgb axis{148, 300, 58};
    const float largest = std::max({std::fabs(vr), std::fabs(vg), std::fabs(vb)});
    if (largest >= 4.0f) {
        const float scale = 512.0f / largest;
        axis = {static_cast<int>(vr * scale), static_cast<int>(vg * scale), static_cast<int>(vb * scale)};
    }

    int most = 0, least = 0;
    int most_projection = Dot(Pixel(rgba, 0), axis), least_projection = most_projection;
    for (int i = 1; i < 16; ++i) {
        const int projection = Dot(Pixel(rgba, i), axis);
        if (projection > most_projection) {
            most_projection = projection;
            most = i;
        }
        if (projection < least_projection) {
            least_projection = projection;
            least = i;
        }
    }
    block.c0 = Quantise(Pixel(rgba, most));
    block.c1 = Quantise(Pixel(rgba, least));
}

// One least-squares pass over the endpoints for the indices held (all
// indices equal: the single-colour match of the mean instead). Returns
// whether an endpoint changed.
bool Refine(const std::uint8_t* rgba, const Rgb& mean, ColourBlock& block)
{
    const Tables& tables = The_Tables();
    const std::uint16_t old0 = block.c0, old1 = block.c1;
    const std::uint32_t first = block.indices & 3;
    if (block.indices == first * 0x55555555u) {
        block.c0 = Pack(tables.match5[mean.r][0], tables.match6[mean.g][0], tables.match5[mean.b][0]);
        block.c1 = Pack(tables.match5[mean.r][1], tables.match6[mean.g][1], tables.match5[mean.b][1]);
        return block.c0 != old0 || block.c1 != old1;
    }

    // Index 0, 1, 2, 3 weighs c0 by 3, 0, 2, 1 thirds and c1 by the rest.
    static constexpr int C0_THIRDS[4] = {3, 0, 2, 1};
    int xx = 0, yy = 0, xy = 0;
    Rgb at0, sum;
    for (int i = 0; i < 16; ++i) {
        const int w0 = C0_THIRDS[(block.indices >> (2 * i)) & 3], w1 = 3 - w0;
        const Rgb p = Pixel(rgba, i);
        xx += w0 * w0;
        yy += w1 * w1;
        xy += w0 * w1;
        at0 = {at0.r + w0 * p.r, at0.g + w0 * p.g, at0.b + w0 * p.b};
        sum = {sum.r + p.r, sum.g + p.g, sum.b + p.b};
    }
    const Rgb at1{3 * sum.r - at0.r, 3 * sum.g - at0.g, 3 * sum.b - at0.b};
    // Indices that are not all equal make the determinant positive.
    const float f = 3.0f / static_cast<float>(xx * yy - xy * xy);
    auto code = [f](int numerator, int levels) {
        const float value = static_cast<float>(numerator) * f * static_cast<float>(levels) / 255.0f;
        return std::clamp(static_cast<int>(std::floor(value + 0.5f)), 0, levels);
    };
    block.c0 = Pack(code(at0.r * yy - at1.r * xy, 31), code(at0.g * yy - at1.g * xy, 63), code(at0.b * yy - at1.b * xy, 31));
    block.c1 = Pack(code(at1.r * xx - at0.r * xy, 31), code(at1.g * xx - at0.g * xy, 63), code(at1.b * xx - at0.b * xy, 31));
    return block.c0 != old0 || block.c1 != old1;
}

ColourBlock Encode_Colours(const std::uint8_t* rgba)
{
    ColourBlock block;
    bool single = true;
    for (int i = 1; i < 16 && single; ++i)
        single = std::equal(rgba, rgba + 4, rgba + 4 * i);

    if (single) {
        const Tables& tables = The_Tables();
        block.c0 = Pack(tables.match5[rgba[0]][0], tables.match6[rgba[1]][0], tables.match5[rgba[2]][0]);
        block.c1 = Pack(tables.match5[rgba[0]][1], tables.match6[rgba[1]][1], tables.match5[rgba[2]][1]);
        block.indices = 0xAAAAAAAAu; // every pixel at the third-way point from c0
    } else {
        Rgb low{255, 255, 255}, high{0, 0, 0}, sum;
        for (int i = 0; i < 16; ++i) {
            const Rgb p = Pixel(rgba, i);
            low = {std::min(low.r, p.r), std::min(low.g, p.g), std::min(low.b, p.b)};
            high = {std::max(high.r, p.r), std::max(high.g, p.g), std::max(high.b, p.b)};
            sum = {sum.r + p.r, sum.g + p.g, sum.b + p.b};
        }
        const Rgb mean{(sum.r + 8) / 16, (sum.g + 8) / 16, (sum.b + 8) / 16};
        Principal_Endpoints(rgba, mean, low, high, block);
        block.indices = Match_Indices(rgba, block.c0, block.c1);
        if (Refine(rgba, mean, block))
            block.indices = Match_Indices(rgba, block.c0, block.c1);
    }

    // Four-colour mode needs c0 >= c1: swapping the ends swaps indices 0 and
    // 1, and 2 and 3.
    if (block.c0 < block.c1) {
        std::swap(block.c0, block.c1);
        block.indices ^= 0x55555555u;
    }
    return block;
}

void Write_Colours(const ColourBlock& block, std::uint8_t* out)
{
    out[0] = static_cast<std::uint8_t>(block.c0 & 0xFF);
    out[1] = static_cast<std::uint8_t>(block.c0 >> 8);
    out[2] = static_cast<std::uint8_t>(block.c1 & 0xFF);
    out[3] = static_cast<std::uint8_t>(block.c1 >> 8);
    for (int i = 0; i < 4; ++i)
        out[4 + i] = static_cast<std::uint8_t>(block.indices >> (8 * i));
}

void Write_Alpha(const std::uint8_t* rgba, std::uint8_t* out)
{
    int largest = rgba[3], smallest = rgba[3];
    for (int i = 1; i < 16; ++i) {
        largest = std::max(largest, int(rgba[4 * i + 3]));
        smallest = std::min(smallest, int(rgba[4 * i + 3]));
    }
    const int d = largest - smallest;
    std::uint64_t bits = 0;
    for (int i = 0; i < 16; ++i) {
        // Which seventh of the range the alpha falls in, counted from the
        // smallest, then renumbered to the palette's order (largest 0,
        // smallest 1, the steps between from the largest down).
        int a = 7 * rgba[4 * i + 3] + d / 2 - 7 * smallest;
        int step = 0;
        if (a > 4 * d) {
            step += 4;
            a -= 4 * d;
        }
        if (a > 2 * d) {
            step += 2;
            a -= 2 * d;
        }
        if (a > d)
            step += 1;
        int index = (8 - step) & 7;
        if (index < 2)
            index ^= 1;
        bits |= std::uint64_t(index) << (3 * i);
    }
    out[0] = static_cast<std::uint8_t>(largest);
    out[1] = static_cast<std::uint8_t>(smallest);
    for (int i = 0; i < 6; ++i)
        out[2 + i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

} // namespace

namespace DxtEncoder {

Dxt1Block Encode_DXT1(const std::uint8_t* rgba)
{
    Dxt1Block out;
    Write_Colours(Encode_Colours(rgba), out.data());
    return out;
}

Dxt5Block Encode_DXT5(const std::uint8_t* rgba)
{
    Dxt5Block out;
    Write_Alpha(rgba, out.data());
    Write_Colours(Encode_Colours(rgba), out.data() + 8);
    return out;
}

Box2i Widen_To_Blocks(const Box2i& rectangle)
{
    // Two's complement masking rounds negative coordinates down too.
    return Box2i(rectangle.x1 & ~3, rectangle.y1 & ~3, (rectangle.x2 + 3) & ~3, (rectangle.y2 + 3) & ~3);
}

std::vector<std::uint8_t> Encode_Rectangle(const Overlay& view, const Box2i& rectangle, bool alpha)
{
    std::vector<std::uint8_t> blocks;
    const int width = static_cast<int>(view.Get_Width()), height = static_cast<int>(view.Get_Height());
    if (width <= 0 || height <= 0 || (view.Get_Bpp() != 24 && view.Get_Bpp() != 32))
        return blocks;
    const Box2i inside(std::max(rectangle.x1, 0), std::max(rectangle.y1, 0), std::min(rectangle.x2, width),
                       std::min(rectangle.y2, height));
    if (inside.x1 >= inside.x2 || inside.y1 >= inside.y2)
        return blocks;
    const Box2i area = Widen_To_Blocks(inside);
    const int step = view.Get_Bytes_Per_Pixel();
    std::uint8_t rgba[64];
    for (int by = area.y1; by < area.y2; by += 4) {
        for (int bx = area.x1; bx < area.x2; bx += 4) {
            for (int i = 0; i < 16; ++i) {
                const int x = std::clamp(bx + i % 4, 0, width - 1), y = std::clamp(by + i / 4, 0, height - 1);
                const std::uint8_t* p = view.Get_Row(y) + x * step;
                rgba[4 * i] = p[0];
                rgba[4 * i + 1] = p[1];
                rgba[4 * i + 2] = p[2];
                rgba[4 * i + 3] = step == 4 ? p[3] : 255;
            }
            if (alpha) {
                const Dxt5Block block = Encode_DXT5(rgba);
                blocks.insert(blocks.end(), block.begin(), block.end());
            } else {
                const Dxt1Block block = Encode_DXT1(rgba);
                blocks.insert(blocks.end(), block.begin(), block.end());
            }
        }
    }
    return blocks;
}

} // namespace DxtEncoder
