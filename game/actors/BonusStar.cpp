/*
 * Runs a short-lived star particle. The full constructor picks a random angle, spin, hue and a
 * lifetime of three to four seconds. Update moves the star under constant gravity and ages it, and
 * Draw fades it out near the end. Serialize saves and loads the fields in one order. On loading it
 * checks them and looks the surface up again, because the surface pointer is not archived.
 */
#include "game/actors/BonusStar.h"

#include "engine/core/archive/ArchiveChecks.h"
#include "engine/core/archive/ArchiveMath.h"
#include "engine/core/math/Random.h"
#include "engine/core/object/ClassRegistry.h"
#include "engine/graphics/surface/Surface.h"
#include "engine/resource/ResourceManager.h"
#include "game/services/GameServices.h"

#include <algorithm>

namespace {
const ClassRegistration registration("BonusStar", &Create_Default<BonusStar>);

constexpr const char* Star_Id = "EFFECTS.BONUS_STAR";

// A saturated colour of any hue, so every star of a burst looks different.
Color Random_Colour()
{
    return Color::HSV(Random(360.0f), 0.6f, 1.0f);
}

// A star starts fading out during its last half second.
constexpr float Fade_Time = 0.5f;
} // namespace

BonusStar::BonusStar(const Vector2f& position, const Vector2f& velocity)
    : mPosition(position), mVelocity(velocity), mAngle(Random(360.0f)), mSpin(Random(360.0f) - 180.0f),
      mColour(Random_Colour()), mLifetime(3.0f + Random(1.0f))
{
    Load_Resources();
}

const char* BonusStar::Get_Class_Name() const
{
    return "BonusStar";
}

void BonusStar::Serialize(Archive& archive)
{
    Object::Serialize(archive);
    (archive & mPosition & mVelocity & mAngle & mSpin & mColour & mLifetime & mAge);
    if (archive.Is_Loading()) {
        using namespace ArchiveChecks;
        Check_Finite_Points("BonusStar", {{"position", mPosition}, {"velocity", mVelocity}});
        Check_Finite("BonusStar", {{"angle", mAngle}, {"spin", mSpin}, {"lifetime", mLifetime}, {"age", mAge}});
        Load_Resources();
    }
}

bool BonusStar::Update(float seconds)
{
    mAge += seconds;
    mPosition.x += mVelocity.x * seconds;
    // The half g t squared term makes each step exact for constant acceleration: launched at a y
    // speed of -300 under 200, a star rises 225 pixels in 1.5 seconds before falling.
    mPosition.y += mVelocity.y * seconds + 0.5f * Gravity * seconds * seconds;
    mVelocity.y += Gravity * seconds;
    mAngle += mSpin * seconds;
    return mAge < mLifetime;
}

void BonusStar::Draw()
{
    if (!mStar)
        return;
    // Full opacity until the last Fade_Time: with a lifetime of 3.4, age 3.0 gives 0.4 / 0.5 =
    // 0.8, and past the lifetime it clamps to 0.
    const float opacity = std::clamp((mLifetime - mAge) / Fade_Time, 0.0f, 1.0f);
    Transform transform;
    transform.Rotate(mAngle);
    transform.Modulate_Color(mColour.r, mColour.g, mColour.b, opacity);
    transform.Move(mPosition);
    mStar->Draw(transform);
}

void BonusStar::Load_Resources()
{
    ResourceManager& resources = GameServices::Get().Get_Resources();
    mStar = resources.Find_Surface(Star_Id);
}
