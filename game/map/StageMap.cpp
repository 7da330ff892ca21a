#include "game/map/StageMap.h"

#include "engine/core/Log.h"
#include "game/airport/Airport.h"
#include "game/shell/GameMain.h"
#include "game/shell/LevelsDB.h"
#include "game/shell/S_UsersManager.h"
#include "game/shell/User.h"

void StageMap::Start()
{
    S_GameMain::Get_Instance()->Get_Scene_Switches().Ask([this] { Pick_Current_Level(); });
}

void StageMap::Pick_Current_Level()
{
    User& user = S_UsersManager::Get_Instance()->Get_Current_User();
    if (!LevelsDB::Get_Instance()->Is_Level(user.Get_CurrentStage(), user.Get_CurrentLevel())) {
        // A new player starts with the tutorial, which has no levels yet.
        Log::Get().Printf("StageMap: level %d-%d is not in this game yet: playing 1-1\n", user.Get_CurrentStage(),
                          user.Get_CurrentLevel());
        user.Set_CurrentStage(1);
        user.Set_CurrentLevel(1);
    }
    Log::Get().Printf("StageMap: the stage map would open here; level %d-%d follows\n", user.Get_CurrentStage(),
                      user.Get_CurrentLevel());
    S_GameMain::Get_Instance()->Get_Airport()->Prepare_Level();
}
