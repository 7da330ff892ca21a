#pragma once

#include "engine/core/math/Box2.h"

#include <array>
#include <cstdint>
#include <vector>

class Overlay;

// S3TC block compression, done by the engine itself so that every renderer
// uploads the same bits. A block is 4 x 4 pixels.
//
// DXT1 (8 bytes): two RGB 5:6:5 colours c0 and c1, little-endian, then 32
// bits of 2-bit indices, the first pixel in the lowest bits. Every block is
// written in four-colour mode (c0 >= c1): index 0 is c0, 1 is c1, 2 and 3
// the points a third and two thirds of the way from c0 to c1.
//
// DXT5 (16 bytes): the largest and the smallest alpha, sixteen 3-bit
// indices packed from the lowest bit of the next six bytes, then the DXT1
// colour block.
namespace DxtEncoder {

using Dxt1Block = std::array<std::uint8_t, 8>;
using Dxt5Block = std::array<std::uint8_t, 16>;

// `rgba`: the block's 16 pixels row by row, red, green, blue, alpha each.
Dxt1Block Encode_DXT1(const std::uint8_t* rgba);
Dxt5Block Encode_DXT5(const std::uint8_t* rgba);

// The rectangle widened to whole blocks: left and top down, right and
// bottom up to multiples of 4.
Box2i Widen_To_Blocks(const Box2i& rectangle);

// The blocks covering `rectangle` (clipped to the view, then widened to
// whole blocks) of the view, left to right and then down, ready for a compressed upload: DXT5 when
// `alpha`, else DXT1. A 24-bit view reads with alpha 255; block pixels
// beyond the view's edge repeat the edge pixel (a 2 x 2 mipmap level still
// fills whole blocks). Empty when nothing of the rectangle lies inside.
std::vector<std::uint8_t> Encode_Rectangle(const Overlay& view, const Box2i& rectangle, bool alpha);

} // namespace DxtEncoder
