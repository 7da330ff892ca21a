#pragma once

#include "engine/core/math/Vector2.h"
#include "engine/core/object/ZObject.h"

#include <string>

class Surface;

// A still picture that stands upright on the field (a tower, rocks, a
// cactus): it sits in the level layer at its own depth, so airplanes lower
// on the screen pass in front of it and those higher up behind it.
class StaticZImage : public ZObject
{
public:
    // For the object factory: an image about to be read back from a save.
    StaticZImage() = default;
    StaticZImage(std::string surface_id, const Vector2f& position, float z);

    const char* Get_Class_Name() const override;
    // The depth, the surface id and the position; the surface is looked up
    // again after reading.
    void Serialize(Archive& archive) override;
    bool Update(float seconds) override;
    void Draw() override;
    using ZObject::Draw;

    const std::string& Get_Surface_Id() const { return mSurfaceId; }
    const Vector2f& Get_Position() const { return mPosition; }
    // Null when the resource list does not declare the id (tools, tests).
    Surface* Get_Surface() const { return mSurface; }

private:
    void Load_Resources();

    std::string mSurfaceId;
    Vector2f mPosition;
    Surface* mSurface = nullptr;
};
