#include "game/specials/RunwayBlocker.h"

#include "game/actors/Runway.h"
#include "game/shell/GameMain.h"

RunwayBlocker::RunwayBlocker(Runway& runway, float depth) : mRunway(&runway)
{
    Set_Z(depth);
}

void RunwayBlocker::Serialize(Archive& archive)
{
    ZObject::Serialize(archive);
    (archive & mRunway & mPhase & mPhaseTimer & mAmount & mBlocking);
}

void RunwayBlocker::Release_Runway()
{
    if (!mBlocking)
        return;
    mBlocking = false;
    if (mRunway)
        mRunway->Blocker_Released(*this);
}

Surface* RunwayBlocker::Find_Surface(const std::string& id)
{
    ResourceManager& resources = S_GameMain::Get_Instance()->Get_Resources();
    return resources.Find_Surface(id);
}

bool RunwayBlocker::Update_Phases(float seconds, float release_time)
{
    constexpr float Fade_Rate = 2.0f; // per second, in and out
    mPhaseTimer += seconds;
    switch (mPhase) {
    case 0:
        mAmount += Fade_Rate * seconds;
        if (mAmount >= 1.0f) {
            mAmount = 1.0f;
            mPhase = 1;
        }
        break;
    case 1:
        // The blocking time is counted from here, so a runway stays closed
        // the remedy delay plus the release time.
        if (mPhaseTimer > Remedy_Delay) {
            Call_Remedy();
            mPhase = 2;
            mPhaseTimer = 0.0f;
        }
        break;
    case 2:
        if (mPhaseTimer > release_time) {
            Release_Runway();
            mPhase = 3;
        }
        break;
    default:
        mAmount -= Fade_Rate * seconds;
        return mAmount >= 0.0f;
    }
    return true;
}
