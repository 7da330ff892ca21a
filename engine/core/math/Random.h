#pragma once

#include <cstdlib>

// The game's one way of drawing random numbers: fifteen bits of the C
// generator (0..32767) whatever the C library's RAND_MAX, so the game's
// randomness is one stream that a seed (std::srand) decides.
inline int Random_Int()
{
    return std::rand() % 32768;
}

// Uniform in 0..range.
inline float Random(float range)
{
    return static_cast<float>(Random_Int()) * range / 32767.0f;
}
