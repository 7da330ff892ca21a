#pragma once

#include "engine/core/object/Object.h"

#include <vector>

// The objects of type T among `objects` (an ObjectContainer, a DepthLayer's
// objects: anything holding owning pointers to objects), in their order.
template <class T, class Objects>
std::vector<T*> All_Of(const Objects& objects)
{
    std::vector<T*> found;
    for (const auto& object : objects)
        if (auto* one = dynamic_cast<T*>(object.get()))
            found.push_back(one);
    return found;
}

// Updates `object` in steps of `step` seconds until it asks to go; the time
// it lived (at most `limit`).
inline float Lifetime_Of(Object& object, float step = 0.01f, float limit = 10.0f)
{
    float lived = 0.0f;
    while (lived < limit) {
        lived += step;
        if (!object.Update(step))
            return lived;
    }
    return limit;
}
