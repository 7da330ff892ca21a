/*
 * A black smoke puff at a given depth. It starts Lift above the given point, drifts at the given
 * velocity plus a random jitter, and grows and fades out over Lifetime. Serialize saves its motion
 * and looks the picture up again on loading.
 */
#include "game/actors/BlackSmoke.h"

#include "engine/core/archive/ArchiveChecks.h"
#include "engine/core/archive/ArchiveMath.h"
#include "engine/core/math/Random.h"
#include "engine/core/object/ClassRegistry.h"
#include "engine/graphics/surface/Surface.h"
#include "engine/resource/ResourceManager.h"
#include "game/services/GameServices.h"

#include <algorithm>

namespace {
// Lets a saved puff be created again by its class name.
const ClassRegistration registration("BlackSmoke", &Create_Default<BlackSmoke>);

constexpr const char* Smoke_Id = "EFFECTS.SMOKE_BLACK";
constexpr float Drift = 15.0f;   // pixels per second, each way on each axis
constexpr float Growth = 0.3f;   // scale per second

} // namespace

BlackSmoke::BlackSmoke(const Vector2f& position, float depth, const Vector2f& velocity)
    : mPosition(position.x, position.y - Lift),
      mVelocity(velocity + Vector2f(Random(2.0f * Drift) - Drift, Random(2.0f * Drift) - Drift))
{
    Set_Z(depth);
    Load_Resources();
}

const char* BlackSmoke::Get_Class_Name() const
{
    return "BlackSmoke";
}

void BlackSmoke::Serialize(Archive& archive)
{
    ZObject::Serialize(archive);
    (archive & mPosition & mVelocity & mScale & mAge);
    if (archive.Is_Loading()) {
        using namespace ArchiveChecks;
        // Loaded values are checked to be finite. The picture is not saved, so it is looked up
        // again.
        Check_Finite_Points("BlackSmoke", {{"position", mPosition}, {"velocity", mVelocity}});
        Check_Finite("BlackSmoke", {{"depth", Get_Z()}, {"scale", mScale}, {"age", mAge}});
        Load_Resources();
    }
}

bool BlackSmoke::Update(float seconds)
{
    mAge += seconds;
    mPosition += mVelocity * seconds;
    mScale += Growth * seconds;
    // Returns false once the puff is Lifetime old, which ends it.
    return mAge < Lifetime;
}

void BlackSmoke::Draw()
{
    // A puff whose picture was not found still moves but is not drawn.
    if (!mSurface)
        return;
    Transform transform;
    transform.Scale(mScale);
    // The opacity falls linearly to 0, so it is 0.5 at half the Lifetime.
    transform.Modulate_Color(1.0f, 1.0f, 1.0f, std::clamp(1.0f - mAge / Lifetime, 0.0f, 1.0f));
    transform.Move(mPosition);
    mSurface->Draw(transform);
}

void BlackSmoke::Load_Resources()
{
    ResourceManager& resources = GameServices::Get().Get_Resources();
    mSurface = resources.Find_Surface(Smoke_Id);
}
