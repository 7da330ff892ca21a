#pragma once

#include "engine/core/math/Vector2.h"

#include <vector>

class Archive;
class QueueFlag;

// The numbered flags that show where the selected airplane has been sent.
// The flags themselves stand in the airport's level layer; this keeps the
// ones currently shown, so that they can all be told to leave at once.
class QueueFlags
{
public:
    // Every shown flag leaves (and removes itself once it has shrunk away).
    void Clear();
    // Marks an order: one flag at the waypoint, sorted among the things on
    // the ground, and a faint copy over everything so it shows through
    // whatever stands in front of it.
    void Add_Flag(const Vector2f& node_position, int colour, int number);
    // The level's objects are gone: forget the flags without touching them.
    void Forget_All() { mFlags.clear(); }

    const std::vector<QueueFlag*>& Get_Flags() const { return mFlags; }

    // The count, then a reference to each flag (the level layer owns them).
    void Serialize(Archive& archive);

private:
    std::vector<QueueFlag*> mFlags;
};
