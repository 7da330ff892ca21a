/*
 * Logs the opening, then calls the leave callback at once.
 */
#include "game/awards/AwardsRoom.h"

#include "engine/core/Log.h"

void AwardsRoom::Start()
{
    Log::Get().Print("AwardsRoom: the awards room would open here; leaving it\n");
    if (mLeave)
        mLeave();
}
