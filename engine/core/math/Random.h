#pragma once

#include <cstdlib>

// The game's one way of drawing a random number: uniform in 0..range from
// fifteen bits of the C generator, whatever the C library's RAND_MAX, so the
// game's randomness is one stream that a seed (std::srand) decides.
inline float Random(float range)
{
    return static_cast<float>(std::rand() % 32768) * range / 32767.0f;
}
