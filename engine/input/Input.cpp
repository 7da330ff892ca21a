/*
 * Keeps the game's keyboard and mouse state, refreshed once per frame by Update. Each frame both
 * devices roll over, then every event of the installed source is applied to both. When no source
 * is installed, the window's events are used instead.
 */
#include "engine/core/Log.h"
#include "engine/core/System.h"
#include "engine/input/Input.h"
#include "engine/input/InputSource.h"

void S_Input::Solve_Dependencies()
{
    Log::Get().Print("S_Input::Solve_Dependencies()\n");
    // The double-click time, and the registry the console variable joins.
    S_System::Solve_Dependencies();
    S_System::Prepare_Holder();
    Prepare_Holder();
}

S_Input::S_Input()
{
    Log::Get().Print("Instantiated -> S_Input\n");
}

S_Input::~S_Input()
{
    Log::Get().Print("Destroyed -> S_Input\n");
}

InputSource* S_Input::Set_Source(InputSource* source)
{
    InputSource* previous = mSource;
    mSource = source;
    return previous;
}

void S_Input::Update()
{
    mKeyboard.Roll_Over();
    mMouse.Roll_Over();
    mMouse.Set_Double_Click_Time(S_System::Get_Instance()->Get_Double_Click_Time());

    InputSource* window = mWindowSource;
    InputEvent event;
    // While another source is in, the window's events are drained and dropped, so they never reach
    // the devices.
    if (window && mSource && mSource != window)
        while (window->Poll(event)) {
        }
    InputSource* source = mSource ? mSource : window;
    while (source && source->Poll(event)) {
        mKeyboard.Apply(event);
        mMouse.Apply(event);
    }
}
