#include "game/specials/Ice.h"

#include "engine/core/math/Transform.h"
#include "engine/core/object/ClassRegistry.h"
#include "engine/graphics/surface/Surface.h"
#include "game/services/GameServices.h"
#include "game/specials/BlockableRunway.h"

#include <algorithm>

namespace {
const ClassRegistration registration("Ice", &Create_Default<Ice>);
} // namespace

// Just over the runway's own picture, under everything standing on it.
Ice::Ice(BlockableRunway& runway) : RunwayBlocker(runway, runway.Get_Z() + 1.0f)
{
    Load_Resources();
    GameServices::Get().Play_Effect("SOUNDS.RUNWAY_FREEZING", runway.Get_Position().x);
}

const char* Ice::Get_Class_Name() const
{
    return "Ice";
}

void Ice::Serialize(Archive& archive)
{
    RunwayBlocker::Serialize(archive);
    if (archive.Is_Loading())
        Load_Resources();
}

bool Ice::Update(float seconds)
{
    return Update_Phases(seconds, Release_Time);
}

void Ice::Clear()
{
    Release_Runway();
    mPhase = 3;
}

// The frozen picture grows with the runway when the mouse is over it.
void Ice::Draw()
{
    if (!mImage || !mRunway || mAmount <= 0.0f)
        return;
    Transform sheet;
    sheet.Scale(mRunway->Get_Hover_Scale());
    sheet.Move(mRunway->Get_Position());
    sheet.Modulate_Transparency(std::min(mAmount, 1.0f));
    mImage->Draw(sheet);
}

void Ice::Load_Resources()
{
    mImage = Find_Surface("RUNWAY.FROZEN");
}
