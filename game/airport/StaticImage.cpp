/*
 * Draws one resource surface at a fixed position as scenery that never changes. Only the surface
 * id and position go into the archive. The surface pointer is therefore looked up by id at
 * construction and again after a save is read.
 */
#include "game/airport/StaticImage.h"

#include "engine/core/archive/Archive.h"
#include "engine/core/archive/ArchiveChecks.h"
#include "engine/core/archive/ArchiveMath.h"
#include "engine/core/object/ClassRegistry.h"
#include "engine/graphics/surface/Surface.h"
#include "engine/resource/ResourceManager.h"
#include "game/services/GameServices.h"

namespace {
// Registers the class name so the object factory can make a default image when a save is read
// back.
const ClassRegistration registration("StaticImage", &Create_Default<StaticImage>);
} // namespace

StaticImage::StaticImage(std::string surface_id, const Vector2f& position)
    : mSurfaceId(std::move(surface_id)), mPosition(position)
{
    Load_Resources();
}

const char* StaticImage::Get_Class_Name() const
{
    return "StaticImage";
}

void StaticImage::Serialize(Archive& archive)
{
    Object::Serialize(archive);
    (archive & mSurfaceId & mPosition);
    if (archive.Is_Loading()) {
        // A non-finite position from the archive is checked before the surface is looked up again.
        ArchiveChecks::Check_Finite_Points("StaticImage", {{"position", mPosition}});
        Load_Resources();
    }
}

bool StaticImage::Update(float)
{
    return true;
}

void StaticImage::Draw()
{
    if (mSurface)
        mSurface->Draw(mPosition, false, false, 1.0f);
}

void StaticImage::Load_Resources()
{
    mSurface = GameServices::Get().Get_Resources().Find_Surface(mSurfaceId);
}
