#include "game/map/StageMap.h"

#include "engine/core/Log.h"
#include "game/services/GameServices.h"
#include "game/profiles/S_UsersManager.h"
#include "game/profiles/User.h"

void StageMap::Start()
{
    const User& user = S_UsersManager::Get_Instance()->Get_Current_User();
    Log::Get().Printf("StageMap: the stage map would open here; level %d-%d follows\n", user.Get_CurrentStage(),
                      user.Get_CurrentLevel());
    GameServices::Get().Prepare_Level();
}
