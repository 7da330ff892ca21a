/*
 * Start passes Play to the scene switches. Play logs the group and the exit line when there is
 * one, then runs the next step if one was set.
 */
#include "game/dialogs/LogoIntro.h"

#include "engine/core/Log.h"
#include "game/services/GameServices.h"
#include "game/services/SceneSwitches.h"

void LogoIntro::Start()
{
    GameServices::Get().Get_Scene_Switches().Ask([this] { Play(); });
}

void LogoIntro::Play()
{
    Log& log = Log::Get();
    log.Printf("LogoIntro: the logo of %s would play here\n", mGroup.c_str());
    if (!mExitLine.empty())
        log.Print(mExitLine.c_str());
    if (mStartNext)
        mStartNext();
}
