#include "engine/graphics/texture/TextureSize.h"

#include <algorithm>
#include <bit>

namespace TextureSize {

unsigned Next_Power_Of_Two(unsigned value)
{
    if (value > (1u << 31))
        return 0;
    return std::bit_ceil(value);
}

unsigned Square_Side(unsigned width, unsigned height)
{
    const unsigned w = Next_Power_Of_Two(width), h = Next_Power_Of_Two(height);
    // A side with no power of two makes the whole texture impossible.
    if (w == 0 || h == 0)
        return 0;
    return std::max(w, h);
}

} // namespace TextureSize
