#pragma once

#include "engine/core/math/Box2.h"
#include "engine/core/math/Vector2.h"

// How a point in the window's coordinates becomes a frame pixel. The window's
// coordinates may be coarser than its pixels (high-density displays), and
// the frame fills the window scaled up, or full screen with bars on the
// sides that are too long; points on the bars land outside the frame.
struct PointerMapping
{
    Vector2i window_size;   // in the window system's coordinates
    Vector2i drawable_size; // in pixels
    Box2i letterbox;        // where the frame lands, in pixels
    int frame_width = 800;
    int frame_height = 600;

    Vector2i To_Frame(const Vector2f& window_point) const;
    // The middle of the frame pixel, in window coordinates.
    Vector2f To_Window(const Vector2i& frame_point) const;
};
