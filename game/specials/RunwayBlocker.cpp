#include "game/specials/RunwayBlocker.h"

#include "engine/core/archive/ArchiveChecks.h"
#include "engine/core/archive/ArchiveErrors.h"
#include "engine/resource/ResourceManager.h"
#include "game/services/GameServices.h"
#include "game/specials/BlockableRunway.h"

RunwayBlocker::RunwayBlocker(BlockableRunway& runway, float depth) : mRunway(&runway)
{
    Set_Z(depth);
}

void RunwayBlocker::Serialize(Archive& archive)
{
    ZObject::Serialize(archive);
    Serialize_Runway(archive);
    (archive & mPhase & mPhaseTimer & mAmount & mBlocking);
    if (archive.Is_Loading()) {
        // The phase is switched on every frame; the amount fades the picture
        // and ends the blocker's life.
        using namespace ArchiveChecks;
        Check_Range(mPhase, 0, Get_Last_Phase(), Get_Class_Name(), "phase");
        Check_Finite(Get_Class_Name(), {{"depth", Get_Z()}, {"phase timer", mPhaseTimer}, {"amount", mAmount}});
    }
}

// The runway is stored as the object it is; one that reads back as
// something else than a runway is a damaged session.
void RunwayBlocker::Serialize_Runway(Archive& archive)
{
    Object* runway = dynamic_cast<Object*>(mRunway);
    archive & runway;
    if (archive.Is_Storing())
        return;
    mRunway = dynamic_cast<BlockableRunway*>(runway);
    if (runway && !mRunway)
        ArchiveErrors::Fail(ArchiveErrors::Unknown_Object, "%s -> Object of class %s is not a runway",
                            Get_Class_Name(), runway->Get_Class_Name());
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
    ResourceManager& resources = GameServices::Get().Get_Resources();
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
