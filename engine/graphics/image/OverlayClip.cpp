#include "engine/graphics/image/Overlay.h"

#include <algorithm>

namespace {

enum class Visible
{
    ByAlpha,  // alpha above 0; every pixel of a 24-bit view
    ByColour, // red, green or blue above 0 (additive pictures on black)
};

bool Is_Visible(const std::uint8_t* p, int step, Visible rule)
{
    if (rule == Visible::ByAlpha)
        return step != 4 || p[3] > 0;
    return (p[0] | p[1] | p[2]) != 0;
}

bool Row_Visible(const Overlay& view, int y, int x1, int x2, Visible rule)
{
    const int step = view.Get_Bytes_Per_Pixel();
    const std::uint8_t* p = view.Get_Row(y) + x1 * step;
    for (int x = x1; x < x2; ++x, p += step)
        if (Is_Visible(p, step, rule))
            return true;
    return false;
}

bool Column_Visible(const Overlay& view, int x, int y1, int y2, Visible rule)
{
    const int step = view.Get_Bytes_Per_Pixel();
    for (int y = y1; y < y2; ++y)
        if (Is_Visible(view.Get_Row(y) + x * step, step, rule))
            return true;
    return false;
}

// Shrinks `clip` (first clipped to the view) from the top, the bottom, the
// left and the right while the outermost line holds no visible pixel. A
// fully invisible box ends empty at its bottom-right corner, having lost
// lines at the top and the left.
Box2i Shrink(const Overlay& view, Box2i& clip, int& clipped, Visible rule)
{
    const Box2i given = clip;
    const int width = static_cast<int>(view.Get_Width()), height = static_cast<int>(view.Get_Height());
    const bool known_depth = view.Get_Bpp() == 24 || view.Get_Bpp() == 32;
    Box2i box;
    box.x1 = std::clamp(given.x1, 0, width);
    box.x2 = std::clamp(given.x2, box.x1, width);
    box.y1 = std::clamp(given.y1, 0, height);
    box.y2 = std::clamp(given.y2, box.y1, height);
    if (known_depth) {
        while (box.y1 < box.y2 && !Row_Visible(view, box.y1, box.x1, box.x2, rule))
            ++box.y1;
        while (box.y2 > box.y1 && !Row_Visible(view, box.y2 - 1, box.x1, box.x2, rule))
            --box.y2;
        while (box.x1 < box.x2 && !Column_Visible(view, box.x1, box.y1, box.y2, rule))
            ++box.x1;
        while (box.x2 > box.x1 && !Column_Visible(view, box.x2 - 1, box.y1, box.y2, rule))
            --box.x2;
    }
    clipped = (box.y1 > given.y1 ? 1 : 0) | (box.y2 < given.y2 ? 2 : 0) | (box.x1 > given.x1 ? 4 : 0) |
              (box.x2 < given.x2 ? 8 : 0);
    clip = box;
    return box;
}

} // namespace

Box2i Overlay::Get_Transparent_Clip(int& clipped) const
{
    Box2i whole(0, 0, mWidth, mHeight);
    return Shrink(*this, whole, clipped, Visible::ByAlpha);
}

Box2i Overlay::Get_Black_Clip(int& clipped) const
{
    Box2i whole(0, 0, mWidth, mHeight);
    return Shrink(*this, whole, clipped, Visible::ByColour);
}

Box2i Overlay::Get_Transparent_Clip(Box2i& clip, int& clipped) const
{
    return Shrink(*this, clip, clipped, Visible::ByAlpha);
}

Box2i Overlay::Get_Black_Clip(Box2i& clip, int& clipped) const
{
    return Shrink(*this, clip, clipped, Visible::ByColour);
}
