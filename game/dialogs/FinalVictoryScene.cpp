/*
 * Start only writes one line to the log; nothing is drawn or scheduled.
 */
#include "game/dialogs/FinalVictoryScene.h"

#include "engine/core/Log.h"

void FinalVictoryScene::Start()
{
    Log::Get().Print("FinalVictoryScene: the final victory would show here\n");
}
