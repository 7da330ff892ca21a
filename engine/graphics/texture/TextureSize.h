#pragma once

// Sizes of device textures: the renderers keep square power-of-two
// textures, which every OpenGL 1.x driver accepts.
namespace TextureSize {

// The smallest power of two not below `value` (1 for 0); 0 when there is
// none in an unsigned (above 2^31).
unsigned Next_Power_Of_Two(unsigned value);

// The side of the square texture that holds a width x height picture: the
// larger of the two sides' powers of two (300 x 40 -> 512).
unsigned Square_Side(unsigned width, unsigned height);

} // namespace TextureSize
