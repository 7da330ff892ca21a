#pragma once

#include <memory>

class Archive;
class Transform;

// Base of every thing in a scene that ticks or shows: airplanes, places,
// effects, decorations, dialogs. The order of the virtual operations below is
// part of the engine's contract; keep it.
//
// A concrete class overrides at least Get_Class_Name and Update. Draw,
// Serialize and Clone are overridden only where a class supports them, so
// calling an unsupported one fails loudly instead of doing nothing.
class Object
{
public:
    // The key under which the class is registered (see ClassRegistry.h) and
    // stored in saved games; it must never change once shipped.
    virtual const char* Get_Class_Name() const;
    // Overrides call their base's Serialize first, then their own fields in
    // a fixed order.
    virtual void Serialize(Archive& archive);
    virtual ~Object() = default;
    virtual void Draw(const Transform& transform);
    virtual void Draw();
    // Advances the object by one frame. Returning false asks the owning
    // container to delete the object.
    virtual bool Update(float seconds) = 0;
    // A deep copy of the object.
    virtual std::unique_ptr<Object> Clone() const;

protected:
    // Copying is only for a subclass implementing Clone; copying through the
    // base would slice.
    Object() = default;
    Object(const Object&) = default;
    Object& operator=(const Object&) = default;
};
