/*
 * Start asks the scene switches to run Load. Load fetches the permanent resource group in one
 * call, ends the screen's loading mode and starts the main menu if one was set.
 */
#include "game/dialogs/LoadingScreen.h"

#include "engine/core/Log.h"
#include "engine/graphics/screen/Screen.h"
#include "engine/resource/ResourceManager.h"
#include "game/dialogs/MainMenu.h"
#include "game/services/GameServices.h"
#include "game/services/SceneSwitches.h"

void LoadingScreen::Start()
{
    GameServices::Get().Get_Scene_Switches().Ask([this] { Load(); });
}

void LoadingScreen::Load()
{
    Log::Get().Print("LoadingScreen: the loading screen would show here; loading everything at once\n");
    GameServices& game = GameServices::Get();
    game.Get_Resources().Load_Group("PERMANENT_GROUPS");
    // Loading is over: from now on the window's close box asks first.
    if (Screen* screen = game.Get_Screen()) {
        screen->Set_Loading_In_Progress(false);
        // With close disallowed, the window no longer closes straight from its close box.
        screen->Set_Allow_Close(false);
    }
    if (mMenu)
        mMenu->Start();
}
