#include "game/dialogs/LoadingScreen.h"

#include "engine/core/Log.h"
#include "engine/graphics/screen/Screen.h"
#include "game/dialogs/MainMenu.h"
#include "game/shell/GameMain.h"

void LoadingScreen::Start()
{
    S_GameMain::Get_Instance()->Get_Scene_Switches().Ask([this] { Load(); });
}

void LoadingScreen::Load()
{
    Log::Get().Print("LoadingScreen: the loading screen would show here; loading everything at once\n");
    S_GameMain& game = *S_GameMain::Get_Instance();
    game.Get_Resources().Load_Group("PERMANENT_GROUPS");
    // Loading is over: from now on the window's close box asks first.
    game.Get_Screen()->Set_Loading_In_Progress(false);
    game.Get_Scenes().main_menu->Start();
}
