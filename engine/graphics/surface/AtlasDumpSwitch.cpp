/*
 * Makes the console function registry ready before this service's own holder, since the service
 * owns a console variable.
 */
#include "engine/graphics/surface/AtlasDumpSwitch.h"

#include "engine/core/Log.h"
#include "engine/core/console/ConsoleFunctionsRegistry.h"

void S_AtlasDumpSwitch::Solve_Dependencies()
{
    Log::Get().Print("S_AtlasDumpSwitch::Solve_Dependencies()\n");
    S_ConsoleFunctionsRegistry::Solve_Dependencies();
    S_ConsoleFunctionsRegistry::Prepare_Holder();
    Prepare_Holder();
}
