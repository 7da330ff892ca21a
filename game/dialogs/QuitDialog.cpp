#include "game/dialogs/QuitDialog.h"

#include "engine/core/Log.h"
#include "game/services/GameServices.h"

void QuitDialog::Open()
{
    Log::Get().Print("QuitDialog: the quit dialog would ask here; quitting\n");
    GameServices::Get().Request_Quit();
}
