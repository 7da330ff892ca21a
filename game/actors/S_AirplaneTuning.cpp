/*
 * Sets up the airplane tuning service. Its console variables register by name, so the console
 * functions registry is resolved and prepared before this service's own holder.
 */
#include "game/actors/S_AirplaneTuning.h"

#include "engine/core/Log.h"
#include "engine/core/console/ConsoleFunctionsRegistry.h"

void S_AirplaneTuning::Solve_Dependencies()
{
    Log::Get().Print("S_AirplaneTuning::Solve_Dependencies()\n");
    S_ConsoleFunctionsRegistry::Solve_Dependencies();
    S_ConsoleFunctionsRegistry::Prepare_Holder();
    Prepare_Holder();
}

S_AirplaneTuning::S_AirplaneTuning()
{
    Log::Get().Print("Instanciated -> S_AirplaneTuning\n");
}

S_AirplaneTuning::~S_AirplaneTuning()
{
    Log::Get().Print("Destroyed -> S_AirplaneTuning\n");
}
