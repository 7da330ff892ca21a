#include "game/dialogs/LogoIntro.h"

#include "engine/core/Log.h"
#include "game/dialogs/LoadingScreen.h"
#include "game/shell/GameMain.h"

void LogoIntro::Start()
{
    S_GameMain::Get_Instance()->Get_Scene_Switches().Ask([this] { Play(); });
}

void LogoIntro::Play()
{
    Log& log = Log::Get();
    log.Printf("LogoIntro: the logo of %s would play here\n", mGroup.c_str());
    if (!mExitLine.empty())
        log.Print(mExitLine.c_str());
    if (mNextIntro)
        mNextIntro->Start();
    else
        S_GameMain::Get_Instance()->Get_Scenes().loading->Start();
}
