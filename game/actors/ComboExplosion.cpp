#include "game/actors/ComboExplosion.h"

#include "engine/core/archive/ArchiveChecks.h"
#include "engine/core/archive/ArchiveMath.h"
#include "engine/core/object/ClassRegistry.h"
#include "engine/graphics/surface/Surface.h"
#include "engine/resource/ResourceManager.h"
#include "game/actors/AirportInterface.h"
#include "game/actors/BonusStar.h"
#include "game/actors/LightFan.h"
#include "game/services/GameServices.h"

#include <algorithm>
#include <array>
#include <memory>

namespace {
const ClassRegistration registration("ComboExplosion", &Create_Default<ComboExplosion>);

constexpr const char* Remark_Id = "EFFECTS.BONUS_REMARK";

// The stars a combo throws up, in the order they leave: the first two for a
// double, two more for a triple, four more for anything bigger.
const std::array<Vector2f, 8> Star_Velocities{{
    {-50.0f, -300.0f},
    {50.0f, -300.0f},
    {70.0f, -280.0f},
    {-70.0f, -280.0f},
    {-42.0f, -310.0f},
    {42.0f, -310.0f},
    {75.0f, -270.0f},
    {-75.0f, -270.0f},
}};

int Star_Count(int multiplier)
{
    if (multiplier >= 4)
        return 8;
    if (multiplier == 3)
        return 4;
    if (multiplier == 2)
        return 2;
    return 0;
}

// The remark stands this far above the spot that earned it.
constexpr float Remark_Lift = 50.0f;
} // namespace

ComboExplosion::ComboExplosion(const Vector2f& position, float depth, int multiplier)
    : mPosition(position), mMultiplier(multiplier)
{
    Set_Z(depth);
    Load_Resources();
    Spawn_Companions();
}

const char* ComboExplosion::Get_Class_Name() const
{
    return "ComboExplosion";
}

void ComboExplosion::Serialize(Archive& archive)
{
    ZObject::Serialize(archive);
    (archive & mPosition & mMultiplier & mAge);
    if (archive.Is_Loading()) {
        using namespace ArchiveChecks;
        // Places pay combos of x2 to x4; the multiplier names the burst's sound.
        Check_Range(mMultiplier, 1, 4, "ComboExplosion", "multiplier");
        Check_Finite_Points("ComboExplosion", {{"position", mPosition}});
        Check_Finite("ComboExplosion", {{"depth", Get_Z()}, {"age", mAge}});
        Load_Resources();
    }
}

bool ComboExplosion::Update(float seconds)
{
    mAge += seconds;
    return mAge < Lifetime;
}

float ComboExplosion::Get_Opacity() const
{
    if (mAge < 0.25f)
        return 4.0f * mAge;
    if (mAge > 1.0f)
        return std::max(0.0f, 2.0f - mAge);
    return 1.0f;
}

void ComboExplosion::Draw()
{
    if (!mRemark)
        return;
    const float opacity = Get_Opacity();
    if (opacity <= 0.0f)
        return;
    const float lowered = 8.0f - static_cast<float>(mRemark->Get_Height()) / 2.0f;
    Transform transform;
    transform.Scale(1.0f + 0.2f * mAge, 1.0f + 0.3f * mAge);
    transform.Modulate_Transparency(opacity);
    transform.Move(mPosition.x, mPosition.y - Remark_Lift + lowered);
    mRemark->Draw(transform);
}

// The fan shares the explosion's depth; the stars fly over everything. Only
// a fresh explosion spawns them: a loaded one finds them loaded beside it.
void ComboExplosion::Spawn_Companions() const
{
    AirportInterface* airport = AirportInterface::Get_Current();
    if (!airport)
        return;
    airport->Add_To_Level_Layer(std::make_unique<LightFan>(mPosition, Get_Z()));
    for (int i = 0; i < Star_Count(mMultiplier); ++i)
        airport->Add_Object(std::make_unique<BonusStar>(mPosition, Star_Velocities[static_cast<size_t>(i)]));
}

void ComboExplosion::Load_Resources()
{
    ResourceManager& resources = GameServices::Get().Get_Resources();
    mRemark = resources.Find_Surface(Remark_Id);
}
