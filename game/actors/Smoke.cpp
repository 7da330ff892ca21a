/*
 * Simulates one smoke puff. The constructor gives it a random drift, turn and spin, and a scale
 * taken from its size. Update advances age, position, angle and scale linearly, and reports
 * whether the puff is still alive. Draw fades the puff with age. Serialize saves the motion state
 * and looks the surface up again after loading.
 */
#include "game/actors/Smoke.h"

#include "engine/core/archive/ArchiveChecks.h"
#include "engine/core/archive/ArchiveMath.h"
#include "engine/core/math/Random.h"
#include "engine/core/object/ClassRegistry.h"
#include "engine/graphics/surface/Surface.h"
#include "engine/resource/ResourceManager.h"
#include "game/services/GameServices.h"

#include <algorithm>

namespace {
const ClassRegistration registration("Smoke", &Create_Default<Smoke>);

constexpr const char* Smoke_Id = "EFFECTS.SMOKE";
// A fresh puff is half see-through and thins out to nothing.
constexpr float Start_Opacity = 0.6f;

} // namespace

// With size 1 the scale starts at 0.5 and grows by 0.3 per second, so it reaches 1.1 by the end of
// the two-second lifetime.
Smoke::Smoke(const Vector2f& position, float size, float depth, float age)
    : mPosition(position), mVelocity(Random(14.0f) - 7.0f, -Random(7.0f)), mAngle(Random(360.0f)),
      mSpin(Random(90.0f) - 45.0f), mScale(0.2f + 0.3f * size), mGrowth(0.3f * size)
{
    Set_Z(depth);
    Load_Resources();
    // This moves a puff born age seconds ago to where it would be now. A puff older than Lifetime
    // is built already dead.
    Update(age);
}

const char* Smoke::Get_Class_Name() const
{
    return "Smoke";
}

void Smoke::Serialize(Archive& archive)
{
    ZObject::Serialize(archive);
    (archive & mPosition & mVelocity & mAngle & mSpin & mScale & mGrowth & mAge);
    if (archive.Is_Loading()) {
        using namespace ArchiveChecks;
        Check_Finite_Points("Smoke", {{"position", mPosition}, {"velocity", mVelocity}});
        Check_Finite("Smoke", {{"depth", Get_Z()},
                               {"angle", mAngle},
                               {"spin", mSpin},
                               {"scale", mScale},
                               {"growth", mGrowth},
                               {"age", mAge}});
        // The surface pointer is never saved, so it is looked up again.
        Load_Resources();
    }
}

bool Smoke::Update(float seconds)
{
    mAge += seconds;
    mPosition += mVelocity * seconds;
    mAngle += mSpin * seconds;
    mScale += mGrowth * seconds;
    // False once age reaches Lifetime, so the owner can drop the puff.
    return mAge < Lifetime;
}

float Smoke::Get_Opacity() const
{
    // Opacity goes from 0.6 at age 0 to 0.3 at 1 second and 0 at 2 seconds.
    return Start_Opacity * std::clamp(1.0f - mAge / Lifetime, 0.0f, 1.0f);
}

void Smoke::Draw()
{
    // A puff whose surface lookup found nothing is not drawn.
    if (!mSurface)
        return;
    Transform transform;
    transform.Scale(mScale);
    transform.Rotate(mAngle);
    transform.Modulate_Color(1.0f, 1.0f, 1.0f, Get_Opacity());
    transform.Move(mPosition);
    mSurface->Draw(transform);
}

void Smoke::Load_Resources()
{
    ResourceManager& resources = GameServices::Get().Get_Resources();
    mSurface = resources.Find_Surface(Smoke_Id);
}
