/*
 * Converts between window coordinates and frame pixels in two steps: scale by drawable over window
 * size, then map through FrameLayout's letterbox.
 */
#include "engine/platform/PointerMapping.h"
#include "engine/graphics/screen/FrameLayout.h"

#include <algorithm>

Vector2i PointerMapping::To_Frame(const Vector2f& window_point) const
{
    // E.g. window 800 wide, drawable 1600: x 10 becomes pixel 20; std::max guards zero sizes.
    const Vector2f pixel(window_point.x * drawable_size.x / std::max(window_size.x, 1),
                         window_point.y * drawable_size.y / std::max(window_size.y, 1));
    return FrameLayout::Target_To_Frame(pixel, letterbox, frame_width, frame_height);
}

Vector2f PointerMapping::To_Window(const Vector2i& frame_point) const
{
    const Vector2f pixel = FrameLayout::Frame_To_Target(frame_point, letterbox, frame_width, frame_height);
    return {pixel.x * window_size.x / std::max(drawable_size.x, 1),
            pixel.y * window_size.y / std::max(drawable_size.y, 1)};
}
