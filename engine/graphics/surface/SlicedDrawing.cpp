#include "engine/graphics/surface/SlicedDrawing.h"

#include "engine/graphics/surface/Surface.h"

#include <algorithm>
#include <array>

namespace {

// One piece: the picture's local box `from` drawn over [x1, x2) x [y1, y2).
void Draw_Part(Surface& surface, const Transform& transform, const Box2i& from, float x1, float y1, float x2,
               float y2)
{
    const int from_width = from.x2 - from.x1;
    const int from_height = from.y2 - from.y1;
    if (from_width <= 0 || from_height <= 0 || x2 <= x1 || y2 <= y1)
        return;
    Transform part;
    part.Move(static_cast<float>(-from.x1), static_cast<float>(-from.y1));
    part.Scale((x2 - x1) / static_cast<float>(from_width), (y2 - y1) / static_cast<float>(from_height));
    part.Move(x1, y1);
    surface.Draw(part * transform, from, surface.Get_Additive());
}

// The three cuts of one axis of the picture [from, to) with its two kept
// borders, and where they land on [at, at + size).
struct Cuts
{
    std::array<int, 4> from;
    std::array<float, 4> to;
};

Cuts Cut(int from, int to, int first, int last, float at, float size)
{
    first = std::clamp(first, 0, to - from);
    last = std::clamp(last, 0, to - from - first);
    // Too small a box keeps the borders and loses the middle.
    const float middle = std::max(size - static_cast<float>(first + last), 0.0f);
    return {{from, from + first, to - last, to},
            {at, at + static_cast<float>(first), at + static_cast<float>(first) + middle,
             at + static_cast<float>(first + last) + middle}};
}

} // namespace

void Draw_Nine_Part_Frame(Surface& surface, const Transform& transform, float x, float y, float width, float height,
                          const SliceBorders& borders)
{
    const Box2i clip = surface.Get_Clip();
    const Cuts across = Cut(clip.x1, clip.x2, borders.left, borders.right, x, width);
    const Cuts down = Cut(clip.y1, clip.y2, borders.top, borders.bottom, y, height);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Box2i from(across.from[column], down.from[row], across.from[column + 1], down.from[row + 1]);
            Draw_Part(surface, transform, from, across.to[column], down.to[row], across.to[column + 1],
                      down.to[row + 1]);
        }
    }
}

void Draw_Three_Part_Bar(Surface& surface, const Transform& transform, float x, float width, int left_cap,
                         int right_cap)
{
    const Box2i clip = surface.Get_Clip();
    Draw_Nine_Part_Frame(surface, transform, x, static_cast<float>(clip.y1), width,
                         static_cast<float>(clip.y2 - clip.y1), SliceBorders{left_cap, 0, right_cap, 0});
}
