/*
 * Draws one resource surface at a fixed position as a depth-sorted scenery object. The depth goes
 * through ZObject's serialization, and the surface id and position are archived here. After
 * loading, the surface pointer is found again by id, as at construction.
 */
#include "game/airport/StaticZImage.h"

#include "engine/core/archive/Archive.h"
#include "engine/core/archive/ArchiveChecks.h"
#include "engine/core/archive/ArchiveMath.h"
#include "engine/core/object/ClassRegistry.h"
#include "engine/graphics/surface/Surface.h"
#include "engine/resource/ResourceManager.h"
#include "game/services/GameServices.h"

namespace {
const ClassRegistration registration("StaticZImage", &Create_Default<StaticZImage>);
} // namespace

StaticZImage::StaticZImage(std::string surface_id, const Vector2f& position, float z)
    : mSurfaceId(std::move(surface_id)), mPosition(position)
{
    // The depth is set before the surface lookup, so a missing surface still leaves a placed,
    // sortable object.
    Set_Z(z);
    Load_Resources();
}

const char* StaticZImage::Get_Class_Name() const
{
    return "StaticZImage";
}

void StaticZImage::Serialize(Archive& archive)
{
    ZObject::Serialize(archive);
    (archive & mSurfaceId & mPosition);
    if (archive.Is_Loading()) {
        ArchiveChecks::Check_Finite_Points("StaticZImage", {{"position", mPosition}});
        // The depth read by the base serialization is checked too, along with the position.
        ArchiveChecks::Check_Finite("StaticZImage", {{"depth", Get_Z()}});
        Load_Resources();
    }
}

bool StaticZImage::Update(float)
{
    return true;
}

void StaticZImage::Draw()
{
    // Nothing is drawn when the id found no surface in the resource list.
    if (mSurface)
        mSurface->Draw(mPosition, false, false, 1.0f);
}

void StaticZImage::Load_Resources()
{
    mSurface = GameServices::Get().Get_Resources().Find_Surface(mSurfaceId);
}
