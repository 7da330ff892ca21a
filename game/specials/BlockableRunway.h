#pragma once

#include "engine/core/math/Vector2.h"

class Object;

// What fog, ice and sand need of the runway they lie on: where it stands,
// how deep it is drawn and how it swells under the mouse, and word that they
// have cleared. The runway (game/actors) creates its blockers and implements
// this, so the blockers know no more of it.
class BlockableRunway
{
public:
    virtual const Vector2f& Get_Position() const = 0;
    virtual float Get_Z() const = 0;
    virtual Vector2f Get_Hover_Scale() const = 0;
    // The blocker has cleared: the runway forgets it and opens again.
    virtual void Blocker_Released(const Object& blocker) = 0;

protected:
    BlockableRunway() = default;
    BlockableRunway(const BlockableRunway&) = default;
    BlockableRunway& operator=(const BlockableRunway&) = default;
    ~BlockableRunway() = default;
};
