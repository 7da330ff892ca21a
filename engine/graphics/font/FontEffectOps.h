#pragma once

#include "engine/core/math/Box2.h"
#include "engine/core/math/Color.h"

class Overlay;

// The building blocks of the font effects, on 32-bit glyph images whose
// coverage is in alpha. Colours are floats in 0..1.
namespace FontEffectOps {

// A view of the box of an image (clipped to it).
Overlay Sub_View(Overlay& image, const Box2i& box);
// The box of the pixels with alpha above 0; empty when there are none.
Box2i Visible_Box(const Overlay& image);

// Multiplies the visible box by a vertical gradient from `top` on its first
// row to `bottom` below its last, alpha included.
void Gradient(Overlay& image, const Color& top, const Color& bottom);
// Every pixel times the colour, clamped.
void Modulate(Overlay& image, const Color& color);
// Soft dilation by r pixels.
void Grow(Overlay& image, float r);
// 1-2-1 filter along rows, then columns, all four channels.
void Blur(Overlay& image);
// Alpha through v -> v^(1/g).
void Alpha_Curve(Overlay& image, float g);
// Red, green and blue through v -> v^(1/g).
void Tone_Curve(Overlay& image, float g);
// `a` composited over `b` (same size).
void Over(const Overlay& a, Overlay& b);
// A black border r pixels wide grown around the glyph, the glyph on top.
void Outline(Overlay& image, float r);
// Lights the upper-left edges of the glyph.
void Bevel(Overlay& image);
// A fading mirror image of the glyph hanging below its visible box.
void Reflection(Overlay& image);

} // namespace FontEffectOps
