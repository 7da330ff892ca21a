#include "engine/core/System.h"
#include "engine/core/Log.h"
#include "engine/core/console/ConsoleFunctionsRegistry.h"
#include "engine/platform/Platform.h"

void S_System::Solve_Dependencies()
{
    Log::Get().Print("S_System::Solve_Dependencies()\n");
    S_ConsoleFunctionsRegistry::Solve_Dependencies();
    S_ConsoleFunctionsRegistry::Prepare_Holder();
    Prepare_Holder();
}

S_System::S_System()
{
    Log::Get().Print("Instantiated -> S_System\n");
    mDoubleClickTime.value = Platform::Get_Double_Click_Time();
}

S_System::~S_System()
{
    // Whatever happened, the player gets their screen saver back.
    mScreenSaver.Restore_All();
    Log::Get().Print("Destroyed -> S_System\n");
}
