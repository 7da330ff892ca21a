#include "game/dialogs/QuitDialog.h"

#include "engine/core/Log.h"
#include "game/shell/GameMain.h"

void QuitDialog::Open()
{
    Log::Get().Print("QuitDialog: the quit dialog would ask here; quitting\n");
    S_GameMain::Get_Instance()->Request_Quit();
}
