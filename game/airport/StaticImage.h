#pragma once

#include "engine/core/math/Vector2.h"
#include "engine/core/object/Object.h"

#include <string>

class Surface;

// A still picture of the stage's scenery (the ground, flat decorations),
// drawn with its hot-spot at a fixed position. It lies under everything the
// level adds after it.
class StaticImage : public Object
{
public:
    // For the object factory: an image about to be read back from a save.
    StaticImage() = default;
    StaticImage(std::string surface_id, const Vector2f& position);

    const char* Get_Class_Name() const override;
    // The surface id and the position; the surface is looked up again after
    // reading.
    void Serialize(Archive& archive) override;
    bool Update(float seconds) override;
    void Draw() override;
    using Object::Draw;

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
