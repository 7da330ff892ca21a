#include "game/dialogs/MainMenu.h"

#include "engine/core/Log.h"
#include "game/map/StageMap.h"
#include "game/profiles/S_UsersManager.h"
#include "game/profiles/User.h"
#include "game/services/GameServices.h"
#include "game/services/SceneSwitches.h"

void MainMenu::Start()
{
    GameServices::Get().Get_Scene_Switches().Ask([this] { Play(); });
}

// Play: a first player gets a profile; a saved level is continued (the
// continue-game question's yes); a new player would be asked about the
// tutorial (its no: the map); anyone else goes to the map.
void MainMenu::Play()
{
    Log& log = Log::Get();
    log.Print("MainMenu: the main menu would open here; pressing Play\n");
    const User& user = S_UsersManager::Get_Instance()->Get_Or_Make_Current_User();
    if (user.Get_HasSavedGame()) {
        log.Print("MainMenu: the continue-game question would ask here; continuing the saved level\n");
        if (GameServices::Get().Resume_Session())
            return;
    } else if (user.Get_FurtherStage() == 0) {
        log.Print("MainMenu: the tutorial question would ask here; no: the map\n");
    }
    if (mMap)
        mMap->Start();
}
