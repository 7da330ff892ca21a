/*
 * A short-lived light fan effect that ages at a fixed rate in Update and reports itself finished
 * once its age reaches 1. Draw scales and fades its single surface by that age. The surface
 * pointer is not saved, so it is looked up after construction and again after loading.
 */
#include "game/actors/LightFan.h"

#include "engine/core/archive/ArchiveChecks.h"
#include "engine/core/archive/ArchiveMath.h"
#include "engine/core/object/ClassRegistry.h"
#include "engine/graphics/surface/Surface.h"
#include "engine/resource/ResourceManager.h"
#include "game/services/GameServices.h"

#include <algorithm>
#include <cmath>

namespace {
const ClassRegistration registration("LightFan", &Create_Default<LightFan>);

constexpr const char* Fan_Id = "EFFECTS.LIGHT_FAN";
} // namespace

LightFan::LightFan(const Vector2f& position, float depth) : mPosition(position)
{
    Set_Z(depth);
    Load_Resources();
}

const char* LightFan::Get_Class_Name() const
{
    return "LightFan";
}

void LightFan::Serialize(Archive& archive)
{
    ZObject::Serialize(archive);
    (archive & mPosition & mAge);
    if (archive.Is_Loading()) {
        using namespace ArchiveChecks;
        Check_Finite_Points("LightFan", {{"position", mPosition}});
        Check_Finite("LightFan", {{"depth", Get_Z()}, {"age", mAge}});
        Load_Resources();
    }
}

bool LightFan::Update(float seconds)
{
    mAge += Age_Rate * seconds;
    return mAge < 1.0f;
}

// The rays open up from half size while they fade: bright at once, gone at
// the end of the fan's life.
void LightFan::Draw()
{
    // Stays blank while the surface lookup has left mFan null.
    if (!mFan)
        return;
    // The last update before removal may push the age past 1.
    const float age = std::clamp(mAge, 0.0f, 1.0f);
    // Zero at age 0 and age 1, full at 0.5; for example, age 0.3 gives about 0.81 opacity and a
    // scale of 0.65.
    const float opacity = std::sin(age * 3.14159265f);
    if (opacity <= 0.0f)
        return;
    Transform transform;
    transform.Scale(0.5f + 0.5f * age);
    transform.Modulate_Transparency(opacity);
    transform.Move(mPosition);
    mFan->Draw(transform);
}

void LightFan::Load_Resources()
{
    ResourceManager& resources = GameServices::Get().Get_Resources();
    mFan = resources.Find_Surface(Fan_Id);
}
