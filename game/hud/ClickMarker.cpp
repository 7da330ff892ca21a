/*
 * A short-lived marker drawn at a click, with a tick or cross picture chosen by its kind. Update
 * ages it and reports whether it is still alive. Scale and opacity are computed from its age
 * alone, so a saved and reloaded marker picks up its animation where it stopped. The picture
 * pointer is not saved; it is found again after loading.
 */
#include "game/hud/ClickMarker.h"

#include "engine/core/archive/Archive.h"
#include "engine/core/archive/ArchiveChecks.h"
#include "engine/core/archive/ArchiveMath.h"
#include "engine/core/object/ClassRegistry.h"
#include "engine/graphics/surface/Surface.h"
#include "engine/resource/ResourceManager.h"
#include "game/services/GameServices.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
const ClassRegistration registration("ClickMarker", &Create_Default<ClickMarker>);

// Resource ids of the accepted and forbidden pictures.
constexpr const char* Accepted_Id = "EFFECTS.CLICK_ACCEPTED";
constexpr const char* Forbidden_Id = "EFFECTS.CLICK_FORBIDDEN";

// The pop: from half size past full size in the first fifth of the life,
// back to full size by the second fifth; the fade takes the last half.
constexpr float Pop_Time = 0.1f;
constexpr float Settle_Time = 0.2f;
constexpr float Pop_Overshoot = 1.3f;
// The fade starts at 0.25 s and lasts the final 0.25 s of the 0.5 s life.
constexpr float Fade_Start = Settle_Time + 0.05f;
} // namespace

ClickMarker::ClickMarker(Kind kind, const Vector2f& position) : mKind(kind), mPosition(position)
{
    Load_Resources();
}

const char* ClickMarker::Get_Class_Name() const
{
    return "ClickMarker";
}

void ClickMarker::Serialize(Archive& archive)
{
    Object::Serialize(archive);
    (archive & mKind & mPosition & mAge);
    if (archive.Is_Loading()) {
        using namespace ArchiveChecks;
        // The kind is stored as an int, so a loaded value must be checked before it picks a
        // picture.
        Check_Range(mKind, Accepted, Forbidden, "ClickMarker", "kind");
        Check_Finite_Points("ClickMarker", {{"position", mPosition}});
        Check_Finite("ClickMarker", {{"age", mAge}});
        Load_Resources();
    }
}

bool ClickMarker::Update(float seconds)
{
    mAge += seconds;
    // Returns false once the age reaches Lifetime, for example after five frames of 0.1 s.
    return mAge < Lifetime;
}

float ClickMarker::Get_Scale() const
{
    if (mAge < Pop_Time)
        return 0.5f + (Pop_Overshoot - 0.5f) * std::sin(0.5f * std::numbers::pi_v<float> * mAge / Pop_Time);
    if (mAge < Settle_Time)
        return Pop_Overshoot - (Pop_Overshoot - 1.0f) * (mAge - Pop_Time) / (Settle_Time - Pop_Time);
    return 1.0f;
}

float ClickMarker::Get_Opacity() const
{
    // At 0.25 s the opacity is 1, at 0.375 s it is 0.5, and at 0.5 s it is 0; earlier ages clamp
    // to 1.
    return std::clamp((Lifetime - mAge) / (Lifetime - Fade_Start), 0.0f, 1.0f);
}

void ClickMarker::Draw()
{
    if (!mPicture)
        return;
    Transform transform;
    transform.Scale(Get_Scale());
    transform.Modulate_Transparency(Get_Opacity());
    transform.Move(mPosition);
    mPicture->Draw(transform);
}

void ClickMarker::Load_Resources()
{
    ResourceManager& resources = GameServices::Get().Get_Resources();
    // Any kind other than Forbidden shows the accepted picture.
    mPicture = resources.Find_Surface(mKind == Forbidden ? Forbidden_Id : Accepted_Id);
}
