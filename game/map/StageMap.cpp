/*
 * Opens the next level for the current profile. Start defers the choice to the scene switches. The
 * deferred call moves the profile back to 1-1 when its level is not in the level table, logs the
 * level, then prepares it.
 */
#include "game/map/StageMap.h"

#include "engine/core/Log.h"
#include "game/profiles/LevelsDB.h"
#include "game/profiles/S_UsersManager.h"
#include "game/profiles/User.h"
#include "game/services/GameServices.h"
#include "game/services/SceneSwitches.h"

void StageMap::Start()
{
    // The lambda captures this, so the map must still exist when the switch runs it.
    GameServices::Get().Get_Scene_Switches().Ask([this] { Pick_Current_Level(); });
}

void StageMap::Keep_To_Built_Levels(User& user)
{
    if (LevelsDB::Get_Instance()->Is_Level(user.Get_CurrentStage(), user.Get_CurrentLevel()))
        return;
    Log::Get().Printf("StageMap: level %d-%d is not in this game yet: playing 1-1\n", user.Get_CurrentStage(),
                      user.Get_CurrentLevel());
    user.Set_CurrentStage(1);
    user.Set_CurrentLevel(1);
}

void StageMap::Pick_Current_Level()
{
    // Get_Current_User throws when no profile is selected.
    User& user = S_UsersManager::Get_Instance()->Get_Current_User();
    Keep_To_Built_Levels(user);
    Log::Get().Printf("StageMap: the stage map would open here; level %d-%d follows\n", user.Get_CurrentStage(),
                      user.Get_CurrentLevel());
    GameServices::Get().Prepare_Level();
}
