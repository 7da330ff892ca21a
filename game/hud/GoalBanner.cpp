/*
 * A level-goal banner with a short lifetime that drops to a fixed resting point, holds there and
 * fades. Celebrate adds one banner to the current airport for the number of bars reached, together
 * with a burst of stars and confetti. The banner's position and opacity come only from its age,
 * and its picture is looked up by the bar number. Serialize saves only the bar and the age and
 * rebuilds the picture on load.
 */
#include "game/hud/GoalBanner.h"

#include "engine/core/archive/Archive.h"
#include "engine/core/archive/ArchiveChecks.h"
#include "engine/core/math/Random.h"
#include "engine/core/object/ClassRegistry.h"
#include "engine/graphics/surface/Surface.h"
#include "engine/resource/ResourceManager.h"
#include "game/actors/AirportInterface.h"
#include "game/actors/BonusStar.h"
#include "game/hud/ConfettiParticle.h"
#include "game/services/GameServices.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace {
const ClassRegistration registration("GoalBanner", &Create_Default<GoalBanner>);

// The banner starts this far above its resting place, and overshoots it by
// a little before it settles.
constexpr float Drop_Height = 260.0f;
// Sets how far the ease goes past 1; with 1.7 the banner drops about 12 px below its rest before
// coming back.
constexpr float Overshoot = 1.7f;

// Stars burst out sideways and a little up, then fall across the field;
// confetti drifts down slowly.
constexpr float Star_Spread_X = 120.0f;
constexpr float Star_Lift_Min = 20.0f;
constexpr float Star_Lift_Range = 120.0f;

Vector2f Random_Particle_Position()
{
    // Particles start on the line y = 10, with x from 230 to 480.
    return Vector2f(GoalBanner::Particles_X + Random(GoalBanner::Particles_Width),
                    GoalBanner::Particles_Y);
}

Vector2f Random_Star_Velocity()
{
    // Sideways speed from −120 to 120, and upward speed from 20 to 140, made negative because y
    // points down.
    return Vector2f(Random(2.0f * Star_Spread_X) - Star_Spread_X, -(Star_Lift_Min + Random(Star_Lift_Range)));
}

// An ease-out with a small overshoot: 0 at the start, 1 at the end.
float Ease_Out_Back(float t)
{
    // At t = 0, u = −1 gives 1 − 2.7 + 1.7 = 0; at t = 1 the result is 1; at t = 0.8 it is about
    // 1.046, which is the overshoot.
    const float u = t - 1.0f;
    return 1.0f + (Overshoot + 1.0f) * u * u * u + Overshoot * u * u;
}
} // namespace

void GoalBanner::Celebrate(int bars_reached)
{
    AirportInterface* airport = AirportInterface::Get_Current();
    // Without a running airport nothing is added, not even the particles.
    if (!airport)
        return;
    // The banner's constructor clamps the bar, so 0 still shows banner 1, but then no loop below
    // adds anything.
    airport->Add_Object(std::make_unique<GoalBanner>(bars_reached));
    // Two bars reached add 30 stars and 40 confetti.
    for (int i = 0; i < Stars_Per_Bar * bars_reached; ++i) {
        const Vector2f position = Random_Particle_Position();
        airport->Add_Object(std::make_unique<BonusStar>(position, Random_Star_Velocity()));
    }
    for (int i = 0; i < Confetti_Per_Bar * bars_reached; ++i)
        airport->Add_Object(std::make_unique<ConfettiParticle>(Random_Particle_Position()));
}

// Clamping keeps the picture id within the five banners that exist.
GoalBanner::GoalBanner(int bar) : mBar(std::clamp(bar, 1, 5))
{
    Load_Resources();
}

const char* GoalBanner::Get_Class_Name() const
{
    return "GoalBanner";
}

void GoalBanner::Serialize(Archive& archive)
{
    Object::Serialize(archive);
    (archive & mBar & mAge);
    if (archive.Is_Loading()) {
        using namespace ArchiveChecks;
        // The bar names the banner's picture, one for each of the five.
        Check_Range(mBar, 1, 5, "GoalBanner", "bar");
        Check_Finite("GoalBanner", {{"age", mAge}});
        Load_Resources();
    }
}

bool GoalBanner::Update(float seconds)
{
    mAge += seconds;
    // Lifetime is 0.35 + 1.5 + 0.5 = 2.35 s.
    return mAge < Lifetime;
}

Vector2f GoalBanner::Get_Position() const
{
    const float t = std::clamp(mAge / Drop_Time, 0.0f, 1.0f);
    // At age 0 the banner is at y = 170 − 260 = −90, above the screen; once the drop is over, t
    // stays at 1 and it rests at y = 170.
    return Vector2f(Rest_X, Rest_Y - Drop_Height * (1.0f - Ease_Out_Back(t)));
}

float GoalBanner::Get_Opacity() const
{
    // The banner fades in its last 0.5 s, from 1.85 s on: at 2.1 s the opacity is 0.5.
    return std::clamp((Lifetime - mAge) / Fade_Time, 0.0f, 1.0f);
}

void GoalBanner::Draw()
{
    if (!mPicture)
        return;
    Transform transform;
    transform.Modulate_Transparency(Get_Opacity());
    transform.Move(Get_Position());
    mPicture->Draw(transform);
}

void GoalBanner::Load_Resources()
{
    ResourceManager& resources = GameServices::Get().Get_Resources();
    // The id ends in the bar number, so bar 3 looks up the picture ending in ".3".
    mPicture = resources.Find_Surface("EFFECTS.GOAL_BANNER." + std::to_string(mBar));
}
