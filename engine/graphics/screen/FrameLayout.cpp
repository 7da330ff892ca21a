/*
 * Places a fixed-size frame on a target with plain integer and float arithmetic. Letterbox gives
 * the centred box, the scale and size helpers bound the window against the desktop, and the two
 * mapping functions convert points through a box that Letterbox produced.
 */
#include "engine/graphics/screen/FrameLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace FrameLayout {

Box2i Letterbox(int target_width, int target_height, int frame_width, int frame_height)
{
    if (target_width <= 0 || target_height <= 0 || frame_width <= 0 || frame_height <= 0)
        return {};
    // Compare the proportions in 64 bits: desktop sizes times frame sizes can
    // pass 2^31 on very large displays.
    int width = target_width;
    int height = target_height;
    // When the target is wider than the frame in proportion, the box keeps the full height and
    // narrows the width. For 1920 x 1080 and 800 x 600, 1152000 > 864000, so width = 1080 * 800 /
    // 600 = 1440, x = 240, and the box is (240, 0, 1680, 1080).
    if (int64_t(target_width) * frame_height > int64_t(target_height) * frame_width)
        width = static_cast<int>(int64_t(target_height) * frame_width / frame_height);
    else
        height = static_cast<int>(int64_t(target_width) * frame_height / frame_width);
    const int x = (target_width - width) / 2;
    const int y = (target_height - height) / 2;
    return {x, y, x + width, y + height};
}

int Default_Window_Scale(int usable_width, int usable_height, int frame_width, int frame_height)
{
    if (frame_width <= 0 || frame_height <= 0)
        return 1;
    // Integer division floors: a usable 1920 x 1040 desktop and an 800 x 600 frame give 17280 /
    // 8000 = 2 and 9360 / 6000 = 1, so the scale is 1.
    const int by_width = usable_width * 9 / (10 * frame_width);
    const int by_height = usable_height * 9 / (10 * frame_height);
    return std::max(1, std::min(by_width, by_height));
}

int Fitting_Window_Scale(int requested, int desktop_width, int desktop_height, int frame_width, int frame_height)
{
    if (desktop_width <= 0 || desktop_height <= 0 || frame_width <= 0 || frame_height <= 0)
        return std::max(1, requested);
    // This is the number of whole multiples of the frame that fit. A desktop smaller than the
    // frame gives 0, which is raised to 1.
    const int fitting = std::min(desktop_width / frame_width, desktop_height / frame_height);
    return std::max(1, std::min(requested, fitting));
}

Vector2i Minimum_Window_Size(int frame_width, int frame_height)
{
    return {std::max(1, frame_width / 2), std::max(1, frame_height / 2)};
}

Vector2i Fitting_Window_Size(const Vector2i& requested, int desktop_width, int desktop_height)
{
    Vector2i size = requested;
    if (desktop_width > 0)
        size.x = std::min(size.x, desktop_width);
    if (desktop_height > 0)
        size.y = std::min(size.y, desktop_height);
    return size;
}

Vector2i Target_To_Frame(const Vector2f& point, const Box2i& letterbox, int frame_width, int frame_height)
{
    const int width = letterbox.x2 - letterbox.x1;
    const int height = letterbox.y2 - letterbox.y1;
    if (width <= 0 || height <= 0)
        return {};
    const float x = (point.x - letterbox.x1) * frame_width / width;
    const float y = (point.y - letterbox.y1) * frame_height / height;
    // floor rather than truncation, so a point just left of or above the box maps to -1, outside
    // the frame, not to pixel 0.
    return {static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y))};
}

Vector2f Frame_To_Target(const Vector2i& point, const Box2i& letterbox, int frame_width, int frame_height)
{
    const float width = static_cast<float>(letterbox.x2 - letterbox.x1);
    const float height = static_cast<float>(letterbox.y2 - letterbox.y1);
    // The centre of the frame pixel, so the round trip lands on the same pixel.
    return {letterbox.x1 + (point.x + 0.5f) * width / frame_width,
            letterbox.y1 + (point.y + 0.5f) * height / frame_height};
}

} // namespace FrameLayout
