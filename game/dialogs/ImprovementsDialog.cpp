/*
 * Open logs the stage and level, then launches the level on the airport straight away.
 */
#include "game/dialogs/ImprovementsDialog.h"

#include "engine/core/Log.h"
#include "game/airport/Airport.h"

void ImprovementsDialog::Open(Airport& airport, int stage, int level)
{
    Log::Get().Printf("ImprovementsDialog: the improvements shop of level %d-%d would open here\n", stage, level);
    airport.Launch_Level();
}
