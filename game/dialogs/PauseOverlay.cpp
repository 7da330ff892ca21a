/*
 * Show only logs one line; no dialog is pushed and the level keeps running.
 */
#include "game/dialogs/PauseOverlay.h"

#include "engine/core/Log.h"

void PauseOverlay::Show()
{
    Log::Get().Print("PauseOverlay: the pause overlay would open here\n");
}
