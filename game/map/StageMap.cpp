#include "game/map/StageMap.h"

#include "engine/core/Log.h"
#include "game/airport/Airport.h"
#include "game/shell/GameMain.h"
#include "game/shell/S_UsersManager.h"
#include "game/shell/User.h"

void StageMap::Start()
{
    const User& user = S_UsersManager::Get_Instance()->Get_Current_User();
    Log::Get().Printf("StageMap: the stage map would open here; level %d-%d follows\n", user.Get_CurrentStage(),
                      user.Get_CurrentLevel());
    S_GameMain::Get_Instance()->Get_Airport()->Prepare_Level();
}
