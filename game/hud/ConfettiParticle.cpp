/*
 * A confetti scrap whose path is moved by a drift and a capped fall, with a sideways sway and a
 * flip added when it is drawn. The constructor picks its speed, phases, angle, colour and lifetime
 * at random. Update advances the path and both phases and reports whether the scrap is still
 * within its lifetime. Serialize saves all of this state, so a reloaded scrap carries on along the
 * same path; only the picture is looked up again.
 */
#include "game/hud/ConfettiParticle.h"

#include "engine/core/archive/Archive.h"
#include "engine/core/archive/ArchiveChecks.h"
#include "engine/core/archive/ArchiveMath.h"
#include "engine/core/math/Random.h"
#include "engine/core/object/ClassRegistry.h"
#include "engine/graphics/surface/Surface.h"
#include "engine/resource/ResourceManager.h"
#include "game/services/GameServices.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
const ClassRegistration registration("ConfettiParticle", &Create_Default<ConfettiParticle>);

constexpr const char* Confetti_Id = "EFFECTS.CONFETTI";

// Phases are in radians, so each rate below is the number of cycles per second times 2π.
constexpr float Two_Pi = 2.0f * std::numbers::pi_v<float>;
// The sway: this many pixels each way, this many swings per second; the
// paper turns over a little faster than it swings.
constexpr float Sway_Width = 18.0f;
constexpr float Sway_Rate = 1.5f * Two_Pi;
constexpr float Flip_Rate = 2.5f * Two_Pi;
// The largest sideways drift, in pixels per second each way.
constexpr float Drift_X = 40.0f;
// The largest downward speed at the start, in pixels per second.
constexpr float Start_Fall = 30.0f;
} // namespace

ConfettiParticle::ConfettiParticle(const Vector2f& position) : mPosition(position)
{
    // Random(n) gives a value from 0 to n, so the drift lies between −40 and 40 px/s.
    mVelocity.x = Random(2.0f * Drift_X) - Drift_X;
    // Positive y is down, so each scrap starts with some fall and no lift.
    mVelocity.y = Random(Start_Fall);
    mSwayPhase = Random(Two_Pi);
    mFlipPhase = Random(Two_Pi);
    mAngle = Random(360.0f);
    mColour = Color::HSV(Random(360.0f), 0.7f, 1.0f);
    // A lifetime from 2.5 to 3.5 seconds, matching the header.
    mLifetime = 2.5f + Random(1.0f);
    Load_Resources();
}

const char* ConfettiParticle::Get_Class_Name() const
{
    return "ConfettiParticle";
}

void ConfettiParticle::Serialize(Archive& archive)
{
    Object::Serialize(archive);
    (archive & mPosition & mVelocity & mSwayPhase & mFlipPhase & mAngle & mColour & mLifetime & mAge);
    if (archive.Is_Loading()) {
        using namespace ArchiveChecks;
        Check_Finite_Points("ConfettiParticle", {{"position", mPosition}, {"velocity", mVelocity}});
        Check_Finite("ConfettiParticle", {{"sway phase", mSwayPhase},
                                          {"flip phase", mFlipPhase},
                                          {"angle", mAngle},
                                          {"lifetime", mLifetime},
                                          {"age", mAge}});
        Load_Resources();
    }
}

bool ConfettiParticle::Update(float seconds)
{
    mAge += seconds;
    // Starting from rest, the fall reaches the 70 px/s cap after 70 / 60 ≈ 1.17 s and then stays
    // at that speed.
    mVelocity.y = std::min(mVelocity.y + Gravity * seconds, Falling_Speed);
    mPosition.x += mVelocity.x * seconds;
    mPosition.y += mVelocity.y * seconds;
    // Wrapping keeps the phases within one turn, however long the scrap lives.
    mSwayPhase = std::fmod(mSwayPhase + Sway_Rate * seconds, Two_Pi);
    mFlipPhase = std::fmod(mFlipPhase + Flip_Rate * seconds, Two_Pi);
    return mAge < mLifetime;
}

Vector2f ConfettiParticle::Get_Position() const
{
    // The sway is added only when the position is read, so mPosition holds the path without it: at
    // a phase of π/2 the scrap is drawn 18 px to the right.
    return Vector2f(mPosition.x + Sway_Width * std::sin(mSwayPhase), mPosition.y);
}

float ConfettiParticle::Get_Opacity() const
{
    // The scrap fades over its last 0.7 s: with a lifetime of 3 s, an age of 2.65 gives 0.5.
    return std::clamp((mLifetime - mAge) / Fade_Time, 0.0f, 1.0f);
}

// Turning over shows the paper edge-on: its width follows the flip.
void ConfettiParticle::Draw()
{
    if (!mPicture)
        return;
    Transform transform;
    // The width never drops below 0.1, so the scrap stays visible when seen edge-on at a flip of
    // π/2.
    transform.Scale(std::max(0.1f, std::fabs(std::cos(mFlipPhase))), 1.0f);
    transform.Rotate(mAngle);
    transform.Modulate_Color(mColour.r, mColour.g, mColour.b, Get_Opacity());
    transform.Move(Get_Position());
    mPicture->Draw(transform);
}

void ConfettiParticle::Load_Resources()
{
    ResourceManager& resources = GameServices::Get().Get_Resources();
    mPicture = resources.Find_Surface(Confetti_Id);
}
