#pragma once

#include "engine/core/math/Transform.h"

class Surface;

// How much of a picture's edges keeps its size when the picture is stretched:
// the corners of a frame, the caps of a bar. In picture pixels, measured in
// from the picture's covered box (Surface::Get_Clip).
struct SliceBorders
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// Framed art (dialog backs, list backs): the picture stretched over the box
// (x, y, width, height) of the transform's space with its corners kept, its
// edges stretched along their length and its middle both ways. A box smaller
// than the borders squeezes the middle to nothing, never the corners.
void Draw_Nine_Part_Frame(Surface& surface, const Transform& transform, float x, float y, float width, float height,
                          const SliceBorders& borders);

// Bars (buttons, sliders, edit boxes): the picture stretched to `width`
// from x, its two caps kept and its middle stretched; it keeps its own
// height and vertical place about its hot-spot.
void Draw_Three_Part_Bar(Surface& surface, const Transform& transform, float x, float width, int left_cap,
                         int right_cap);
