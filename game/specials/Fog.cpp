/*
 * Fog, or green space gas, lies over a runway as five swaying wisps. Fog relies on RunwayBlocker's
 * phases: it appears, calls the remedy, blocks for Release_Time, then fades. Serialize stores the
 * kind and the age after the base fields. Loading reloads the picture, because only the surface id
 * is known, not the pointer.
 */
#include "game/specials/Fog.h"

#include "engine/core/archive/ArchiveChecks.h"
#include "engine/core/math/Transform.h"
#include "engine/core/object/ClassRegistry.h"
#include "engine/graphics/surface/Surface.h"
#include "game/specials/BlockableRunway.h"

#include <algorithm>
#include <cmath>

namespace {
// Registers Fog under its class name with the default constructor, so an archive can recreate it
// by name.
const ClassRegistration registration("Fog", &Create_Default<Fog>);

constexpr float Lift = 20.0f;           // the wisps float this far above the runway's line
constexpr float Sway_Pivot = 30.0f;     // each wisp sways about a point this far above it
constexpr float Depth_Offset = 4.0f;    // in front of the runway and what stands on it
const Color Space_Gas_Tint(159.0f / 255.0f, 1.0f, 175.0f / 255.0f, 1.0f);
} // namespace

Fog::Fog(BlockableRunway& runway, bool space_gas)
    : RunwayBlocker(runway, runway.Get_Position().y + Depth_Offset), mSpaceGas(space_gas)
{
    Load_Resources();
}

const char* Fog::Get_Class_Name() const
{
    return "Fog";
}

// Fields are read back in the same order they were stored, after the base class's fields.
void Fog::Serialize(Archive& archive)
{
    RunwayBlocker::Serialize(archive);
    (archive & mSpaceGas & mAge);
    if (archive.Is_Loading()) {
        ArchiveChecks::Check_Finite("Fog", {{"age", mAge}});
        Load_Resources();
    }
}

bool Fog::Update(float seconds)
{
    // The age keeps growing in every phase, so the wisps go on swaying while the fog fades.
    mAge += seconds;
    return Update_Phases(seconds, Release_Time);
}

void Fog::Clear()
{
    // Phase 3 makes Update_Phases fade the fog from its current amount.
    Release_Runway();
    mPhase = 3;
}

void Fog::Draw()
{
    if (!mImage || !mRunway || mAmount <= 0.0f)
        return;
    const Vector2f& at = mRunway->Get_Position();
    for (int k = 0; k < 5; ++k) {
        // (7 * k) % 11 gives the wisps phases 0, 7, 3, 10 and 6, so no two sway together.
        const float sway = 0.1f * std::sin(static_cast<float>((7 * k) % 11) + 0.75f * mAge);
        Transform wisp;
        wisp.Move(0.0f, Sway_Pivot);
        wisp.Shear(sway, 0.0f);
        // The wisps are 64 apart, centred on the runway: k = 0 to 4 gives x offsets from -128 to
        // 128.
        wisp.Move(at.x + 64.0f * static_cast<float>(k - 2), at.y - Lift - Sway_Pivot);
        if (mSpaceGas)
            wisp.Modulate_Color(Space_Gas_Tint);
        wisp.Modulate_Transparency(std::min(mAmount, 1.0f));
        mImage->Draw(wisp);
    }
}

void Fog::Load_Resources()
{
    // This may be null when the resource list is not loaded. Draw then draws nothing.
    mImage = Find_Surface("RUNWAY.FOG");
}
