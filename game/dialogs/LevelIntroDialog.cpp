/*
 * Open writes the stage name and level number to the log and returns.
 */
#include "game/dialogs/LevelIntroDialog.h"

#include "engine/core/Log.h"

void LevelIntroDialog::Open(const std::string& stage_name, int level)
{
    Log::Get().Printf("LevelIntroDialog: level intro of %s, level %d\n", stage_name.c_str(), level);
}
